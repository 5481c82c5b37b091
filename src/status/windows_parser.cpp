/*
 * Turns the text that PowerShell queries print on a Windows host into status values: network, CPU,
 * memory, disks, uptime, disk I/O, batteries and temperatures. Each JSON parser screens out blank
 * or null text, parses the rest, reads fields through the small helpers below and catches
 * std::exception, so a malformed reply becomes an empty result. For the parsers that return a
 * list, nullopt means there was no usable reply, while an empty list means the reply held nothing
 * that could be used. Network, disk I/O and CPU figures arrive as rates or percentages and are
 * added to the totals of the previous sample, so the history passed in must hold the last result
 * for the totals to keep growing.
 */
#include "status/windows_parser.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <limits>
#include <locale>
#include <span>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "status/bounded_json.h"
#include "status/metrics/pattern.h"
#include "status/text_utils.h"

namespace corvane {

namespace {

using Json = nlohmann::json;

// A single object stands for a list of one.
Json asList(Json j) {
    // ConvertTo-Json prints a single result as a bare object instead of an array, so a host with
    // one disk or one processor takes this path. Scalars throw, and the callers' catch blocks
    // handle that.
    if (j.is_object()) return Json::array({std::move(j)});
    if (!j.is_array()) throw std::invalid_argument("JSON list expected");
    return j;
}

bool nothing(std::string_view text) {
    text = text::trim(text);
    return text.empty() || text == "null";
}

// A finite, non-negative number; anything else (text, NaN, negative) is 0.
double rateOf(const Json& sample) {
    auto it = sample.find("CookedValue");
    if (it == sample.end() || !it->is_number()) return 0;
    double v = it->get<double>();
    return std::isfinite(v) && v > 0 ? v : 0;
}

// The running total after `rate` per second for `elapsed` seconds; a total
// that would not fit reads as the previous one (the value is invalid).
std::uint64_t accumulate(std::uint64_t previous, double rate, std::int64_t elapsed, double unit = 1) {
    // With previous 1000, rate 2048, elapsed 5 and unit 512, add is 20 and the result 1020. A
    // sample with the same or an earlier time leaves the total alone, so totals never go down.
    if (elapsed <= 0 || rate <= 0) return previous;
    double add = std::round(rate * static_cast<double>(elapsed) / unit);
    double limit = static_cast<double>(std::numeric_limits<std::uint64_t>::max() - previous);
    // The limit is rounded to a double and may come out just above the real room left; the strict
    // comparison still keeps the cast and the sum in range. Writing it as a negated "less than"
    // also rejects an infinite product.
    if (!(add < limit)) return previous;
    return previous + static_cast<std::uint64_t>(add);
}

// The names of the network counter set: the script asks for
// "NetworkInterface", Windows itself spells it "Network Interface".
constexpr std::array<std::string_view, 2> networkSets = {"NetworkInterface", "Network Interface"};
constexpr std::array<std::string_view, 1> diskSets = {"PhysicalDisk"};

// The two rates of one instance, for example received and sent. An empty optional means no sample
// carried that counter, whereas 0 means a sample was there but its value was zero or unusable.
struct CounterPair {
    std::string name;
    std::optional<double> first;
    std::optional<double> second;
};

// Reads "CounterSamples" into per-instance pairs in first-seen order; the
// instance name stands in parentheses after one of the counter set's names.
std::vector<CounterPair> readCounters(const Json& doc, std::string_view firstMarker,
                                      std::string_view secondMarker,
                                      std::span<const std::string_view> setNames) {
    std::vector<CounterPair> out;
    // Maps an instance name to its position in `out`. Positions stay valid when the vector
    // reallocates; pointers to its elements would not.
    std::unordered_map<std::string, std::size_t> byName;
    const Json& samples = doc.at("CounterSamples");
    for (const Json& s : samples) {
        if (!s.is_object()) continue;
        std::string path;
        if (auto it = s.find("Path"); it != s.end() && it->is_string()) path = it->get<std::string>();
        // Get-Counter prints its paths in lower case; the counter names are
        // matched without regard to case.
        std::string lower = text::toLower(path);
        // The first marker wins if a path contains both, so a sample fills exactly one side of the
        // pair.
        bool first = text::contains(lower, text::toLower(firstMarker));
        bool second = !first && text::contains(lower, text::toLower(secondMarker));
        if (!first && !second) continue;
        std::optional<std::string_view> instance;
        for (std::string_view set : setNames)
            if (!instance) instance = pattern::counterInstance(path, set);
        if (!instance) continue;
        // out.size() is the position the new pair will get, so it has to be read before the
        // push_back. When the same instance and counter occur twice, the later rate replaces the
        // earlier one.
        auto [at, added] = byName.try_emplace(std::string(*instance), out.size());
        if (added) out.push_back(CounterPair{at->first, {}, {}});
        CounterPair& pair = out[at->second];
        (first ? pair.first : pair.second) = rateOf(s);
    }
    return out;
}

// Get-Counter with -MaxSamples 2 prints a list of sample sets; the newest
// (last) one holds the current rates.
Json newestSampleSet(Json doc) {
    // An empty array is returned as it is; the callers then turn it away with their is_object
    // check.
    if (doc.is_array() && !doc.empty()) return Json(doc.back());
    return doc;
}

// The first item of each name in the previous sample, so that pairing every
// instance with its predecessor stays linear in the number of instances.
template <class Item> class PreviousIndex {
public:
    // The index stores views and pointers instead of copies, so `sample` must stay alive and
    // unchanged while the index or a pointer from find() is in use.
    explicit PreviousIndex(const std::vector<Item>& sample) {
        for (const Item& i : sample)
            byName_.try_emplace(seqName(i), &i);
    }
    const Item* find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::string_view, const Item*> byName_;
};

// Absent and null fields read as 0, but a value of the wrong kind throws, which makes the calling
// parser drop its whole result. bigField is the lenient counterpart.
std::int64_t intField(const Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return 0;
    // Unsigned has to be tested first, because is_number_integer is also true for unsigned values
    // and would let one above INT64_MAX through to a signed read.
    if (it->is_number_unsigned()) {
        auto u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX))
            throw std::invalid_argument(std::string(key) + " too large");
        return static_cast<std::int64_t>(u);
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number_float()) {
        double d = it->get<double>();
        // 9.2e18 lies just under 2^63 (about 9.223e18), so the cast below cannot overflow. The
        // fraction is cut off: 12.7 becomes 12.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
            throw std::invalid_argument(std::string(key) + " too large");
        return static_cast<std::int64_t>(d);
    }
    if (it->is_string()) {
        if (auto v = text::parseInt(it->get_ref<const std::string&>())) return *v;
        throw std::invalid_argument(std::string(key) + " is not an integer");
    }
    throw std::invalid_argument(std::string(key) + " is not an integer");
}

std::string textField(const Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// Size and FreeSpace: integers printed as numbers or texts; 0 when absent or
// not a whole number that fits.
std::int64_t bigField(const Json& obj, const char* key) {
    // Never throws for a wrong type or a bad number, so one odd disk does not cost the others.
    // Floating-point values count as unusable and give 0.
    auto it = obj.find(key);
    if (it == obj.end()) return 0;
    if (it->is_number_unsigned()) {
        auto u = it->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(INT64_MAX) ? 0 : static_cast<std::int64_t>(u);
    }
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_string()) return text::parseInt(it->get_ref<const std::string&>()).value_or(0);
    return 0;
}

// Tries the formats in order and takes the first that fits the whole line. Month-first comes
// before day-first, so 03/04/2024 reads as 4 March, while 25/12/2024 fails as a month and falls
// through to 25 December.
std::optional<std::tm> parseBootTime(const std::string& line) {
    static const char* const formats[] = {
        "%A, %B %d, %Y %I:%M:%S %p",
        "%a, %b %d, %Y %I:%M:%S %p",
        "%m/%d/%Y %I:%M:%S %p",
        "%d/%m/%Y %I:%M:%S %p",
    };
    for (const char* f : formats) {
        std::tm tm{};
        std::istringstream in(line);
        // The classic locale keeps the expected day names, month names and AM/PM in English
        // whatever the global locale is.
        in.imbue(std::locale::classic());
        in >> std::get_time(&tm, f);
        if (in.fail()) continue;
        in >> std::ws;
        // Text left over after the date means the format did not really match, so the next one is
        // tried.
        if (!in.eof()) continue;
        return tm;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<NetSpeedPart>>
WindowsParser::parseNetwork(std::string_view jsonText, std::int64_t time, const NetSpeed& previous) {
    if (nothing(jsonText) || text::contains(jsonText, "network_error") || text::contains(jsonText, "error") ||
        text::contains(jsonText, "Exception"))
        return std::nullopt;
    std::vector<NetSpeedPart> out;
    try {
        Json doc = newestSampleSet(parseRemoteJson(jsonText));
        if (!doc.is_object()) return out;
        auto it = doc.find("CounterSamples");
        if (it == doc.end() || !it->is_array() || it->size() <= 1) return out;
        PreviousIndex<NetSpeedPart> before(previous.now());
        for (const CounterPair& p : readCounters(doc, "Bytes Received/sec", "Bytes Sent/sec", networkSets)) {
            // The received rate is required for an interface to be listed; a missing sent rate
            // only counts as 0.
            if (!p.first) continue;
            // The counters are rates; the history holds running totals, so the
            // rate over the time since the last sample is added to that total.
            const NetSpeedPart* pre = before.find(p.name);
            // An interface without a predecessor starts at 0, since there is no interval to apply
            // the rate to. Its traffic is counted from the next sample on.
            std::uint64_t in = pre ? accumulate(pre->bytesIn, *p.first, time - pre->time) : 0;
            std::uint64_t outBytes =
                pre ? accumulate(pre->bytesOut, p.second.value_or(0), time - pre->time) : 0;
            out.push_back(NetSpeedPart{p.name, in, outBytes, time});
        }
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

// Converts load percentages into growing user and idle counters, 100 units per core and sample.
// From user 250 and idle 750, a load of 30 gives 280 and 820, so the difference between samples
// yields 30% again.
std::optional<std::vector<SingleCpuCore>> WindowsParser::parseCpu(std::string_view jsonText,
                                                                  const Cpus& cpus) {
    if (nothing(jsonText) || text::contains(jsonText, "error") || text::contains(jsonText, "Exception"))
        return std::nullopt;
    std::vector<SingleCpuCore> out;
    try {
        Json list = asList(parseRemoteJson(jsonText));
        const auto& now = cpus.now();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            // Cores are matched with the previous sample by position, so skipping a bad entry
            // would shift every later core. The whole list is given up instead.
            if (!e.is_object()) throw std::invalid_argument("processor is not an object");
            std::int64_t load = std::clamp<std::int64_t>(intField(e, "LoadPercentage"), 0, 100);
            std::int64_t user = i < now.size() ? now[i].user : 0;
            std::int64_t idle = i < now.size() ? now[i].idle : 0;
            SingleCpuCore core;
            core.id = "cpu" + std::to_string(i);
            core.user = user + load;
            core.idle = idle + 100 - load;
            out.push_back(std::move(core));
        }
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

std::optional<Memory> WindowsParser::parseMemory(std::string_view jsonText) {
    if (nothing(jsonText) || text::contains(jsonText, "error") || text::contains(jsonText, "Exception"))
        return std::nullopt;
    try {
        Json doc = parseRemoteJson(jsonText);
        if (doc.is_array()) {
            if (doc.empty()) return std::nullopt;
            // Only the first element of a list is used.
            doc = Json(doc[0]);
        }
        if (!doc.is_object()) return std::nullopt;
        Memory m;
        m.total = intField(doc, "TotalVisibleMemorySize");
        // A single free figure is reported, so it serves as both free and available memory. Unlike
        // disk sizes, these numbers are stored without conversion.
        m.free = m.avail = intField(doc, "FreePhysicalMemory");
        return m;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<Disk>> WindowsParser::parseDisks(std::string_view jsonText,
                                                           std::vector<std::string>* warnings) {
    if (nothing(jsonText)) return std::nullopt;
    std::vector<Disk> out;
    try {
        for (const Json& e : asList(parseRemoteJson(jsonText))) {
            if (!e.is_object()) continue;
            std::string id = textField(e, "DeviceID");
            std::string fs = textField(e, "FileSystem");
            std::int64_t size = bigField(e, "Size");
            std::int64_t free = bigField(e, "FreeSpace");
            if (id.empty() || fs.empty() || size == 0 || free == 0) {
                if (warnings)
                    warnings->push_back(
                        "Windows disk parsing: skipping disk with missing required fields. DeviceID: " + id +
                        ", Size: " + std::to_string(size) + ", FreeSpace: " + std::to_string(free) +
                        ", FileSystem: " + fs);
                continue;
            }
            Disk d;
            d.path = d.mount = id;
            d.fsType = fs;
            // Bytes become units of 1024. A Size of 107374182400 with 26843545600 free gives
            // 104857600 and 26214400, hence 78643200 used and 75 percent.
            d.size = size / 1024;
            d.avail = free / 1024;
            d.used = d.size - d.avail;
            // A size below 1024 passed the zero check above but is 0 after the division, so the
            // percentage needs its own guard.
            d.usedPercent = d.size == 0 ? 0 : d.used * 100 / d.size;
            out.push_back(std::move(d));
        }
    } catch (const std::exception& e) {
        // Warnings about skipped disks gathered before the failure stay in the list, although the
        // disks themselves are dropped.
        if (warnings) warnings->push_back(std::string("Windows disk parsing failed: ") + e.what());
        out.clear();
    }
    return out;
}

// Takes the first non-blank line of the segment as the boot time and formats its distance to
// `now`. Each failure adds a warning, if a list was given, and returns nullopt.
std::optional<std::string> WindowsParser::parseUpTime(std::string_view segment,
                                                      std::vector<std::string>* warnings, std::int64_t now) {
    auto warn = [&](std::string w) {
        if (warnings) warnings->push_back(std::move(w));
    };
    std::string line;
    text::forEachLine(segment, [&](std::string_view l) {
        if (line.empty() && !text::trim(l).empty()) line = std::string(text::trim(l));
    });
    if (line.empty()) {
        warn("Windows uptime parsing: empty or null input");
        return std::nullopt;
    }
    auto tm = parseBootTime(line);
    if (!tm) {
        warn("Windows uptime parsing: could not parse date format for: " + line);
        return std::nullopt;
    }
    // mktime reads the fields as local time; -1 makes it work out whether daylight saving applies
    // on that date.
    tm->tm_isdst = -1;
    std::time_t boot = std::mktime(&*tm);
    if (boot == static_cast<std::time_t>(-1)) {
        warn("Windows uptime parsing failed: invalid date for input: " + std::string(segment));
        return std::nullopt;
    }
    std::int64_t secs = now - static_cast<std::int64_t>(boot);
    std::int64_t days = secs / 86400;
    // The sign is tested on the seconds because integer division truncates: a boot time one hour
    // ahead gives 0 days and would otherwise pass. 3650 days is the highest accepted value.
    if (secs < 0 || days >= 3651) {
        warn("Windows uptime parsing: unreasonable uptime calculated: " + std::to_string(days) +
             " days for date: " + line);
        return std::nullopt;
    }
    // 183900 seconds give 2 days, 3 hours and 5 minutes, shown as "2 days, 3:05"; below one day
    // only "3:05" is left.
    std::int64_t hours = secs % 86400 / 3600;
    std::int64_t mins = secs % 3600 / 60;
    std::string hm = std::to_string(hours) + ":" + (mins < 10 ? "0" : "") + std::to_string(mins);
    return days == 0 ? hm : std::to_string(days) + " days, " + hm;
}

// Works like parseNetwork, but keeps totals in 512-byte sectors: 1048576 bytes per second over 5
// seconds adds 10240. A single counter sample is enough here.
std::optional<std::vector<DiskIOPiece>>
WindowsParser::parseDiskIO(std::string_view jsonText, std::int64_t time, const DiskIO& previous) {
    if (nothing(jsonText)) return std::nullopt;
    std::vector<DiskIOPiece> out;
    try {
        Json doc = newestSampleSet(parseRemoteJson(jsonText));
        if (!doc.is_object()) return out;
        auto it = doc.find("CounterSamples");
        if (it == doc.end() || !it->is_array()) return out;
        PreviousIndex<DiskIOPiece> before(previous.now());
        for (const CounterPair& p :
             readCounters(doc, "Disk Read Bytes/sec", "Disk Write Bytes/sec", diskSets)) {
            if (!p.first) continue;
            const DiskIOPiece* pre = before.find(p.name);
            std::uint64_t r = pre ? accumulate(pre->sectorsRead, *p.first, time - pre->time, 512) : 0;
            // Without a write rate the previous write total is carried over unchanged.
            std::uint64_t w =
                pre ? accumulate(pre->sectorsWrite, p.second.value_or(0), time - pre->time, 512) : 0;
            out.push_back(DiskIOPiece{p.name, r, w, time});
        }
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

std::optional<std::vector<Battery>> WindowsParser::parseBatteries(std::string_view jsonText) {
    if (nothing(jsonText)) return std::nullopt;
    std::vector<Battery> out;
    try {
        for (const Json& e : asList(parseRemoteJson(jsonText))) {
            if (!e.is_object()) continue;
            Battery b;
            std::int64_t pct = intField(e, "EstimatedChargeRemaining");
            b.percent = static_cast<int>(std::clamp<std::int64_t>(pct, 0, 100));
            // An absent status reads as 0 and so counts as discharging, as does every value other
            // than 6, 7 and 8.
            std::int64_t st = e.contains("BatteryStatus") ? intField(e, "BatteryStatus") : 0;
            b.status = st == 6 || st == 7 || st == 8 ? BatteryStatus::charging : BatteryStatus::discharging;
            b.name = "Battery";
            out.push_back(std::move(b));
        }
    } catch (const std::exception&) {
        out.clear();
    }
    return out;
}

// Returns two newline-separated texts, sensor paths and readings, in which line n of one belongs
// to line n of the other. Both must therefore grow together.
std::optional<std::pair<std::string, std::string>>
WindowsParser::parseTemperatures(std::string_view jsonText) {
    if (nothing(jsonText) || text::contains(jsonText, "Error") || text::contains(jsonText, "Exception") ||
        text::contains(jsonText, "The term"))
        return std::nullopt;
    try {
        Json list = asList(parseRemoteJson(jsonText));
        std::string types;
        std::string values;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            if (!e.is_object()) continue;
            auto t = e.find("Temperature");
            if (t == e.end() || !t->is_number()) continue;
            double c = t->get<double>();
            // The bound keeps c * 1000 well inside the range llround can return.
            if (!std::isfinite(c) || std::fabs(c) > 1e6) continue;
            std::string inst = textField(e, "InstanceName");
            if (!types.empty()) {
                types += '\n';
                values += '\n';
            }
            // The zone number is the position in the reply, so skipped entries leave gaps in the
            // numbering.
            types += "/sys/class/thermal/thermal_zone" + std::to_string(i) + "/" +
                     (inst.empty() ? "Unknown" : inst);
            // Readings are written in thousandths: 45.5 becomes "45500".
            values += std::to_string(static_cast<std::int64_t>(std::llround(c * 1000)));
        }
        // A reply without one usable reading counts as no data, not as a pair of empty texts.
        if (types.empty()) return std::nullopt;
        return std::make_pair(types, values);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace corvane
