#include "status/metrics/net.h"

#include "status/metrics/size_format.h"
#include "status/text_utils.h"

#include <array>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace corvane {

namespace {

constexpr std::array<std::string_view, 5> realPrefixes = {"eth", "wlan", "en", "ww", "wl"};

// The record of the same interface in `pre`. Pairing by name rather than by
// position keeps a reordered or renamed interface list from comparing two
// different interfaces.
const NetSpeedPart* findByName(const std::vector<NetSpeedPart>& sample, std::string_view name) {
    for (const NetSpeedPart& p : sample)
        if (p.device == name) return &p;
    return nullptr;
}

// First record of each name; keeps the totals linear in the number of interfaces.
std::unordered_map<std::string_view, const NetSpeedPart*> byName(const std::vector<NetSpeedPart>& sample) {
    std::unordered_map<std::string_view, const NetSpeedPart*> index;
    index.reserve(sample.size());
    for (const NetSpeedPart& p : sample)
        index.emplace(p.device, &p);
    return index;
}

// The first record of each real interface, each name counted once.
std::vector<const NetSpeedPart*> realParts(const std::vector<NetSpeedPart>& sample) {
    std::vector<const NetSpeedPart*> parts;
    std::unordered_set<std::string_view> seen;
    for (const NetSpeedPart& p : sample)
        if (NetSpeed::isRealIface(p.device) && seen.insert(p.device).second) parts.push_back(&p);
    return parts;
}

double partRate(const NetSpeedPart& now, const NetSpeedPart* pre, bool in) {
    if (pre == nullptr) return 0;
    // Times come from the server's text; absurd values must not overflow.
    std::int64_t seconds = 0;
    if (__builtin_sub_overflow(now.time, pre->time, &seconds)) return 0;
    return counterRate(in ? now.bytesIn : now.bytesOut, in ? pre->bytesIn : pre->bytesOut, seconds);
}

// A field of a stored state, or `fallback` when it is missing or of another type.
template <class T> T jsonField(const nlohmann::ordered_json& j, const char* key, T fallback) {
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

NetSpeedPart NetSpeedPart::fromJson(const nlohmann::ordered_json& j) {
    NetSpeedPart p;
    p.device = jsonField(j, "device", std::string());
    p.bytesIn = jsonField(j, "bytesIn", std::uint64_t{0});
    p.bytesOut = jsonField(j, "bytesOut", std::uint64_t{0});
    p.time = jsonField(j, "time", std::int64_t{0});
    return p;
}

NetSpeed::NetSpeed() : TimeSeq<NetSpeedPart>({NetSpeedPart{}}, {NetSpeedPart{}}) {}

std::vector<NetSpeedPart> NetSpeed::parse(std::string_view text, std::int64_t time) {
    std::vector<NetSpeedPart> parts;
    std::vector<std::string_view> lines = text::split(text, '\n');
    if (lines.size() < 4) return parts;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        std::string_view line = text::trim(lines[i]);
        std::size_t colon = line.find(':');
        std::string_view device = text::trim(line.substr(0, colon));
        std::string_view counters = colon == line.npos ? line : line.substr(line.rfind(':') + 1);
        std::vector<std::string_view> cols = text::splitWs(counters);
        if (cols.size() < 9) continue;
        auto in = text::parseUint(cols[0]);
        auto out = text::parseUint(cols[8]);
        if (!in || !out) continue;
        parts.push_back({std::string(device), *in, *out, time});
    }
    return parts;
}

std::vector<NetSpeedPart> NetSpeed::parseBsd(std::string_view text, std::int64_t time) {
    std::vector<NetSpeedPart> parts;
    std::vector<std::string_view> lines = text::split(text, '\n');
    if (lines.size() < 2) return parts;
    std::unordered_set<std::string_view> taken;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // netstat prints one row per address of an interface; the first row
        // of the right shape wins.
        std::vector<std::string_view> cols = text::splitWs(lines[i]);
        if (cols.empty()) continue;
        std::string_view device = cols[0];
        if (device.ends_with('*') || taken.count(device) > 0 || cols.size() != 11) continue;
        auto in = text::parseUint(cols[6]);
        auto out = text::parseUint(cols[9]);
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

std::size_t NetSpeed::deviceIdx(std::string_view name) const {
    const Sample& n = now();
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i].device == name) return i;
    return 0;
}

std::optional<double> NetSpeed::rate(std::string_view device, bool in) const {
    const Sample& n = now();
    const Sample& p = pre();
    if (n.empty() || p.empty() || n.size() != p.size()) return std::nullopt;
    if (!device.empty()) {
        const NetSpeedPart& part = n[deviceIdx(device)];
        return partRate(part, findByName(p, part.device), in);
    }
    auto preByName = byName(p);
    double sum = 0;
    for (const NetSpeedPart* part : realParts(n)) {
        auto it = preByName.find(part->device);
        sum += partRate(*part, it == preByName.end() ? nullptr : it->second, in);
    }
    return sum;
}

std::optional<double> NetSpeed::total(std::string_view device, bool in) const {
    const Sample& n = now();
    const Sample& p = pre();
    if (n.empty() || p.empty() || n.size() != p.size()) return std::nullopt;
    if (!device.empty()) {
        const NetSpeedPart& part = n[deviceIdx(device)];
        return static_cast<double>(in ? part.bytesIn : part.bytesOut);
    }
    double sum = 0;
    for (const NetSpeedPart* part : realParts(n))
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

void NetSpeed::onUpdate() {
    devices_.clear();
    realIfaces_.clear();
    for (const NetSpeedPart& part : now()) {
        devices_.push_back(part.device);
        if (isRealIface(part.device)) realIfaces_.push_back(part.device);
    }
    cachedVals_ = {sizeIn(), sizeOut(), speedIn(), speedOut()};
}

nlohmann::ordered_json NetSpeed::toJson() const {
    nlohmann::ordered_json samples = nlohmann::ordered_json::array();
    for (const Sample& sample : *this) {
        nlohmann::ordered_json parts = nlohmann::ordered_json::array();
        for (const NetSpeedPart& part : sample)
            parts.push_back(part.toJson());
        samples.push_back(std::move(parts));
    }
    return {{"samples", std::move(samples)}, {"count", count()}};
}

NetSpeed NetSpeed::fromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) return NetSpeed();
    std::deque<Sample> samples;
    if (auto it = j.find("samples"); it != j.end() && it->is_array()) {
        for (const nlohmann::ordered_json& s : *it) {
            Sample sample;
            if (s.is_array())
                for (const nlohmann::ordered_json& part : s)
                    if (part.is_object()) sample.push_back(NetSpeedPart::fromJson(part));
            samples.push_back(std::move(sample));
        }
    }
    NetSpeed speed;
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

Conn Conn::fromJson(const nlohmann::ordered_json& j) {
    return {jsonField(j, "activeOpens", std::int64_t{0}), jsonField(j, "passiveOpens", std::int64_t{0}),
            jsonField(j, "attemptFails", std::int64_t{0}), jsonField(j, "estabResets", std::int64_t{0})};
}

std::optional<Conn> Conn::parse(std::string_view text) {
    // The first "Tcp:" line names the columns, the last one holds the values.
    std::optional<std::string_view> values;
    text::forEachLine(text, [&](std::string_view line) {
        if (line.starts_with("Tcp:")) values = line;
    });
    if (!values) return std::nullopt;
    std::vector<std::string_view> cols = text::splitWs(*values);
    auto col = [&](std::size_t i) -> std::int64_t {
        return i < cols.size() ? text::parseInt(cols[i]).value_or(0) : 0;
    };
    return Conn{col(5), col(6), col(7), col(8)};
}

} // namespace corvane
