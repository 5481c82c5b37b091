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

} // namespace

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
        out = "sh ";
        out.append(ShellQuote::shellPath(scriptPath)).append(" -");
    }
    out.append(flag(func));
    return out;
}

} // namespace corvane::ShellFuncX
