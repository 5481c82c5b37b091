/*
 * Lists and stops processes on a server by running shell commands over an SSH connection that is
 * already open. The lookup step yields the connection together with the ready listing line;
 * listing takes both, while stopping takes the system family plus a PID and command text from an
 * earlier list. Both give back futures, and a stop request refused before anything is sent also
 * comes back through its future.
 */
#include "core/process/process_ops.h"

#include <QPromise>

#include <stdexcept>

#include "core/server/server_provider.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "ssh/ssh_client_x.h"
#include "status/script/shell_func.h"
#include "status/script/shell_func_manager.h"

namespace corvane::ProcessOps {

namespace {

// Gives a future that has already failed, so a caller meets a local refusal in the same place as a
// connection error.
template <class T> QFuture<T> failed(std::exception_ptr error) {
    QPromise<T> p;
    p.start();
    p.setException(error);
    p.finish();
    return p.future();
}

} // namespace

std::optional<Target> targetOf(ServerProvider& provider, const std::string& id) {
    auto node = provider.pick(id);
    if (!node) return std::nullopt;
    const Server& s = node->value();
    if (!s.client || s.client->isClosed()) return std::nullopt;
    const auto scriptDir = s.spi.custom ? s.spi.custom->scriptDir : std::nullopt;
    const std::string path =
        ShellFuncManager::getScriptPath(provider.scriptPaths(), id, s.status.system, scriptDir);
    try {
        return Target{s.spi, s.client, s.status.system,
                      ShellFuncX::exec(ShellFunc::process, path, s.status.system)};
    } catch (const std::invalid_argument& e) {
        log::Logger::app().warning("Process list of " + s.spi.name, e.what());
        return std::nullopt;
    }
}

QFuture<std::optional<PsResult>> list(ssh::SSHClient& client, const std::string& listCommand,
                                      ProcSortMode mode, QObject* context) {
    return thenOn(ssh::SSHClientX::run(client, listCommand, context), context,
                  [mode](const QByteArray& output) -> std::optional<PsResult> {
                      const QString text = QString::fromUtf8(output);
                      // Blank output becomes none here, before PsResult::parse would turn it into
                      // an empty table.
                      if (text.trimmed().isEmpty()) return std::nullopt;
                      return PsResult::parse(text.toStdString(), mode);
                  });
}

QFuture<ProcKill::Outcome> kill(ssh::SSHClient& client, SystemType system, std::int64_t pid,
                                const std::string& listedCommand, QObject* context) {
    std::string cmd;
    try {
        // A throw here, or from ProcKill::command for a PID such as 0, is moved into the future by
        // the catch below.
        if (system == SystemType::windows)
            throw std::invalid_argument("stopping processes of a Windows server is not supported");
        cmd = ProcKill::command(pid, listedCommand);
    } catch (...) {
        return failed<ProcKill::Outcome>(std::current_exception());
    }
    ssh::ExecOptions options;
    options.cmd = std::move(cmd);
    options.context = context;
    // No input is sent, so stdin is closed to give the remote side end-of-file.
    options.entry = [](ssh::SSHChannel& ch) { ch.closeStdin(); };
    return thenOn(ssh::SSHClientX::exec(client, std::move(options)), context, [](const ssh::ExecResult& r) {
        return ProcKill::outcomeOf(r.exitCode, r.output.toStdString());
    });
}

} // namespace corvane::ProcessOps
