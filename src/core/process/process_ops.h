#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/process/proc.h"
#include "core/process/proc_kill.h"
#include "core/server/spi.h"
#include "status/system_type.h"

namespace corvane {
class ServerProvider;
namespace ssh {
class SSHClient;
}

// The process list of one server over its live connection: the status
// script's process function for the listing, a checked kill for stopping.
// The process page and `corvane-cli ps`/`kill` both go through here.
namespace ProcessOps {

// A connected server as the process functions need it.
struct Target {
    Spi spi;
    std::shared_ptr<ssh::SSHClient> client;
    SystemType system = SystemType::linux;
    // The line that runs the script's process function.
    std::string listCommand;
};

// The server's entry with its connection, family and script path; none for
// an unknown server, one without a connection, or a Windows script path that
// cannot be quoted (logged).
std::optional<Target> targetOf(ServerProvider& provider, const std::string& id);

// Runs the process function and parses its output with `mode` on context's
// thread. None when the output was empty; fails with std::invalid_argument
// when it is no process table (a Windows server's JSON list), or with the
// connection's SSHErr.
QFuture<std::optional<PsResult>> list(ssh::SSHClient& client, const std::string& listCommand,
                                      ProcSortMode mode, QObject* context);

// Stops `pid` when it still runs `listedCommand` (see ProcKill). Fails with
// std::invalid_argument for a PID that may not be signalled or a Windows
// server (its list never parses), or with the connection's SSHErr.
QFuture<ProcKill::Outcome> kill(ssh::SSHClient& client, SystemType system, std::int64_t pid,
                                const std::string& listedCommand, QObject* context);

} // namespace ProcessOps
} // namespace corvane
