#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>

#include "ssh/connection.h"

// Channels of every kind on the event thread: opening them, starting their
// command or shell, moving data both ways, and ending them. Nothing may
// unwind through libssh's C frames: what the callbacks throw fails their
// channel instead.
namespace corvane::ssh {

namespace {
// Channels that carry a session (a command, a shell or a subsystem).
bool isSession(ChanKind k) {
    return k == ChanKind::exec || k == ChanKind::shell || k == ChanKind::sftp;
}
} // namespace

void Connection::failFromCallback(ChanOp& op, std::exception_ptr err) {
    if (err && !op.callbackError) op.callbackError = err;
}

int Connection::onData(ssh_session, ssh_channel, void* data, uint32_t len, int isStderr, void* user) {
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

void Connection::onEof(ssh_session, ssh_channel, void* user) {
    static_cast<ChanOp*>(user)->remoteEof = true;
}

void Connection::onClose(ssh_session, ssh_channel, void* user) {
    static_cast<ChanOp*>(user)->remoteClosed = true;
}

void Connection::onExitStatus(ssh_session, ssh_channel, int status, void* user) {
    static_cast<ChanOp*>(user)->exitStatus = status;
}

// What a channel is, for messages.
std::string Connection::channelText(const ChanOp& op) const {
    return isSession(op.kind) ? "Opening a session on " + params_.target.label()
                              : "Forwarding to " + op.host + ":" + std::to_string(op.port);
}

void Connection::step(ChanOp& op) {
    if (op.callbackError) return finish(op, op.callbackError);
    // Opening and starting a channel wait for the server's answers; one
    // that never comes (a server that stopped answering) fails the
    // channel instead of leaving it, and whoever waits on it, hanging.
    if ((op.stage == Stage::opening || op.stage == Stage::requesting) && op.openDeadline &&
        std::chrono::steady_clock::now() > *op.openDeadline) {
        return finish(
            op, std::make_exception_ptr(SSHErr(
                    SSHErrType::connect, channelText(op) + " timed out after " +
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
        op.cb.channel_data_function =
            op.kind == ChanKind::sftp ? &Connection::onSftpData : &Connection::onData;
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
        int rc = (isSession(op.kind))
                     ? ssh_channel_open_session(op.ch)
                     : ssh_channel_open_forward(op.ch, op.host.c_str(), op.port, "127.0.0.1", 0);
        if (rc == SSH_AGAIN) return;
        if (rc != SSH_OK) {
            return finish(
                op, std::make_exception_ptr(SSHErr(SSHErrType::connect,
                                                   channelText(op) + " failed: " + ssh_get_error(session_))));
        }
        op.confirmed = true;
        op.stage = (isSession(op.kind)) ? Stage::requesting : Stage::open;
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
        } else if (op.kind == ChanKind::sftp) {
            rc = ssh_channel_request_subsystem(op.ch, "sftp");
            if (rc == SSH_OK) op.stage = Stage::open;
        } else {
            int envCount = static_cast<int>(op.shell.env.size());
            if (op.requestStep == 0) {
                rc = ssh_channel_request_pty_size(op.ch, op.shell.term.c_str(), op.shell.cols, op.shell.rows);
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
        if (op.kind == ChanKind::sftp && !op.closeRequested && !op.remoteClosed) stepSftp(op);
        if (op.pendingResize) {
            ssh_channel_change_pty_size(op.ch, op.pendingResize->first, op.pendingResize->second);
            op.pendingResize.reset();
        }
        // A fed channel is topped up again whenever what it holds went out
        // and the window still has room: it sends as fast as the server
        // takes, holding no more than the feed's own bound.
        for (;;) {
            const auto before = op.toRemote.size();
            if (op.feed && !op.eofRequested) op.feed(op);
            const bool fed = op.toRemote.size() != before;
            // What went out is cut off the front once, not after every packet.
            qsizetype sent = 0;
            while (sent < op.toRemote.size() && !op.eofSent) {
                uint32_t window = ssh_channel_window_size(op.ch);
                if (window == 0) break;
                uint32_t n =
                    std::min<uint32_t>({static_cast<uint32_t>(op.toRemote.size() - sent), window, 32768u});
                int w = ssh_channel_write(op.ch, op.toRemote.constData() + sent, n);
                if (w == SSH_ERROR) {
                    return finish(op, std::make_exception_ptr(
                                          SSHErr(SSHErrType::connect,
                                                 std::string("Writing failed: ") + ssh_get_error(session_))));
                }
                if (w <= 0) break;
                sent += w;
            }
            op.toRemote.remove(0, sent);
            if (!fed || op.eofRequested || !op.toRemote.isEmpty() || ssh_channel_window_size(op.ch) == 0)
                break;
        }
        if (op.fd >= 0) pumpFd(op);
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
void Connection::cork([[maybe_unused]] bool on) {
#ifdef TCP_CORK
    const int value = on ? 1 : 0;
    ::setsockopt(ssh_get_fd(session_), IPPROTO_TCP, TCP_CORK, &value, sizeof value);
#endif
}

void Connection::failOp(ChanOp& op, std::exception_ptr err) {
    releaseSftp(op, err);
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
            if (onClosed && handle) guarded("close handler", [&] { onClosed(*handle, std::nullopt, err); });
            done->setException(err);
            done->finish();
        });
        op.done.reset();
    }
}

// Releases the channel and its socket, then reports the end.
void Connection::finish(ChanOp& op, std::exception_ptr err) {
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
    releaseSftp(op, nullptr);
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

} // namespace corvane::ssh
