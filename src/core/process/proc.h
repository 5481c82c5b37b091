#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The process table a server prints (procps "ps -aux", BusyBox "ps w", BSD
// and macOS "ps -ax"), read column by column after its header line. Tables
// differ in their columns: whatever the header lacks stays empty.
namespace corvane {

enum class ProcSortMode { cpu, mem, pid, user, name };

namespace ProcSortModeX {
inline constexpr std::array<ProcSortMode, 5> values{ProcSortMode::cpu, ProcSortMode::mem, ProcSortMode::pid,
                                                    ProcSortMode::user, ProcSortMode::name};
// "cpu", "mem", "pid", "user", "name".
std::string_view name(ProcSortMode mode);
std::optional<ProcSortMode> fromName(std::string_view name);
} // namespace ProcSortModeX

// Where each column stands in the header; none when the table lacks it.
struct ProcColumnMap {
    std::optional<std::size_t> pid, user, cpu, mem, vsz, rss, tty, stat, start, time, command;

    // Fails (std::invalid_argument) without a PID or a command column.
    static ProcColumnMap fromHeader(std::string_view header);
};

struct Proc {
    std::optional<std::string> user;
    std::int64_t pid = 0;
    std::optional<double> cpu;
    std::optional<double> mem;
    std::optional<std::string> vsz, rss, tty, stat, start, time;
    std::string command;

    // The first word of the command: what the program is called.
    std::string binary() const;

    // One row under the header; throws std::invalid_argument for a row that
    // has no number where the PID stands, no command, or a %CPU or %MEM that
    // is not a number.
    static Proc _parse(std::string_view row, const ProcColumnMap& map);

    // Keys user, pid, cpu, mem, vsz, rss, tty, stat, start, time, command;
    // what the table lacked is null.
    nlohmann::ordered_json toJson() const;

    bool operator==(const Proc&) const = default;
};

struct PsResult {
    std::vector<Proc> procs;
    // One line per row that could not be read: the row, ": ", why.
    std::optional<std::string> error;

    // Blank text gives the empty result. Throws std::invalid_argument when
    // the first line, the header, lacks a PID or a command
    // column (a Windows server's JSON list, a shell's error text). Rows that
    // fail are left out and told in `error`; each also logs the warning
    // "Process failed". The text is read at most up to maxRows rows.
    static PsResult parse(std::string_view text, ProcSortMode mode);

    // The sort modes that make sense for these rows: all five, or without
    // cpu and mem when some process has neither figure (BusyBox, BSD and
    // macOS tables).
    std::vector<ProcSortMode> sortModes() const;

    static void sort(std::vector<Proc>& procs, ProcSortMode mode);

    static constexpr std::size_t maxRows = 100000;
};

} // namespace corvane
