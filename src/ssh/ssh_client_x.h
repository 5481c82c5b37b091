#pragma once

#include <QByteArray>
#include <QFuture>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ssh/password_prompt.h"
#include "ssh/ssh_client.h"

// Running commands on a connection. Every function returns at once; stream
// callbacks and then the result arrive on the context's thread (or on the
// connection's own thread without a context), stdout and stderr chunks in
// the order they came in. A call without stream callbacks gathers the output
// on the connection's thread and finishes its future there: continue with
// QFuture::then(context, ...) to get back to a thread of your own.
namespace corvane::ssh {

using StreamCallback = std::function<void(const QByteArray& chunk, SSHChannel& session)>;

struct ExecOptions {
    std::optional<std::string> cmd; // none: "cat | sh", fed by `entry`
    // Called with the new session at once (not awaited): typically writes to
    // standard input and closes it. Writes are queued until the session is open.
    std::function<void(SSHChannel&)> entry;
    StreamCallback onStdout;
    StreamCallback onStderr;
    QPointer<QObject> context;
};

struct ExecResult {
    std::shared_ptr<SSHChannel> session;
    QByteArray output; // stdout and stderr bytes interleaved in arrival order
    std::optional<int> exitCode;
    QString text() const { return QString::fromUtf8(output); }
};

namespace SSHClientX {

// The session runs until both streams ended and the channel closed; fails
// with SSHErr (kind connect; auth when the login itself failed) when the
// session cannot be opened or the connection goes away.
QFuture<ExecResult> exec(SSHClient& client, ExecOptions options);

// "cat | sh" fed with `cmd` and end of file; the combined output.
QFuture<QByteArray> execForOutput(SSHClient& client, std::string cmd, QPointer<QObject> context = {});

// `cmd` as the session's command, standard input closed at once; the
// combined output.
QFuture<QByteArray> run(SSHClient& client, std::string cmd, QPointer<QObject> context = {});

// Runs `cmd` in a remote `sh` whose standard input stays open, so that
// `sudo -S` inside it can read a password typed after its prompt
// ("[sudo] password for <user>:" on stderr). The command is sent as one
// brace group followed by "exit", so the shell has read all of it before
// sudo starts and ends on its own when no password is asked for. The
// password dialog is keyed by `id` and titled with the user name; an empty
// or cancelled answer closes standard input. What is typed is never logged.
// Result: the exit code, or none when the server reported none.
QFuture<std::optional<int>> execWithPwd(SSHClient& client, std::string cmd, std::string id,
                                        std::weak_ptr<PasswordAsker> asker, StreamCallback onStdout = {},
                                        StreamCallback onStderr = {}, QPointer<QObject> context = {});

// The user name of a sudo prompt in `text` (the greedy group of
// "\[sudo\] password for (.+):" on the prompt's line), none without a match.
std::optional<std::string> sudoPromptUser(const QByteArray& text);

} // namespace SSHClientX

} // namespace corvane::ssh
