/*
 * Turns calls on a client or channel into work for a shared Connection. Opening a channel fills in
 * a ChanOp, gives it an id and a done promise, and queues it; later calls on the returned handle
 * find that op by its id and run a small closure on it that sets a flag or appends bytes. Client
 * and handles share ownership of the Connection, so a handle stays usable after the client is
 * destroyed, although that destruction asks the connection to close.
 */
#include "ssh/ssh_client.h"

#include <mutex>

#include "ssh/connection.h"
#include "ssh/transport.h"

// The public API: every call hands work to the connection and returns.
namespace corvane::ssh {

namespace {

std::mutex& defaultPathMutex() {
    static std::mutex m;
    return m;
}
// Hands out a bare reference, so callers must hold defaultPathMutex() for as long as they touch
// the string.
std::string& defaultPath() {
    static std::string p;
    return p;
}

} // namespace

// ---- SSHChannel ---------------------------------------------------------------

SSHChannel::SSHChannel(std::shared_ptr<Connection> conn, int id, QFuture<std::optional<int>> done)
    : conn_(std::move(conn)), id_(id), done_(std::move(done)) {}

void SSHChannel::write(QByteArray data) {
    conn_->control(id_, [data = std::move(data)](ChanOp& op) {
        // Bytes that arrive after closeStdin() has marked the op are dropped, and the writer gets
        // no error.
        if (!op.eofRequested) op.toRemote.append(data);
    });
}
void SSHChannel::closeStdin() {
    conn_->control(id_, [](ChanOp& op) { op.eofRequested = true; });
}
void SSHChannel::resize(int cols, int rows) {
    // There is room for one size only: if 80x24 and then 120x40 are set before the first is picked
    // up, just 120x40 remains.
    conn_->control(id_, [cols, rows](ChanOp& op) { op.pendingResize = std::make_pair(cols, rows); });
}
void SSHChannel::pauseOutput(bool paused) {
    conn_->control(id_, [paused](ChanOp& op) { op.outputPaused = paused; });
}
void SSHChannel::close() {
    conn_->control(id_, [](ChanOp& op) { op.closeRequested = true; });
}
std::optional<int> SSHChannel::exitCode() const {
    // result() would block on a running channel and rethrow the error of a failed one, which
    // finishes with no result; both give nullopt here, as does a server that sent no code.
    if (!done_.isFinished() || done_.resultCount() == 0) return std::nullopt;
    return done_.result();
}

// ---- SSHClient ----------------------------------------------------------------

std::string HopParams::label() const {
    // User ann, host db1 and port 22 give "ann@db1:22".
    return user + "@" + host + ":" + std::to_string(port);
}

SSHClient::SSHClient(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}

std::shared_ptr<SSHClient> SSHClient::connect(ConnectParams params) {
    auto conn = std::make_shared<Connection>(std::move(params));
    conn->start();
    // The constructor is private, which make_shared cannot reach, hence the plain new.
    return std::shared_ptr<SSHClient>(new SSHClient(conn));
}

SSHClient::~SSHClient() {
    conn_->requestClose();
}

QFuture<void> SSHClient::ready() const {
    return conn_->ready_;
}
QFuture<void> SSHClient::closed() const {
    return conn_->closed_;
}
bool SSHClient::isClosed() const {
    // Counts a close in progress too, so this can be true while closed() is still unfinished.
    return conn_->finished_ || conn_->closing_;
}
void SSHClient::close() {
    conn_->requestClose();
}
int SSHClient::openChannelCount() const {
    return conn_->openChannels_;
}
const HopParams& SSHClient::target() const {
    // The reference points into the Connection, so it must not be kept beyond it.
    return conn_->params_.target;
}
int SSHClient::liveConnectionCount() {
    return gLiveConnections;
}

void SSHClient::setDefaultKnownHostsPath(std::string path) {
    std::lock_guard l(defaultPathMutex());
    defaultPath() = std::move(path);
}
std::string SSHClient::defaultKnownHostsPath() {
    std::lock_guard l(defaultPathMutex());
    // The copy is made under the lock, so a later setter cannot change what the caller got.
    return defaultPath();
}

namespace {
std::shared_ptr<SSHChannel> submit(const std::shared_ptr<Connection>& conn, std::unique_ptr<ChanOp> op) {
    op->id = conn->nextOpId();
    // A QPointer turns null when its object dies; the flag still tells a destroyed context from
    // one never given.
    op->hasContext = op->sinks.context != nullptr;
    op->done = startedPromise<std::optional<int>>();
    // Needs the id and promise set above, and must come before the op is moved away.
    op->handle = std::make_shared<SSHChannel>(conn, op->id, op->done->future());
    auto handle = op->handle;
    conn->addOp(std::move(op));
    return handle;
}
} // namespace

std::shared_ptr<SSHChannel> SSHClient::openExec(std::string command, ChannelSinks sinks) {
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::exec;
    op->command = std::move(command);
    op->sinks = std::move(sinks);
    return submit(conn_, std::move(op));
}

std::shared_ptr<SSHChannel> SSHClient::openShell(ShellOptions options, ChannelSinks sinks) {
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::shell;
    op->shell = std::move(options);
    op->sinks = std::move(sinks);
    return submit(conn_, std::move(op));
}

std::shared_ptr<SSHChannel> SSHClient::openDirect(std::string host, int port, ChannelSinks sinks) {
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::direct;
    op->host = std::move(host);
    op->port = port;
    op->sinks = std::move(sinks);
    return submit(conn_, std::move(op));
}

QFuture<int> SSHClient::openTunnel(std::string host, int port) {
    auto promise = startedPromise<int>();
    auto future = promise->future();
    std::pair<int, int> fds;
    try {
        fds = socketPair();
    } catch (...) {
        // A failure to create the sockets reaches the caller through the future, not as a throw;
        // without finish() a waiter would hang.
        promise->setException(std::current_exception());
        promise->finish();
        return future;
    }
    // Only the end kept in op->fd is switched; the mode of the peer end is left alone.
    setNonBlocking(fds.first, true);
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::tunnel;
    op->host = std::move(host);
    op->port = port;
    op->fd = fds.first;
    op->peerFd = fds.second;
    op->tunnelReady = promise;
    // Set here by hand because submit() would also create an SSHChannel, and a tunnel has none.
    op->id = conn_->nextOpId();
    op->done = startedPromise<std::optional<int>>();
    conn_->addOp(std::move(op));
    return future;
}

QFuture<void> SSHClient::ping() {
    auto promise = startedPromise<void>();
    auto future = promise->future();
    conn_->addPing(promise);
    return future;
}

QFuture<quint16> SSHClient::forwardLocalPort(std::string host, int port, quint16 localPort) {
    auto promise = startedPromise<quint16>();
    auto future = promise->future();
    conn_->addListener(std::move(host), port, localPort, promise);
    return future;
}

} // namespace corvane::ssh
