#include "core/process/proc.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "foundation/logger/logger.h"
#include "foundation/utils/chain_comparator.h"

namespace corvane {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The pieces between runs of blanks.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && !isBlank(s[i]))
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::optional<std::size_t> find(const std::vector<std::string_view>& header, std::string_view name) {
    const auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) return std::nullopt;
    return static_cast<std::size_t>(it - header.begin());
}

std::optional<std::string> textAt(const std::vector<std::string_view>& row, std::optional<std::size_t> at) {
    if (!at || *at >= row.size()) return std::nullopt;
    return std::string(row[*at]);
}

// ps prints "%CPU" and "%MEM" with a dot whatever the server's locale.
std::optional<double> numberAt(const std::vector<std::string_view>& row, std::optional<std::size_t> at,
                               std::string_view column) {
    if (!at || *at >= row.size()) return std::nullopt;
    const std::string_view w = row[*at];
    double v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc{} || end != w.data() + w.size())
        throw std::invalid_argument(std::string(column) + " is not a number: " + std::string(w));
    return v;
}

} // namespace

std::string_view ProcSortModeX::name(ProcSortMode mode) {
    switch (mode) {
    case ProcSortMode::cpu:
        return "cpu";
    case ProcSortMode::mem:
        return "mem";
    case ProcSortMode::pid:
        return "pid";
    case ProcSortMode::user:
        return "user";
    case ProcSortMode::name:
        return "name";
    }
    return "cpu";
}

std::optional<ProcSortMode> ProcSortModeX::fromName(std::string_view n) {
    for (ProcSortMode m : values)
        if (name(m) == n) return m;
    return std::nullopt;
}

ProcColumnMap ProcColumnMap::fromHeader(std::string_view header) {
    const auto cols = words(header);
    ProcColumnMap map;
    map.pid = find(cols, "PID");
    map.user = find(cols, "USER");
    map.cpu = find(cols, "%CPU");
    map.mem = find(cols, "%MEM");
    map.vsz = find(cols, "VSZ");
    map.rss = find(cols, "RSS");
    map.tty = find(cols, "TTY");
    map.stat = find(cols, "STAT");
    map.start = find(cols, "START");
    map.time = find(cols, "TIME");
    map.command = find(cols, "COMMAND");
    if (!map.command) map.command = find(cols, "CMD");
    if (!map.pid) throw std::invalid_argument("no PID column in the process table");
    if (!map.command) throw std::invalid_argument("no COMMAND column in the process table");
    return map;
}

std::string Proc::binary() const {
    return command.substr(0, command.find(' '));
}

Proc Proc::_parse(std::string_view row, const ProcColumnMap& map) {
    const auto cols = words(row);
    Proc p;
    if (!map.pid || *map.pid >= cols.size()) throw std::invalid_argument("no PID");
    const std::string_view pid = cols[*map.pid];
    const auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), p.pid);
    if (ec != std::errc{} || end != pid.data() + pid.size())
        throw std::invalid_argument("PID is not a number: " + std::string(pid));
    if (!map.command || *map.command >= cols.size()) throw std::invalid_argument("no command");
    p.user = textAt(cols, map.user);
    p.cpu = numberAt(cols, map.cpu, "%CPU");
    p.mem = numberAt(cols, map.mem, "%MEM");
    p.vsz = textAt(cols, map.vsz);
    p.rss = textAt(cols, map.rss);
    p.tty = textAt(cols, map.tty);
    p.stat = textAt(cols, map.stat);
    p.start = textAt(cols, map.start);
    p.time = textAt(cols, map.time);
    for (std::size_t i = *map.command; i < cols.size(); ++i) {
        if (i > *map.command) p.command += ' ';
        p.command.append(cols[i]);
    }
    return p;
}

nlohmann::ordered_json Proc::toJson() const {
    auto opt = [](const auto& v) { return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr); };
    nlohmann::ordered_json j;
    j["user"] = opt(user);
    j["pid"] = pid;
    j["cpu"] = opt(cpu);
    j["mem"] = opt(mem);
    j["vsz"] = opt(vsz);
    j["rss"] = opt(rss);
    j["tty"] = opt(tty);
    j["stat"] = opt(stat);
    j["start"] = opt(start);
    j["time"] = opt(time);
    j["command"] = command;
    return j;
}

void PsResult::sort(std::vector<Proc>& procs, ProcSortMode mode) {
    auto chain = ChainComparator<Proc>::create();
    switch (mode) {
    case ProcSortMode::cpu:
        chain = chain.thenCompareBy([](const Proc& p) { return p.cpu.value_or(0); }, true);
        break;
    case ProcSortMode::mem:
        chain = chain.thenCompareBy([](const Proc& p) { return p.mem.value_or(0); }, true);
        break;
    case ProcSortMode::pid:
        chain = chain.thenCompareBy([](const Proc& p) { return p.pid; });
        break;
    case ProcSortMode::user:
        chain = chain.thenCompareBy(
            [](const Proc& p) { return p.user ? std::string_view(*p.user) : std::string_view(); });
        break;
    case ProcSortMode::name:
        chain = chain.thenCompareBy([](const Proc& p) { return p.binary(); });
        break;
    }
    // Ties keep the table's order, so equal rows do not swap places between
    // two refreshes.
    std::stable_sort(procs.begin(), procs.end(), chain);
}

PsResult PsResult::parse(std::string_view text, ProcSortMode mode) {
    PsResult result;
    std::optional<ProcColumnMap> map;
    std::string errors;
    std::size_t rows = 0;
    std::size_t pos = 0;
    while (pos <= text.size() && rows <= maxRows) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view line = trimmed(text.substr(pos, nl - pos));
        pos = nl + 1;
        if (line.empty()) continue;
        if (!map) {
            // The first line is the header: a table that does not start
            // with one is not a process table.
            map = ProcColumnMap::fromHeader(line);
            continue;
        }
        ++rows;
        try {
            result.procs.push_back(Proc::_parse(line, *map));
        } catch (const std::exception& e) {
            log::Logger::app().warning("Process failed", e.what());
            if (!errors.empty()) errors += '\n';
            errors.append(line).append(": ").append(e.what());
        }
    }
    sort(result.procs, mode);
    if (!errors.empty()) result.error = std::move(errors);
    return result;
}

std::vector<ProcSortMode> PsResult::sortModes() const {
    const bool figures =
        std::all_of(procs.begin(), procs.end(), [](const Proc& p) { return p.cpu && p.mem; });
    if (figures) return {ProcSortModeX::values.begin(), ProcSortModeX::values.end()};
    return {ProcSortMode::pid, ProcSortMode::user, ProcSortMode::name};
}

} // namespace corvane
