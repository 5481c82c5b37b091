#pragma once

#include <QByteArray>
#include <QFuture>
#include <QPointer>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ssh/connect_params.h"

// One SSH connection and its channels.
//
// Threading: a libssh session and its channels may only be used from one
// thread at a time. A connection logs in on a thread of its own (connecting
// blocks); the logged-in session then moves to an event thread that drives
// it and every channel on it (exec sessions, shells, SFTP sessions, forwards,
// and the tunnels of jump chains), together with the sessions of up to 31
// other connections. The public API is thread-safe and never blocks: calls post work
// to the owner, results come back as QFutures and stream chunks as callbacks.
// Callbacks (and the finishing of the futures that belong to a channel) are
// delivered through a context object, queued to its thread in the order they
// happened; without a context they run on the event thread and must not block
// (that thread serves other connections too).
namespace corvane::ssh {

class Connection;
class SSHChannel;
class SftpSession;
struct SftpOptions;

// Receivers of one channel's events. Every member is optional.
struct ChannelSinks {
    std::function<void(const QByteArray&, SSHChannel&)> onStdout;
    std::function<void(const QByteArray&, SSHChannel&)> onStderr;
    // After the channel is gone: its exit code (none when the server sent
    // none) or the failure (SSHErr) that ended it.
    std::function<void(SSHChannel&, std::optional<int> exitCode, std::exception_ptr error)> onClosed;
    QPointer<QObject> context;
};

struct ShellOptions {
    std::string term = "xterm-256color";
    int cols = 80;
    int rows = 24;
    std::map<std::string, std::string> env;
};

// A channel on a connection: an exec session, a shell or a forward (SFTP
// sessions, also channels, have an interface of their own: sftp_client.h).
// Writes are queued in order and flushed by the owner as the remote window
// allows. Safe to use from any thread; outlives its connection harmlessly.
class SSHChannel : public std::enable_shared_from_this<SSHChannel> {
public:
    void write(QByteArray data);
    // Sends end of file once everything written before has gone out.
    void closeStdin();
    void resize(int cols, int rows); // shells only
    // For a reader that cannot keep up (a terminal drawing a flood): while
    // paused, the connection stops reading from the server, so its channels
    // wait and the server's own flow control holds the rest back instead of
    // queueing it in memory. Keep-alive checks wait too. Unpause promptly:
    // every channel of the connection waits meanwhile.
    void pauseOutput(bool paused);
    void close();

    // Finished when the channel is gone (exit code known); fails with SSHErr.
    QFuture<std::optional<int>> done() const { return done_; }
    std::optional<int> exitCode() const;

    SSHChannel(std::shared_ptr<Connection> conn, int id, QFuture<std::optional<int>> done);

private:
    friend class Connection;
    std::shared_ptr<Connection> conn_;
    int id_;
    QFuture<std::optional<int>> done_;
};

class SSHClient {
public:
    // Starts connecting at once and returns without waiting. Work requested
    // before the login finished waits for it and fails with its error.
    static std::shared_ptr<SSHClient> connect(ConnectParams params);
    ~SSHClient(); // closes the connection (and the jump hosts it opened)

    SSHClient(const SSHClient&) = delete;
    SSHClient& operator=(const SSHClient&) = delete;

    // Finished when logged in; fails with SSHErr kind connect (transport, host
    // key, jump chain) or auth (every offered method refused, or aborted).
    QFuture<void> ready() const;
    // Finished when the connection has released everything.
    QFuture<void> closed() const;
    bool isClosed() const;
    void close();

    // Command session: `command` runs through the login user's shell.
    std::shared_ptr<SSHChannel> openExec(std::string command, ChannelSinks sinks);
    // Interactive shell with a pseudo-terminal and environment.
    std::shared_ptr<SSHChannel> openShell(ShellOptions options, ChannelSinks sinks);
    // direct-tcpip channel to host:port (as seen from the server), with its
    // data on onStdout and write() as the way in.
    std::shared_ptr<SSHChannel> openDirect(std::string host, int port, ChannelSinks sinks);
    // A connected local socket whose peer is pumped through a direct-tcpip
    // channel to host:port. The caller owns the descriptor; closing it closes
    // the channel. This is how jump chains carry the next hop's session.
    QFuture<int> openTunnel(std::string host, int port);
    // Listens on 127.0.0.1 (port 0: any free port) and forwards every accepted
    // connection to host:port through the server. Finishes with the local port;
    // the listener lives as long as the connection.
    QFuture<quint16> forwardLocalPort(std::string host, int port, quint16 localPort = 0);

    // Asks the server for an answer; finishes when any packet has come back
    // since (fails with SSHErr when the connection ends first). It has no
    // deadline of its own: callers decide how long is too long.
    QFuture<void> ping();

    // Channels currently open on this connection (tests watch for leaks).
    int openChannelCount() const;
    const HopParams& target() const;

    // Connections (connecting or logged in) alive in this process.
    static int liveConnectionCount();
    static void setDefaultKnownHostsPath(std::string path);
    static std::string defaultKnownHostsPath();

private:
    friend std::shared_ptr<SftpSession> openSftp(SSHClient& client, SftpOptions options);
    explicit SSHClient(std::shared_ptr<Connection> conn);
    std::shared_ptr<Connection> conn_;
};

} // namespace corvane::ssh
