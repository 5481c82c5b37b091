#include <sys/socket.h>

#include "ssh/connection.h"
#include "ssh/transport.h"

// Local sockets pumped through channels (jump hosts' tunnels and the
// connections accepted by local port listeners), and the listeners.
namespace corvane::ssh {

void Connection::addListener(std::string host, int port, quint16 localPort,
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

int Connection::onFdReady(socket_t fd, int revents, void* user) {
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

void Connection::flushFd(ChanOp& op) {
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

int Connection::onListenerReady(socket_t fd, int, void* user) {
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

// Moves a pumped socket's data on, and ends its channel once nothing more can
// pass either way.
void Connection::pumpFd(ChanOp& op) {
    if (!op.toFd.isEmpty()) flushFd(op);
    if (op.fdReadEof && op.toRemote.isEmpty()) op.eofRequested = true;
    if (op.remoteEof && op.toFd.isEmpty() && !op.fdWriteShut) {
        ::shutdown(op.fd, SHUT_WR);
        op.fdWriteShut = true;
    }
    // Both directions finished, or the local side is gone: nothing
    // more can pass, so the channel goes.
    if ((op.fdReadEof && op.fdWriteShut) || op.fdBroken) op.closeRequested = true;
    short want = static_cast<short>((op.fdReadEof ? 0 : POLLIN) | (op.toFd.isEmpty() ? 0 : POLLOUT));
    if (want != op.fdEvents) {
        removeFd(op.fd);
        op.fdEvents = want;
        addFd(op.fd, want, &Connection::onFdReady, &op);
    }
}

} // namespace corvane::ssh
