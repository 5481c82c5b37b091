#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status/script/script_constants.h"

// The status commands of each family. The enumeration order is the order of
// the segments in the script; a value's name is its marker and the key of its
// segment in the parsed output. Names are shared across the families where the
// metric is the same, so one list of disabled names serves all three.
namespace corvane {

// Linux.
enum class StatusCmdType {
    echo,
    time,
    net,
    sys,
    cpu,
    uptime,
    conn,
    disk,
    mem,
    tempType,
    tempVal,
    host,
    diskio,
    battery,
    nvidia,
    amd,
    sensors,
    diskSmart,
    cpuBrand,
};

// BSD and macOS.
enum class BSDStatusCmdType {
    echo,
    time,
    net,
    sys,
    cpu,
    uptime,
    disk,
    mem,
    host,
    cpuBrand,
};

// Windows (PowerShell).
enum class WindowsStatusCmdType {
    echo,
    time,
    net,
    sys,
    cpu,
    uptime,
    conn,
    disk,
    mem,
    temp,
    host,
    diskio,
    battery,
    nvidia,
    amd,
    sensors,
    diskSmart,
    cpuBrand,
};

// Traits so code can walk any of the three tables the same way.
template <typename T> struct CmdTypeTable;
template <> struct CmdTypeTable<StatusCmdType> { static constexpr std::size_t size = 19; };
template <> struct CmdTypeTable<BSDStatusCmdType> { static constexpr std::size_t size = 10; };
template <> struct CmdTypeTable<WindowsStatusCmdType> { static constexpr std::size_t size = 18; };

template <typename T>
concept CmdType = requires {
    CmdTypeTable<T>::size;
};

// The value's own name ("cpu", "tempType", ...).
std::string_view name(StatusCmdType type);
std::string_view name(BSDStatusCmdType type);
std::string_view name(WindowsStatusCmdType type);

// The command text run on the server, exactly as written into the script.
std::string_view cmd(StatusCmdType type);
std::string_view cmd(BSDStatusCmdType type);
std::string_view cmd(WindowsStatusCmdType type);

// Every value of a table in enumeration order.
template <CmdType T> constexpr std::array<T, CmdTypeTable<T>::size> allCmdTypes() {
    std::array<T, CmdTypeTable<T>::size> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<T>(i);
    return out;
}

// Lookup by name; none for a name the table does not have.
template <CmdType T> std::optional<T> cmdTypeFromName(std::string_view n) {
    for (T t : allCmdTypes<T>())
        if (name(t) == n) return t;
    return std::nullopt;
}

// The marker lines that precede the command in the script:
// "\necho CorvaneSep.<name>\n\t".
template <CmdType T> std::string divider(T type) {
    return ScriptConstants::getCmdDivider(name(type));
}

// The segment of this type in the parsed output, or "" when it is missing.
// Every parser reads its input through this, so a disabled or missing segment
// reaches it as an empty string.
template <CmdType T> std::string_view findInMap(T type, const ParsedOutput& map) {
    auto it = map.find(name(type));
    return it == map.end() ? std::string_view{} : std::string_view{it->second};
}

// The union of the three tables' names, each once, in first-seen order
// (Linux, then BSD, then Windows), except `time`: the names the edit screen
// offers for disabling.
const std::vector<std::string_view>& disableableCmdTypeNames();

} // namespace corvane
