/*
 * Turns the text of the `sensors` command into one record per chip and converts records to a
 * Markdown table and to and from JSON. SensorItem::parse collects lines up to an empty one and
 * hands each group to parseBlock, which splits it into device, adapter and readings. toJson and
 * fromJson share their key names and must change together.
 */
#include "status/metrics/sensors.h"

#include "status/text_utils.h"

#include <unordered_map>

namespace corvane {

const SensorAdaptor SensorAdaptor::acpi{"ACPI interface"};
const SensorAdaptor SensorAdaptor::pci{"PCI adapter"};
const SensorAdaptor SensorAdaptor::virt{"Virtual device"};
const SensorAdaptor SensorAdaptor::isa{"ISA adapter"};

// Known or not, the result's raw equals the text, so nothing is lost for an adapter outside the
// four.
SensorAdaptor SensorAdaptor::parse(std::string_view text) {
    for (const SensorAdaptor* known : {&acpi, &pci, &virt, &isa})
        if (known->raw == text) return *known;
    return SensorAdaptor{std::string(text)};
}

std::optional<std::string> SensorItem::summary() const {
    if (details.empty()) return std::nullopt;
    return details.front().second;
}

std::string SensorItem::toMarkdown(std::string_view nameLabel, std::string_view contentLabel) const {
    std::string md;
    md.append("| ").append(nameLabel).append(" | ").append(contentLabel).append(" |\n");
    md.append("| --- | --- |\n");
    for (const auto& [key, value] : details)
        md.append("| ").append(key).append(" | ").append(value).append(" |\n");
    return md;
}

namespace {

// A block: chip name, "Adapter: ..." line, then one "label: reading" per line.
std::optional<SensorItem> parseBlock(const std::vector<std::string_view>& block) {
    // A block without a single line behind the adapter has no readings and is dropped; so is the
    // empty block that two empty lines in a row leave.
    if (block.size() <= 2) return std::nullopt;
    SensorItem item;
    item.device = std::string(block[0]);
    item.adapter = SensorAdaptor::parse(text::trim(text::afterLast(block[1], ':')));
    std::unordered_map<std::string_view, std::size_t> index;
    for (std::size_t i = 2; i < block.size(); ++i) {
        std::string_view line = block[i];
        std::size_t colon = line.find(':');
        if (colon == line.npos) continue;
        std::string_view key = text::trim(line.substr(0, colon));
        std::string_view rest = line.substr(colon + 1);
        // Text after a second colon is not part of the reading.
        std::string_view value = text::trim(rest.substr(0, rest.find(':')));
        // A label that comes again overwrites the reading in its first place, so labels stay
        // unique and in output order.
        if (auto it = index.find(key); it != index.end()) {
            item.details[it->second].second = std::string(value);
            continue;
        }
        index.emplace(key, item.details.size());
        item.details.emplace_back(std::string(key), std::string(value));
    }
    return item;
}

} // namespace

std::vector<SensorItem> SensorItem::parse(std::string_view text) {
    std::vector<SensorItem> items;
    std::vector<std::string_view> block;
    auto flush = [&] {
        if (auto item = parseBlock(block)) items.push_back(std::move(*item));
        block.clear();
    };
    text::forEachLine(text, [&](std::string_view line) {
        if (line.empty()) {
            flush();
            return;
        }
        block.push_back(line);
    });
    // The last block may end with the text rather than with an empty line.
    flush();
    return items;
}

nlohmann::ordered_json SensorItem::toJson() const {
    nlohmann::ordered_json d = nlohmann::ordered_json::object();
    for (const auto& [key, value] : details)
        d[key] = value;
    return {{"device", device}, {"adapter", adapter.raw}, {"details", std::move(d)}};
}

// Reads leniently: anything but an object gives an empty item, a missing or non-text field an
// empty string, and a reading that is not text is left out.
SensorItem SensorItem::fromJson(const nlohmann::ordered_json& j) {
    SensorItem item;
    if (!j.is_object()) return item;
    auto str = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    item.device = str("device");
    item.adapter = SensorAdaptor::parse(str("adapter"));
    if (auto it = j.find("details"); it != j.end() && it->is_object())
        for (const auto& [key, value] : it->items())
            if (value.is_string()) item.details.emplace_back(key, value.get<std::string>());
    return item;
}

} // namespace corvane
