#include "ssh/socket_deadline.h"

#include <sys/socket.h>

namespace corvane::ssh {

SocketDeadline::SocketDeadline(int fd) : fd_(fd), thread_([this] { run(); }) {}

SocketDeadline::~SocketDeadline() {
    {
        std::lock_guard l(m_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

void SocketDeadline::arm(std::chrono::milliseconds budget) {
    {
        std::lock_guard l(m_);
        deadline_ = std::chrono::steady_clock::now() + budget;
        armed_ = true;
    }
    cv_.notify_all();
}

void SocketDeadline::disarm() {
    {
        std::lock_guard l(m_);
        armed_ = false;
    }
    cv_.notify_all();
}

bool SocketDeadline::expired() const {
    std::lock_guard l(m_);
    // libssh's own time-out of a single wait may end the call a moment
    // before the shut-down: a passed deadline counts the same.
    return expired_ || (armed_ && std::chrono::steady_clock::now() >= deadline_);
}

void SocketDeadline::run() {
    std::unique_lock l(m_);
    while (!stop_) {
        if (!armed_) {
            cv_.wait(l);
        } else if (std::chrono::steady_clock::now() >= deadline_) {
            ::shutdown(fd_, SHUT_RDWR);
            expired_ = true;
            armed_ = false;
        } else {
            cv_.wait_until(l, deadline_);
        }
    }
}

} // namespace corvane::ssh
