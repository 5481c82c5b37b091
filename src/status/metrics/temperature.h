#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// Thermal-zone temperatures in degrees Celsius, keyed by zone type. Updated in
// place and never cleared: a zone that stops reporting keeps its last value.
class Temperatures {
public:
    // `types` and `values` are the outputs of
    // "cat /sys/class/thermal/thermal_zone*/type" and ".../temp" (millidegrees),
    // one zone per line in the same order.
    void parse(std::string_view types, std::string_view values);

    void set(std::string_view key, double celsius);
    std::optional<double> get(std::string_view key) const;

    // Keys in insertion order.
    std::vector<std::string> devices() const;
    const std::vector<std::pair<std::string, double>>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // The CPU temperature shown on the server card: the first present of
    // x86_pkg_temp, coretemp, zenpower, cpu_thermal, soc; else the first zone.
    std::optional<double> first() const;

    bool operator==(const Temperatures& o) const { return entries_ == o.entries_; }

    // An object of key -> degrees, in insertion order.
    nlohmann::ordered_json toJson() const;
    static Temperatures fromJson(const nlohmann::ordered_json& j);

private:
    std::vector<std::pair<std::string, double>> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

} // namespace corvane
