#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A hard deadline for blocking work on one socket. libssh applies its
// time-out to every single wait, so a handshake and login of many round
// trips could take that long several times over; this shuts the socket down
// when the deadline passes, and whatever libssh call is waiting on it
// returns with an error at once.
namespace corvane::ssh {

class SocketDeadline {
public:
    explicit SocketDeadline(int fd);
    ~SocketDeadline(); // disarms; never touches the socket afterwards
    SocketDeadline(const SocketDeadline&) = delete;
    SocketDeadline& operator=(const SocketDeadline&) = delete;

    // Shuts the socket down `budget` from now (replaces an earlier deadline).
    void arm(std::chrono::milliseconds budget);
    // No deadline until armed again (while a person is being asked).
    void disarm();
    // The deadline passed (the socket is, or is about to be, shut down).
    bool expired() const;

private:
    void run();

    int fd_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool expired_ = false;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace corvane::ssh
