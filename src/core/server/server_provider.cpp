#include "core/server/server_provider.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPromise>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "core/sync/sync_requester.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/mailbox.h"
#include "foundation/utils/when_done.h"
#include "foundation/utils/worker_pool.h"
#include "ssh/known_hosts_file.h"
#include "ssh/ssh_client_x.h"
#include "ssh/system_detector.h"
#include "ssh/try_limiter.h"
#include "status/script/script_constants.h"
#include "status/script/shell_func.h"

namespace corvane {

namespace {

log::Logger& logger() {
    return log::Logger::get("ServerProvider");
}

std::string errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SSHErr& e) {
        return e.message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

bool isAuthFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SSHErr& e) {
        return e.type() == SSHErrType::auth;
    } catch (...) {
        return false;
    }
}

// The error a failed connect records. A missing private key keeps its own
// kind, so the card shows the advice for it; any other error of another kind
// keeps its text whole ("SSHErr<Chdir>: ...") under kind connect, so the
// reason is not lost.
SSHErr connectErrorOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SSHErr& e) {
        if (e.type() == SSHErrType::connect || e.type() == SSHErrType::noPrivateKey)
            return SSHErr(e.type(), e.message());
        return SSHErr(SSHErrType::connect, e.toString());
    } catch (...) {
        return SSHErr(SSHErrType::connect, errorText(error));
    }
}

std::shared_ptr<const HostKeyChange> hostKeyChangeOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SSHErr& e) {
        return e.hostKeyChange();
    } catch (...) {
        return nullptr;
    }
}

// "9 s", "1.5 s".
std::string secondsText(std::chrono::milliseconds d) {
    const auto ms = d.count();
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) text += "." + std::to_string(ms % 1000 / 100);
    return text + " s";
}

CustomCmds customCmdsOf(const Spi& spi) {
    CustomCmds cmds;
    if (spi.custom && spi.custom->cmds)
        for (const auto& [name, cmd] : *spi.custom->cmds)
            cmds[name] = cmd;
    return cmds;
}

struct ParseResult {
    ServerStatus status;
    StatusWarnings warnings;
};

// One status fetch and its parse. The output goes from the connection's
// thread straight to a worker, which cuts and parses it; only the outcome
// comes back to the UI thread, in one hop.
struct Fetched {
    std::exception_ptr fetchError; // the command itself failed
    std::string output;
    std::exception_ptr parseError;
    std::optional<ParseResult> parsed; // none for an empty output
};

// Read and consumed by the one worker that runs it.
struct ParseJob {
    QByteArray raw;
    std::string output;
    ServerStatusUpdateReq req;
};

std::optional<ParseResult> parseOnWorker(const std::shared_ptr<ParseJob>& job) {
    // Valid UTF-8 comes through the decoding unchanged, except that a
    // leading byte order mark is dropped: skip the round trip for it.
    const bool asIs = QByteArrayView(job->raw).isValidUtf8() && !job->raw.startsWith("\xEF\xBB\xBF");
    job->output = asIs ? job->raw.toStdString() : QString::fromUtf8(job->raw).toStdString();
    job->raw.clear();
    if (job->output.empty()) return std::nullopt;
    job->req.parsedOutput = ScriptConstants::parseScriptOutput(job->output);
    ParseResult result;
    result.status = getStatus(std::move(job->req), &result.warnings);
    return result;
}

// Runs the status command and parses its output on a worker; `done` gets
// the outcome on the mailbox's thread, through one posted event.
void fetchAndParse(ssh::SSHClient& client, std::string cmd, ServerStatusUpdateReq req, QString taskName,
                   std::shared_ptr<Mailbox> mailbox, std::function<void(Fetched&)> done) {
    auto deliver = [mailbox = std::move(mailbox), done = std::move(done)](Fetched f) {
        auto fetched = std::make_shared<Fetched>(std::move(f));
        mailbox->post([done, fetched] { done(*fetched); });
    };
    auto job = std::make_shared<ParseJob>(ParseJob{{}, {}, std::move(req)});
    whenDoneHere(ssh::SSHClientX::run(client, std::move(cmd), nullptr),
                 [deliver, job, taskName](QFuture<QByteArray> done, std::exception_ptr error) {
                     if (error) {
                         Fetched f;
                         f.fetchError = error;
                         return deliver(std::move(f));
                     }
                     job->raw = done.result();
                     whenDoneHere(WorkerPool::shared().run(&parseOnWorker, job, taskName),
                                  [deliver, job](QFuture<std::optional<ParseResult>> parsed,
                                                 std::exception_ptr error) {
                                      Fetched f;
                                      f.output = std::move(job->output);
                                      if (error) {
                                          f.parseError = error;
                                      } else {
                                          f.parsed = parsed.takeResult();
                                      }
                                      deliver(std::move(f));
                                  });
                 });
}

} // namespace

// One run of one server's update, step by step across the asynchronous calls
// it makes. Every callback first checks that the entry still is the one it
// started on and still holds the client it uses: a server deleted, reloaded
// or disconnected meanwhile ends the run without touching anything.
class ServerUpdate : public std::enable_shared_from_this<ServerUpdate> {
public:
    ServerUpdate(ServerProvider& provider, Spi spi) : p_(provider), spi_(std::move(spi)) { promise_.start(); }

    QFuture<void> future() { return promise_.future(); }

    void start() {
        guarded([this] { begin(); });
    }

    // Runs `fn` on the UI thread once the run has ended (at once when it
    // already has). Cheaper than watching the future: no object and no
    // posted events per observer.
    void whenFinished(std::function<void()> fn) {
        if (finished_) return fn();
        onFinished_.push_back(std::move(fn));
    }

private:
    Server& server() { return node_->mutableValue(); }
    const std::string& id() const { return spi_.id; }

    bool stillOurs() const {
        return node_ && p_.pick(id()) == node_ && (!client_ || node_->value().client == client_);
    }

    void setConn(ServerConn conn) {
        server().conn = conn;
        node_->notify();
    }

    void finish() {
        if (finished_) return;
        finished_ = true;
        dropDeadline();
        auto self = shared_from_this(); // an observer may drop the last other owner
        promise_.finish();
        for (auto& fn : std::exchange(onFinished_, {}))
            fn();
        emit p_.updateEnded(id());
    }

    // The remote steps of an update, each of which must end within the
    // provider's step deadline.
    enum class Step { detect, install, fetch };

    static std::string stepText(Step step) {
        switch (step) {
        case Step::detect:
            return "detecting the system";
        case Step::install:
            return "installing the status script";
        case Step::fetch:
            return "fetching the status";
        }
        return "waiting for the server";
    }

    // A server whose network drops packets without a reset, or whose status
    // command hangs (a `df` on a dead NFS mount), answers nothing and closes
    // nothing: without a deadline it would stay `finished` with its old
    // figures for ever. Arming the next step (or finishing) retires the
    // previous deadline.
    //
    // One timer per run, stopped when the run ends: nearly every step ends
    // well inside its deadline, and a timer left to fire for nothing would
    // wake the UI thread once more for every update.
    void armDeadline(Step step) {
        deadlineStep_ = step;
        deadlineLimit_ = p_.stepDeadline();
        if (!deadline_) {
            deadline_ = new QTimer(&p_);
            deadline_->setSingleShot(true);
            // A coarse timer may fire 5 % early; the error says "more than N s".
            deadline_->setTimerType(Qt::PreciseTimer);
            QObject::connect(deadline_, &QTimer::timeout, &p_, [weak = weak_from_this()] {
                auto self = weak.lock();
                if (!self || self->finished_) return;
                self->inDeadline_ = true;
                self->guarded([&] {
                    if (!self->stillOurs()) return self->finish();
                    self->timedOut(self->deadlineStep_, self->deadlineLimit_);
                });
                self->inDeadline_ = false;
            });
        }
        deadline_->start(deadlineLimit_); // restarting retires the previous step's deadline
    }

    void dropDeadline() {
        if (!deadline_) return;
        deadline_->stop();
        // Its own timeout slot may be what ends the run.
        if (inDeadline_) {
            deadline_->deleteLater();
        } else {
            delete deadline_.data();
        }
        deadline_ = nullptr;
    }

    // Counted against the retry limit like any failed fetch. The connection
    // is closed rather than left to its keep-alive: the next update connects
    // anew, and whatever is still running on it ends quietly.
    void timedOut(Step step, std::chrono::milliseconds limit) {
        ssh::TryLimiter::inc(id());
        const SSHErr err(step == Step::fetch ? SSHErrType::getStatus : SSHErrType::connect,
                         "Timed out: " + stepText(step) + " took more than " + secondsText(limit));
        server().status.err = toStatusErr(err);
        p_.dropClient(server());
        setConn(ServerConn::failed);
        logger().warning("Update of " + spi_.name + " timed out", err.message());
        finish();
    }

    template <class F> void guarded(F&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            logger().warning("Update of " + spi_.name + " stopped", e.what());
            finish();
        }
    }

    // Runs `next` on the UI thread when `future` ends, unless the entry
    // changed hands meanwhile.
    template <class T, class F> void then(QFuture<T> future, F next) {
        whenDone(std::move(future), &p_, resumed<QFuture<T>, std::exception_ptr>(std::move(next)));
    }

    // `next` as a callback on the UI thread that ends the run instead when
    // the entry changed hands meanwhile.
    template <class... Args, class F> auto resumed(F next) {
        return [self = shared_from_this(), next = std::move(next)](Args... args) {
            self->guarded([&] {
                if (!self->stillOurs()) return self->finish();
                next(std::forward<Args>(args)...);
            });
        };
    }

    void begin() {
        node_ = p_.pick(id());
        if (!node_) return finish();
        if (!ssh::TryLimiter::canTry(id())) {
            if (server().conn != ServerConn::failed) setConn(ServerConn::failed);
            return finish();
        }
        server().status.err.reset();
        server().hostKeyChange.reset();
        const Server& s = server();
        if (s.needGenClient() || !s.client || s.client->isClosed()) return connect();
        client_ = s.client;
        fetchUnlessConnecting();
    }

    void connect() {
        setConn(ServerConn::connecting);
        if (spi_.wolCfg) {
            try {
                spi_.wolCfg->wake();
            } catch (const std::exception& e) {
                logger().warning("Wake on lan failed", e.what());
            }
        }
        elapsed_.start();
        GenClientOptions options = genClientOptionsFrom(p_.settings());
        options.onKeyboardInteractive = ssh::KeybordInteractive::defaultHandle(id(), p_.deps_.passwordAsker);
        options.context = &p_;
        options.knownHostsPath = p_.deps_.knownHostsPath;
        std::shared_ptr<ssh::SSHClient> client;
        try {
            client = p_.deps_.genClient(spi_, options);
        } catch (...) {
            return connectFailed(std::current_exception());
        }
        // The entry holds the new client from now on: an update that starts
        // meanwhile sees `connecting` and this client, and opens no other.
        p_.dropClient(server());
        server().client = client;
        client_ = client;
        then(client->ready(), [this](QFuture<void>, std::exception_ptr error) { onReady(error); });
    }

    // A client whose login failed is of no further use.
    void dropFailedClient() {
        if (client_ && server().client == client_) p_.dropClient(server());
    }

    void connectFailed(const std::exception_ptr& error) {
        if (isAuthFailure(error)) return authFailed(error);
        dropFailedClient();
        ssh::TryLimiter::inc(id());
        const SSHErr err = connectErrorOf(error);
        server().status.err = toStatusErr(err);
        server().hostKeyChange = hostKeyChangeOf(error);
        setConn(ServerConn::failed);
        logger().warning("Connect to " + spi_.name + " failed", err.message());
        finish();
    }

    void authFailed(const std::exception_ptr& error) {
        dropFailedClient();
        ssh::TryLimiter::inc(id());
        const SSHErr err(SSHErrType::auth, errorText(error));
        server().status.err = toStatusErr(err);
        logger().warning(err.toString());
        setConn(ServerConn::failed);
        finish();
    }

    void onReady(const std::exception_ptr& error) {
        if (error) return connectFailed(error);
        const auto ms = elapsed_.elapsed();
        logger().info((spi_.jumpId ? "Jump to " : "Connected to ") + spi_.name + " in " + std::to_string(ms) +
                      " ms.");
        setConn(ServerConn::connected);
        armDeadline(Step::detect);
        then(ssh::SystemDetector::detect(client_, spi_.customSystemType, spi_.oldId()),
             [this](QFuture<SystemType> done, std::exception_ptr error) {
                 if (error) return installFailed(error);
                 server().status.system = done.result();
                 install();
             });
    }

    void install() {
        const SystemType system = server().status.system;
        const auto scriptDir = spi_.custom ? spi_.custom->scriptDir : std::nullopt;
        ScriptWarnings warnings;
        std::string script = ShellFuncManager::allScript(
            customCmdsOf(spi_), spi_.disabledCmdTypes.value_or(DisabledCmdTypes{}), system, &warnings);
        for (const auto& w : warnings)
            logger().warning(w);
        ssh::ExecOptions options;
        try {
            options.cmd = ShellFuncManager::getInstallShellCmd(p_.scriptPaths_, id(), system, scriptDir);
        } catch (const std::invalid_argument& e) { // a script directory that cannot be quoted
            return scriptWriteFailed(e.what());
        }
        options.entry = [script = QByteArray::fromStdString(script)](ssh::SSHChannel& session) {
            session.write(script);
            session.closeStdin();
        };
        options.context = &p_;
        armDeadline(Step::install);
        then(ssh::SSHClientX::exec(*client_, std::move(options)),
             [this, system](QFuture<ssh::ExecResult> done, std::exception_ptr error) {
                 if (error) return installFailed(error);
                 const QByteArray& output = done.result().output;
                 if (!output.isEmpty() && system != SystemType::windows) {
                     ShellFuncManager::switchScriptDir(p_.scriptPaths_, id(), system);
                     return scriptWriteFailed(QString::fromUtf8(output).toStdString());
                 }
                 fetchUnlessConnecting();
             });
    }

    void installFailed(const std::exception_ptr& error) {
        if (isAuthFailure(error)) return authFailed(error);
        scriptWriteFailed(errorText(error));
    }

    // Not counted against the retry limit; the error travels inside the new
    // record. The script goes once more into the directory just switched to,
    // so the status fetched in this update (and every later one on this
    // connection, which installs nothing) finds a script to run.
    void scriptWriteFailed(const std::string& text) {
        const SSHErr err(SSHErrType::writeScript, text);
        server().status.err = toStatusErr(err);
        logger().warning(err.toString());
        setConn(ServerConn::failed);
        if (!installRetried_ && server().status.system != SystemType::windows) {
            installRetried_ = true;
            return install();
        }
        fetchUnlessConnecting();
    }

    void fetchUnlessConnecting() {
        // Another update of this server is still connecting.
        if (server().conn == ServerConn::connecting) return finish();
        if (server().conn != ServerConn::finished) setConn(ServerConn::loading);
        const SystemType system = server().status.system;
        const auto scriptDir = spi_.custom ? spi_.custom->scriptDir : std::nullopt;
        const std::string path = ShellFuncManager::getScriptPath(p_.scriptPaths_, id(), system, scriptDir);
        std::string cmd;
        try {
            cmd = ShellFuncX::exec(ShellFunc::status, path, system);
        } catch (const std::invalid_argument&) { // a script directory that cannot be quoted
            return fetchFailed(std::current_exception());
        }
        // Built in place: the record holds insertion-ordered maps, which copy
        // only by construction. Nothing else changes this server's record
        // while its update runs.
        ServerStatusUpdateReq req{server().status, {}, system, customCmdsOf(spi_)};
        armDeadline(Step::fetch);
        fetchAndParse(*client_, std::move(cmd), std::move(req),
                      QString::fromStdString("StatusUpdateReq<" + id() + ">"), p_.mailbox_,
                      resumed<Fetched&>([this](Fetched& f) {
                          if (f.fetchError) return fetchFailed(f.fetchError);
                          onOutput(std::move(f));
                      }));
    }

    void fetchFailed(const std::exception_ptr& error) {
        ssh::TryLimiter::inc(id());
        const std::string text = errorText(error);
        server().status.err = toStatusErr(SSHErr(SSHErrType::getStatus, text));
        setConn(ServerConn::failed);
        logger().warning("Get status from " + spi_.name + " failed", text);
        finish();
    }

    void onOutput(Fetched f) {
#ifndef NDEBUG // release builds drop debug records: skip copying the output
        logger().debug("Get status from " + spi_.name + ":\n" + f.output);
#endif
        if (f.output.empty()) {
            const Server& s = server();
            if (p_.settings().keepStatusWhenErr.fetch() && s.conn != ServerConn::failed &&
                !s.status.more.empty())
                return finish();
            ssh::TryLimiter::inc(id());
            server().status.err =
                toStatusErr(SSHErr(SSHErrType::segements, "Seperate segments failed, raw:\n" + f.output));
            setConn(ServerConn::failed);
            return finish();
        }
        if (f.parseError || !f.parsed)
            return parseFailed(f.parseError ? f.parseError
                                            : std::make_exception_ptr(std::runtime_error("no result")),
                               f.output);
        for (const auto& w : f.parsed->warnings)
            log::Logger::app().warning(w);
        server().status = std::move(f.parsed->status);
        setConn(ServerConn::finished);
        ssh::TryLimiter::reset(id());
        finish();
    }

    void parseFailed(const std::exception_ptr& error, const std::string& output) {
        ssh::TryLimiter::inc(id());
        const std::string text = errorText(error);
        server().status.err =
            toStatusErr(SSHErr(SSHErrType::getStatus, "Parse failed: " + text + "\n\n" + output));
        setConn(ServerConn::failed);
        logger().warning("Server status", text);
        finish();
    }

    ServerProvider& p_;
    Spi spi_;
    std::shared_ptr<ServerNode> node_;
    std::shared_ptr<ssh::SSHClient> client_;
    QPromise<void> promise_;
    QElapsedTimer elapsed_;
    bool installRetried_ = false;
    bool finished_ = false;
    QPointer<QTimer> deadline_; // owned by the provider, deleted when the run ends
    Step deadlineStep_ = Step::fetch;
    std::chrono::milliseconds deadlineLimit_{0};
    bool inDeadline_ = false;
    std::vector<std::function<void()>> onFinished_;
};

ServerProvider::ServerProvider() : ServerProvider(Deps{}) {}

ServerProvider::ServerProvider(Deps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), mailbox_(std::make_shared<Mailbox>(this)) {
    // Parsing is queued from SSH threads; the pool (a QObject) must belong
    // to this thread, not to whichever thread first asks for it.
    WorkerPool::shared();
    if (!deps_.genClient)
        deps_.genClient = [](const Spi& spi, GenClientOptions o) { return genClient(spi, o); };
    ssh::TryLimiter::setMaxRetryCountSource(
        [this] { return static_cast<int>(settings().maxRetryCount.fetch()); });
}

ServerProvider::~ServerProvider() {
    if (watchedBox_) watchedBox_->unwatch(storeSubscription_);
    mailbox_->close();
    ssh::TryLimiter::setMaxRetryCountSource({});
    stopAutoRefresh();
    for (auto& [id, node] : servers_)
        dropClient(node->mutableValue());
}

ServerStore& ServerProvider::store() const {
    return deps_.store ? *deps_.store : Stores::server();
}

SettingStore& ServerProvider::settings() const {
    return deps_.settings ? *deps_.settings : Stores::setting();
}

std::shared_ptr<ServerNode> ServerProvider::pick(const std::string& id) const {
    auto it = servers_.find(id);
    return it == servers_.end() ? nullptr : it->second;
}

Server ServerProvider::genServer(const Spi& spi) {
    Server s;
    s.spi = spi;
    return s;
}

void ServerProvider::dropClient(Server& server) {
    if (server.client) {
        server.client->close();
        server.client.reset();
    }
}

void ServerProvider::insertNode(const std::string& id, std::shared_ptr<ServerNode> node) {
    if (!servers_.contains(id)) ids_.push_back(id);
    servers_[id] = std::move(node);
}

void ServerProvider::eraseNode(const std::string& id) {
    servers_.erase(id);
    std::erase(ids_, id);
}

void ServerProvider::onLoad() {
    watchStore();
    auto previous = std::move(servers_);
    servers_.clear();
    ids_.clear();

    const std::vector<Spi> records = store().fetch();
    for (const Spi& spi : records) {
        auto old = previous.find(spi.id);
        if (old != previous.end() && !old->second->value().spi.shouldReconnect(spi)) {
            old->second->mutableValue().spi = spi;
            insertNode(spi.id, old->second);
            previous.erase(old);
        } else {
            insertNode(spi.id, std::make_shared<ServerNode>(genServer(spi)));
        }
    }
    // Entries that were replaced or are gone: nobody owns their connection
    // any more.
    for (auto& [id, node] : previous)
        dropClient(node->mutableValue());

    const std::vector<std::string> saved = settings().serverOrder.fetch();
    std::vector<std::string> order;
    if (saved.empty()) {
        order = ids_;
    } else {
        for (const auto& id : saved)
            if (servers_.contains(id) && std::find(order.begin(), order.end(), id) == order.end())
                order.push_back(id);
        for (const auto& id : ids_)
            if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    serverOrder.mutableValue() = order;
    if (order != saved) settings().serverOrder.put(order);
    _updateTags();
    serverOrder.notify();
}

namespace {
// Marks the provider's own writes to the server box while it lives.
struct OwnWrite {
    explicit OwnWrite(int& depth) : depth_(depth) { ++depth_; }
    ~OwnWrite() { --depth_; }
    OwnWrite(const OwnWrite&) = delete;
    OwnWrite& operator=(const OwnWrite&) = delete;
    int& depth_;
};
} // namespace

void ServerProvider::watchStore() {
    if (watchedBox_) return;
    auto box = store().box();
    if (!box) return; // a store that was never opened has no other writers either
    watchedBox_ = std::move(box);
    // Listeners run on whichever thread committed or looked: the CLI's
    // changes come from the database's look timer or from any read, and may
    // still be on their way while this provider is destroyed. Off its own
    // thread the listener touches only the mailbox, which outlives it.
    storeSubscription_ =
        watchedBox_->watch([this, owner = thread(), mailbox = mailbox_](const std::string& key) {
            if (QThread::currentThread() == owner && writingStore_ > 0) return;
            mailbox->post([this, key] {
                if (storeChangedKeys_.empty()) mailbox_->post([this] { followStore(); });
                storeChangedKeys_.insert(key);
            });
        });
}

void ServerProvider::followStore() {
    const std::set<std::string> keys = std::exchange(storeChangedKeys_, {});
    std::map<std::string, Spi> records; // by id
    for (auto& [key, spi] : store().fetchEntries())
        if (keys.contains(key) || keys.contains(spi.id)) records.emplace(spi.id, std::move(spi));

    bool orderChanged = false;
    bool tagsChanged = false;
    for (const auto& key : keys) {
        if (records.contains(key) || !servers_.contains(key)) continue;
        auto node = pick(key);
        dropClient(node->mutableValue());
        eraseNode(key);
        _manualDisconnectedIds.erase(key);
        orderChanged |= std::erase(serverOrder.mutableValue(), key) > 0;
        tagsChanged = true;
        logger().info("Server " + node->value().spi.name + " was removed by another process");
    }
    for (auto& [id, spi] : records) {
        auto node = pick(id);
        if (!node) {
            logger().info("Server " + spi.name + " was added by another process");
            insertNode(id, std::make_shared<ServerNode>(genServer(spi)));
            auto& order = serverOrder.mutableValue();
            if (std::find(order.begin(), order.end(), id) == order.end()) {
                order.push_back(id);
                orderChanged = true;
            }
            tagsChanged = true;
            continue;
        }
        Server& server = node->mutableValue();
        if (server.spi == spi) continue;
        const bool reconnect = server.spi.shouldReconnect(spi);
        tagsChanged |= server.spi.tags != spi.tags;
        server.spi = std::move(spi);
        // The status stays on show until the next pass, which connects anew
        // with the new record (an update still running on the old client
        // ends quietly once it sees the client gone).
        if (reconnect) {
            ssh::TryLimiter::reset(id);
            dropClient(server);
        }
        node->notify();
    }
    if (tagsChanged) _updateTags();
    if (orderChanged) serverOrder.notify();
}

void ServerProvider::_updateTags() {
    std::vector<std::string> tags;
    for (const auto& id : ids_)
        if (const auto& t = servers_.at(id)->value().spi.tags)
            for (const auto& tag : *t)
                if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
    _tags.set(std::move(tags));
}

void ServerProvider::writeServerOrder() {
    settings().serverOrder.put(serverOrder.value());
}

QFuture<void> ServerProvider::_getData(const Spi& spi) {
    auto update = std::make_shared<ServerUpdate>(*this, spi);
    QFuture<void> done = update->future();
    update->start();
    return done;
}

QFuture<void> ServerProvider::refresh() {
    // The pass ends when its last update has; one count held by the loop
    // itself keeps updates that end at once from finishing it early.
    struct Pass {
        QPromise<void> promise;
        std::size_t left = 1;
        void one() {
            if (--left == 0) promise.finish();
        }
    };
    auto pass = std::make_shared<Pass>();
    pass->promise.start();
    QFuture<void> all = pass->promise.future();
    const std::vector<std::string> ids = ids_;
    for (const auto& id : ids) {
        auto node = pick(id);
        if (!node || _manualDisconnectedIds.contains(id)) continue;
        const Server& s = node->value();
        if (s.conn == ServerConn::disconnected && !s.spi.autoConnect) continue;
        std::shared_ptr<ServerUpdate> update;
        if (auto running = _serverIdsUpdating.find(id); running != _serverIdsUpdating.end()) {
            update = running->second;
        } else {
            update = std::make_shared<ServerUpdate>(*this, s.spi);
            _serverIdsUpdating[id] = update;
            update->whenFinished([this, id, raw = update.get()] {
                if (auto it = _serverIdsUpdating.find(id);
                    it != _serverIdsUpdating.end() && it->second.get() == raw)
                    _serverIdsUpdating.erase(it);
            });
            update->start();
        }
        pass->left++;
        update->whenFinished([pass] { pass->one(); });
    }
    pass->one();
    return all;
}

QFuture<void> ServerProvider::trustNewHostKey(const std::string& id) {
    auto node = pick(id);
    std::shared_ptr<const HostKeyChange> change = node ? node->value().hostKeyChange : nullptr;
    if (!change) {
        return QtFuture::makeExceptionalFuture<void>(
            std::make_exception_ptr(SSHErr(SSHErrType::connect, "No changed host key is pending for " + id)));
    }
    std::string path =
        deps_.knownHostsPath.empty() ? ssh::SSHClient::defaultKnownHostsPath() : deps_.knownHostsPath;
    auto replaced = WorkerPool::shared().run(
        [path](const std::shared_ptr<const HostKeyChange>& c) {
            ssh::replaceKnownHost(path, *c);
            return true;
        },
        change, QStringLiteral("trustNewHostKey"));
    return replaced.then(this, [this, change](bool) {
        logger().info("Trusted the new host key " + change->offered.fingerprint + " of " +
                      change->endpoint());
        for (const auto& other : ids_) {
            auto n = pick(other);
            if (!n || !n->value().hostKeyChange || *n->value().hostKeyChange != *change) continue;
            ssh::TryLimiter::reset(other);
            refresh(n->value().spi);
        }
    });
}

QFuture<void> ServerProvider::refresh(const Spi& spi) {
    _manualDisconnectedIds.erase(spi.id);
    return _getData(spi);
}

std::chrono::milliseconds ServerProvider::stepDeadlineFor(std::int64_t intervalSetting) {
    // The timer's period without its warning; manual refresh and invalid
    // values count as the default 3 s.
    const std::int64_t period = intervalSetting < 2 || intervalSetting > 10 ? 3 : intervalSetting;
    return std::chrono::seconds(3 * std::max<std::int64_t>(period, 3));
}

std::chrono::milliseconds ServerProvider::stepDeadline() const {
    if (deps_.stepDeadline.count() > 0) return deps_.stepDeadline;
    return stepDeadlineFor(settings().serverStatusUpdateInterval.fetch());
}

int ServerProvider::autoRefreshSeconds() const {
    return timer_ ? timer_->interval() / 1000 : 0;
}

int ServerProvider::refreshIntervalFor(std::int64_t seconds) {
    if (seconds == 0) return 0;
    if (seconds < 0 || seconds > 10 || seconds == 1) {
        logger().warning("Invalid duration: " + std::to_string(seconds) + ", use default 3");
        return 3;
    }
    return static_cast<int>(seconds);
}

void ServerProvider::startAutoRefresh() {
    const int seconds = refreshIntervalFor(settings().serverStatusUpdateInterval.fetch());
    stopAutoRefresh();
    if (seconds == 0) return;
    timer_ = new QTimer(this);
    timer_->setInterval(seconds * 1000);
    connect(timer_, &QTimer::timeout, this, [this] { refresh(); });
    timer_->start();
}

void ServerProvider::stopAutoRefresh() {
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
        timer_ = nullptr;
    }
}

void ServerProvider::addServer(const Spi& spi) {
    insertNode(spi.id, std::make_shared<ServerNode>(genServer(spi)));
    {
        OwnWrite own(writingStore_);
        store().put(spi);
    }
    serverOrder.mutableValue().push_back(spi.id);
    serverOrder.notify();
    writeServerOrder();
    _updateTags();
    refresh(spi);
    SyncRequester::shared()->requestSync(syncDelayMs);
}

void ServerProvider::updateServer(const Spi& old, const Spi& updated) {
    if (!(old == updated)) {
        {
            OwnWrite own(writingStore_);
            store().update(old, updated);
        }
        auto node = pick(old.id);
        if (node) node->mutableValue().spi = updated;
        if (updated.id != old.id) {
            if (node) {
                eraseNode(old.id);
                insertNode(updated.id, node);
            }
            auto& order = serverOrder.mutableValue();
            if (auto it = std::find(order.begin(), order.end(), old.id); it != order.end()) *it = updated.id;
            writeServerOrder();
            serverOrder.notify();
        }
        if (updated.shouldReconnect(old)) {
            ssh::TryLimiter::reset(updated.id);
            // The open connection was made for the old address or login:
            // the update connects anew with the new record.
            // An update still connecting with the old record ends quietly
            // once it sees its client gone.
            if (node) {
                dropClient(node->mutableValue());
                node->mutableValue().conn = ServerConn::disconnected;
            }
            refresh(updated);
        }
    }
    _updateTags();
    SyncRequester::shared()->requestSync(syncDelayMs);
}

void ServerProvider::delServer(const std::string& id) {
    if (auto node = pick(id)) dropClient(node->mutableValue());
    eraseNode(id);
    std::erase(serverOrder.mutableValue(), id);
    serverOrder.notify();
    writeServerOrder();
    {
        OwnWrite own(writingStore_);
        store().remove(id);
    }
    _updateTags();
    SyncRequester::shared()->requestSync(syncDelayMs);
}

void ServerProvider::closeServer(const std::optional<std::string>& id) {
    const std::vector<std::string> ids = id ? std::vector<std::string>{*id} : ids_;
    for (const auto& one : ids) {
        auto node = pick(one);
        if (!node) {
            logger().warning("Server with id " + one + " not found");
            continue;
        }
        dropClient(node->mutableValue());
        node->mutableValue().conn = ServerConn::disconnected;
        _manualDisconnectedIds.insert(one);
        node->notify();
    }
}

} // namespace corvane
