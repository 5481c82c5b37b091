/*
 * Sends one HTTP request to a PVE host through an SSH tunnel and delivers the parsed answer in a
 * future. An exchange opens the tunnel, wraps its descriptor in a socket, does the TLS handshake
 * if the address is https, writes the request and feeds what comes back to the answer reader.
 * Timeout, socket error, abort and success all meet in fail() or succeed(), where the shared
 * finished flag lets the first outcome win. The exchange then deletes itself.
 */
#include "core/pve/pve_http.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QPointer>
#include <QPromise>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

#include <stdexcept>

#include "core/pve/pve_provider.h"
#include "foundation/utils/when_done.h"
#include "ssh/ssh_client.h"

namespace corvane {

PveEndpoint PveEndpoint::parse(const std::string& addr) {
    // Strict mode makes a malformed address invalid, where the tolerant mode would try to repair
    // it.
    const QUrl url(QString::fromStdString(addr), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "https" && scheme != "http") || url.host().isEmpty())
        throw std::invalid_argument("PVE address is not an http(s) address: " + addr);
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        throw std::invalid_argument("PVE address takes no user, query or fragment: " + addr);
    PveEndpoint e;
    e.https = scheme == "https";
    e.host = url.host(QUrl::FullyDecoded).toStdString();
    // An address without a port gets the scheme's own, 443 or 80.
    e.port = url.port(e.https ? 443 : 80);
    e.basePath = url.path(QUrl::FullyEncoded).toStdString();
    // Lets a path that starts with a slash be appended without doubling it: "/pve/" becomes
    // "/pve", and "/" becomes empty.
    while (!e.basePath.empty() && e.basePath.back() == '/')
        e.basePath.pop_back();
    return e;
}

std::string PveEndpoint::hostPort() const {
    // An IPv6 host holds colons itself, so it is bracketed to set the port apart: "::1" with 8006
    // gives "[::1]:8006".
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// Goes by the text alone, without a name lookup: a name other than "localhost" that resolves to a
// loopback address gives false.
bool PveEndpoint::loopbackHost() const {
    if (host == "localhost") return true;
    QHostAddress a;
    return a.setAddress(QString::fromStdString(host)) && a.isLoopback();
}

// SHA-256 of the DER form as upper-case hex pairs joined by colons, 95 characters in all. Pins are
// compared as text, so changing this format would orphan stored ones.
std::string pveCertFingerprint(const QSslCertificate& cert) {
    const QByteArray hex =
        QCryptographicHash::hash(cert.toDer(), QCryptographicHash::Sha256).toHex(':').toUpper();
    return hex.toStdString();
}

// What one exchange carries between its callbacks. sent divides the connecting phase from the
// answering phase and decides how a close or a timeout is read; finished is set before the promise
// is completed and turns later callbacks into no-ops.
struct PveExchange::State {
    PveEndpoint endpoint;
    PveTlsPolicy tls;
    QByteArray request;
    std::chrono::milliseconds deadline{0};
    QPromise<HttpAnswer> promise;
    QTimer timer;
    QSslSocket* socket = nullptr;
    HttpAnswerReader reader;
    QStringList sslErrors;
    bool unverified = false;
    bool sent = false;
    bool finished = false;
};

PveExchange::PveExchange(QObject* parent) : QObject(parent), s_(std::make_unique<State>()) {}

PveExchange::~PveExchange() {
    // A parent may delete the exchange midway; whoever holds the future then gets an error instead
    // of a promise left open.
    if (!s_->finished) {
        s_->finished = true;
        s_->promise.setException(
            std::make_exception_ptr(PveErr(PveErrType::transport, "PVE connection closed")));
        s_->promise.finish();
    }
    // The socket is a child object, deleted by QObject's destructor after s_ is gone, so it is
    // shut down here while its handlers can still read s_.
    if (s_->socket) s_->socket->abort();
}

QFuture<HttpAnswer> PveExchange::send(const std::shared_ptr<ssh::SSHClient>& client,
                                      const PveEndpoint& endpoint, const PveTlsPolicy& tls,
                                      QByteArray request, std::chrono::milliseconds deadline,
                                      QObject* parent) {
    // No caller holds this pointer: the object lives until end() schedules its deletion or its
    // parent goes.
    auto* x = new PveExchange(parent);
    x->s_->endpoint = endpoint;
    x->s_->tls = tls;
    x->s_->request = std::move(request);
    x->s_->deadline = deadline;
    x->s_->promise.start();
    QFuture<HttpAnswer> future = x->s_->promise.future();
    x->start(client);
    return future;
}

void PveExchange::start(const std::shared_ptr<ssh::SSHClient>& client) {
    s_->timer.setSingleShot(true);
    connect(&s_->timer, &QTimer::timeout, this, [this] {
        // Rounds up to whole seconds: 1500 ms reads as 2 s, and 200 ms as 1 s, not 0.
        const auto secs = std::to_string((s_->deadline.count() + 999) / 1000);
        fail(std::make_exception_ptr(
            PveErr(PveErrType::transport,
                   s_->sent ? "PVE at " + s_->endpoint.hostPort() + " did not answer within " + secs + " s"
                            : "Connecting to PVE at " + s_->endpoint.hostPort() +
                                  " through SSH timed out after " + secs + " s")));
    });
    // This first run of the timer covers the tunnel and the TLS handshake. writeRequest() starts
    // it anew, so an exchange may last almost twice the deadline.
    s_->timer.start(s_->deadline);
    QFuture<int> tunnel = client->openTunnel(s_->endpoint.host, s_->endpoint.port);
    // The descriptor must be closed whoever is still waiting for it: the
    // application object outlives this exchange, so the hand-over always
    // happens and closes what nobody takes.
    QPointer<PveExchange> self(this);
    whenDone(tunnel, QCoreApplication::instance(), [self](QFuture<int> done, std::exception_ptr error) {
        if (error) {
            if (self) self->fail(error);
            return;
        }
        const int fd = done.result();
        // After a timeout the object may still exist, waiting for its deferred deletion, so
        // finished is tested as well as the pointer.
        if (!self || self->s_->finished) {
            ::close(fd);
            return;
        }
        self->onTunnel(fd);
    });
}

void PveExchange::onTunnel(int fd) {
    auto* socket = new QSslSocket(this);
    s_->socket = socket;
    // The socket owns the descriptor once this succeeds; on failure it is still ours to close.
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        fail(std::make_exception_ptr(
            PveErr(PveErrType::transport, "PVE tunnel socket: " + socket->errorString().toStdString())));
        return;
    }
    connect(socket, &QSslSocket::readyRead, this, &PveExchange::onReadable);
    connect(socket, &QSslSocket::disconnected, this, &PveExchange::onEof);
    connect(socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError err) {
        if (s_->finished) return;
        // Once the request is out, a close by the peer can be the regular end of an answer, so the
        // reader decides. Before that it is a failure.
        if (err == QAbstractSocket::RemoteHostClosedError && s_->sent) {
            onEof();
            return;
        }
        std::string text = s_->socket->errorString().toStdString();
        // Collected certificate errors say more than the socket's general handshake message, so
        // they take precedence.
        if (!s_->sslErrors.isEmpty())
            text = "The PVE certificate could not be verified: " + s_->sslErrors.join("; ").toStdString();
        else if (err == QAbstractSocket::RemoteHostClosedError)
            text = "PVE at " + s_->endpoint.hostPort() + " closed the connection";
        fail(std::make_exception_ptr(PveErr(PveErrType::transport, text)));
    });
    if (!s_->endpoint.https) {
        writeRequest();
        return;
    }
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    if (!s_->tls.extraCaCertificates.isEmpty()) conf.addCaCertificates(s_->tls.extraCaCertificates);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    socket->setSslConfiguration(conf);
    // The socket leads to 127.0.0.1 (a socket pair, really); the name that
    // SNI sends and the certificate must carry is the address's host.
    socket->setPeerVerifyName(QString::fromStdString(s_->endpoint.host));
    // Runs during the handshake. ignoreSslErrors() has to be called from inside this directly
    // connected handler to take effect; without it the handshake fails and errorOccurred reports
    // the texts gathered here.
    connect(socket, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        if (s_->tls.ignoreCert) {
            // Accepted for now; encrypted() checks the pin before anything
            // is sent.
            s_->unverified = true;
            s_->socket->ignoreSslErrors();
            return;
        }
        for (const QSslError& e : errors)
            s_->sslErrors << e.errorString();
    });
    connect(socket, &QSslSocket::encrypted, this, [this] {
        // A throw from the check ends the exchange with that same exception and the request
        // unsent. A certificate that passed normal verification skips the check.
        if (s_->unverified && s_->tls.checkUnverified) {
            try {
                s_->tls.checkUnverified(s_->socket->peerCertificate());
            } catch (...) {
                fail(std::current_exception());
                return;
            }
        }
        writeRequest();
    });
    socket->startClientEncryption();
}

void PveExchange::writeRequest() {
    if (s_->finished) return;
    s_->sent = true;
    s_->timer.start(s_->deadline); // a fresh deadline for the answer
    s_->socket->write(s_->request);
    // The request (a login carries a password) is not kept around.
    s_->request.fill('\0');
    s_->request.clear();
}

void PveExchange::onReadable() {
    // Nothing is read before the request is out, as no answer can be due yet.
    if (s_->finished || !s_->sent) return;
    try {
        const QByteArray data = s_->socket->readAll();
        if (s_->reader.feed(std::string_view(data.constData(), static_cast<std::size_t>(data.size()))))
            succeed();
    } catch (const HttpAnswerError& e) {
        fail(std::make_exception_ptr(
            PveErr(PveErrType::transport, std::string("Bad answer from PVE: ") + e.what())));
    }
}

// Reached from both disconnected and errorOccurred for the same close; the finished test absorbs
// the second call.
void PveExchange::onEof() {
    if (s_->finished) return;
    if (!s_->sent) {
        fail(std::make_exception_ptr(
            PveErr(PveErrType::transport, "PVE at " + s_->endpoint.hostPort() + " closed the connection")));
        return;
    }
    // The last bytes may still wait in the socket's buffer. They are fed first, which may complete
    // the answer or fail it; only then is the end of the connection told to the reader.
    onReadable();
    if (s_->finished) return;
    try {
        s_->reader.finishAtEof();
        succeed();
    } catch (const HttpAnswerError& e) {
        fail(std::make_exception_ptr(
            PveErr(PveErrType::transport, std::string("Bad answer from PVE: ") + e.what())));
    }
}

bool PveExchange::active() const {
    return !s_->finished;
}

void PveExchange::abort() {
    fail(std::make_exception_ptr(PveErr(PveErrType::transport, "PVE connection closed")));
}

void PveExchange::fail(std::exception_ptr error) {
    if (s_->finished) return;
    // Set before the promise finishes, so code that runs in response and calls abort() finds the
    // exchange already over.
    s_->finished = true;
    s_->promise.setException(error);
    s_->promise.finish();
    end();
}

void PveExchange::succeed() {
    if (s_->finished) return;
    s_->finished = true;
    s_->promise.addResult(s_->reader.takeAnswer());
    s_->promise.finish();
    end();
}

// Closing the socket closes its end of the pair; the SSH layer then closes
// the channel.
void PveExchange::end() {
    s_->timer.stop();
    s_->request.fill('\0');
    s_->request.clear();
    if (s_->socket) {
        // Disconnected first, so the signals that abort() raises reach no handler here.
        s_->socket->disconnect(this);
        s_->socket->abort();
    }
    // Deferred because this often runs inside a signal of the socket or the timer, which are
    // destroyed along with this object.
    deleteLater();
}

} // namespace corvane
