/*
 * Logs in to a Proxmox VE host, reads its release, lists the cluster's resources and sends power
 * commands, each as raw HTTP/1.1 text that exchange() builds and hands to PveExchange. The
 * constructor starts init(), which posts the login, keeps the ticket and CSRF token in Impl and
 * then asks for the version. list() and control() first wait for the init promise and go on only
 * with a ticket and while not disposed. Failures travel as exceptions inside futures until init()
 * and list() turn them into error_, or control() passes them to its caller. dispose() ends open
 * exchanges, drops the session and finishes the init promise, so waiting calls end too.
 */
#include "core/pve/pve_provider.h"

#include <QPointer>
#include <QPromise>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/pve/pve_http.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "foundation/utils/worker_pool.h"
#include "ssh/ssh_client.h"
#include "status/bounded_json.h"

namespace corvane {

namespace {

// No default case, so a compiler that checks enum switches can point out a new kind that has no
// name here.
std::string pveErrKindName(PveErrType type) {
    switch (type) {
    case PveErrType::loginFailed:
        return "loginFailed";
    case PveErrType::certChanged:
        return "certChanged";
    case PveErrType::transport:
        return "transport";
    case PveErrType::http:
        return "http";
    }
    return "";
}

// Gives callers an already failed future, so an early refusal reaches them the same way as a
// failed request. No result is added, which lets it work for void as well.
template <class T> QFuture<T> failedFuture(std::exception_ptr e) {
    QPromise<T> p;
    p.start();
    p.setException(e);
    p.finish();
    return p.future();
}

std::string textOf(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown error";
    }
}

// Values that go into header lines must not be able to start another line.
bool headerSafe(const std::string& v) {
    // An empty value is refused too, so a login that passes this check always leaves loggedIn()
    // true. 8192 bytes pass, 8193 do not.
    if (v.empty() || v.size() > 8192) return false;
    for (char c : v) {
        // Where char is signed, a byte such as 0xC3 would be negative and count as a control
        // character. The cast keeps it at 195, so it passes, while CR (13), LF (10) and tab (9)
        // are refused.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

// Statuses below 400 pass, redirects included. A 302 thus reaches the caller as an ordinary
// answer: control() reports it as false, and the login fails later for want of a ticket in the
// body.
void throwOnHttpError(const HttpAnswer& a) {
    if (a.status >= 400)
        throw PveErr::http(a.status,
                           "HTTP " + std::to_string(a.status) + (a.reason.empty() ? "" : " " + a.reason));
}

log::Logger& logger() {
    return log::Logger::app();
}

} // namespace

PveErr::PveErr(PveErrType type, std::string message)
    : Err<PveErrType>("PveErr", type, pveErrKindName(type), std::move(message)) {}

// The one place that sets status_; an error built through the constructor keeps 0.
PveErr PveErr::http(int status, std::string message) {
    PveErr e(PveErrType::http, std::move(message));
    e.status_ = status;
    return e;
}

struct PveProvider::Impl {
    PveEndpoint endpoint;
    // Replaced for each initialisation, since a finished QPromise cannot run again. Futures taken
    // earlier belong to the earlier run.
    std::shared_ptr<QPromise<void>> initPromise;
    // Session: set by the login, sent with every later request. Secrets.
    std::string ticket;
    std::string csrf;
    // Skipped entries of the last successful listing, kept so that list() logs them only when they
    // change.
    std::vector<std::string> lastSkipped;
    // Exchanges are children of this holder, so dispose() finds them all.
    QObject conns;

    bool loggedIn() const { return !ticket.empty(); }
};

PveProvider::PveProvider(Spi spi, std::shared_ptr<ssh::SSHClient> client, QObject* parent)
    : PveProvider(std::move(spi), std::move(client), Options{}, parent) {}

PveProvider::PveProvider(Spi spi, std::shared_ptr<ssh::SSHClient> client, Options options, QObject* parent)
    : QObject(parent), spi_(std::move(spi)), client_(std::move(client)), options_(std::move(options)),
      d_(std::make_unique<Impl>()) {
    // Throws before initPromise exists. The destructor does not run for an object whose
    // constructor threw, so dispose() never meets a null promise.
    if (!client_) throw std::invalid_argument("Server client is null");
    d_->initPromise = std::make_shared<QPromise<void>>();
    d_->initPromise->start();
    if (!spi_.custom || !spi_.custom->pveAddr || spi_.custom->pveAddr->empty()) {
        // Set without a signal, because nobody can be connected during construction. The finished
        // promise lets list() and control() go on to their login check instead of waiting forever.
        error_ = noAddrText;
        initialized_ = true;
        d_->initPromise->finish();
        return;
    }
    addr_ = *spi_.custom->pveAddr;
    init();
}

PveProvider::~PveProvider() {
    dispose();
}

// Builds the whole request in memory and starts it without waiting. Before the login there is no
// ticket, so the session headers are left out; afterwards they go with GET and POST alike. Method,
// path and content type are written as given, so callers must pass text that is already fit for a
// request line or header.
QFuture<HttpAnswer> PveProvider::exchange(const char* method, const std::string& path,
                                          const std::string& body, const char* contentType) {
    if (disposed_)
        return failedFuture<HttpAnswer>(std::make_exception_ptr(PveErr(PveErrType::transport, "disposed")));
    const PveEndpoint& e = d_->endpoint;
    std::string req;
    req.reserve(512 + body.size());
    req += method;
    req += ' ';
    // basePath has no trailing slash and path starts with one: "/prefix" and "/api2/extjs/version"
    // give "/prefix/api2/extjs/version".
    req += e.basePath + path;
    req += " HTTP/1.1\r\nHost: " + e.hostPort() + "\r\nUser-Agent: Corvane\r\nAccept: application/json\r\n";
    req += "Connection: close\r\n";
    if (d_->loggedIn()) {
        req += "CSRFPreventionToken: " + d_->csrf + "\r\n";
        req += "Cookie: PVEAuthCookie=" + d_->ticket + "\r\n";
    }
    if (contentType) req += std::string("Content-Type: ") + contentType + "\r\n";
    // A POST without a body, as control() sends, still states "Content-Length: 0", which tells the
    // server not to expect one.
    if (!body.empty() || std::string_view(method) == "POST")
        req += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    req += "\r\n";
    req += body;

    PveTlsPolicy tls;
    tls.ignoreCert = spi_.custom && spi_.custom->pveIgnoreCert;
    tls.extraCaCertificates = options_.extraCaCertificates;
    PveCertPins* pins = options_.pins ? options_.pins : &PveCertPins::prefs();
    const std::string serverId = spi_.id;
    const std::string hostPort = e.hostPort();
    // The certificate check may run when the provider is already gone, so it holds copies and a
    // guarded pointer. `pins` is a plain pointer: a store passed in Options must outlive the
    // exchanges.
    QPointer<PveProvider> self(this);
    tls.checkUnverified = [pins, serverId, hostPort, self](const QSslCertificate& cert) {
        const std::string presented = pveCertFingerprint(cert);
        const std::optional<std::string> pinned = pins->fetch(serverId, hostPort);
        if (!pinned) {
            pins->put(serverId, hostPort, presented);
            logger().info("PVE certificate of " + hostPort + " trusted on first use: SHA-256 " + presented);
            return;
        }
        if (*pinned == presented) return;
        // Recorded before the throw, because acceptNewCert() needs the presented fingerprint and
        // the exception carries it only as text.
        if (self) self->certChange_ = PveCertChange{*pinned, presented};
        throw PveErr(PveErrType::certChanged,
                     "The PVE certificate of " + hostPort +
                         " has changed since it was first trusted. Trusted: SHA-256 " + *pinned +
                         "; presented now: SHA-256 " + presented +
                         ". Accept the new certificate only if you know why it changed.");
    };
    // This constructor copies the bytes, so wiping req below leaves the request to be sent intact.
    QByteArray bytes(req.data(), static_cast<qsizetype>(req.size()));
    std::fill(req.begin(), req.end(), '\0');
    // The deadline applies twice, to the connection and then to the answer: with the default 15 s,
    // a request can take close to 30 s.
    return PveExchange::send(client_, e, tls, std::move(bytes), options_.deadline, &d_->conns);
}

void PveProvider::init() {
    // Runs after success and failure alike. The flag and signal come before the promise, so
    // whoever waits on initDone() finds initialized() true.
    auto finish = [this] {
        initialized_ = true;
        emit initializedChanged();
        d_->initPromise->finish();
    };
    // A loginFailed error becomes the fixed text that the screen translates, and its own detail is
    // dropped; other errors are logged and shown as they are. error_ is set before finish(), so it
    // can be read once initDone() ends.
    auto fail = [this, finish](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const PveErr& e) {
            if (e.type() == PveErrType::loginFailed) {
                setError(std::string(loginFailedText));
            } else {
                logger().warning("PVE init failed", e.what());
                setError(e.what());
            }
        } catch (const std::exception& e) {
            logger().warning("PVE init failed", e.what());
            setError(e.what());
        }
        finish();
    };
    try {
        d_->endpoint = PveEndpoint::parse(addr_);
        // The only check of the scheme. It has to come before the login is built, as exchange()
        // does not repeat it.
        if (!d_->endpoint.https && !d_->endpoint.loopbackHost())
            throw std::invalid_argument(
                "PVE address must use https: the login would cross the network unencrypted");
    } catch (...) {
        fail(std::current_exception());
        return;
    }
    logger().debug("Forwarding " + addr_ + " through the SSH connection of " + spi_.id);
    if (!spi_.pwd || spi_.pwd->empty()) {
        // PAM login needs the password; a key-only server has none to send.
        fail(std::make_exception_ptr(PveErr(PveErrType::loginFailed, "no password")));
        return;
    }
    nlohmann::json login = {
        {"username", spi_.user}, {"password", *spi_.pwd}, {"realm", "pam"}, {"new-format", "1"}};
    std::string body = login.dump();
    login.clear();
    QFuture<HttpAnswer> answer = exchange("POST", "/api2/extjs/access/ticket", body, "application/json");
    // exchange() has already copied the body into its request, so this copy of the password can be
    // wiped while the login is still under way.
    std::fill(body.begin(), body.end(), '\0');
    whenDone(answer, this, [this, fail, finish](QFuture<HttpAnswer> done, std::exception_ptr error) {
        try {
            if (error) std::rethrow_exception(error);
            const HttpAnswer a = done.result();
            throwOnHttpError(a);
            // Turns an unusable reply into loginFailed, while a status of 400 or more, thrown
            // above, stays kind http. For example, {"data":null} makes at("ticket") throw and ends
            // here.
            try {
                const nlohmann::json doc = parseRemoteJson(a.body);
                const auto& data = doc.at("data");
                std::string ticket = data.at("ticket").get<std::string>();
                std::string csrf = data.at("CSRFPreventionToken").get<std::string>();
                // Both values are checked before either is stored, so a refused reply leaves no
                // half-set session.
                if (!headerSafe(ticket) || !headerSafe(csrf)) throw std::invalid_argument("bad ticket");
                d_->ticket = std::move(ticket);
                d_->csrf = std::move(csrf);
            } catch (const std::exception& e) {
                throw PveErr(PveErrType::loginFailed, e.what());
            }
        } catch (...) {
            fail(std::current_exception());
            return;
        }
        // Sent only now because it needs the ticket. If it fails, the error is set but the ticket
        // stays, so list() and control() can still send requests.
        whenDone(exchange("GET", "/api2/extjs/version"), this,
                 [this, fail, finish](QFuture<HttpAnswer> done, std::exception_ptr error) {
                     try {
                         if (error) std::rethrow_exception(error);
                         const HttpAnswer a = done.result();
                         throwOnHttpError(a);
                         const nlohmann::json doc = parseRemoteJson(a.body);
                         const auto data = doc.find("data");
                         // A reply without a textual release is no failure: initialisation
                         // succeeds and release_ keeps its value.
                         if (doc.is_object() && data != doc.end() && data->is_object()) {
                             const auto release = data->find("release");
                             if (release != data->end() && release->is_string())
                                 release_ = release->get<std::string>();
                         }
                     } catch (...) {
                         fail(std::current_exception());
                         return;
                     }
                     finish();
                 });
    });
}

void PveProvider::clearError() {
    setError(std::nullopt);
}

void PveProvider::setError(std::optional<std::string> error) {
    // An unchanged text raises no signal, so the same failure twice in a row notifies the screen
    // once.
    if (error_ == error) return;
    error_ = std::move(error);
    emit errorChanged();
}

QFuture<void> PveProvider::initDone() const {
    return d_->initPromise->future();
}

QFuture<void> PveProvider::list() {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> out = promise->future();
    whenDone(initDone(), this, [this, promise](QFuture<void>, std::exception_ptr) {
        // Checked after the wait, since each of these can change meanwhile. Without a login the
        // call ends quietly, as init() has already set the error. A call that meets a running
        // listing does not wait for it.
        if (disposed_ || listing_ || !d_->loggedIn()) {
            promise->finish();
            return;
        }
        // Stays true through the request and the parsing; each path out of here must call end()
        // once, or later listings would be turned away.
        listing_ = true;
        emit listingChanged();
        auto end = [this, promise] {
            listing_ = false;
            emit listingChanged();
            promise->finish();
        };
        auto fail = [this, end](std::exception_ptr error) {
            if (disposed_) { // the screen is gone: nobody to tell
                end();
                return;
            }
            const std::string text = textOf(error);
            logger().warning("PVE list failed", text);
            setError(text);
            end();
        };
        whenDone(exchange("GET", "/api2/json/cluster/resources"), this,
                 [this, end, fail](QFuture<HttpAnswer> done, std::exception_ptr error) {
                     // The worker gets its own copy of the previous resources, so parsing does not
                     // touch the provider's members.
                     struct Input {
                         std::string body;
                         std::optional<PveRes> previous;
                     };
                     QFuture<PveRes> parsed;
                     try {
                         if (error) std::rethrow_exception(error);
                         HttpAnswer a = done.result();
                         throwOnHttpError(a);
                         parsed = WorkerPool::shared().run(
                             [](const Input& in) {
                                 return PveRes::parseAnswer(in.body, in.previous ? &*in.previous : nullptr);
                             },
                             Input{std::move(a.body), resources_}, QStringLiteral("PveRes.parse"));
                     } catch (...) {
                         fail(std::current_exception());
                         return;
                     }
                     whenDone(parsed, this,
                              [this, end, fail](QFuture<PveRes> done, std::exception_ptr error) {
                                  if (error) {
                                      fail(error);
                                      return;
                                  }
                                  PveRes res = done.result();
                                  // Repeated refreshes with the same skipped entries log them
                                  // once; a changed list is logged in full.
                                  if (res.skipped != d_->lastSkipped) {
                                      for (const std::string& s : res.skipped)
                                          logger().warning("PVE resources: skipped an entry", s);
                                      d_->lastSkipped = res.skipped;
                                  }
                                  resources_ = std::move(res);
                                  emit resourcesChanged();
                                  end();
                              });
                 });
    });
    return out;
}

QFuture<bool> PveProvider::control(const std::string& node, const std::string& id, const char* action) {
    std::string path;
    try {
        // Built before any waiting, so arguments that pveStatusPath() rejects fail at once and
        // send nothing.
        path = pveStatusPath(node, id, action);
    } catch (...) {
        return failedFuture<bool>(std::current_exception());
    }
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> out = promise->future();
    whenDone(initDone(), this, [this, promise, path](QFuture<void>, std::exception_ptr) {
        // Unlike list(), this fails the future, because the caller must learn that the command was
        // not sent. The message is the current error, if there is one.
        if (disposed_ || !d_->loggedIn()) {
            promise->setException(std::make_exception_ptr(PveErr(
                PveErrType::loginFailed, disposed_ ? "closed" : error_.value_or("Not logged in to PVE"))));
            promise->finish();
            return;
        }
        whenDone(exchange("POST", path), this, [promise](QFuture<HttpAnswer> done, std::exception_ptr error) {
            try {
                if (error) std::rethrow_exception(error);
                const HttpAnswer a = done.result();
                throwOnHttpError(a);
                promise->addResult(a.status == 200);
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
    });
    return out;
}

QFuture<bool> PveProvider::start(const std::string& node, const std::string& id) {
    return control(node, id, "start");
}
QFuture<bool> PveProvider::stop(const std::string& node, const std::string& id) {
    return control(node, id, "stop");
}
QFuture<bool> PveProvider::reboot(const std::string& node, const std::string& id) {
    return control(node, id, "reboot");
}
QFuture<bool> PveProvider::shutdown(const std::string& node, const std::string& id) {
    return control(node, id, "shutdown");
}

QFuture<void> PveProvider::acceptNewCert() {
    if (!certChange_ || disposed_)
        return failedFuture<void>(
            std::make_exception_ptr(PveErr(PveErrType::certChanged, "No PVE certificate change is pending")));
    PveCertPins* pins = options_.pins ? options_.pins : &PveCertPins::prefs();
    // Must precede init(), whose login checks the certificate against this pin and would otherwise
    // be refused again.
    pins->put(spi_.id, d_->endpoint.hostPort(), certChange_->presented);
    logger().info("PVE certificate of " + d_->endpoint.hostPort() + " replaced: SHA-256 " +
                  certChange_->presented);
    certChange_.reset();
    // Without this the new login would carry the old session's cookie and token.
    d_->ticket.clear();
    d_->csrf.clear();
    initialized_ = false;
    emit initializedChanged();
    d_->initPromise = std::make_shared<QPromise<void>>();
    d_->initPromise->start();
    // Comes before init(), which can fail at once, for instance without a password; clearing
    // afterwards would erase that new error.
    clearError();
    init();
    return initDone();
}

void PveProvider::dispose() {
    if (disposed_) return;
    // Set before the aborts, so callbacks they trigger see it: exchange() refuses new requests and
    // list() reports no error.
    disposed_ = true;
    // findChildren() returns a list of its own, so exchanges that leave the holder do not disturb
    // the loop.
    for (PveExchange* x : d_->conns.findChildren<PveExchange*>(Qt::FindDirectChildrenOnly))
        x->abort();
    d_->ticket.clear();
    d_->csrf.clear();
    // Releases calls still waiting for initialisation; they then see disposed_ and end.
    if (!d_->initPromise->future().isFinished()) d_->initPromise->finish();
}

int PveProvider::openConnections() const {
    int n = 0;
    // A finished exchange may still be a child until it is deleted, so only active ones count.
    for (PveExchange* x : d_->conns.findChildren<PveExchange*>(Qt::FindDirectChildrenOnly))
        n += x->active() ? 1 : 0;
    return n;
}

} // namespace corvane
