#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// The adapter line of a `sensors` chip. The four adapters lm-sensors knows
// are predefined; any other text stands for itself.
struct SensorAdaptor {
    std::string raw;

    static const SensorAdaptor acpi; // "ACPI interface"
    static const SensorAdaptor pci;  // "PCI adapter"
    static const SensorAdaptor virt; // "Virtual device"
    static const SensorAdaptor isa;  // "ISA adapter"

    static SensorAdaptor parse(std::string_view text);
    const std::string& name() const { return raw; }

    bool operator==(const SensorAdaptor&) const = default;
};

// One chip of the `sensors` output.
struct SensorItem {
    std::string device; // e.g. coretemp-isa-0000
    SensorAdaptor adapter;
    std::vector<std::pair<std::string, std::string>> details; // reading name -> reading, in output order

    // The first reading, or none.
    std::optional<std::string> summary() const;
    // A two-column Markdown table; the header labels are localized by the caller.
    std::string toMarkdown(std::string_view nameLabel, std::string_view contentLabel) const;

    // The text of the `sensors` command: blocks separated by empty lines,
    // chip name, adapter, then "label: reading" lines.
    static std::vector<SensorItem> parse(std::string_view text);

    bool operator==(const SensorItem&) const = default;

    nlohmann::ordered_json toJson() const;
    static SensorItem fromJson(const nlohmann::ordered_json& j);
};

} // namespace corvane
