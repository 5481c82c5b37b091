#pragma once

#include <libssh/callbacks.h>
#include <libssh/libssh.h>

#include <QPromise>

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ssh/event_thread.h"
#include "ssh/socket_deadline.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_err.h"

// The owner of one SSH session and its channels, private to the connection
// layer. Its work is spread over files by job:
//   connection.cpp  queued work, serving on the event thread, keep-alive, teardown
//   login.cpp       transport, handshake, host key and authentication
//   channels.cpp    the channel state machine and libssh's channel callbacks
//   forwards.cpp    tunnels' sockets and local port listeners
//   sftp.cpp        SFTP sessions and their requests (sftp_state.h),
//                   sftp_transfers.cpp their downloads and uploads
// ssh_client.cpp holds the public API on top.
namespace corvane::ssh {

// Runs `fn` on the thread of `context` (queued, so events keep their order),
// or right here when the receiver was made without a context. A context that
// is gone drops the call.
void deliver(bool hasContext, const QPointer<QObject>& context, std::function<void()> fn);

// The error of a callback or task that threw, logged.
std::exception_ptr callbackFailed(std::string_view what, const std::string& reason) noexcept;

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

enum class ChanKind { exec, shell, direct, tunnel, sftp };

struct SftpState; // sftp.cpp
struct SftpJob;
enum class Stage { fresh, opening, requesting, open, closing };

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
    std::shared_ptr<SftpState> sftp;  // SFTP sessions: their requests and libssh's state

    Stage stage = Stage::fresh;
    int requestStep = 0; // exec: 1 once sent; shell: 0 pty, 1..n env, then the shell itself
    ssh_channel ch = nullptr;
    ssh_channel_callbacks_struct cb{};

    QByteArray toRemote;
    // Exec channels that stream a file: called on the event thread while
    // the channel is open, to top toRemote up (at most as far as it says,
    // so that a large file is never held in memory whole) and to ask for
    // the end of input once the source is done. May throw: the channel fails.
    std::function<void(ChanOp&)> feed;
    bool confirmed = false; // the server accepted the channel open
    bool eofRequested = false;
    bool eofSent = false;
    bool closeRequested = false;
    bool remoteEof = false;
    bool remoteClosed = false;
    std::optional<int> exitStatus;
    std::optional<std::pair<int, int>> pendingResize;
    bool outputPaused = false; // its reader is behind: the connection stops reading

    // Pumped local socket (tunnels and accepted forwards).
    int fd = -1;
    int peerFd = -1;
    QByteArray toFd;
    short fdEvents = 0;
    bool fdReadEof = false;
    bool fdWriteShut = false;
    bool fdBroken = false;
};

class Connection : public std::enable_shared_from_this<Connection> {
    friend class EventThread;

public:
    explicit Connection(ConnectParams params);
    // The connection to this one's jump host, on an event thread of its
    // own (see EventThread::reserve).
    std::shared_ptr<SSHClient> connectJumpHost(ConnectParams params);

    void start();
    void attach();
    std::exception_ptr serve(bool ready);

    // Set by any thread that queues work, before it wakes the event thread.
    std::atomic<bool> dirty_{true};
    // Event thread: one of its descriptors was ready at the last wait.
    bool fdReady_ = false;

    std::exception_ptr pump();
    void requestClose();
    bool post(std::function<void()> task);
    void addOp(std::unique_ptr<ChanOp> op);
    int nextOpId() { return nextId_++; }

    ConnectParams params_;
    QFuture<void> ready_;
    QFuture<void> closed_;
    std::atomic<bool> closing_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> openChannels_{0};

    void control(int id, std::function<void(ChanOp&)> fn);
    void failChannel(int id, std::exception_ptr err);
    void addPing(std::shared_ptr<QPromise<void>> promise);
    void answerPings();
    void addListener(std::string host, int port, quint16 localPort,
                     std::shared_ptr<QPromise<quint16>> promise);
    std::exception_ptr failure();
    std::exception_ptr finalErrorCopy();
    // Queues a request on the SFTP session `id` (fails it when that is gone).
    void addSftpJob(int id, std::unique_ptr<SftpJob> job, bool hasContext, QPointer<QObject> context);

private:
    struct Listener {
        int fd;
        std::string host;
        int port;
        Connection* conn;
    };

    void wake() { thread_->wake(); }
    void addFd(int fd, short events, ssh_event_callback cb, void* data);
    void removeFd(int fd);

    // login.cpp
    void reportStatus(GenSSHClientStatus s);
    void establish();
    void rearmLoginDeadline();
    std::string methodsText(int methods);
    void authenticate(const std::string& user);
    int keyboardInteractive();

    // connection.cpp
    std::exception_ptr keepAlive();
    bool alive() const;
    void runTasks();
    void insertOp(std::unique_ptr<ChanOp> op);
    void teardown(std::exception_ptr err);

    // channels.cpp: libssh's channel callbacks (inside ssh_event_dopoll)
    // and the state machine (outside it).
    static void failFromCallback(ChanOp& op, std::exception_ptr err);
    static int onData(ssh_session, ssh_channel, void* data, uint32_t len, int isStderr, void* user);
    static void onEof(ssh_session, ssh_channel, void* user);
    static void onClose(ssh_session, ssh_channel, void* user);
    static void onExitStatus(ssh_session, ssh_channel, int status, void* user);
    std::string channelText(const ChanOp& op) const;
    void step(ChanOp& op);
    void cork(bool on);
    void failOp(ChanOp& op, std::exception_ptr err);
    void finish(ChanOp& op, std::exception_ptr err);

    // sftp.cpp
    static int onSftpData(ssh_session, ssh_channel, void* data, uint32_t len, int isStderr, void* user);
    void stepSftp(ChanOp& op);
    static void releaseSftp(ChanOp& op, std::exception_ptr err);

    // forwards.cpp
    static int onFdReady(socket_t fd, int revents, void* user);
    static void flushFd(ChanOp& op);
    static int onListenerReady(socket_t fd, int, void* user);
    void pumpFd(ChanOp& op);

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
    // The event threads of the connections that run through this one (it
    // is their jump host): never this connection's own thread.
    std::vector<const EventThread*> carriedThreads_;
    std::shared_ptr<EventThread> thread_;
    ssh_event event_ = nullptr;               // once attached to the event thread
    socket_t sessionFd_ = SSH_INVALID_SOCKET; // in the event thread's set while attached
    bool wantsWrite_ = false;                 // libssh holds output the socket did not take
    bool readPaused_ = false;                 // a channel's reader is behind: the socket is not read
    bool resumePending_ = false;              // reading resumed: handle what libssh holds
    std::mutex mu_;
    std::vector<std::function<void()>> tasks_;
    bool accepting_ = true;
    std::exception_ptr finalError_;
    std::map<int, std::unique_ptr<ChanOp>> ops_;
    std::deque<Listener> listeners_; // deque: callbacks hold pointers to elements
    std::atomic<int> nextId_{1};
};

} // namespace corvane::ssh
