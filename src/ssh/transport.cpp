/*
 * Opens TCP connections under a deadline, and makes socket pairs and loopback listeners.
 * tcpConnect() fixes the deadline once on the steady clock and hands it to resolve() and then to
 * connectOne() for the addresses in turn, so time spent on the lookup is no longer there for
 * connecting. The internal helpers report through errno or a resolver code, which the public
 * functions turn into SSHErr. Returned descriptors are close-on-exec and belong to the caller.
 */
#include "ssh/transport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "ssh/ssh_err.h"

// Windows has no socketpair(): a port of this file pairs two loopback TCP
// sockets there instead.
namespace corvane::ssh {

namespace {

// A bare IPv6 host gets brackets so that its colons cannot be confused with the port's: "::1" and
// 22 give "[::1]:22", while "[::1]" is left as it is. An empty host has no colon, so front() is
// not reached for it.
std::string endpoint(const std::string& host, int port) {
    return (host.find(':') != std::string::npos && host.front() != '[' ? "[" + host + "]" : host) + ":" +
           std::to_string(port);
}

// One attempt on one resolved address; returns the fd or -1 with errno set.
int connectOne(const addrinfo* ai, std::chrono::steady_clock::time_point deadline) {
    int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC, ai->ai_protocol);
    if (fd < 0) return -1;
    // Non-blocking, so that connect() returns at once and the wait can be bounded by poll().
    setNonBlocking(fd, true);
    if (::connect(fd, ai->ai_addr, ai->ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            // close() may overwrite errno, which the caller reads after the -1.
            int e = errno;
            ::close(fd);
            errno = e;
            return -1;
        }
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // Must come before poll(), which would wait forever on a negative time-out. An earlier
            // address may have used up the whole time: the next one then gets here with nothing
            // left and gives ETIMEDOUT unless its connect() succeeded at once.
            if (left.count() <= 0) {
                ::close(fd);
                errno = ETIMEDOUT;
                return -1;
            }
            pollfd p{fd, POLLOUT, 0};
            int rc = ::poll(&p, 1, static_cast<int>(left.count()));
            // An interrupted or expired wait goes back to the top, where the remaining time is
            // computed afresh.
            if (rc < 0 && errno == EINTR) continue;
            if (rc == 0) continue;
            // The socket becomes ready when the connect ends, whether it worked or not; SO_ERROR
            // tells which.
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            if (err != 0) {
                ::close(fd);
                errno = err;
                return -1;
            }
            break;
        }
    }
    setNonBlocking(fd, false);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

using AddrList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

// getaddrinfo() has no time-out of its own and may wait on an unreachable
// name server far longer than the connect time-out. An address literal is
// resolved on the spot; a name is looked up on a thread of its own that is
// abandoned at the deadline (it frees its answer when it ends).
AddrList resolve(const std::string& name, const std::string& service,
                 std::chrono::steady_clock::time_point deadline, int& gaiError) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    // AI_NUMERICHOST keeps this first call from asking a name server. EAI_NONAME then means the
    // name is no literal and needs the real lookup; other errors are final.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    gaiError = ::getaddrinfo(name.c_str(), service.c_str(), &hints, &res);
    if (gaiError == 0) return AddrList(res, ::freeaddrinfo);
    if (gaiError != EAI_NONAME) return AddrList(nullptr, ::freeaddrinfo);

    // Shared by the waiting caller and the lookup thread, with `m` guarding the fields. Whoever
    // takes the lock first at the deadline decides who frees the list: once `abandoned` is set the
    // thread does, once `done` is set the caller does.
    struct Lookup {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        bool abandoned = false;
        int error = 0;
        addrinfo* res = nullptr;
    };
    auto lookup = std::make_shared<Lookup>();
    hints.ai_flags = AI_NUMERICSERV;
    // Captures by value because the detached thread may outlive this call and its arguments.
    std::thread([lookup, name, service, hints] {
        addrinfo* out = nullptr;
        const int err = ::getaddrinfo(name.c_str(), service.c_str(), &hints, &out);
        std::lock_guard l(lookup->m);
        if (lookup->abandoned) {
            if (out) ::freeaddrinfo(out);
            return;
        }
        lookup->error = err;
        lookup->res = out;
        lookup->done = true;
        lookup->cv.notify_all();
    }).detach();
    std::unique_lock l(lookup->m);
    // The predicate is checked once more under the lock at the deadline, so an answer that has
    // just arrived is still used.
    if (!lookup->cv.wait_until(l, deadline, [&] { return lookup->done; })) {
        lookup->abandoned = true;
        gaiError = EAI_AGAIN;
        return AddrList(nullptr, ::freeaddrinfo);
    }
    gaiError = lookup->error;
    return AddrList(gaiError == 0 ? lookup->res : nullptr, ::freeaddrinfo);
}

} // namespace

int tcpConnect(const std::string& host, int port, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string name = host;
    // "[::1]" is how an IPv6 host appears in addresses like user@[::1]:22.
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    int gai = 0;
    AddrList res = resolve(name, std::to_string(port), deadline, gai);
    if (!res) {
        // EAI_AGAIN is also the resolver's own temporary failure, so the clock has to tell the two
        // apart. With a time-out of 5000 ms, a failure after 200 ms is reported with the
        // resolver's text, not as a time-out.
        if (gai == EAI_AGAIN && std::chrono::steady_clock::now() >= deadline) {
            throw SSHErr(SSHErrType::connect, "Host lookup for " + endpoint(host, port) +
                                                  " timed out after " + std::to_string(timeout.count()) +
                                                  " ms");
        }
        throw SSHErr(SSHErrType::connect,
                     "Failed host lookup: " + endpoint(host, port) + ": " + gai_strerror(gai));
    }
    int lastErr = ECONNREFUSED;
    int fd = -1;
    // Addresses are tried in the resolver's order up to the first success. `lastErr` is
    // overwritten by each failure, so the message gives the reason of the last address tried.
    for (addrinfo* ai = res.get(); ai && fd < 0; ai = ai->ai_next) {
        fd = connectOne(ai, deadline);
        if (fd < 0) lastErr = errno;
    }
    if (fd < 0) {
        if (lastErr == ETIMEDOUT) {
            throw SSHErr(SSHErrType::connect, "Connection to " + endpoint(host, port) + " timed out after " +
                                                  std::to_string(timeout.count()) + " ms");
        }
        throw SSHErr(SSHErrType::connect,
                     "Connection to " + endpoint(host, port) + " failed: " + std::strerror(lastErr));
    }
    return fd;
}

std::pair<int, int> socketPair() {
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) {
        throw SSHErr(SSHErrType::connect, std::string("socketpair failed: ") + std::strerror(errno));
    }
    return {sv[0], sv[1]};
}

std::pair<int, int> listenLoopback(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw SSHErr(SSHErrType::connect, std::string("socket failed: ") + std::strerror(errno));
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
        int e = errno;
        ::close(fd);
        throw SSHErr(SSHErrType::connect,
                     "Listening on 127.0.0.1:" + std::to_string(port) + " failed: " + std::strerror(e));
    }
    // Reads back the bound address, since with `port` 0 the system has chosen the number only now.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // A non-blocking listener makes accept() return at once when no connection is waiting.
    setNonBlocking(fd, true);
    return {fd, ntohs(addr.sin_port)};
}

void setNonBlocking(int fd, bool on) {
    // The current flags are read first so that only O_NONBLOCK changes.
    int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
}

// A negative descriptor is accepted and ignored, so callers need not test for one.
void closeFd(int fd) {
    if (fd >= 0) ::close(fd);
}

} // namespace corvane::ssh
