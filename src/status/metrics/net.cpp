/*
 * Turns interface counter tables into samples and derives transfer rates and totals from the two
 * latest ones. parse() and parseBsd() build a sample; once it is stored, onUpdate() rebuilds the
 * interface lists and the cached texts. Rates pair the records of now() and pre() by name, and
 * sums cover the interfaces that countsInTotals() accepts for the current system, each name once.
 * When a sample is empty or the two differ in length, the numbers are none and the texts "N/A".
 * Samples can be stored as JSON and restored, as can the TCP connection counters, which are parsed
 * separately.
 */
#include "status/metrics/net.h"

#include "status/metrics/size_format.h"
#include "status/text_utils.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace corvane {

namespace {

// Compared with the start of the name: "en" accepts enp3s0 and "eth" accepts eth0, while veth0,
// docker0 and lo match nothing and stay out of the totals.
constexpr std::array<std::string_view, 5> realPrefixes = {"eth", "wlan", "en", "ww", "wl"};

// The record of the same interface in `pre`. Pairing by name rather than by
// position keeps a reordered or renamed interface list from comparing two
// different interfaces.
const NetSpeedPart* findByName(const std::vector<NetSpeedPart>& sample, std::string_view name) {
    for (const NetSpeedPart& p : sample)
        if (p.device == name) return &p;
    return nullptr;
}

// Up to this many interfaces, a linear search beats building a hash index;
// past it the index keeps the totals linear in the number of interfaces.
constexpr std::size_t smallSample = 16;

// The first record of each name in a sample, by name.
class NameIndex {
public:
    // The index holds views of the device names and pointers to the records, so the sample must
    // outlive this object and must not change meanwhile. emplace() keeps an existing entry, so the
    // first record of a repeated name wins, as it does in findByName().
    explicit NameIndex(const std::vector<NetSpeedPart>& sample) : sample_(sample) {
        if (sample.size() <= smallSample) return;
        index_.reserve(sample.size());
        for (const NetSpeedPart& p : sample)
            index_.emplace(p.device, &p);
    }

    // Uses the same size test as the constructor: for a small sample the index was left empty and
    // must not be consulted.
    const NetSpeedPart* find(std::string_view name) const {
        if (sample_.size() <= smallSample) return findByName(sample_, name);
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : it->second;
    }

private:
    const std::vector<NetSpeedPart>& sample_;
    std::unordered_map<std::string_view, const NetSpeedPart*> index_;
};

// The first record of each real interface, each name counted once.
std::vector<const NetSpeedPart*> realParts(const NetSpeed& speed, const std::vector<NetSpeedPart>& sample) {
    // The pointers refer into `sample` and are valid only as long as it is unchanged. Both
    // branches give the same records in the same order; they differ only in how a repeated name is
    // detected.
    std::vector<const NetSpeedPart*> parts;
    if (sample.size() <= smallSample) {
        for (const NetSpeedPart& p : sample)
            if (speed.countsInTotals(p.device) &&
                std::none_of(parts.begin(), parts.end(),
                             [&](const NetSpeedPart* q) { return q->device == p.device; }))
                parts.push_back(&p);
        return parts;
    }
    std::unordered_set<std::string_view> seen;
    for (const NetSpeedPart& p : sample)
        if (speed.countsInTotals(p.device) && seen.insert(p.device).second) parts.push_back(&p);
    return parts;
}

double partRate(const NetSpeedPart& now, const NetSpeedPart* pre, bool in) {
    // An interface that has just appeared has no earlier counter to compare with. Taking its whole
    // counter as growth would show a false peak, so it adds 0.
    if (pre == nullptr) return 0;
    // Times come from the server's text; absurd values must not overflow.
    std::int64_t seconds = 0;
    if (__builtin_sub_overflow(now.time, pre->time, &seconds)) return 0;
    return counterRate(in ? now.bytesIn : now.bytesOut, in ? pre->bytesIn : pre->bytesOut, seconds);
}

// A field of a stored state, or `fallback` when it is missing or of another type.
template <class T> T jsonField(const nlohmann::ordered_json& j, const char* key, T fallback) {
    // Stored states are read tolerantly: nothing here throws on a missing key or a wrong type. For
    // an unsigned field a negative number counts as a wrong type, so -1 gives the fallback instead
    // of wrapping to a huge counter.
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else if constexpr (std::is_unsigned_v<T>) {
        return it->is_number_unsigned() ? it->template get<T>() : fallback;
    } else {
        return it->is_number_integer() ? it->template get<T>() : fallback;
    }
}

// A rate of 0 is still a number and is formatted as one; "N/A" is reserved for a rate that cannot
// be worked out.
std::string withPerSecond(std::optional<double> rate) {
    return rate ? bytes2Str(*rate) + "/s" : "N/A";
}
std::string sizeText(std::optional<double> size) {
    return size ? bytes2Str(*size) : "N/A";
}

} // namespace

nlohmann::ordered_json NetSpeedPart::toJson() const {
    return {{"device", device}, {"bytesIn", bytesIn}, {"bytesOut", bytesOut}, {"time", time}};
}

// The keys must match those of toJson(). A missing or mistyped field becomes empty or 0, and the
// record is still returned.
NetSpeedPart NetSpeedPart::fromJson(const nlohmann::ordered_json& j) {
    NetSpeedPart p;
    p.device = jsonField(j, "device", std::string());
    p.bytesIn = jsonField(j, "bytesIn", std::uint64_t{0});
    p.bytesOut = jsonField(j, "bytesOut", std::uint64_t{0});
    p.time = jsonField(j, "time", std::int64_t{0});
    return p;
}

// Starts with two samples of one blank record each, since rate() and total() give none for an
// empty sample.
NetSpeed::NetSpeed() : TimeSeq<NetSpeedPart>({NetSpeedPart{}}, {NetSpeedPart{}}) {}

std::vector<NetSpeedPart> NetSpeed::parse(std::string_view text, std::int64_t time) {
    std::vector<NetSpeedPart> parts;
    // Two header lines, then one line per interface; fewer than four lines
    // in all is not a table.
    if (std::count(text.begin(), text.end(), '\n') < 3) return parts;
    // The check above guarantees both newlines, so neither find() can return npos here.
    std::size_t bodyStart = text.find('\n', text.find('\n') + 1) + 1;
    text::forEachLine(text.substr(bodyStart), [&](std::string_view line) {
        line = text::trim(line);
        std::size_t colon = line.find(':');
        // The name ends at the first colon. A line "eth0:1: 5 ..." is therefore named eth0, with
        // its counters read after the second colon. Both records are kept, and lookups by name use
        // the first.
        std::string_view device = text::trim(line.substr(0, colon));
        // The counters follow the last colon; searched forwards from the first
        // one, as a line usually holds only that one.
        std::size_t lastColon = colon;
        if (colon != line.npos)
            for (std::size_t c = line.find(':', colon + 1); c != line.npos; c = line.find(':', c + 1))
                lastColon = c;
        std::string_view counters = colon == line.npos ? line : line.substr(lastColon + 1);
        std::array<std::string_view, 9> cols;
        // Of the columns after the name, the first holds the bytes received and the ninth the
        // bytes sent: "eth0: 1000 10 0 0 0 0 0 0 2000" gives 1000 and 2000. A line with fewer
        // columns or an unreadable counter is skipped and the rest still count.
        if (text::firstWords(counters, cols) < cols.size()) return;
        auto in = text::parseUint(cols[0]);
        auto out = text::parseUint(cols[8]);
        if (!in || !out) return;
        parts.push_back({std::string(device), *in, *out, time});
    });
    return parts;
}

std::vector<NetSpeedPart> NetSpeed::parseBsd(std::string_view text, std::int64_t time) {
    std::vector<NetSpeedPart> parts;
    std::vector<std::string_view> lines = text::split(text, '\n');
    if (lines.size() < 2) return parts;
    // Holds views into `text`, which outlives this call. A name is added only after its row has
    // been accepted, so a row of another shape does not block a later one of the same interface.
    std::unordered_set<std::string_view> taken;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // netstat prints one row per address of an interface; the first row
        // of the right shape wins.
        std::vector<std::string_view> cols = text::splitWs(lines[i]);
        if (cols.empty()) continue;
        std::string_view device = cols[0];
        // netstat marks an interface that is down with a trailing "*". Rows of exactly 11 columns
        // have the received bytes at index 6 and the sent bytes at index 9; a row without an
        // address has fewer columns, which would shift both.
        if (device.ends_with('*') || taken.count(device) > 0 || cols.size() != 11) continue;
        auto in = text::parseUint(cols[6]);
        auto out = text::parseUint(cols[9]);
        // Unlike parse(), which skips such a line, this gives up the whole sample: a row of the
        // right shape without numbers throws.
        if (!in || !out)
            throw std::invalid_argument("netstat: byte counter is not a number: " + std::string(device));
        taken.insert(device);
        parts.push_back({std::string(device), *in, *out, time});
    }
    return parts;
}

bool NetSpeed::isRealIface(std::string_view name) {
    for (std::string_view prefix : realPrefixes)
        if (name.starts_with(prefix)) return true;
    return false;
}

bool NetSpeed::isRealWindowsIface(std::string_view name) {
    // Get-Counter prints instance names in lower case ("isatap.{guid}",
    // "teredo tunneling pseudo-interface", "6to4 adapter", "software loopback
    // interface 1"); other hosts may not.
    std::string lower = text::toLower(name);
    for (std::string_view pseudo : {"loopback", "isatap", "teredo", "6to4"})
        if (text::contains(lower, pseudo)) return false;
    // An unnamed instance is not counted. It also keeps the blank starting record out of the
    // totals.
    return !lower.empty();
}

void NetSpeed::setSystem(SystemType system) {
    // The system decides which interfaces count, so a change must rebuild the lists and cached
    // sums from the samples already held. Without a change they are still valid and the work is
    // saved.
    if (system == system_) return;
    system_ = system;
    onUpdate();
}

bool NetSpeed::countsInTotals(std::string_view name) const {
    return system_ == SystemType::windows ? isRealWindowsIface(name) : isRealIface(name);
}

// Falls back to 0 for an unknown name, so rate() and total() then describe the first interface.
// The index is valid only for a non-empty sample, which both callers check beforehand.
std::size_t NetSpeed::deviceIdx(std::string_view name) const {
    const Sample& n = now();
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i].device == name) return i;
    return 0;
}

std::optional<double> NetSpeed::rate(std::string_view device, bool in) const {
    const Sample& n = now();
    const Sample& p = pre();
    // Samples of different length mean that the set of interfaces changed between them, and no
    // rate is given for that step.
    if (n.empty() || p.empty() || n.size() != p.size()) return std::nullopt;
    if (!device.empty()) {
        const NetSpeedPart& part = n[deviceIdx(device)];
        // Looks up part.device and not the requested name, because deviceIdx() may have fallen
        // back to another interface; the two counters compared must belong to the same one.
        return partRate(part, findByName(p, part.device), in);
    }
    NameIndex preByName(p);
    double sum = 0;
    for (const NetSpeedPart* part : realParts(*this, n))
        sum += partRate(*part, preByName.find(part->device), in);
    return sum;
}

std::optional<double> NetSpeed::total(std::string_view device, bool in) const {
    const Sample& n = now();
    const Sample& p = pre();
    // The totals need only the current sample, but the test of rate() is repeated so that sizes
    // and speeds become available together.
    if (n.empty() || p.empty() || n.size() != p.size()) return std::nullopt;
    if (!device.empty()) {
        const NetSpeedPart& part = n[deviceIdx(device)];
        return static_cast<double>(in ? part.bytesIn : part.bytesOut);
    }
    // Summed as a double, so many large counters cannot wrap round; above 2^53 bytes the result is
    // rounded.
    double sum = 0;
    for (const NetSpeedPart* part : realParts(*this, n))
        sum += static_cast<double>(in ? part->bytesIn : part->bytesOut);
    return sum;
}

std::optional<double> NetSpeed::rateIn(std::string_view device) const {
    return rate(device, true);
}
std::optional<double> NetSpeed::rateOut(std::string_view device) const {
    return rate(device, false);
}
std::optional<double> NetSpeed::totalIn(std::string_view device) const {
    return total(device, true);
}
std::optional<double> NetSpeed::totalOut(std::string_view device) const {
    return total(device, false);
}

std::string NetSpeed::speedIn(std::string_view device) const {
    return withPerSecond(rateIn(device));
}
std::string NetSpeed::speedOut(std::string_view device) const {
    return withPerSecond(rateOut(device));
}
std::string NetSpeed::sizeIn(std::string_view device) const {
    return sizeText(totalIn(device));
}
std::string NetSpeed::sizeOut(std::string_view device) const {
    return sizeText(totalOut(device));
}

// Must run after each change of the samples or of the system, since the lists and cached texts are
// not worked out again elsewhere here. The lists repeat a name that occurs twice in the sample,
// whereas the sums count it once.
void NetSpeed::onUpdate() {
    devices_.clear();
    realIfaces_.clear();
    for (const NetSpeedPart& part : now()) {
        devices_.push_back(part.device);
        if (countsInTotals(part.device)) realIfaces_.push_back(part.device);
    }
    // The four sums of sizeIn(), sizeOut(), speedIn() and speedOut() in one
    // pass over the real interfaces.
    const Sample& n = now();
    const Sample& p = pre();
    // Has to stay the same test as in rate() and total(), or the cached texts would disagree with
    // the values asked for directly.
    if (n.empty() || p.empty() || n.size() != p.size()) {
        cachedVals_ = {sizeText(std::nullopt), sizeText(std::nullopt), withPerSecond(std::nullopt),
                       withPerSecond(std::nullopt)};
        return;
    }
    NameIndex preByName(p);
    double totalIn = 0, totalOut = 0, rateIn = 0, rateOut = 0;
    for (const NetSpeedPart* part : realParts(*this, n)) {
        const NetSpeedPart* before = preByName.find(part->device);
        totalIn += static_cast<double>(part->bytesIn);
        totalOut += static_cast<double>(part->bytesOut);
        rateIn += partRate(*part, before, true);
        rateOut += partRate(*part, before, false);
    }
    // The order is fixed: size in, size out, speed in, speed out. The "N/A" branch above fills the
    // same positions.
    cachedVals_ = {sizeText(totalIn), sizeText(totalOut), withPerSecond(rateIn), withPerSecond(rateOut)};
}

nlohmann::ordered_json NetSpeed::toJson() const {
    nlohmann::ordered_json samples = nlohmann::ordered_json::array();
    for (const Sample& sample : *this) {
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        for (const NetSpeedPart& part : sample)
            parts.push_back(part.toJson());
        samples.push_back(std::move(parts));
    }
    // The count is stored beside the samples because fromJson() hands both back to
    // restoreSamples().
    return {{"samples", std::move(samples)}, {"count", count()}};
}

NetSpeed NetSpeed::fromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) return NetSpeed();
    std::vector<Sample> samples;
    if (auto it = j.find("samples"); it != j.end() && it->is_array()) {
        for (const nlohmann::ordered_json& s : *it) {
            Sample sample;
            if (s.is_array())
                for (const nlohmann::ordered_json& part : s)
                    if (part.is_object()) sample.push_back(NetSpeedPart::fromJson(part));
            // An entry that is not an array is kept as an empty sample, so the samples after it
            // keep their positions. Inside a sample, parts that are not objects are dropped.
            samples.push_back(std::move(sample));
        }
    }
    NetSpeed speed;
    // Without stored samples the new object keeps its two blank ones, and a stored count is
    // ignored.
    if (samples.empty()) return speed;
    speed.restoreSamples(std::move(samples), jsonField(j, "count", std::int64_t{0}));
    return speed;
}

nlohmann::ordered_json Conn::toJson() const {
    return {{"activeOpens", activeOpens},
            {"passiveOpens", passiveOpens},
            {"attemptFails", attemptFails},
            {"estabResets", estabResets}};
}

// A field that is missing or not an integer becomes 0, so any JSON value yields a result.
Conn Conn::fromJson(const nlohmann::ordered_json& j) {
    return {jsonField(j, "activeOpens", std::int64_t{0}), jsonField(j, "passiveOpens", std::int64_t{0}),
            jsonField(j, "attemptFails", std::int64_t{0}), jsonField(j, "estabResets", std::int64_t{0})};
}

std::optional<Conn> Conn::parse(std::string_view text) {
    // The first "Tcp:" line names the columns, the last one holds the values.
    std::optional<std::string_view> values;
    text::forEachLine(text, [&](std::string_view line) {
        // The colon is part of the test, which keeps "TcpExt:" lines out. Overwriting on each
        // match leaves the last one.
        if (line.starts_with("Tcp:")) values = line;
    });
    if (!values) return std::nullopt;
    std::array<std::string_view, 9> cols;
    std::size_t found = text::firstWords(*values, cols);
    // A column that is absent or not a number reads as 0, so a cut-off line still gives a result.
    auto col = [&](std::size_t i) -> std::int64_t {
        return i < found ? text::parseInt(cols[i]).value_or(0) : 0;
    };
    // Word 0 is the "Tcp:" label itself, so the wanted counters are words 5 to 8: "Tcp: 1 200
    // 120000 -1 50 30 4 2" gives 50 active opens, 30 passive opens, 4 failed attempts and 2
    // resets.
    return Conn{col(5), col(6), col(7), col(8)};
}

} // namespace corvane
