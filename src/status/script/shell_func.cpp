#include "status/script/shell_func.h"

#include <stdexcept>

#include "status/script/shell_quote.h"

namespace corvane::ShellFuncX {
namespace {

struct Entry {
    std::string_view name;
    std::string_view funcName;
    std::string_view flag;
};

constexpr std::array<Entry, 5> table{{
    {"status", "CorvaneStatus", "s"},
    {"process", "CorvaneProcess", "p"},
    {"shutdown", "CorvaneShutdown", "sd"},
    {"reboot", "CorvaneReboot", "r"},
    {"suspend", "CorvaneSuspend", "sp"},
}};

const Entry& entryOf(ShellFunc func) {
    return table.at(static_cast<std::size_t>(func));
}

// The script prints command by command, and each piece costs a pipe read,
// a packet and a wake-up at both ends of the connection; collected in sh and
// printed at once, the output leaves in as few packets as its size allows.
// The login shell may be one without $(...) (csh, fish), so sh runs the
// collecting code, which is a constant: the path and the flag come as its
// arguments, quoted once for the login shell. printf, not echo: the output
// stays as the script printed it (only its trailing line feeds go, which the
// cutting trims anyway), and an empty output stays empty.
constexpr std::string_view unixRunner = "sh -c 'o=$(sh \"$1\" \"$2\"); r=$?; printf %s \"$o\"; exit $r' sh ";

// Like the runner above, a constant for sh with the command as its
// arguments, so that any login shell passes it on unchanged. `exec` keeps
// sudo's exit code as the session's, and sudo alone reads standard input.
constexpr std::string_view unixPowerRunner = "sh -c 'if [ \"$(id -u)\" = 0 ]; then exec \"$@\"; fi; "
                                             "exec sudo -S -p \"[sudo] password for %p: \" \"$@\"' sh ";

} // namespace

std::optional<std::string_view> privilegedCommand(ShellFunc func) {
    switch (func) {
    case ShellFunc::shutdown:
        return "shutdown -h now";
    case ShellFunc::reboot:
        return "reboot";
    case ShellFunc::suspend:
        return "systemctl suspend";
    default:
        return std::nullopt;
    }
}

std::string_view name(ShellFunc func) {
    return entryOf(func).name;
}
std::string_view funcName(ShellFunc func) {
    return entryOf(func).funcName;
}
std::string_view flag(ShellFunc func) {
    return entryOf(func).flag;
}

std::optional<ShellFunc> fromName(std::string_view n) {
    for (ShellFunc f : values)
        if (name(f) == n) return f;
    return std::nullopt;
}

std::string exec(ShellFunc func, std::string_view scriptPath, SystemType systemType) {
    std::string out;
    if (systemType == SystemType::windows) {
        if (auto problem = ShellQuote::windowsPathProblem(scriptPath)) throw std::invalid_argument(*problem);
        out = "powershell -ExecutionPolicy Bypass -File \"";
        out.append(scriptPath).append("\" -");
    } else {
        out = unixRunner;
        out.append(ShellQuote::shellPath(scriptPath)).append(" -");
    }
    out.append(flag(func));
    return out;
}

std::string powerExec(ShellFunc func, std::string_view scriptPath, SystemType systemType) {
    const auto cmd = privilegedCommand(func);
    if (!cmd) throw std::invalid_argument("not a power function: " + std::string(name(func)));
    if (systemType == SystemType::windows) return exec(func, scriptPath, systemType);
    return std::string(unixPowerRunner).append(*cmd);
}

} // namespace corvane::ShellFuncX
