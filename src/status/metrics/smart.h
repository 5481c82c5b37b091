#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// SMART reports of the whole disks of a Linux server (smartctl -a -j).
namespace corvane {

struct SmartAttributeFlags {
    std::optional<std::int64_t> value;
    std::optional<std::string> string;
    bool prefailure = false;
    bool updatedOnline = false;
    bool performance = false;
    bool errorRate = false;
    bool eventCount = false;
    bool autoKeep = false;

    bool operator==(const SmartAttributeFlags&) const = default;
};

struct SmartAttribute {
    std::optional<std::int64_t> id;
    std::string name;
    std::optional<std::int64_t> value;
    std::optional<std::int64_t> worst;
    std::optional<std::int64_t> thresh;
    std::optional<std::string> whenFailed;
    std::optional<nlohmann::json> rawValue;
    std::optional<std::string> rawString;
    SmartAttributeFlags flags;

    bool operator==(const SmartAttribute&) const = default;
};

struct DiskSmart {
    std::string device;
    bool healthy = true;
    std::optional<double> temperature;
    std::optional<std::string> model;
    std::optional<std::string> serial;
    std::optional<std::int64_t> powerOnHours;
    std::optional<std::int64_t> powerCycleCount;
    nlohmann::json rawData = nlohmann::json::object();
    std::map<std::string, SmartAttribute> smartAttributes;

    bool operator==(const DiskSmart&) const = default;

    // The `diskSmart` segment: one JSON report per disk, separated by empty
    // lines. Never throws.
    static std::vector<DiskSmart> parse(std::string_view text);
};

// The JSON form with the keys of the record's fields.
nlohmann::ordered_json toJson(const DiskSmart& d);
DiskSmart diskSmartFromJson(const nlohmann::json& j);

} // namespace corvane
