#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "status/system_type.h"

namespace corvane {

// The five functions of the status script, in the order they stand in the
// script and in its dispatcher.
enum class ShellFunc { status = 0, process = 1, shutdown = 2, reboot = 3, suspend = 4 };

namespace ShellFuncX {

inline constexpr std::array<ShellFunc, 5> values{ShellFunc::status, ShellFunc::process, ShellFunc::shutdown,
                                                 ShellFunc::reboot, ShellFunc::suspend};

// "status", "process", ...: the enumeration value's own name.
std::string_view name(ShellFunc func);
std::optional<ShellFunc> fromName(std::string_view name);

// "CorvaneStatus", "CorvaneProcess", ...: the function's name inside the script.
std::string_view funcName(ShellFunc func);

// "s", "p", "sd", "r", "sp": passed with a leading "-".
std::string_view flag(ShellFunc func);

// The command line that runs one function of the script at `scriptPath`
// (see ShellFuncManager::getScriptPath).
//   linux, bsd: sh -c '<run the script, print its output at once>' sh <path> -<flag>
//               (the path as one shell word, unquoted when safe)
//   windows:    powershell -ExecutionPolicy Bypass -File "<path>" -<flag>
// Throws std::invalid_argument for a Windows path that cannot be quoted
// safely (ShellQuote::windowsPathProblem).
std::string exec(ShellFunc func, std::string_view scriptPath, SystemType systemType);

// What the Unix script's shutdown, reboot and suspend functions run (as root
// directly, through `sudo -S` otherwise); none for status and process.
std::optional<std::string_view> privilegedCommand(ShellFunc func);

// The command line of a power action (shutdown, reboot, suspend).
//   windows:    exec() — the script's function; no sudo there.
//   linux, bsd: the function's privileged command run by sh directly, as
//               root or through
//                 sudo -S -p '[sudo] password for %p: '
//               The script discards standard error from its first line on,
//               so a password prompt of the sudo inside it could never reach
//               the caller. Here the prompt comes on standard error in one
//               fixed text on every system (Darwin's sudo says "Password:",
//               a translated one something else), and sudo reads the answer
//               from the session's standard input.
// Throws std::invalid_argument like exec(), and for status and process.
std::string powerExec(ShellFunc func, std::string_view scriptPath, SystemType systemType);

} // namespace ShellFuncX
} // namespace corvane
