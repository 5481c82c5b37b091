/*
 * Turns KEY=value text about power supplies into battery records, and converts those records to
 * and from JSON. Batteries::parse() cuts the text into blocks at empty lines, hands each to
 * Battery::fromRaw() and keeps those with the one accepted technology. A block that fails to parse
 * costs only itself and leaves a warning if the caller wants them. Reading JSON is more lenient
 * than reading text: unusable fields become empty instead of throwing.
 */
#include "status/metrics/battery.h"

#include "status/text_utils.h"

#include <map>
#include <stdexcept>

namespace corvane {

std::string_view batteryStatusName(BatteryStatus s) {
    switch (s) {
    case BatteryStatus::charging:
        return "charging";
    case BatteryStatus::discharging:
        return "discharging";
    case BatteryStatus::full:
        return "full";
    case BatteryStatus::unknown:
        break;
    }
    // Placed after the switch so that a value outside the enum also gets a name.
    return "unknown";
}

std::optional<BatteryStatus> batteryStatusFromName(std::string_view name) {
    // Searches by the names batteryStatusName() gives, so the two directions cannot disagree. A
    // new enumerator must be added to this list too, or its name will not be found.
    for (BatteryStatus s :
         {BatteryStatus::charging, BatteryStatus::discharging, BatteryStatus::full, BatteryStatus::unknown})
        if (batteryStatusName(s) == name) return s;
    return std::nullopt;
}

Battery Battery::fromRaw(std::string_view text) {
    // Keys and values are views into `text`, so nothing is copied until a field is stored in the
    // record.
    std::map<std::string_view, std::string_view, std::less<>> kv;
    text::forEachLine(text, [&](std::string_view line) {
        std::size_t eq = line.find('=');
        // Only lines with exactly one '=' count: "A=B" is kept, "A=B=C" is dropped whole. When a
        // key repeats, the last line wins.
        if (eq == line.npos || line.find('=', eq + 1) != line.npos) return;
        kv[line.substr(0, eq)] = line.substr(eq + 1);
    });
    auto get = [&](std::string_view key) -> std::optional<std::string_view> {
        auto it = kv.find(key);
        if (it == kv.end()) return std::nullopt;
        return it->second;
    };

    Battery b;
    if (auto capacity = get("POWER_SUPPLY_CAPACITY")) {
        // A missing capacity leaves `percent` empty, but one that is present and no integer
        // rejects the whole block. The cycle count below is treated more mildly and just stays
        // empty.
        b.percent = text::parseInt<int>(*capacity);
        if (!b.percent) throw std::invalid_argument("POWER_SUPPLY_CAPACITY is not an integer");
    }
    if (auto cycles = get("POWER_SUPPLY_CYCLE_COUNT")) b.powerSupplyCycleCount = text::parseInt<int>(*cycles);
    if (auto model = get("POWER_SUPPLY_MODEL_NAME"))
        b.name = std::string(*model);
    else if (auto name = get("POWER_SUPPLY_NAME"))
        b.name = std::string(*name);
    // Matching is exact and case-sensitive; other text, such as "Not charging", leaves the
    // record's initial status.
    std::string_view status = get("POWER_SUPPLY_STATUS").value_or("");
    if (status == "Charging")
        b.status = BatteryStatus::charging;
    else if (status == "Discharging")
        b.status = BatteryStatus::discharging;
    else if (status == "Full")
        b.status = BatteryStatus::full;
    if (auto tech = get("POWER_SUPPLY_TECHNOLOGY")) b.powerSupplyTechnology = std::string(*tech);
    return b;
}

std::string Battery::toString() const {
    auto orNull = [](const auto& v) {
        if (!v) return std::string("null");
        // Has to be decided at compile time, because std::to_string() does not accept a string. A
        // charging record with 85 percent, name BAT0 and no cycle count prints "Battery{85,
        // charging, BAT0, null}".
        if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, std::string>)
            return *v;
        else
            return std::to_string(*v);
    };
    return "Battery{" + orNull(percent) + ", " + std::string(batteryStatusName(status)) + ", " +
           orNull(name) + ", " + orNull(powerSupplyCycleCount) + "}";
}

std::vector<Battery> Batteries::parse(std::string_view text, std::vector<std::string>* warnings) {
    std::vector<Battery> out;
    std::string_view block; // consecutive non-empty lines, as one view into `text`
    auto flush = [&] {
        // Repeated empty lines arrive here with nothing gathered and must not produce a record.
        if (block.empty()) return;
        try {
            Battery b = Battery::fromRaw(block);
            // Mains adapters, USB supplies and other chemistries are not batteries here.
            if (b.powerSupplyTechnology == "Li-poly") out.push_back(std::move(b));
        } catch (const std::exception& e) {
            if (warnings != nullptr) warnings->push_back(std::string("Battery parse failed: ") + e.what());
        }
        // Reached after a failure as well, so a bad block cannot run into the next one.
        block = {};
    };
    text::forEachLine(text, [&](std::string_view line) {
        if (line.empty()) {
            flush();
            return;
        }
        // Extend the block to cover this line; lines of one block are contiguous in `text`.
        block = block.empty()
                    ? line
                    : std::string_view(block.data(),
                                       static_cast<std::size_t>(line.data() + line.size() - block.data()));
    });
    // The last block may end with the text instead of an empty line. For "A=1", "B=2", an empty
    // line and "C=3", the first two lines are flushed in the loop and the last one here.
    flush();
    return out;
}

nlohmann::ordered_json Battery::toJson() const {
    nlohmann::ordered_json j;
    // Absent values are written as null, so the keys are there in every record.
    j["percent"] = percent ? nlohmann::ordered_json(*percent) : nullptr;
    j["status"] = batteryStatusName(status);
    j["name"] = name ? nlohmann::ordered_json(*name) : nullptr;
    j["powerSupplyCycleCount"] =
        powerSupplyCycleCount ? nlohmann::ordered_json(*powerSupplyCycleCount) : nullptr;
    j["powerSupplyTechnology"] =
        powerSupplyTechnology ? nlohmann::ordered_json(*powerSupplyTechnology) : nullptr;
    return j;
}

Battery Battery::fromJson(const nlohmann::ordered_json& j) {
    Battery b;
    // Anything but an object gives a default record instead of an exception.
    if (!j.is_object()) return b;
    auto num = [&](const char* key) -> std::optional<int> {
        auto it = j.find(key);
        // A number stored as 85.0 is no integer here and reads as absent.
        if (it == j.end() || !it->is_number_integer()) return std::nullopt;
        return it->get<int>();
    };
    auto str = [&](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    b.percent = num("percent");
    // A missing status becomes "", which matches no name, and so ends as unknown just like an
    // unfamiliar one.
    b.status = batteryStatusFromName(str("status").value_or("")).value_or(BatteryStatus::unknown);
    b.name = str("name");
    b.powerSupplyCycleCount = num("powerSupplyCycleCount");
    b.powerSupplyTechnology = str("powerSupplyTechnology");
    return b;
}

} // namespace corvane
