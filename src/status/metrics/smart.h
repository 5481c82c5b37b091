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

    // From the "flags" object of an attribute; a boolean is set only when its
    // key holds exactly true.
    static SmartAttributeFlags fromMap(const nlohmann::json& map);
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
    // lines. Never throws; a report that cannot be read adds a warning
    // ("DiskSmart parse: ...") and is left out.
    static std::vector<DiskSmart> parse(std::string_view text, std::vector<std::string>* warnings = nullptr);

    // Wear figures of SSDs: the raw value of the attribute when it is an integer.
    std::optional<std::int64_t> ssdLifeLeft() const;
    std::optional<std::int64_t> unsafeShutdownCount() const;
    std::optional<std::int64_t> averageEraseCount() const;
    std::optional<std::int64_t> lifetimeReadsGiB() const;
    std::optional<std::int64_t> lifetimeWritesGiB() const;
};

// The JSON form with the keys of the record's fields.
nlohmann::ordered_json toJson(const DiskSmart& d);
DiskSmart diskSmartFromJson(const nlohmann::json& j);

} // namespace corvane
