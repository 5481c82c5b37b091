#include "ssh/ssh_client.h"

#include <libssh/callbacks.h>
#include <libssh/libssh.h>
#include <libssh/server.h> // ssh_send_keepalive, which clients use too
#include <openssl/crypto.h>

#include <QPromise>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "foundation/logger/logger.h"
#include "ssh/host_keys.h"
#include "ssh/socket_deadline.h"
#include "ssh/ssh_err.h"
#include "ssh/transport.h"

namespace corvane::ssh {

namespace {

std::atomic<int> gLiveConnections{0};
// Set when the process exits: every connection ends at its next wake-up.
std::atomic<bool> gExiting{false};
// Event threads that have not yet released their libssh event.
std::atomic<int> gRunningEventThreads{0};
void endConnectionsAtExit();

std::mutex& defaultPathMutex() {
    static std::mutex m;
    return m;
}
std::string& defaultPath() {
    static std::string p;
    return p;
}

// Names the calling thread for debuggers and profilers (Linux only; at most
// 15 characters).
void nameThisThread(const char* name) {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), name);
#else
    (void)name;
#endif
}

// libssh's default ciphers with AES-GCM first. Through OpenSSL, libssh sets
// up ChaCha20-Poly1305 anew for every packet, while AES-GCM (in hardware on
// current processors) only steps its nonce: a quarter fewer instructions for
// a status refresh. A server without AES-GCM still gets ChaCha20-Poly1305.
constexpr const char* kCiphers =
    "aes128-gcm@openssh.com,aes256-gcm@openssh.com,chacha20-poly1305@openssh.com,"
    "aes256-ctr,aes192-ctr,aes128-ctr";

void ensureLibsshInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        ssh_init();
        // OpenSSL registers its clean-up at exit on its first initialisation,
        // which libssh leaves to the first handshake: do it now, so that the
        // handler below, registered after it, runs before it. Connections
        // still open when the process exits then end while their libraries
        // are intact. The options must not be empty: asked for none, OpenSSL
        // finds nothing left to do and returns before registering anything,
        // and its clean-up, registered later, would run first.
        OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
        std::atexit(endConnectionsAtExit);
    });
}

// Runs `fn` on the thread of `context` (queued, so events keep their order),
// or right here when the receiver was made without a context. A context that
// is gone drops the call.
void deliver(bool hasContext, const QPointer<QObject>& context, std::function<void()> fn) {
    if (!hasContext) {
        fn();
        return;
    }
    if (QObject* obj = context.data()) QMetaObject::invokeMethod(obj, std::move(fn), Qt::QueuedConnection);
}

// The error of a callback or task that threw, logged.
std::exception_ptr callbackFailed(std::string_view what, const std::string& reason) noexcept {
    try {
        log::Logger::app().error("SSH " + std::string(what) + " failed", reason);
        return std::make_exception_ptr(
            SSHErr(SSHErrType::connect, "The " + std::string(what) + " failed: " + reason));
    } catch (...) {
        return std::current_exception();
    }
}

// Runs a callback of the caller's (or a task) on a thread of the connection
// layer. What it throws is logged and returned: unwinding through libssh's
// C frames is undefined, and an event thread that ended would take every
// connection it serves (and the process) with it.
template <class F> std::exception_ptr guarded(std::string_view what, F&& fn) noexcept {
    try {
        fn();
        return nullptr;
    } catch (const SSHErr& e) {
        return callbackFailed(what, e.message());
    } catch (const std::exception& e) {
        return callbackFailed(what, e.what());
    } catch (...) {
        return callbackFailed(what, "unknown exception");
    }
}

template <class T> std::shared_ptr<QPromise<T>> startedPromise() {
    auto p = std::make_shared<QPromise<T>>();
    p->start();
    return p;
}

// Blocks the connecting thread (never the UI thread) until `future` is done, the
// connection is asked to close, or the deadline passes.
template <class T>
void waitWhileConnecting(const QFuture<T>& future, const std::atomic<bool>& closing,
                         std::optional<std::chrono::steady_clock::time_point> deadline,
                         const std::string& what) {
    struct Waiter {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
    };
    auto w = std::make_shared<Waiter>();
    QFuture<T> copy = future;
    copy.then(QtFuture::Launch::Sync, [w](QFuture<T>) {
        std::lock_guard l(w->m);
        w->done = true;
        w->cv.notify_all();
    });
    std::unique_lock l(w->m);
    while (!w->done && !future.isFinished()) {
        if (closing) throw SSHErr(SSHErrType::connect, "Connection closed");
        if (deadline && std::chrono::steady_clock::now() >= *deadline) {
            throw SSHErr(SSHErrType::connect, what + " timed out");
        }
        w->cv.wait_for(l, std::chrono::milliseconds(50));
    }
}

enum class ChanKind { exec, shell, direct, tunnel };
enum class Stage { fresh, opening, requesting, open, closing };

} // namespace

struct ChanOp {
    int id = 0;
    ChanKind kind = ChanKind::exec;
    std::string command;
    ShellOptions shell;
    std::string host;
    int port = 0;
    ChannelSinks sinks;
    bool hasContext = false;
    std::shared_ptr<SSHChannel> handle;
    std::shared_ptr<QPromise<std::optional<int>>> done;
    std::shared_ptr<QPromise<int>> tunnelReady; // tunnel: the peer descriptor once open
    std::optional<std::chrono::steady_clock::time_point> openDeadline; // until the channel is open
    std::exception_ptr callbackError; // a callback of this channel threw: it fails

    Stage stage = Stage::fresh;
    int requestStep = 0; // exec: 1 once sent; shell: 0 pty, 1..n env, then the shell itself
    ssh_channel ch = nullptr;
    ssh_channel_callbacks_struct cb{};

    QByteArray toRemote;
    bool confirmed = false; // the server accepted the channel open
    bool eofRequested = false;
    bool eofSent = false;
    bool closeRequested = false;
    bool remoteEof = false;
    bool remoteClosed = false;
    std::optional<int> exitStatus;
    std::optional<std::pair<int, int>> pendingResize;

    // Pumped local socket (tunnels and accepted forwards).
    int fd = -1;
    int peerFd = -1;
    QByteArray toFd;
    short fdEvents = 0;
    bool fdReadEof = false;
    bool fdWriteShut = false;
    bool fdBroken = false;
};

class Connection;

// One event thread that drives the sessions of up to `capacity` logged-in
// connections (and their channels, tunnels and listeners). A refresh of many
// servers sends and receives on all of them at nearly the same moment, so one
// wake-up serves several connections; a thread per connection woke once for
// every packet of every connection.
//
// Each session keeps a libssh event of its own; the thread waits on all of
// their descriptors at once and serves only the connections that have
// something to do. A thread ends when its last connection is gone and no new
// one is on its way.
//
// The wait is an epoll set that the connections keep up to date as they add
// and remove descriptors: a refresh wakes the thread once for nearly every
// packet that arrives, and a wake-up then costs the descriptors that are
// ready, not every descriptor of the up to 32 connections (poll() hooked
// itself onto and off every socket on every wake-up).
class EventThread : public std::enable_shared_from_this<EventThread> {
public:
    static constexpr int capacity = 32;

    // The thread a new connection will run on; its place is held until
    // release(), whether or not the connection logs in.
    static std::shared_ptr<EventThread> reserve();

    EventThread() {
        int p[2];
        if (::pipe2(p, O_CLOEXEC | O_NONBLOCK) != 0) throw SSHErr(SSHErrType::connect, "pipe failed");
        wakeRead_ = p[0];
        wakeWrite_ = p[1];
        epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.ptr = nullptr; // the wake-up pipe
        if (epoll_ < 0 || ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wakeRead_, &ev) != 0) {
            closeFd(epoll_);
            closeFd(wakeRead_);
            closeFd(wakeWrite_);
            throw SSHErr(SSHErrType::connect, "epoll failed");
        }
    }
    ~EventThread() {
        closeFd(epoll_);
        closeFd(wakeRead_);
        closeFd(wakeWrite_);
    }
    EventThread(const EventThread&) = delete;
    EventThread& operator=(const EventThread&) = delete;

    // Hands a logged-in connection over; from then on only this thread uses
    // its session.
    void attach(std::shared_ptr<Connection> conn) {
        {
            std::lock_guard l(mu_);
            incoming_.push_back(std::move(conn));
        }
        wake();
    }
    void release();
    // Wakes every event thread (at exit, so that each ends its connections).
    static void wakeAll() {
        std::lock_guard l(registryMutex());
        for (EventThread* t : registry())
            t->wake();
    }
    // Event thread: wait on `fd` for `events` (POLLIN, POLLOUT) on behalf of
    // `conn`, change what it waits for, or stop waiting (before the
    // descriptor is closed: a number closed and reused would otherwise stay
    // in the set under the wrong connection).
    void watch(int fd, short events, Connection* conn) { control(EPOLL_CTL_ADD, fd, events, conn); }
    void rewatch(int fd, short events, Connection* conn) { control(EPOLL_CTL_MOD, fd, events, conn); }
    void unwatch(int fd) { control(EPOLL_CTL_DEL, fd, 0, nullptr); }

    // A burst of requests (a refresh posts to every connection at once)
    // writes the pipe once: whoever finds a wake-up already pending leaves
    // it to the thread, which clears the flag before it looks at the work.
    void wake() {
        if (wakePending_.exchange(true, std::memory_order_acq_rel)) return;
        char c = 1;
        [[maybe_unused]] auto n = ::write(wakeWrite_, &c, 1);
    }

private:
    // Never destroyed: event threads may still be finishing their last
    // connections while the process exits.
    static std::mutex& registryMutex() {
        static auto* m = new std::mutex;
        return *m;
    }
    static std::vector<EventThread*>& registry() {
        static auto* r = new std::vector<EventThread*>;
        return *r;
    }
    void run();
    void control(int op, int fd, short events, Connection* conn) {
        epoll_event ev{};
        ev.events = ((events & POLLIN) ? EPOLLIN : 0u) | ((events & POLLOUT) ? EPOLLOUT : 0u);
        ev.data.ptr = conn;
        if (::epoll_ctl(epoll_, op, fd, &ev) != 0 && op != EPOLL_CTL_DEL)
            throw SSHErr(SSHErrType::connect, std::string("epoll_ctl failed: ") + std::strerror(errno));
    }

    int epoll_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> wakePending_{false};
    int places_ = 0; // guarded by registryMutex()
    std::mutex mu_;
    std::vector<std::shared_ptr<Connection>> incoming_;
};

class Connection : public std::enable_shared_from_this<Connection> {
    friend class EventThread;

public:
    explicit Connection(ConnectParams params) : params_(std::move(params)), thread_(EventThread::reserve()) {
        readyPromise_.start();
        ready_ = readyPromise_.future();
        closedPromise_.start();
        closed_ = closedPromise_.future();
    }

    // Connecting blocks (name lookup, handshake, login, and the answers of a
    // keyboard-interactive login), so it runs on a thread of its own; the
    // logged-in session then moves to the event thread.
    void start() {
        gLiveConnections++;
        std::thread([self = shared_from_this()] {
            nameThisThread("ssh-connect");
            try {
                self->establish();
                self->readyPromise_.finish();
            } catch (...) {
                return self->teardown(std::current_exception());
            }
            self->thread_->attach(self);
        }).detach();
    }

    // Event thread: the session gets an event of its own, which the thread
    // serves only when one of its descriptors is ready or work was queued.
    // Own events keep libssh's waits small: a call that waits for a reply
    // polls and handles only this session, not every one the thread drives.
    void attach() {
        ssh_set_blocking(session_, 0);
        event_ = ssh_event_new();
        if (!event_) throw SSHErr(SSHErrType::connect, "Out of memory");
        ssh_event_add_session(event_, session_);
        sessionFd_ = ssh_get_fd(session_);
        thread_->watch(sessionFd_, POLLIN, this);
        heardPackets_ = received_.in_packets;
        nextProbe_ = std::chrono::steady_clock::now() + params_.keepAliveInterval;
    }

    // Event thread: handles what arrived (when `ready`) and the queued work.
    // Returns the failure that ends the connection.
    std::exception_ptr serve(bool ready) {
        if (ready && event_) ssh_event_dopoll(event_, 0);
        answerPings();
        std::exception_ptr err = pump();
        if (!err) err = keepAlive();
        // Output that did not fit into the socket waits for it to drain.
        const bool wantsWrite = !err && ssh_blocking_flush(session_, 0) == SSH_AGAIN;
        if (wantsWrite != wantsWrite_ && !err) {
            thread_->rewatch(sessionFd_, static_cast<short>(POLLIN | (wantsWrite ? POLLOUT : 0)), this);
            wantsWrite_ = wantsWrite;
        }
        return err;
    }

    // Set by any thread that queues work, before it wakes the event thread.
    std::atomic<bool> dirty_{true};
    // Event thread: one of its descriptors was ready at the last wait.
    bool fdReady_ = false;

    // Event thread: runs queued work and moves every channel on as far as it
    // can go without waiting. Returns the failure that ends the connection.
    std::exception_ptr pump() {
        runTasks();
        if (closing_ || gExiting)
            return std::make_exception_ptr(SSHErr(SSHErrType::connect, "Connection closed"));
        for (auto it = ops_.begin(); it != ops_.end();) {
            ChanOp& op = *it->second;
            if (auto err = guarded("channel step", [&] { step(op); })) finish(op, err);
            if (!it->second->ch && it->second->stage != Stage::fresh) {
                it = ops_.erase(it);
            } else {
                ++it;
            }
        }
        if (!alive()) {
            return std::make_exception_ptr(
                SSHErr(SSHErrType::connect, "Connection to " + params_.target.label() + " lost"));
        }
        return nullptr;
    }

    void requestClose() {
        closing_ = true;
        dirty_ = true;
        wake();
    }

    // Queues work for the event thread; false once the connection has finished.
    bool post(std::function<void()> task) {
        {
            std::lock_guard l(mu_);
            if (!accepting_) return false;
            tasks_.push_back(std::move(task));
        }
        dirty_ = true;
        wake();
        return true;
    }

    void addOp(std::unique_ptr<ChanOp> op) {
        std::exception_ptr err;
        {
            std::lock_guard l(mu_);
            if (accepting_) {
                auto raw = op.release();
                tasks_.push_back([this, raw] { insertOp(std::unique_ptr<ChanOp>(raw)); });
            } else {
                err = finalError_;
            }
        }
        if (op) {
            closeFd(op->fd);
            op->fd = -1;
            failOp(*op,
                   err ? err : std::make_exception_ptr(SSHErr(SSHErrType::connect, "Connection closed")));
            return;
        }
        dirty_ = true;
        wake();
    }

    int nextOpId() { return nextId_++; }

    ConnectParams params_;
    QFuture<void> ready_;
    QFuture<void> closed_;
    std::atomic<bool> closing_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> openChannels_{0};

    // Control of existing channels; ignored when the channel is gone.
    void control(int id, std::function<void(ChanOp&)> fn) {
        post([this, id, fn = std::move(fn)] {
            auto it = ops_.find(id);
            if (it == ops_.end()) return;
            if (auto err = guarded("channel request", [&] { fn(*it->second); }))
                it->second->callbackError = err;
        });
    }

    // Ends a channel whose callback threw (from any thread).
    void failChannel(int id, std::exception_ptr err) {
        control(id, [err](ChanOp& op) {
            if (!op.callbackError) op.callbackError = err;
        });
    }

    // A ping asks for an answer the way the keep-alive does and is answered
    // by the next packet that arrives from the server, whatever it is.
    void addPing(std::shared_ptr<QPromise<void>> promise) {
        bool ok = post([this, promise] {
            if (std::exception_ptr gone = failure()) {
                promise->setException(gone);
                promise->finish();
                return;
            }
            pings_.push_back({received_.in_packets, promise});
            ssh_send_keepalive(session_);
            ssh_send_keepalive(session_);
        });
        if (!ok) {
            promise->setException(finalErrorCopy());
            promise->finish();
        }
    }

    void answerPings() {
        if (pings_.empty()) return;
        std::erase_if(pings_, [this](const Ping& p) {
            if (received_.in_packets == p.heardAt) return false;
            p.promise->finish();
            return true;
        });
    }

    void addListener(std::string host, int port, quint16 localPort,
                     std::shared_ptr<QPromise<quint16>> promise) {
        bool ok = post([this, host, port, localPort, promise] {
            // Run by the teardown of a connection that failed (its login,
            // say) after this was asked for: no listener, and its error.
            if (std::exception_ptr gone = failure()) {
                promise->setException(gone);
                promise->finish();
                return;
            }
            try {
                auto [fd, bound] = listenLoopback(localPort);
                listeners_.push_back(Listener{fd, host, port, this});
                try {
                    addFd(fd, POLLIN, &Connection::onListenerReady, &listeners_.back());
                } catch (...) {
                    listeners_.pop_back();
                    closeFd(fd);
                    throw;
                }
                promise->addResult(static_cast<quint16>(bound));
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        if (!ok) {
            promise->setException(finalErrorCopy());
            promise->finish();
        }
    }

    // The error that ended the connection; none while it lives.
    std::exception_ptr failure() {
        std::lock_guard l(mu_);
        return finalError_;
    }

    std::exception_ptr finalErrorCopy() {
        std::lock_guard l(mu_);
        return finalError_ ? finalError_
                           : std::make_exception_ptr(SSHErr(SSHErrType::connect, "Connection closed"));
    }

private:
    struct Listener {
        int fd;
        std::string host;
        int port;
        Connection* conn;
    };

    void wake() { thread_->wake(); }

    // Event thread: a descriptor of our own (a tunnel's socket, a listener)
    // served inside ssh_event_dopoll, which the thread waits on for us.
    // Throws when the thread cannot wait on it; nothing is then registered.
    void addFd(int fd, short events, ssh_event_callback cb, void* data) {
        thread_->watch(fd, events, this);
        if (ssh_event_add_fd(event_, fd, events, cb, data) != SSH_OK) {
            thread_->unwatch(fd);
            throw SSHErr(SSHErrType::connect, "Out of memory");
        }
    }
    void removeFd(int fd) {
        thread_->unwatch(fd);
        ssh_event_remove_fd(event_, fd);
    }

    // ---- connecting ---------------------------------------------------------

    void reportStatus(GenSSHClientStatus s) {
        if (!params_.onStatus) return;
        auto fn = params_.onStatus;
        deliver(params_.context != nullptr, params_.context,
                [fn, s] { guarded("status report", [&] { fn(s); }); });
    }

    void establish() {
        ensureLibsshInit();
        const HopParams& t = params_.target;
        reportStatus(GenSSHClientStatus::socket);
        std::optional<std::string> alterUser;
        std::string connHost = t.host;
        int connPort = t.port;
        int fd = -1;
        if (!params_.jumps.empty()) {
            ConnectParams jp;
            jp.target = params_.jumps.back();
            jp.jumps.assign(params_.jumps.begin(), params_.jumps.end() - 1);
            jp.timeout = params_.timeout;
            jp.keepAliveInterval = params_.keepAliveInterval;
            jp.keepAliveCountMax = params_.keepAliveCountMax;
            jp.channelOpenTimeout = params_.channelOpenTimeout;
            jp.knownHostsPath = params_.knownHostsPath;
            via_ = SSHClient::connect(std::move(jp));
            waitWhileConnecting(via_->ready(), closing_, std::nullopt, "Jump host");
            rethrowAs(via_->ready(), "Jump host " + via_->target().label() + ": ");
            auto tunnel = via_->openTunnel(t.host, t.port);
            waitWhileConnecting(tunnel, closing_, std::chrono::steady_clock::now() + params_.timeout,
                                "Forwarding to " + t.host + ":" + std::to_string(t.port));
            rethrowAs(tunnel, "Jump host " + via_->target().label() + ": ");
            fd = tunnel.result();
        } else {
            try {
                fd = tcpConnect(t.host, t.port, params_.timeout);
            } catch (const SSHErr& e) {
                log::Logger::app().warning("genClient", e.what());
                if (!t.alterUrl) throw;
                try {
                    AlterAddress alt = parseAlterUrl(t.alterUrl);
                    fd = tcpConnect(alt.host, alt.port, params_.timeout);
                    alterUser = alt.user;
                    connHost = alt.host;
                    connPort = alt.port;
                } catch (const SSHErr& e2) {
                    log::Logger::app().warning("genClient alterUrl", e2.what());
                    throw;
                }
            }
        }
        endpoint_ = (connPort == 22 ? connHost : "[" + connHost + "]:" + std::to_string(connPort));
        transportFd_ = fd; // closed in teardown, after the session is freed
        session_ = ssh_new();
        if (!session_) throw SSHErr(SSHErrType::connect, "Out of memory");
        ssh_set_counters(session_, nullptr, &received_);
        std::string knownHosts =
            params_.knownHostsPath.empty() ? SSHClient::defaultKnownHostsPath() : params_.knownHostsPath;
        if (knownHosts.empty()) {
            throw SSHErr(SSHErrType::connect, "No known-hosts file configured");
        }
        int yes = 1;
        bool no = false;
        // libssh takes whole seconds plus microseconds, and makes a total of
        // zero ten seconds: both parts are set. It applies them to each wait;
        // a deadline over the whole handshake, and then over each request of
        // the login, bounds the many waits in them together.
        const auto budget = std::max(params_.timeout, std::chrono::milliseconds(1));
        long timeoutSec = static_cast<long>(budget.count() / 1000);
        long timeoutUsec = static_cast<long>(budget.count() % 1000) * 1000;
        std::string user = (!t.keyLogin() && alterUser) ? *alterUser : t.user;
        std::string hostOpt = connHost;
        if (hostOpt.size() > 2 && hostOpt.front() == '[' && hostOpt.back() == ']')
            hostOpt = hostOpt.substr(1, hostOpt.size() - 2);
        unsigned int portOpt = static_cast<unsigned int>(connPort);
        ssh_options_set(session_, SSH_OPTIONS_PROCESS_CONFIG, &no);
        ssh_options_set(session_, SSH_OPTIONS_HOST, hostOpt.c_str());
        ssh_options_set(session_, SSH_OPTIONS_PORT, &portOpt);
        ssh_options_set(session_, SSH_OPTIONS_USER, user.c_str());
        ssh_options_set(session_, SSH_OPTIONS_KNOWNHOSTS, knownHosts.c_str());
        ssh_options_set(session_, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null");
        ssh_options_set(session_, SSH_OPTIONS_NODELAY, &yes);
        ssh_options_set(session_, SSH_OPTIONS_TIMEOUT, &timeoutSec);
        ssh_options_set(session_, SSH_OPTIONS_TIMEOUT_USEC, &timeoutUsec);
        ssh_options_set(session_, SSH_OPTIONS_FD, &fd);
        ssh_options_set(session_, SSH_OPTIONS_CIPHERS_C_S, kCiphers);
        ssh_options_set(session_, SSH_OPTIONS_CIPHERS_S_C, kCiphers);
        SocketDeadline deadline(fd);
        loginDeadline_ = &deadline;
        try {
            deadline.arm(budget);
            if (ssh_connect(session_) != SSH_OK) {
                throw SSHErr(SSHErrType::connect,
                             "SSH handshake with " + endpoint_ + " failed: " + ssh_get_error(session_));
            }
            verifyHostKey(session_, hostOpt, connPort, knownHosts);
            if (closing_) throw SSHErr(SSHErrType::connect, "Connection closed");
            authenticate(user);
            deadline.disarm();
        } catch (...) {
            loginDeadline_ = nullptr;
            if (deadline.expired()) {
                throw SSHErr(SSHErrType::connect, "Login to " + endpoint_ + " timed out after " +
                                                      std::to_string(budget.count()) + " ms");
            }
            throw;
        }
        loginDeadline_ = nullptr;
        // Expired between the last answer and the disarm: the socket is gone.
        if (deadline.expired()) {
            throw SSHErr(SSHErrType::connect, "Login to " + endpoint_ + " timed out after " +
                                                  std::to_string(budget.count()) + " ms");
        }
    }

    template <class T> static void rethrowAs(const QFuture<T>& f, const std::string& prefix) {
        try {
            QFuture<T> copy = f;
            copy.waitForFinished();
            bool empty = true;
            if constexpr (std::is_void_v<T>) {
                empty = false;
            } else {
                empty = copy.resultCount() == 0;
            }
            if (copy.isCanceled() && empty) throw SSHErr(SSHErrType::connect, prefix + "cancelled");
        } catch (const SSHErr& e) {
            throw e.withMessage(prefix + e.message());
        }
    }

    // Every request of the login gets the whole timeout for its answer: a
    // refused password alone may take seconds (PAM's delay after a failure),
    // and that delay must not turn the server's answer into a time-out.
    void rearmLoginDeadline() {
        if (loginDeadline_) loginDeadline_->arm(std::max(params_.timeout, std::chrono::milliseconds(1)));
    }

    std::string methodsText(int methods) {
        std::string s;
        auto add = [&](int bit, const char* name) {
            if (methods & bit) s += (s.empty() ? "" : ", ") + std::string(name);
        };
        add(SSH_AUTH_METHOD_PUBLICKEY, "publickey");
        add(SSH_AUTH_METHOD_PASSWORD, "password");
        add(SSH_AUTH_METHOD_INTERACTIVE, "keyboard-interactive");
        return s.empty() ? "none" : s;
    }

    void authenticate(const std::string& user) {
        const HopParams& t = params_.target;
        const std::string who = user + "@" + endpoint_;
        ssh_key key = nullptr;
        std::unique_ptr<ssh_key_struct, void (*)(ssh_key)> keyGuard(nullptr, ssh_key_free);
        if (t.keyLogin()) {
            reportStatus(GenSSHClientStatus::key);
            // An empty pass phrase instead of none keeps OpenSSL from asking
            // on a terminal when an encrypted key slips through.
            if (ssh_pki_import_privkey_base64(t.privateKeyPem->c_str(), "", nullptr, nullptr, &key) !=
                SSH_OK) {
                throw SSHErr(SSHErrType::connect, "The private key for " + who + " could not be parsed");
            }
            keyGuard.reset(key);
        } else {
            reportStatus(GenSSHClientStatus::pwd);
        }
        rearmLoginDeadline();
        int rc = ssh_userauth_none(session_, nullptr);
        if (rc == SSH_AUTH_SUCCESS) return;
        if (rc == SSH_AUTH_ERROR) {
            throw SSHErr(SSHErrType::connect, "Login to " + who + " failed: " + ssh_get_error(session_));
        }
        bool triedKey = false, triedPwd = false, triedKbd = false;
        int offered = 0;
        for (int round = 0; round < 8; ++round) {
            rearmLoginDeadline();
            offered = ssh_userauth_list(session_, nullptr);
            if (key && !triedKey && (offered & SSH_AUTH_METHOD_PUBLICKEY)) {
                triedKey = true;
                rc = ssh_userauth_publickey(session_, nullptr, key);
            } else if (!key && t.password && !triedPwd && (offered & SSH_AUTH_METHOD_PASSWORD)) {
                // A key login never falls back to the stored password: a
                // refused key followed by a password attempt counts twice
                // against fail2ban-style lockouts. Keyboard-interactive
                // still asks the user.
                triedPwd = true;
                rc = ssh_userauth_password(session_, nullptr, t.password->c_str());
            } else if (params_.onKeyboardInteractive && !triedKbd &&
                       (offered & SSH_AUTH_METHOD_INTERACTIVE)) {
                triedKbd = true;
                rc = keyboardInteractive();
            } else {
                break;
            }
            if (rc == SSH_AUTH_SUCCESS) return;
            if (rc == SSH_AUTH_ERROR) {
                throw SSHErr(SSHErrType::connect, "Login to " + who + " failed: " + ssh_get_error(session_));
            }
            // SSH_AUTH_PARTIAL: one factor done, the loop offers the next one.
        }
        throw SSHErr(SSHErrType::auth,
                     "Authentication failed for " + who + " (server offers " + methodsText(offered) + ")");
    }

    int keyboardInteractive() {
        int rc = ssh_userauth_kbdint(session_, nullptr, nullptr);
        // PAM may send a last round with no prompts; it still wants an answer.
        for (int round = 0; rc == SSH_AUTH_INFO && round < 16; ++round) {
            int n = ssh_userauth_kbdint_getnprompts(session_);
            if (n > 0) {
                KbdIntRequest req;
                if (const char* s = ssh_userauth_kbdint_getname(session_)) req.name = s;
                if (const char* s = ssh_userauth_kbdint_getinstruction(session_)) req.instruction = s;
                for (int i = 0; i < n; ++i) {
                    char echo = 0;
                    const char* p = ssh_userauth_kbdint_getprompt(session_, static_cast<unsigned>(i), &echo);
                    req.prompts.push_back({p ? p : "", echo != 0});
                }
                KbdIntAnswers answers;
                try {
                    // The time a person takes to answer is not the server's.
                    if (loginDeadline_) loginDeadline_->disarm();
                    QFuture<KbdIntAnswers> f = params_.onKeyboardInteractive(req);
                    waitWhileConnecting(f, closing_, std::nullopt, "Keyboard-interactive login");
                    rearmLoginDeadline();
                    if (f.resultCount() > 0) answers = f.result();
                } catch (const SSHErr&) {
                    throw;
                } catch (...) {
                    answers.reset();
                }
                if (!answers || answers->empty()) {
                    throw SSHErr(SSHErrType::auth, "Keyboard-interactive login to " + params_.target.label() +
                                                       " was cancelled");
                }
                for (int i = 0; i < n; ++i) {
                    const std::string& a =
                        (*answers)[std::min<size_t>(static_cast<size_t>(i), answers->size() - 1)];
                    ssh_userauth_kbdint_setanswer(session_, static_cast<unsigned>(i), a.c_str());
                }
            }
            rc = ssh_userauth_kbdint(session_, nullptr, nullptr);
        }
        return rc;
    }

    // ---- serving ------------------------------------------------------------

    // OpenSSH's server-alive scheme: after an interval in which no packet
    // came from the server, ask it for an answer (the global request
    // "keepalive@openssh.com" with want-reply, which every server answers,
    // if only with a failure). Any packet counts as an answer. A server
    // behind a network that drops packets without a reset would otherwise
    // keep the connection, and everything waiting on it, open for ever.
    std::exception_ptr keepAlive() {
        const auto interval = params_.keepAliveInterval;
        if (interval.count() <= 0) return nullptr;
        const auto now = std::chrono::steady_clock::now();
        if (received_.in_packets != heardPackets_) {
            heardPackets_ = received_.in_packets;
            unanswered_ = 0;
            nextProbe_ = now + interval;
            return nullptr;
        }
        if (now < nextProbe_) return nullptr;
        if (unanswered_ >= params_.keepAliveCountMax) {
            return std::make_exception_ptr(SSHErr(
                SSHErrType::connect, "Connection to " + params_.target.label() + " timed out: no answer to " +
                                         std::to_string(unanswered_) + " keep-alive requests"));
        }
        // libssh keeps one global request in flight and collects its answer
        // on the next call without sending: after an answered request the
        // first call collects, the second sends; while one is unanswered
        // both only look for its answer.
        ssh_send_keepalive(session_);
        ssh_send_keepalive(session_);
        unanswered_++;
        nextProbe_ = now + interval;
        return nullptr;
    }

    bool alive() const {
        return session_ && ssh_is_connected(session_) &&
               !(ssh_get_status(session_) & (SSH_CLOSED | SSH_CLOSED_ERROR));
    }

    void runTasks() {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard l(mu_);
            tasks.swap(tasks_);
        }
        for (auto& t : tasks)
            guarded("queued task", t);
    }

    void insertOp(std::unique_ptr<ChanOp> op) {
        int id = op->id;
        ops_[id] = std::move(op);
    }

    // ---- channel events (called by libssh inside ssh_event_dopoll) --------
    // Nothing may unwind through libssh's C frames: what these throw fails
    // their channel instead.

    static void failFromCallback(ChanOp& op, std::exception_ptr err) {
        if (err && !op.callbackError) op.callbackError = err;
    }

    static int onData(ssh_session, ssh_channel, void* data, uint32_t len, int isStderr, void* user) {
        auto* op = static_cast<ChanOp*>(user);
        failFromCallback(*op, guarded("channel data", [&] {
            QByteArray chunk(static_cast<const char*>(data), static_cast<qsizetype>(len));
            if (op->fd >= 0) {
                op->toFd.append(chunk);
                return;
            }
            auto& sink = isStderr ? op->sinks.onStderr : op->sinks.onStdout;
            if (!sink) return;
            auto handle = op->handle;
            auto fn = sink;
            deliver(op->hasContext, op->sinks.context, [fn, chunk, handle] {
                if (auto err = guarded("output handler", [&] { fn(chunk, *handle); }))
                    handle->conn_->failChannel(handle->id_, err);
            });
        }));
        return static_cast<int>(len);
    }
    static void onEof(ssh_session, ssh_channel, void* user) { static_cast<ChanOp*>(user)->remoteEof = true; }
    static void onClose(ssh_session, ssh_channel, void* user) {
        static_cast<ChanOp*>(user)->remoteClosed = true;
    }
    static void onExitStatus(ssh_session, ssh_channel, int status, void* user) {
        static_cast<ChanOp*>(user)->exitStatus = status;
    }

    static int onFdReady(socket_t fd, int revents, void* user) {
        auto* op = static_cast<ChanOp*>(user);
        failFromCallback(*op, guarded("forwarded socket", [&] {
            if (revents & POLLIN) {
                char buf[32768];
                ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
                if (n > 0) {
                    op->toRemote.append(buf, n);
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    op->fdReadEof = true;
                }
            } else if (revents & (POLLHUP | POLLERR)) {
                op->fdReadEof = true;
            }
            if ((revents & POLLOUT) && !op->toFd.isEmpty()) flushFd(*op);
        }));
        return 0;
    }

    static void flushFd(ChanOp& op) {
        while (!op.toFd.isEmpty()) {
            ssize_t n = ::send(op.fd, op.toFd.constData(), static_cast<size_t>(op.toFd.size()),
                               MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n > 0) {
                op.toFd.remove(0, n);
            } else {
                if (n < 0 && errno != EAGAIN && errno != EINTR) {
                    op.fdBroken = true;
                    op.toFd.clear();
                }
                break;
            }
        }
    }

    static int onListenerReady(socket_t fd, int, void* user) {
        auto* l = static_cast<Listener*>(user);
        guarded("forward listener", [&] {
            for (;;) {
                auto op = std::make_unique<ChanOp>();
                int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (c < 0) break;
                op->id = l->conn->nextOpId();
                op->kind = ChanKind::tunnel;
                op->host = l->host;
                op->port = l->port;
                op->fd = c;
                op->done = startedPromise<std::optional<int>>();
                l->conn->ops_[op->id] = std::move(op);
            }
        });
        return 0;
    }

    // ---- channel state machine (event thread, outside ssh_event_dopoll) ---

    // What a channel is, for messages.
    std::string channelText(const ChanOp& op) const {
        return op.kind == ChanKind::exec || op.kind == ChanKind::shell
                   ? "Opening a session on " + params_.target.label()
                   : "Forwarding to " + op.host + ":" + std::to_string(op.port);
    }

    void step(ChanOp& op) {
        if (op.callbackError) return finish(op, op.callbackError);
        // Opening and starting a channel wait for the server's answers; one
        // that never comes (a server that stopped answering) fails the
        // channel instead of leaving it, and whoever waits on it, hanging.
        if ((op.stage == Stage::opening || op.stage == Stage::requesting) && op.openDeadline &&
            std::chrono::steady_clock::now() > *op.openDeadline) {
            return finish(op, std::make_exception_ptr(
                                  SSHErr(SSHErrType::connect,
                                         channelText(op) + " timed out after " +
                                             std::to_string(params_.channelOpenTimeout.count()) + " ms")));
        }
        if (op.stage == Stage::fresh) {
            op.ch = ssh_channel_new(session_);
            if (!op.ch) {
                failOp(op, std::make_exception_ptr(SSHErr(SSHErrType::connect, "Out of channels")));
                op.stage = Stage::closing;
                return;
            }
            openChannels_++;
            ssh_callbacks_init(&op.cb);
            op.cb.userdata = &op;
            op.cb.channel_data_function = &Connection::onData;
            op.cb.channel_eof_function = &Connection::onEof;
            op.cb.channel_close_function = &Connection::onClose;
            op.cb.channel_exit_status_function = &Connection::onExitStatus;
            ssh_set_channel_callbacks(op.ch, &op.cb);
            op.stage = Stage::opening;
            if (params_.channelOpenTimeout.count() > 0)
                op.openDeadline = std::chrono::steady_clock::now() + params_.channelOpenTimeout;
        }
        if (op.stage == Stage::opening) {
            if (op.closeRequested) return finish(op, nullptr);
            int rc = (op.kind == ChanKind::exec || op.kind == ChanKind::shell)
                         ? ssh_channel_open_session(op.ch)
                         : ssh_channel_open_forward(op.ch, op.host.c_str(), op.port, "127.0.0.1", 0);
            if (rc == SSH_AGAIN) return;
            if (rc != SSH_OK) {
                return finish(
                    op, std::make_exception_ptr(SSHErr(
                            SSHErrType::connect, channelText(op) + " failed: " + ssh_get_error(session_))));
            }
            op.confirmed = true;
            op.stage =
                (op.kind == ChanKind::exec || op.kind == ChanKind::shell) ? Stage::requesting : Stage::open;
            if (op.fd >= 0) {
                op.fdEvents = POLLIN;
                addFd(op.fd, op.fdEvents, &Connection::onFdReady, &op);
            }
            if (op.tunnelReady) {
                op.tunnelReady->addResult(op.peerFd);
                op.tunnelReady->finish();
                op.tunnelReady.reset(); // a promise may finish only once
                op.peerFd = -1;
            }
        }
        if (op.stage == Stage::requesting) {
            int rc = SSH_OK;
            if (op.kind == ChanKind::exec) {
                // A command that gets no input has its end of input sent with
                // it, in the same segment: one packet less to wait for and to
                // send on its own later. Later calls only wait for the reply.
                const bool first = op.requestStep == 0;
                const bool eofToo = first && op.eofRequested && op.toRemote.isEmpty() && !op.eofSent;
                if (eofToo) cork(true);
                rc = ssh_channel_request_exec(op.ch, op.command.c_str());
                if (first && rc != SSH_ERROR) {
                    op.requestStep = 1;
                    if (eofToo && ssh_channel_send_eof(op.ch) == SSH_OK) op.eofSent = true;
                }
                if (eofToo) cork(false);
                if (rc == SSH_OK) op.stage = Stage::open;
            } else {
                int envCount = static_cast<int>(op.shell.env.size());
                if (op.requestStep == 0) {
                    rc = ssh_channel_request_pty_size(op.ch, op.shell.term.c_str(), op.shell.cols,
                                                      op.shell.rows);
                    if (rc == SSH_OK) op.requestStep = 1;
                }
                while (rc == SSH_OK && op.requestStep >= 1 && op.requestStep <= envCount) {
                    auto it = std::next(op.shell.env.begin(), op.requestStep - 1);
                    int r = ssh_channel_request_env(op.ch, it->first.c_str(), it->second.c_str());
                    if (r == SSH_AGAIN) {
                        rc = SSH_AGAIN;
                        break;
                    }
                    // A server that refuses a variable (AcceptEnv) still gives a shell.
                    op.requestStep++;
                }
                if (rc == SSH_OK && op.requestStep == envCount + 1) {
                    rc = ssh_channel_request_shell(op.ch);
                    if (rc == SSH_OK) op.stage = Stage::open;
                }
            }
            if (rc == SSH_AGAIN) return;
            if (rc != SSH_OK) {
                return finish(op, std::make_exception_ptr(SSHErr(
                                      SSHErrType::connect, "Starting a command on " + params_.target.label() +
                                                               " failed: " + ssh_get_error(session_))));
            }
        }
        if (op.stage == Stage::open) {
            if (op.pendingResize) {
                ssh_channel_change_pty_size(op.ch, op.pendingResize->first, op.pendingResize->second);
                op.pendingResize.reset();
            }
            while (!op.toRemote.isEmpty() && !op.eofSent) {
                uint32_t window = ssh_channel_window_size(op.ch);
                if (window == 0) break;
                uint32_t n = std::min<uint32_t>({static_cast<uint32_t>(op.toRemote.size()), window, 32768u});
                int w = ssh_channel_write(op.ch, op.toRemote.constData(), n);
                if (w == SSH_ERROR) {
                    return finish(op, std::make_exception_ptr(
                                          SSHErr(SSHErrType::connect,
                                                 std::string("Writing failed: ") + ssh_get_error(session_))));
                }
                if (w <= 0) break;
                op.toRemote.remove(0, w);
            }
            if (op.fd >= 0) {
                if (!op.toFd.isEmpty()) flushFd(op);
                if (op.fdReadEof && op.toRemote.isEmpty()) op.eofRequested = true;
                if (op.remoteEof && op.toFd.isEmpty() && !op.fdWriteShut) {
                    ::shutdown(op.fd, SHUT_WR);
                    op.fdWriteShut = true;
                }
                // Both directions finished, or the local side is gone: nothing
                // more can pass, so the channel goes.
                if ((op.fdReadEof && op.fdWriteShut) || op.fdBroken) op.closeRequested = true;
                short want =
                    static_cast<short>((op.fdReadEof ? 0 : POLLIN) | (op.toFd.isEmpty() ? 0 : POLLOUT));
                if (want != op.fdEvents) {
                    removeFd(op.fd);
                    op.fdEvents = want;
                    addFd(op.fd, want, &Connection::onFdReady, &op);
                }
            }
            if (op.eofRequested && op.toRemote.isEmpty() && !op.eofSent) {
                ssh_channel_send_eof(op.ch);
                op.eofSent = true;
            }
            if (op.remoteClosed) return finish(op, nullptr);
            if (op.closeRequested) {
                ssh_channel_close(op.ch);
                op.stage = Stage::closing;
            }
        }
        if (op.stage == Stage::closing && op.remoteClosed) finish(op, nullptr);
    }

    // Holds back small writes on the session's TCP socket until uncorked,
    // so that packets sent together leave in one segment. Other sockets (a
    // jump host's tunnel) and other systems simply send at once.
    void cork([[maybe_unused]] bool on) {
#ifdef TCP_CORK
        const int value = on ? 1 : 0;
        ::setsockopt(ssh_get_fd(session_), IPPROTO_TCP, TCP_CORK, &value, sizeof value);
#endif
    }

    void failOp(ChanOp& op, std::exception_ptr err) {
        if (op.tunnelReady) {
            closeFd(op.peerFd);
            op.peerFd = -1;
            op.tunnelReady->setException(err);
            op.tunnelReady->finish();
            op.tunnelReady.reset();
        }
        if (op.done) {
            auto done = op.done;
            auto onClosed = op.sinks.onClosed;
            auto handle = op.handle;
            deliver(op.hasContext, op.sinks.context, [done, onClosed, err, handle] {
                if (onClosed && handle)
                    guarded("close handler", [&] { onClosed(*handle, std::nullopt, err); });
                done->setException(err);
                done->finish();
            });
            op.done.reset();
        }
    }

    // Releases the channel and its socket, then reports the end.
    void finish(ChanOp& op, std::exception_ptr err) {
        if (op.fd >= 0) {
            if (event_) removeFd(op.fd);
            closeFd(op.fd);
            op.fd = -1;
        }
        if (op.ch) {
            // A channel the server never confirmed has no remote id yet:
            // closing it would name the server's channel 0, and sshd drops
            // the whole connection for that.
            if (op.confirmed) ssh_channel_close(op.ch);
            // libssh keeps a channel the server has not closed yet until the
            // server's close arrives, and then runs its callbacks: with `op`
            // gone by then (or its memory already reused by the next
            // channel's op) that close would end another channel.
            ssh_remove_channel_callbacks(op.ch, &op.cb);
            ssh_channel_free(op.ch);
            op.ch = nullptr;
            openChannels_--;
        }
        op.stage = Stage::closing;
        if (err) return failOp(op, err);
        if (op.tunnelReady) { // closed before it opened
            failOp(op, std::make_exception_ptr(SSHErr(SSHErrType::connect, "Channel closed")));
            return;
        }
        if (op.done) {
            auto done = op.done;
            auto onClosed = op.sinks.onClosed;
            auto code = op.exitStatus;
            auto handle = op.handle;
            deliver(op.hasContext, op.sinks.context, [done, onClosed, code, handle] {
                if (onClosed && handle) guarded("close handler", [&] { onClosed(*handle, code, nullptr); });
                done->addResult(code);
                done->finish();
            });
            op.done.reset();
        }
    }

    void teardown(std::exception_ptr err) {
        {
            std::lock_guard l(mu_);
            accepting_ = false;
            finalError_ = err;
        }
        runTasks();
        for (auto& [id, op] : ops_) {
            if (op->fd >= 0) {
                if (event_) removeFd(op->fd);
                closeFd(op->fd);
                op->fd = -1;
            }
            if (op->ch) {
                ssh_remove_channel_callbacks(op->ch, &op->cb);
                ssh_channel_free(op->ch);
                op->ch = nullptr;
                openChannels_--;
            }
            failOp(*op, err);
        }
        ops_.clear();
        for (auto& l : listeners_) {
            if (event_) removeFd(l.fd);
            closeFd(l.fd);
        }
        listeners_.clear();
        for (auto& p : pings_) {
            p.promise->setException(
                err ? err : std::make_exception_ptr(SSHErr(SSHErrType::connect, "Connection closed")));
            p.promise->finish();
        }
        pings_.clear();
        if (event_) {
            if (sessionFd_ != SSH_INVALID_SOCKET) thread_->unwatch(sessionFd_);
            if (session_) ssh_event_remove_session(event_, session_);
            ssh_event_free(event_);
            event_ = nullptr;
        }
        if (session_) {
            if (ssh_is_connected(session_)) ssh_disconnect(session_);
            ssh_free(session_);
            session_ = nullptr;
        }
        // libssh leaves a socket given through SSH_OPTIONS_FD open.
        closeFd(transportFd_);
        transportFd_ = -1;
        if (!ready_.isFinished()) {
            readyPromise_.setException(err);
            readyPromise_.finish();
        }
        via_.reset();
        finished_ = true;
        closedPromise_.finish();
        gLiveConnections--;
        thread_->release();
    }

    QPromise<void> readyPromise_;
    QPromise<void> closedPromise_;
    std::shared_ptr<SSHClient> via_; // the jump host this connection runs through
    std::string endpoint_;
    ssh_session session_ = nullptr;
    int transportFd_ = -1;
    SocketDeadline* loginDeadline_ = nullptr; // while the handshake and login run
    ssh_counter_struct received_{};           // libssh counts the packets that arrive
    // Keep-alive (event thread): packets counted at the last look, when to
    // ask next, and requests sent since the server was last heard.
    std::uint64_t heardPackets_ = 0;
    std::chrono::steady_clock::time_point nextProbe_;
    int unanswered_ = 0;
    struct Ping {
        std::uint64_t heardAt; // packets counted when the ping was sent
        std::shared_ptr<QPromise<void>> promise;
    };
    std::vector<Ping> pings_; // event thread
    std::shared_ptr<EventThread> thread_;
    ssh_event event_ = nullptr;               // once attached to the event thread
    socket_t sessionFd_ = SSH_INVALID_SOCKET; // in the event thread's set while attached
    bool wantsWrite_ = false;                 // libssh holds output the socket did not take
    std::mutex mu_;
    std::vector<std::function<void()>> tasks_;
    bool accepting_ = true;
    std::exception_ptr finalError_;
    std::map<int, std::unique_ptr<ChanOp>> ops_;
    std::deque<Listener> listeners_; // deque: callbacks hold pointers to elements
    std::atomic<int> nextId_{1};
};

// ---- EventThread --------------------------------------------------------------

std::shared_ptr<EventThread> EventThread::reserve() {
    std::lock_guard l(registryMutex());
    auto& threads = registry();
    EventThread* best = nullptr;
    for (EventThread* t : threads)
        if (t->places_ < capacity && (!best || t->places_ < best->places_)) best = t;
    if (best) {
        best->places_++;
        return best->shared_from_this();
    }
    auto t = std::make_shared<EventThread>();
    t->places_ = 1;
    // Registered only once it runs; until this lock is released it cannot end.
    gRunningEventThreads++;
    try {
        std::thread([t] { t->run(); }).detach();
    } catch (...) {
        gRunningEventThreads--;
        throw;
    }
    threads.push_back(t.get());
    return t;
}

void EventThread::release() {
    {
        std::lock_guard l(registryMutex());
        places_--;
    }
    wake();
}

void EventThread::run() {
    nameThisThread("ssh-events");
    ensureLibsshInit();
    using Clock = std::chrono::steady_clock;
    constexpr auto fullPassEvery = std::chrono::seconds(1);
    std::vector<std::shared_ptr<Connection>> conns;
    std::array<epoll_event, 64> events{};
    Clock::time_point lastFullPass = Clock::now();
    for (;;) {
        // Work queued from here on writes the pipe again; what was queued
        // before is seen below (the exchange pairs with the wakers' own).
        wakePending_.exchange(false, std::memory_order_acq_rel);
        std::vector<std::shared_ptr<Connection>> arrived;
        {
            std::lock_guard l(mu_);
            arrived.swap(incoming_);
        }
        for (auto& c : arrived) {
            if (std::exception_ptr err = guarded("connection set-up", [&] { c->attach(); })) {
                guarded("connection teardown", [&] { c->teardown(err); });
                continue;
            }
            conns.push_back(std::move(c));
        }
        // Every connection is served at least once a second (deadlines of
        // channels still opening, a session that died quietly); otherwise
        // only those with ready descriptors or queued work.
        const Clock::time_point now = Clock::now();
        const bool fullPass = gExiting || now - lastFullPass >= fullPassEvery;
        if (fullPass) lastFullPass = now;
        for (std::size_t i = 0; i < conns.size();) {
            Connection& c = *conns[i];
            const bool dirty = c.dirty_.exchange(false);
            const bool ready = std::exchange(c.fdReady_, false);
            std::exception_ptr err;
            if (fullPass || dirty || ready) {
                if (std::exception_ptr thrown = guarded("connection", [&] { err = c.serve(ready); }))
                    err = thrown;
            }
            if (err) {
                auto gone = std::move(conns[i]);
                conns.erase(conns.begin() + static_cast<std::ptrdiff_t>(i));
                guarded("connection teardown", [&] { gone->teardown(err); });
            } else {
                ++i;
            }
        }
        if (conns.empty()) {
            std::lock_guard l(registryMutex());
            if (places_ == 0) {
                std::erase(registry(), this);
                break;
            }
        }
        const auto untilFullPass = std::chrono::duration_cast<std::chrono::milliseconds>(
            lastFullPass + fullPassEvery - Clock::now());
        const int timeout = static_cast<int>(std::clamp<std::int64_t>(untilFullPass.count(), 0, 1000));
        const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), timeout);
        // Every connection in the set is alive here: each leaves it in its
        // teardown, which only the serving above runs.
        for (int k = 0; k < n; ++k) {
            if (auto* c = static_cast<Connection*>(events[static_cast<std::size_t>(k)].data.ptr)) {
                c->fdReady_ = true;
            } else {
                char buf[256];
                while (::read(wakeRead_, buf, sizeof buf) > 0) {
                }
            }
        }
    }
    gRunningEventThreads--;
}

namespace {
// Logged-in connections end within a wake-up, and then their event threads;
// a connection still logging in may take until its own timeout, so the wait
// is bounded.
void endConnectionsAtExit() {
    gExiting = true;
    EventThread::wakeAll();
    for (int i = 0; i < 300 && (gLiveConnections > 0 || gRunningEventThreads > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
} // namespace

// ---- SSHChannel ---------------------------------------------------------------

SSHChannel::SSHChannel(std::shared_ptr<Connection> conn, int id, QFuture<std::optional<int>> done)
    : conn_(std::move(conn)), id_(id), done_(std::move(done)) {}

void SSHChannel::write(QByteArray data) {
    conn_->control(id_, [data = std::move(data)](ChanOp& op) {
        if (!op.eofRequested) op.toRemote.append(data);
    });
}
void SSHChannel::closeStdin() {
    conn_->control(id_, [](ChanOp& op) { op.eofRequested = true; });
}
void SSHChannel::resize(int cols, int rows) {
    conn_->control(id_, [cols, rows](ChanOp& op) { op.pendingResize = std::make_pair(cols, rows); });
}
void SSHChannel::close() {
    conn_->control(id_, [](ChanOp& op) { op.closeRequested = true; });
}
std::optional<int> SSHChannel::exitCode() const {
    if (!done_.isFinished() || done_.resultCount() == 0) return std::nullopt;
    return done_.result();
}

// ---- SSHClient ----------------------------------------------------------------

std::string HopParams::label() const {
    return user + "@" + host + ":" + std::to_string(port);
}

SSHClient::SSHClient(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}

std::shared_ptr<SSHClient> SSHClient::connect(ConnectParams params) {
    auto conn = std::make_shared<Connection>(std::move(params));
    conn->start();
    return std::shared_ptr<SSHClient>(new SSHClient(conn));
}

SSHClient::~SSHClient() {
    conn_->requestClose();
}

QFuture<void> SSHClient::ready() const {
    return conn_->ready_;
}
QFuture<void> SSHClient::closed() const {
    return conn_->closed_;
}
bool SSHClient::isClosed() const {
    return conn_->finished_ || conn_->closing_;
}
void SSHClient::close() {
    conn_->requestClose();
}
int SSHClient::openChannelCount() const {
    return conn_->openChannels_;
}
const HopParams& SSHClient::target() const {
    return conn_->params_.target;
}
int SSHClient::liveConnectionCount() {
    return gLiveConnections;
}

void SSHClient::setDefaultKnownHostsPath(std::string path) {
    std::lock_guard l(defaultPathMutex());
    defaultPath() = std::move(path);
}
std::string SSHClient::defaultKnownHostsPath() {
    std::lock_guard l(defaultPathMutex());
    return defaultPath();
}

namespace {
std::shared_ptr<SSHChannel> submit(const std::shared_ptr<Connection>& conn, std::unique_ptr<ChanOp> op) {
    op->id = conn->nextOpId();
    op->hasContext = op->sinks.context != nullptr;
    op->done = startedPromise<std::optional<int>>();
    op->handle = std::make_shared<SSHChannel>(conn, op->id, op->done->future());
    auto handle = op->handle;
    conn->addOp(std::move(op));
    return handle;
}
} // namespace

std::shared_ptr<SSHChannel> SSHClient::openExec(std::string command, ChannelSinks sinks) {
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::exec;
    op->command = std::move(command);
    op->sinks = std::move(sinks);
    return submit(conn_, std::move(op));
}

std::shared_ptr<SSHChannel> SSHClient::openShell(ShellOptions options, ChannelSinks sinks) {
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::shell;
    op->shell = std::move(options);
    op->sinks = std::move(sinks);
    return submit(conn_, std::move(op));
}

std::shared_ptr<SSHChannel> SSHClient::openDirect(std::string host, int port, ChannelSinks sinks) {
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::direct;
    op->host = std::move(host);
    op->port = port;
    op->sinks = std::move(sinks);
    return submit(conn_, std::move(op));
}

QFuture<int> SSHClient::openTunnel(std::string host, int port) {
    auto promise = startedPromise<int>();
    auto future = promise->future();
    std::pair<int, int> fds;
    try {
        fds = socketPair();
    } catch (...) {
        promise->setException(std::current_exception());
        promise->finish();
        return future;
    }
    setNonBlocking(fds.first, true);
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::tunnel;
    op->host = std::move(host);
    op->port = port;
    op->fd = fds.first;
    op->peerFd = fds.second;
    op->tunnelReady = promise;
    op->id = conn_->nextOpId();
    op->done = startedPromise<std::optional<int>>();
    conn_->addOp(std::move(op));
    return future;
}

QFuture<void> SSHClient::ping() {
    auto promise = startedPromise<void>();
    auto future = promise->future();
    conn_->addPing(promise);
    return future;
}

QFuture<quint16> SSHClient::forwardLocalPort(std::string host, int port, quint16 localPort) {
    auto promise = startedPromise<quint16>();
    auto future = promise->future();
    conn_->addListener(std::move(host), port, localPort, promise);
    return future;
}

} // namespace corvane::ssh
