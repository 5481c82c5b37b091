#include "ssh/ssh_client_x.h"

#include <QPromise>

namespace corvane::ssh::SSHClientX {

QFuture<ExecResult> exec(SSHClient& client, ExecOptions options) {
    auto promise = std::make_shared<QPromise<ExecResult>>();
    promise->start();
    auto future = promise->future();
    // Touched only where the sinks run: one thread, in order.
    auto buffer = std::make_shared<QByteArray>();
    ChannelSinks sinks;
    // Without stream callbacks the output is gathered on the connection's own
    // thread and crosses to the caller once, with the result: a status output
    // comes in dozens of pieces, and a queued hop per piece cost several
    // times the whole parse.
    if (options.onStdout || options.onStderr) sinks.context = options.context;
    sinks.onStdout = [buffer, cb = options.onStdout](const QByteArray& chunk, SSHChannel& ch) {
        buffer->append(chunk);
        if (cb) cb(chunk, ch);
    };
    sinks.onStderr = [buffer, cb = options.onStderr](const QByteArray& chunk, SSHChannel& ch) {
        buffer->append(chunk);
        if (cb) cb(chunk, ch);
    };
    sinks.onClosed = [buffer, promise](SSHChannel& ch, std::optional<int> code, std::exception_ptr err) {
        if (err) {
            promise->setException(err);
        } else {
            promise->addResult(ExecResult{ch.shared_from_this(), *buffer, code});
        }
        promise->finish();
    };
    auto session = client.openExec(options.cmd.value_or("cat | sh"), std::move(sinks));
    if (options.entry) options.entry(*session);
    return future;
}

QFuture<QByteArray> execForOutput(SSHClient& client, std::string cmd, QPointer<QObject> context) {
    ExecOptions o;
    o.context = context;
    o.entry = [cmd = std::move(cmd)](SSHChannel& ch) {
        ch.write(QByteArray::fromStdString(cmd + "\n"));
        ch.closeStdin();
    };
    return exec(client, std::move(o)).then(QtFuture::Launch::Sync, [](const ExecResult& r) {
        return r.output;
    });
}

QFuture<QByteArray> run(SSHClient& client, std::string cmd, QPointer<QObject> context) {
    ExecOptions o;
    o.cmd = std::move(cmd);
    o.context = context;
    o.entry = [](SSHChannel& ch) { ch.closeStdin(); };
    return exec(client, std::move(o)).then(QtFuture::Launch::Sync, [](const ExecResult& r) {
        return r.output;
    });
}

} // namespace corvane::ssh::SSHClientX
