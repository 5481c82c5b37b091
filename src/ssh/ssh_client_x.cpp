#include "ssh/ssh_client_x.h"

#include <QPromise>

#include <atomic>

namespace corvane::ssh::SSHClientX {

namespace {
constexpr char sudoPrompt[] = "[sudo] password for ";
}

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

std::optional<std::string> sudoPromptUser(const QByteArray& text) {
    auto at = text.indexOf(sudoPrompt);
    if (at < 0) return std::nullopt;
    auto start = at + static_cast<qsizetype>(sizeof sudoPrompt - 1);
    auto lineEnd = text.indexOf('\n', start);
    QByteArray line = text.mid(start, lineEnd < 0 ? -1 : lineEnd - start);
    auto colon = line.lastIndexOf(':');
    if (colon <= 0) return std::nullopt;
    return line.left(colon).toStdString();
}

QFuture<std::optional<int>> execWithPwd(SSHClient& client, std::string cmd, std::string id,
                                        std::weak_ptr<PasswordAsker> asker, StreamCallback onStdout,
                                        StreamCallback onStderr, QPointer<QObject> context) {
    struct State {
        std::atomic<bool> answering{false};
        QByteArray tail; // end of the previous chunk: a prompt may arrive split
    };
    auto state = std::make_shared<State>();
    ExecOptions o;
    o.cmd = "sh";
    o.context = context;
    o.onStdout = std::move(onStdout);
    o.entry = [cmd = std::move(cmd)](SSHChannel& ch) {
        ch.write(QByteArray::fromStdString("{\n" + cmd + "\n}\nexit $?\n"));
    };
    o.onStderr = [state, asker, id, cb = std::move(onStderr), context](const QByteArray& chunk,
                                                                       SSHChannel& ch) {
        if (cb) cb(chunk, ch);
        if (state->answering) return;
        QByteArray text = state->tail + chunk;
        if (!text.contains(sudoPrompt)) {
            state->tail = text.right(static_cast<qsizetype>(sizeof sudoPrompt));
            return;
        }
        state->tail.clear();
        state->answering = true;
        auto user = sudoPromptUser(text);
        auto channel = ch.shared_from_this();
        auto a = asker.lock();
        QFuture<std::optional<std::string>> answer =
            a ? a->askPassword(PasswordRequest{user.value_or(""), "", id})
              : QtFuture::makeReadyFuture<std::optional<std::string>>(std::nullopt);
        auto apply = [channel, state](std::optional<std::string> pwd) {
            if (pwd && !pwd->empty()) {
                channel->write(QByteArray::fromStdString(*pwd + "\n"));
            } else {
                channel->closeStdin();
            }
            state->answering = false;
        };
        if (QObject* ctx = context.data()) {
            answer.then(ctx, apply).onFailed(ctx, [channel, state] {
                channel->closeStdin();
                state->answering = false;
            });
        } else {
            answer.then(QtFuture::Launch::Sync, apply).onFailed([channel, state] {
                channel->closeStdin();
                state->answering = false;
            });
        }
    };
    return exec(client, std::move(o)).then(QtFuture::Launch::Sync, [](const ExecResult& r) {
        return r.exitCode;
    });
}

} // namespace corvane::ssh::SSHClientX
