/*
 * Joins socket pairs with a single background thread that polls and copies bytes. That thread
 * alone changes the list of pairs; other threads only set an atomic flag and then write to a wake
 * pipe, which makes poll return so the flag is seen at once. Construction starts the thread after
 * the listening socket and the pipe exist, and destruction joins it before closing any descriptor.
 */
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace corvane::ssh::test {

// A TCP relay on a free loopback port in front of a loopback server: every
// accepted connection is joined to a new connection to the target and bytes
// pass both ways. blackHole() makes it pass nothing more while it keeps
// every socket open, as a network does that drops packets without a reset.
// Made black-holed, it accepts connections and never answers.
class TcpRelay {
public:
    explicit TcpRelay(int targetPort, bool blackHoled = false)
        : targetPort_(targetPort), blackHoled_(blackHoled) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Binding to port 0 lets the kernel choose a free port; getsockname then writes the chosen
        // one back into addr.
        sockaddr_in addr = loopback(0);
        socklen_t len = sizeof addr;
        if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listenFd_, 16) != 0 ||
            ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
            ::pipe2(wake_, O_CLOEXEC) != 0) {
            throw std::runtime_error("relay: cannot listen");
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~TcpRelay() {
        // The flag is set before the wake-up so that the loop finds it on waking. Joining first
        // means that no descriptor is closed under a running poll, and that pairs_ can be read
        // here without a lock.
        stop_ = true;
        poke();
        thread_.join();
        for (auto [a, b] : pairs_) {
            ::close(a);
            if (b >= 0) ::close(b);
        }
        ::close(listenFd_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    int port() const { return port_; }
    void blackHole() {
        blackHoled_ = true;
        poke();
    }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return addr;
    }
    void poke() {
        char c = 1;
        [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
    }
    // Moves what `from` has to `to`; false when `from` ended.
    static bool pass(int from, int to) {
        char buf[65536];
        ssize_t n = ::recv(from, buf, sizeof buf, 0);
        if (n <= 0) return false;
        // send may take only part of the data: if it takes 40000 of 65536 bytes, the next round
        // sends the other 25536. MSG_NOSIGNAL turns a write to a closed peer into an error instead
        // of a SIGPIPE that would end the test process.
        for (ssize_t off = 0; off < n;) {
            ssize_t w = ::send(to, buf + off, static_cast<size_t>(n - off), MSG_NOSIGNAL);
            if (w <= 0) return false;
            off += w;
        }
        return true;
    }
    void run() {
        while (!stop_) {
            // Read once per round, because the layout of fds and the later decisions must agree
            // even when blackHole() is called in between.
            const bool holes = blackHoled_;
            std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
            if (!holes) {
                for (auto [a, b] : pairs_) {
                    fds.push_back({a, POLLIN, 0});
                    fds.push_back({b, POLLIN, 0});
                }
            }
            // Counted before a new pair is accepted below, since that pair has no entries in fds
            // yet.
            const std::size_t polled = holes ? 0 : pairs_.size();
            if (::poll(fds.data(), fds.size(), 1000) <= 0) continue;
            if (fds[0].revents) {
                char buf[64];
                // Empties the pipe, up to 64 wake-ups at a time; left unread, they would make
                // every poll return at once.
                [[maybe_unused]] auto n = ::read(wake_[0], buf, sizeof buf);
            }
            if (fds[1].revents) {
                int a = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
                if (a >= 0) {
                    int b = -1;
                    if (!holes) {
                        b = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                        sockaddr_in to = loopback(targetPort_);
                        if (::connect(b, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
                            ::close(b);
                            ::close(a);
                            // Skipping the rest of the round loses no data: poll reports unread
                            // bytes again in the next one.
                            continue;
                        }
                    }
                    pairs_.push_back({a, b});
                }
            }
            if (holes) continue;
            for (std::size_t i = 0; i < polled; ++i) {
                auto [a, b] = pairs_[i];
                // Pair i follows the two fixed entries: pair 0 has entries 2 and 3, pair 1 has 4
                // and 5. Any event counts, so a hang-up also reaches pass, where recv reports the
                // end.
                const short ra = fds[2 + 2 * i].revents, rb = fds[3 + 2 * i].revents;
                if ((ra && !pass(a, b)) || (rb && !pass(b, a))) {
                    ::close(a);
                    ::close(b);
                    // Only marked here, as erasing inside the loop would shift later pairs away
                    // from their entries in fds.
                    pairs_[i] = {-1, -1};
                }
            }
            std::erase_if(pairs_, [](auto p) { return p.first < 0; });
        }
    }

    int targetPort_;
    // Goes from false to true but never back, so pairs without a target connection are never
    // polled.
    std::atomic<bool> blackHoled_;
    std::atomic<bool> stop_{false};
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::vector<std::pair<int, int>> pairs_; // accepted, and its connection to the target (-1: none)
    std::thread thread_;
};

} // namespace corvane::ssh::test
