#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class BatteryStatus { charging = 0, discharging = 1, full = 2, unknown = 3 };

// "charging", "discharging", "full", "unknown".
std::string_view batteryStatusName(BatteryStatus s);
std::optional<BatteryStatus> batteryStatusFromName(std::string_view name);

struct Battery {
    std::optional<int> percent;
    BatteryStatus status = BatteryStatus::unknown;
    std::optional<std::string> name; // model name, else the supply's name
    std::optional<int> powerSupplyCycleCount;
    std::optional<std::string> powerSupplyTechnology;

    // One power_supply uevent file (KEY=VALUE lines). Throws
    // std::invalid_argument when POWER_SUPPLY_CAPACITY is present but not an integer.
    static Battery fromRaw(std::string_view text);

    // "Battery{percent, status, name, cycles}", none printed as null.
    std::string toString() const;

    bool operator==(const Battery&) const = default;

    nlohmann::ordered_json toJson() const;
    static Battery fromJson(const nlohmann::ordered_json& j);
};

struct Batteries {
    // The uevent files of /sys/class/power_supply, each followed by an empty
    // line. Only Li-poly batteries are kept. A block that fails to build is
    // dropped and described in `warnings` when given.
    static std::vector<Battery> parse(std::string_view text, std::vector<std::string>* warnings = nullptr);
};

} // namespace corvane
