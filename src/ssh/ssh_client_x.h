#pragma once

#include <QByteArray>
#include <QFuture>
#include <QPointer>
#include <QString>

#include <chrono>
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

// How a run of execWithPwd ended.
enum class PwdExecEnd {
    exited,    // the command ended by itself
    cancelled, // the password dialog gave no answer: stdin was closed, then the command ended
    refused,   // sudo did not take the password
    timedOut,  // nothing came from the server for quietLimit; the session was closed
};

struct PwdExecResult {
    PwdExecEnd end = PwdExecEnd::exited;
    std::optional<int> exitCode; // none when the server sent none (or timedOut)
    QByteArray errorTail;        // the end of standard error, prompts included
};

struct PwdExecOptions {
    StreamCallback onStdout;
    StreamCallback onStderr;
    // Where the stream callbacks and the dialog's answer are handled.
    QPointer<QObject> context;
    // Only with a context: the longest silence of the server, counted from
    // the start and from every chunk or answer, not while the dialog is open.
    std::optional<std::chrono::milliseconds> quietLimit;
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

// Runs `cmd` as the session's command (through the login shell, as run()
// does) with standard input left open, so that a `sudo -S` in it can read a
// password typed after its prompt ("[sudo] password for <user>:" on
// standard error). The password dialog is keyed by `id` and titled with the
// user name; an empty or cancelled answer closes standard input. A second
// prompt after sudo said "Sorry, try again." ends the run as refused
// instead of asking again. What is typed is never logged.
QFuture<PwdExecResult> execWithPwd(SSHClient& client, std::string cmd, std::string id,
                                   std::weak_ptr<PasswordAsker> asker, PwdExecOptions options = {});

// The user name of a sudo prompt in `text` (the greedy group of
// "\[sudo\] password for (.+):" on the prompt's line), none without a match.
std::optional<std::string> sudoPromptUser(const QByteArray& text);

} // namespace SSHClientX

} // namespace corvane::ssh
