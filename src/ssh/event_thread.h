#pragma once

#include <poll.h>
#include <sys/epoll.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "ssh/ssh_err.h"
#include "ssh/transport.h"

// The threads that drive logged-in connections. Private to the connection
// layer.
namespace corvane::ssh {

class Connection;

// Connections (connecting or logged in) alive in this process.
inline std::atomic<int> gLiveConnections{0};
// Set when the process exits: every connection ends at its next wake-up.
inline std::atomic<bool> gExiting{false};
// Event threads that have not yet released their libssh event.
inline std::atomic<int> gRunningEventThreads{0};

// Names the calling thread for debuggers and profilers (Linux only; at most
// 15 characters).
void nameThisThread(const char* name);

// libssh's (and OpenSSL's) one-time set-up, with the clean-up at exit that
// ends the connections still open.
void ensureLibsshInit();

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
    // release(), whether or not the connection logs in. Never one of the
    // threads in `avoid`: a jump host's connection may not share a thread
    // with a connection that runs through it, since that connection's
    // waiting SFTP calls hold its thread while their bytes need the jump
    // host's tunnel pumped (SFTP through a jump host stalled until its
    // time-out when both were on one thread).
    static std::shared_ptr<EventThread> reserve(const std::vector<const EventThread*>& avoid = {});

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

} // namespace corvane::ssh
