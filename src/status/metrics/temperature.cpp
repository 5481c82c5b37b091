/*
 * Pairs zone names with readings line by line and keeps them in a list in order of arrival, with a
 * map from key to list position for lookups. The text parser and the JSON reader both store
 * through set(), which changes the list and the map together. Entries are not erased, so the
 * stored positions stay valid.
 */
#include "status/metrics/temperature.h"

#include "status/text_utils.h"

#include <array>

namespace corvane {

void Temperatures::parse(std::string_view types, std::string_view values) {
    std::vector<std::string_view> typeLines = text::split(types, '\n');
    std::vector<std::string_view> valueLines = text::split(values, '\n');
    std::size_t n = std::min(typeLines.size(), valueLines.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view type = text::trim(typeLines[i]);
        std::string_view value = text::trim(valueLines[i]);
        if (type.empty() || value.empty()) continue;
        // Windows feeds "/sys/class/thermal/thermal_zone<i>/<instance>" lines.
        std::string_view key = text::afterLast(type, '/');
        // A reading of 45000 is stored as 45.0. Text that is not a number is skipped, so the key
        // keeps its earlier value.
        if (auto milli = text::parseDouble(value)) set(key, *milli / 1000);
    }
}

void Temperatures::set(std::string_view key, double celsius) {
    if (auto it = index_.find(key); it != index_.end()) {
        entries_[it->second].second = celsius;
        return;
    }
    // The position must be read before the append: with two entries stored, the new key maps to 2,
    // the slot emplace_back then fills.
    index_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), celsius);
}

std::optional<double> Temperatures::get(std::string_view key) const {
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return entries_[it->second].second;
}

std::vector<std::string> Temperatures::devices() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& [key, value] : entries_)
        keys.push_back(key);
    return keys;
}

std::optional<double> Temperatures::first() const {
    if (entries_.empty()) return std::nullopt;
    static constexpr std::array<std::string_view, 5> cpuZones = {"x86_pkg_temp", "coretemp", "zenpower",
                                                                 "cpu_thermal", "soc"};
    // The order of this list decides, not the order of arrival: coretemp wins over soc even when
    // soc was stored first.
    for (std::string_view zone : cpuZones)
        if (auto v = get(zone)) return v;
    return entries_.front().second;
}

nlohmann::ordered_json Temperatures::toJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries_)
        j[key] = value;
    return j;
}

Temperatures Temperatures::fromJson(const nlohmann::ordered_json& j) {
    Temperatures t;
    if (!j.is_object()) return t;
    for (const auto& [key, value] : j.items())
        if (value.is_number()) t.set(key, value.get<double>());
    return t;
}

} // namespace corvane
