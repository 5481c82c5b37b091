/*
 * Turns the parsed segments of one run of the status script into the server's next record.
 * getStatus sets the family and passes the request to that family's function, which fetches
 * segments through findInMap, parses each one inside guard and writes the results into req.status
 * in place. The incoming record carries the earlier samples that network, disk and CPU rates build
 * on, so callers have to feed the previous result back in. Most steps assign only when the parser
 * returned something, which keeps the last reading on the screen. The text helpers at the end are
 * shared between families.
 */
#include "status/server_status.h"

#include <chrono>
#include <exception>
#include <utility>

#include "status/text_utils.h"
#include "status/windows_parser.h"

namespace corvane {

namespace {

// Runs one step; a step that throws leaves its field as it was and the
// update goes on with the next one.
template <class F> void guard(StatusWarnings* warnings, std::string_view what, F&& step) {
    // The step runs at once, so the lambdas may capture locals by reference. Each `what` text
    // already ends in ": " and the error message is appended directly. With a null `warnings` the
    // failure is dropped and the update still goes on.
    try {
        step();
    } catch (const std::exception& e) {
        if (warnings) warnings->push_back(std::string(what) + e.what());
    } catch (...) {
        if (warnings) warnings->push_back(std::string(what) + "unknown error");
    }
}

// Passes on the messages a parser collected while still returning a result. The strings are moved
// out, so `local` is spent afterwards. If the parser throws, this call is never reached and only
// the warning from guard remains.
void addWarnings(StatusWarnings* warnings, std::vector<std::string>& local) {
    if (!warnings) return;
    for (auto& w : local)
        warnings->push_back(std::move(w));
}

// Whole seconds since the Unix epoch, the same unit as the scripts' `time` command, so the value
// can stand in for a missing server time.
std::int64_t systemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Loops over the configured commands, not over the output, so a command without a segment gets an
// empty string in place of its previous output.
void parseCustomCmds(ServerStatusUpdateReq& req) {
    for (const auto& [name, cmd] : req.customCmds) {
        (void)cmd;
        auto it = req.parsedOutput.find(name);
        req.status.customCmds[name] = it == req.parsedOutput.end() ? std::string() : it->second;
    }
}

} // namespace

Cpus InitStatus::cpus() {
    return Cpus();
}

NetSpeed InitStatus::netSpeed() {
    return NetSpeed();
}

ServerStatus InitStatus::status() {
    ServerStatus s;
    s.cpu = cpus();
    s.netSpeed = netSpeed();
    // The size of 1 keeps a share such as used / size defined: 0 / 1 is 0, while a size of 0 would
    // divide by zero. serverStatusFromJson also starts from this record, so a document without a
    // `disk` key keeps this entry.
    s.disk = {Disk{"/", std::nullopt, "/", 0, 0, 1, 0, std::nullopt, std::nullopt, std::nullopt, {}}};
    return s;
}

// The request is taken by value because the family functions change its record and then move it
// out. A caller that no longer needs its request can move it in and avoid copying the histories.
ServerStatus getStatus(ServerStatusUpdateReq req, StatusWarnings* warnings, std::optional<std::int64_t> now) {
    // Passing `now` makes a result repeatable. The BSD function does not receive this value.
    std::int64_t localNow = now ? *now : systemNow();
    // Interface and disk names differ between the families, and so do the
    // ones that count towards the totals; a record read back from its JSON
    // takes the family from `system`.
    req.status.system = req.system;
    req.status.netSpeed.setSystem(req.system);
    req.status.diskIO.setSystem(req.system);
    // Linux leaves the switch and reaches the return below, so every path returns a record, even
    // for a value outside the enumeration.
    switch (req.system) {
    case SystemType::bsd:
        return _getBsdStatus(req, warnings);
    case SystemType::windows:
        return _getWindowsStatus(req, warnings, localNow);
    case SystemType::linux:
        break;
    }
    return _getLinuxStatus(req, warnings, localNow);
}

ServerStatus _getLinuxStatus(ServerStatusUpdateReq& req, StatusWarnings* warnings, std::int64_t localNow) {
    using T = StatusCmdType;
    const ParsedOutput& out = req.parsedOutput;
    ServerStatus& st = req.status;
    auto seg = [&](T t) { return findInMap(t, out); };
    // Network and disk I/O samples share this one stamp. The server's clock comes first, so the
    // time between two samples does not include delays of the connection; the local clock only
    // steps in when the segment is no integer.
    const std::int64_t time = text::parseInt(seg(T::time)).value_or(localNow);

    guard(warnings,
          "Linux network parsing failed: ", [&] { st.netSpeed.update(NetSpeed::parse(seg(T::net), time)); });
    guard(warnings, "Linux system parsing failed: ", [&] {
        if (auto v = _parseSysVer(seg(T::sys))) st.more[T::sys] = *v;
    });
    guard(warnings, "Linux host parsing failed: ", [&] {
        if (auto v = _parseHostName(seg(T::host))) st.more[T::host] = *v;
    });
    // The sample and the brand share one guard: if the sample step throws, the brand also stays as
    // it was.
    guard(warnings, "Linux CPU parsing failed: ", [&] {
        st.cpu.update(SingleCpuCore::parse(seg(T::cpu)));
        st.cpu.brand = CpuBrand::parse(seg(T::cpuBrand));
    });
    guard(warnings,
          "Linux temperature parsing failed: ", [&] { st.temps.parse(seg(T::tempType), seg(T::tempVal)); });
    guard(warnings, "Linux connection parsing failed: ", [&] {
        if (auto c = Conn::parse(seg(T::conn))) st.conn = *c;
    });
    guard(warnings, "Linux disk parsing failed: ", [&] {
        std::vector<std::string> local;
        // Parsing goes into a local list, so an exception leaves the old disks in place. The usage
        // has to be computed before the move, since afterwards `disks` no longer holds the
        // entries.
        std::vector<Disk> disks = Disk::parse(seg(T::disk), &local);
        addWarnings(warnings, local);
        st.diskUsage = DiskUsage::parse(disks);
        st.disk = std::move(disks);
    });
    // An empty `mem` segment (disabled, or the command failed) says nothing
    // about memory: keep the last readings instead of showing 100 % used.
    const std::string_view memText = seg(T::mem);
    // Trimmed first, because a segment holding only line ends counts as empty too. The memory and
    // swap steps both read the same text and both depend on this flag.
    const bool memEmpty = text::trim(memText).empty();
    guard(warnings, "Linux memory parsing failed: ", [&] {
        if (!memEmpty) st.mem = Memory::parse(memText);
    });
    guard(warnings, "Linux uptime parsing failed: ", [&] {
        if (auto v = _parseUpTime(seg(T::uptime))) st.more[T::uptime] = *v;
    });
    guard(warnings, "Linux swap parsing failed: ", [&] {
        if (!memEmpty) st.swap = Swap::parse(memText);
    });
    guard(warnings,
          "Linux disk I/O parsing failed: ", [&] { st.diskIO.update(DiskIO::parse(seg(T::diskio), time)); });
    guard(warnings, "Linux SMART parsing failed: ", [&] {
        std::vector<std::string> local;
        auto disks = DiskSmart::parse(seg(T::diskSmart), &local);
        addWarnings(warnings, local);
        st.diskSmart = std::move(disks);
    });
    guard(warnings, "Linux NVIDIA GPU parsing failed: ", [&] {
        if (auto v = NvidiaSmi::fromXml(seg(T::nvidia))) st.nvidia = std::move(*v);
    });
    // Assigned without a check, unlike NVIDIA above: whatever fromJson returns replaces the
    // earlier list.
    guard(warnings, "Linux AMD GPU parsing failed: ", [&] { st.amd = AmdSmi::fromJson(seg(T::amd)); });
    guard(warnings, "Linux battery parsing failed: ", [&] {
        std::vector<std::string> local;
        auto b = Batteries::parse(seg(T::battery), &local);
        addWarnings(warnings, local);
        st.batteries = std::move(b);
    });
    guard(warnings, "Linux sensors parsing failed: ", [&] {
        auto items = SensorItem::parse(seg(T::sensors));
        if (!items.empty()) st.sensors = std::move(items);
    });
    guard(warnings, "Linux custom commands parsing failed: ", [&] { parseCustomCmds(req); });
    // `st` is a reference, so a plain return would copy the whole record. After the move
    // req.status must not be read again.
    return std::move(st);
}

ServerStatus _getBsdStatus(ServerStatusUpdateReq& req, StatusWarnings* warnings) {
    using B = BSDStatusCmdType;
    const ParsedOutput& out = req.parsedOutput;
    ServerStatus& st = req.status;
    auto seg = [&](B t) { return findInMap(t, out); };

    guard(warnings, "BSD network parsing failed: ", [&] {
        auto time = text::parseInt(seg(B::time));
        // There is no fallback to the local clock here. A missing time throws, guard turns that
        // into a warning, and no network sample is added for this run.
        if (!time) throw std::invalid_argument("time segment is not an integer");
        st.netSpeed.update(NetSpeed::parseBsd(seg(B::net), *time));
    });
    guard(warnings,
          "BSD system parsing failed: ", [&] { st.more[StatusCmdType::sys] = std::string(seg(B::sys)); });
    guard(warnings, "BSD CPU parsing failed: ", [&] {
        std::vector<std::string> local;
        Cpus c = parseBsdCpu(seg(B::cpu), &local);
        addWarnings(warnings, local);
        // The Cpus object is replaced as a whole, because top already reports percentages and not
        // counters that need an earlier sample.
        st.cpu = std::move(c);
    });
    guard(warnings, "BSD memory parsing failed: ", [&] { st.mem = parseBsdMemory(seg(B::mem)); });
    guard(warnings, "BSD uptime parsing failed: ", [&] {
        // `more` is keyed by the Linux enumeration for every family, so readers look up one key
        // whatever the server runs.
        if (auto v = _parseUpTime(seg(B::uptime))) st.more[StatusCmdType::uptime] = *v;
    });
    guard(warnings, "BSD disk parsing failed: ", [&] {
        std::vector<std::string> local;
        auto disks = Disk::parse(seg(B::disk), &local);
        addWarnings(warnings, local);
        st.disk = std::move(disks);
    });
    return std::move(st);
}

ServerStatus _getWindowsStatus(ServerStatusUpdateReq& req, StatusWarnings* warnings, std::int64_t localNow) {
    using W = WindowsStatusCmdType;
    const ParsedOutput& out = req.parsedOutput;
    ServerStatus& st = req.status;
    auto seg = [&](W t) { return findInMap(t, out); };
    const std::int64_t time = text::parseInt(seg(W::time)).value_or(localNow);

    guard(warnings, "Windows network parsing failed: ", [&] {
        // parseNetwork also gets the current history. An empty result is not passed to update, so
        // a run without counters adds no empty sample.
        if (auto v = WindowsParser::parseNetwork(seg(W::net), time, st.netSpeed); v && !v->empty())
            st.netSpeed.update(*v);
    });
    guard(warnings, "Windows system parsing failed: ", [&] {
        if (!seg(W::sys).empty()) st.more[StatusCmdType::sys] = std::string(seg(W::sys));
    });
    guard(warnings, "Windows host parsing failed: ", [&] {
        if (auto v = _parseHostName(seg(W::host))) st.more[StatusCmdType::host] = *v;
    });
    guard(warnings, "Windows CPU parsing failed: ", [&] {
        if (auto v = WindowsParser::parseCpu(seg(W::cpu), st.cpu); v && !v->empty()) st.cpu.update(*v);
        std::string_view brand = seg(W::cpuBrand);
        // An empty segment or the text "null" keeps the known brand. Otherwise the map is cleared
        // first, or an earlier model would remain beside the new one, and the trimmed name is
        // stored with a count of 1.
        if (!brand.empty() && brand != "null") {
            st.cpu.brand.clear();
            st.cpu.brand[std::string(text::trim(brand))] = 1;
        }
    });
    guard(warnings, "Windows memory parsing failed: ", [&] {
        if (auto v = WindowsParser::parseMemory(seg(W::mem))) st.mem = *v;
    });
    guard(warnings, "Windows disk parsing failed: ", [&] {
        std::vector<std::string> local;
        auto v = WindowsParser::parseDisks(seg(W::disk), &local);
        addWarnings(warnings, local);
        // Leaves only the lambda: the disks and their usage both keep their last values, while the
        // warnings have already been passed on.
        if (!v) return;
        st.diskUsage = DiskUsage::parse(*v);
        st.disk = std::move(*v);
    });
    guard(warnings, "Windows uptime parsing failed: ", [&] {
        std::vector<std::string> local;
        auto v = WindowsParser::parseUpTime(seg(W::uptime), &local, localNow);
        addWarnings(warnings, local);
        if (v) st.more[StatusCmdType::uptime] = *v;
    });
    guard(warnings, "Windows disk I/O parsing failed: ", [&] {
        if (auto v = WindowsParser::parseDiskIO(seg(W::diskio), time, st.diskIO)) st.diskIO.update(*v);
    });
    guard(warnings, "Windows connection parsing failed: ", [&] {
        // The card shows the first counter as the connection count.
        if (auto n = text::parseInt(seg(W::conn))) st.conn = Conn{*n, 0, 0, 0};
    });
    guard(warnings, "Windows battery parsing failed: ", [&] {
        if (auto v = WindowsParser::parseBatteries(seg(W::battery))) st.batteries = std::move(*v);
    });
    guard(warnings, "Windows temperature parsing failed: ", [&] {
        // The pair takes the place of the Linux `tempType` and `tempVal` segments, so both
        // families go through the same Temperatures::parse.
        if (auto v = WindowsParser::parseTemperatures(seg(W::temp))) st.temps.parse(v->first, v->second);
    });
    guard(warnings, "Windows NVIDIA GPU parsing failed: ", [&] {
        if (auto v = NvidiaSmi::fromXml(seg(W::nvidia))) st.nvidia = std::move(*v);
    });
    guard(warnings, "Windows AMD GPU parsing failed: ", [&] { st.amd = AmdSmi::fromJson(seg(W::amd)); });
    guard(warnings, "Windows custom commands parsing failed: ", [&] { parseCustomCmds(req); });
    return std::move(st);
}

std::optional<std::string> _parseSysVer(std::string_view text) {
    std::size_t eq = text.find('=');
    // The command reads every release file, so two matching lines are possible; their second "="
    // makes the text ambiguous and it is refused.
    if (eq == text.npos || text.find('=', eq + 1) != text.npos) return std::nullopt;
    std::string_view value = text.substr(eq + 1);
    std::string v;
    v.reserve(value.size());
    bool lfRemoved = false;
    for (char c : value) {
        if (c == '"') continue;
        // Only the first line feed is dropped, later ones stay: the value "A", line feed, B, line
        // feed becomes AB and one line feed. For the usual single line this removes the line end.
        if (c == '\n' && !lfRemoved) {
            lfRemoved = true;
            continue;
        }
        v += c;
    }
    return v;
}

// The accepted text is returned untrimmed. Both callers keep the previous host name when the
// result is none.
std::optional<std::string> _parseHostName(std::string_view text) {
    if (text.empty() || text::contains(text, "corvanem_v67.sh")) return std::nullopt;
    return std::string(text);
}

std::optional<std::string> _parseUpTime(std::string_view text) {
    constexpr std::string_view up = "up ";
    constexpr std::string_view comma = ", ";
    std::size_t at = text.find(up);
    // A second "up " makes it unclear where the duration starts, so such a line is refused.
    if (at == text.npos || text.find(up, at + up.size()) != text.npos) return std::nullopt;
    std::string_view rest = text.substr(at + up.size());
    std::size_t c1 = rest.find(comma);
    // Without a comma c1 is npos and substr takes the whole rest, so "up 3 min" alone still gives
    // "3 min".
    std::string_view first = text::trim(rest.substr(0, c1));
    // Only a day count needs the next field too. In "up 5 days,  3:02,  2 users" the first field
    // is "5 days" and the second, once trimmed, is "3:02", giving "5 days, 3:02"; "up 3:02,  1
    // user" is complete with its first field.
    if (text::contains(first, "day") && c1 != rest.npos) {
        std::size_t from = c1 + comma.size();
        std::size_t c2 = rest.find(comma, from);
        std::string_view second = text::trim(rest.substr(from, c2 == rest.npos ? rest.npos : c2 - from));
        // The second field must look like a clock time. "2 users" fails for want of a colon, but
        // "load average: 0.10" has one, so it is excluded by its word.
        if (text::contains(second, ':') && !text::contains(second, "user") && !text::contains(second, "load"))
            return std::string(first) + ", " + std::string(second);
    }
    return std::string(first);
}

} // namespace corvane
