#include <algorithm>
#include <libssh/server.h> // ssh_send_keepalive, which clients use too

#include <thread>

#include "foundation/logger/logger.h"
#include "ssh/connection.h"
#include "ssh/transport.h"

namespace corvane::ssh {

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

namespace {
// Set on a connecting thread while it makes the jump host's connection of
// the connection it logs in: the threads that jump connection must avoid.
thread_local const std::vector<const EventThread*>* tlsCarriedThreads = nullptr;
} // namespace

Connection::Connection(ConnectParams params)
    : params_(std::move(params)),
      carriedThreads_(tlsCarriedThreads ? *tlsCarriedThreads : std::vector<const EventThread*>{}),
      thread_(EventThread::reserve(carriedThreads_)) {
    readyPromise_.start();
    ready_ = readyPromise_.future();
    closedPromise_.start();
    closed_ = closedPromise_.future();
}

std::shared_ptr<SSHClient> Connection::connectJumpHost(ConnectParams params) {
    std::vector<const EventThread*> carried = carriedThreads_;
    carried.push_back(thread_.get());
    tlsCarriedThreads = &carried;
    struct Reset {
        ~Reset() { tlsCarriedThreads = nullptr; }
    } reset;
    return SSHClient::connect(std::move(params));
}

// Connecting blocks (name lookup, handshake, login, and the answers of a
// keyboard-interactive login), so it runs on a thread of its own; the
// logged-in session then moves to the event thread.
void Connection::start() {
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
void Connection::attach() {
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
std::exception_ptr Connection::serve(bool ready) {
    // A reader that fell behind holds reading back (see SSHChannel::
    // pauseOutput). On resuming, what libssh may already hold decoded is
    // handled without waiting for the socket to become readable again.
    const bool resumed = std::exchange(resumePending_, false);
    if ((ready || resumed) && !readPaused_ && event_) ssh_event_dopoll(event_, 0);
    answerPings();
    std::exception_ptr err = pump();
    const bool paused = std::any_of(ops_.begin(), ops_.end(), [](const auto& entry) {
        return entry.second->outputPaused && entry.second->ch;
    });
    if (paused) {
        // Silence from the server is ours while we do not read.
        heardPackets_ = received_.in_packets;
        unanswered_ = 0;
        nextProbe_ = std::chrono::steady_clock::now() + params_.keepAliveInterval;
    }
    if (!err) err = keepAlive();
    // Output that did not fit into the socket waits for it to drain.
    const bool wantsWrite = !err && ssh_blocking_flush(session_, 0) == SSH_AGAIN;
    if ((wantsWrite != wantsWrite_ || paused != readPaused_) && !err) {
        thread_->rewatch(sessionFd_, static_cast<short>((paused ? 0 : POLLIN) | (wantsWrite ? POLLOUT : 0)),
                         this);
        wantsWrite_ = wantsWrite;
    }
    if (readPaused_ && !paused) {
        resumePending_ = true;
        dirty_ = true;
        wake();
    }
    readPaused_ = paused;
    return err;
}

// Event thread: runs queued work and moves every channel on as far as it
// can go without waiting. Returns the failure that ends the connection.
std::exception_ptr Connection::pump() {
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

void Connection::requestClose() {
    closing_ = true;
    dirty_ = true;
    wake();
}

// Queues work for the event thread; false once the connection has finished.
bool Connection::post(std::function<void()> task) {
    {
        std::lock_guard l(mu_);
        if (!accepting_) return false;
        tasks_.push_back(std::move(task));
    }
    dirty_ = true;
    wake();
    return true;
}

void Connection::addOp(std::unique_ptr<ChanOp> op) {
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
        failOp(*op, err ? err : std::make_exception_ptr(SSHErr(SSHErrType::connect, "Connection closed")));
        return;
    }
    dirty_ = true;
    wake();
}

// Control of existing channels; ignored when the channel is gone.
void Connection::control(int id, std::function<void(ChanOp&)> fn) {
    post([this, id, fn = std::move(fn)] {
        auto it = ops_.find(id);
        if (it == ops_.end()) return;
        if (auto err = guarded("channel request", [&] { fn(*it->second); })) it->second->callbackError = err;
    });
}

// Ends a channel whose callback threw (from any thread).
void Connection::failChannel(int id, std::exception_ptr err) {
    control(id, [err](ChanOp& op) {
        if (!op.callbackError) op.callbackError = err;
    });
}

// A ping asks for an answer the way the keep-alive does and is answered
// by the next packet that arrives from the server, whatever it is.
void Connection::addPing(std::shared_ptr<QPromise<void>> promise) {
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

void Connection::answerPings() {
    if (pings_.empty()) return;
    std::erase_if(pings_, [this](const Ping& p) {
        if (received_.in_packets == p.heardAt) return false;
        p.promise->finish();
        return true;
    });
}

// The error that ended the connection; none while it lives.
std::exception_ptr Connection::failure() {
    std::lock_guard l(mu_);
    return finalError_;
}

std::exception_ptr Connection::finalErrorCopy() {
    std::lock_guard l(mu_);
    return finalError_ ? finalError_
                       : std::make_exception_ptr(SSHErr(SSHErrType::connect, "Connection closed"));
}

// Event thread: a descriptor of our own (a tunnel's socket, a listener)
// served inside ssh_event_dopoll, which the thread waits on for us.
// Throws when the thread cannot wait on it; nothing is then registered.
void Connection::addFd(int fd, short events, ssh_event_callback cb, void* data) {
    thread_->watch(fd, events, this);
    if (ssh_event_add_fd(event_, fd, events, cb, data) != SSH_OK) {
        thread_->unwatch(fd);
        throw SSHErr(SSHErrType::connect, "Out of memory");
    }
}

void Connection::removeFd(int fd) {
    thread_->unwatch(fd);
    ssh_event_remove_fd(event_, fd);
}

// OpenSSH's server-alive scheme: after an interval in which no packet
// came from the server, ask it for an answer (the global request
// "keepalive@openssh.com" with want-reply, which every server answers,
// if only with a failure). Any packet counts as an answer. A server
// behind a network that drops packets without a reset would otherwise
// keep the connection, and everything waiting on it, open for ever.
std::exception_ptr Connection::keepAlive() {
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

bool Connection::alive() const {
    return session_ && ssh_is_connected(session_) &&
           !(ssh_get_status(session_) & (SSH_CLOSED | SSH_CLOSED_ERROR));
}

void Connection::runTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard l(mu_);
        tasks.swap(tasks_);
    }
    for (auto& t : tasks)
        guarded("queued task", t);
}

void Connection::insertOp(std::unique_ptr<ChanOp> op) {
    int id = op->id;
    ops_[id] = std::move(op);
}

void Connection::teardown(std::exception_ptr err) {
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

} // namespace corvane::ssh
