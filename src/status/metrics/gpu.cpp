/*
 * Reads graphics cards from the XML of the NVIDIA tool and the JSON of the AMD tools, and converts
 * the resulting items to and from stored JSON. Tool output is read tolerantly: a missing number
 * becomes 0 and a card that lacks its essentials is left out, so one odd card does not cost the
 * others. fromXml() still throws on text that is not XML, while fromJson() answers unreadable text
 * with an empty list. The stored form is read strictly instead, and a missing key or a wrong type
 * throws.
 */
#include "status/metrics/gpu.h"

#include <stdexcept>

#include <pugixml.hpp>

#include "status/bounded_json.h"
#include "status/text_utils.h"

namespace corvane {

namespace {

// The integer of the first word of an element's text ("45 C", "8192 MiB",
// "N/A"); 0 when that is not a number that fits.
std::int64_t firstWordInt(std::string_view textValue) {
    auto words = text::splitWs(textValue);
    if (words.empty()) return 0;
    return text::parseInt(words[0]).value_or(0);
}

// A missing child needs no check: pugixml returns an empty node whose text is "", which
// firstWordInt() turns into 0.
std::int64_t childInt(const pugi::xml_node& n, const char* name) {
    return firstWordInt(n.child(name).text().as_string());
}

// Keeps the tool's own wording and units, as in "45.10 W / 250.00 W". A missing element is written
// as "null", so a card without the readings group gives "null / null".
std::string powerText(const pugi::xml_node& gpu) {
    pugi::xml_node readings = gpu.child("gpu_power_readings");
    pugi::xml_node draw = readings.child("power_draw");
    pugi::xml_node limit = readings.child("current_power_limit");
    std::string out = draw ? draw.text().as_string() : "null";
    out += " / ";
    out += limit ? limit.text().as_string() : "null";
    return out;
}

std::optional<NvidiaSmiItem> readNvidiaGpu(const pugi::xml_node& gpu) {
    pugi::xml_node name = gpu.child("product_name");
    pugi::xml_node temp = gpu.child("temperature").child("gpu_temp");
    // Name and temperature are what makes an element a card; without either one it is dropped. The
    // other values fall back to 0 or, for power, to "null".
    if (!name || !temp) return std::nullopt;
    NvidiaSmiItem item;
    item.name = name.text().as_string();
    item.temp = firstWordInt(temp.text().as_string());
    item.power = powerText(gpu);
    pugi::xml_node fb = gpu.child("fb_memory_usage");
    item.memory.total = childInt(fb, "total");
    item.memory.used = childInt(fb, "used");
    for (pugi::xml_node p : gpu.child("processes").children("process_info")) {
        pugi::xml_node pid = p.child("pid");
        pugi::xml_node pname = p.child("process_name");
        pugi::xml_node mem = p.child("used_memory");
        // All three elements must exist, but their content may be unreadable: a pid that is not a
        // number is stored as 0.
        if (!pid || !pname || !mem) continue;
        item.memory.processes.push_back(
            NvidiaSmiMemProcess{text::parseInt(pid.text().as_string()).value_or(0), pname.text().as_string(),
                                firstWordInt(mem.text().as_string())});
    }
    item.percent = childInt(gpu.child("utilization"), "gpu_util");
    item.fanSpeed = childInt(gpu, "fan_speed");
    return item;
}

using Json = nlohmann::json;

// The value of the first key present, or null.
const Json* firstOf(const Json& obj, std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
        auto it = obj.find(k);
        if (it != obj.end()) return &*it;
    }
    return nullptr;
}

// Integers unchanged; texts by their decimal digits ("65 C" -> 65,
// "1.5 GHz" -> 15); anything else, and a number too long for 64 bits, is 0.
std::int64_t _parseIntValue(const Json* v) {
    if (!v) return 0;
    // Tested before is_number_integer(), which is also true for unsigned values: one above
    // INT64_MAX has to become 0 here instead of turning negative in the conversion.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(INT64_MAX) ? 0 : static_cast<std::int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    if (v->is_string()) {
        std::string digits;
        for (char c : v->get_ref<const std::string&>())
            if (text::isDigit(c)) digits += c;
        return digits.empty() ? 0 : text::parseInt(digits).value_or(0);
    }
    return 0;
}

// Only an absent key gives the fallback. A value of another type throws, which passes through
// readAmdGpu() and makes fromJson() leave out the whole card.
std::string textOf(const Json* v, const char* fallback) {
    if (!v) return fallback;
    if (!v->is_string()) throw std::invalid_argument("text expected");
    return v->get<std::string>();
}

// Builds one card from whichever key spellings it uses. Throws std::invalid_argument when the card
// or its memory is not an object or when a text field holds another type; fromJson() catches that
// for each card separately.
AmdSmiItem readAmdGpu(const Json& e) {
    if (!e.is_object()) throw std::invalid_argument("card is not an object");
    AmdSmiItem item;
    item.name = textOf(firstOf(e, {"name", "card_model", "device_name"}), "Unknown AMD GPU");
    item.temp = _parseIntValue(firstOf(e, {"temperature", "temp", "gpu_temp"}));
    item.power = AmdSmi::_formatPower(_parseIntValue(firstOf(e, {"power_draw", "current_power"})),
                                      _parseIntValue(firstOf(e, {"power_cap", "power_limit", "max_power"})));
    const Json* memPtr = firstOf(e, {"memory", "vram"});
    // A card without a memory entry goes on with an empty object, so its totals become 0 and its
    // unit "MB". An entry that is present but not an object, null included, rejects the card.
    const Json mem = memPtr ? *memPtr : Json::object();
    if (!mem.is_object()) throw std::invalid_argument("memory is not an object");
    item.memory.total = _parseIntValue(firstOf(mem, {"total", "total_memory"}));
    item.memory.used = _parseIntValue(firstOf(mem, {"used", "used_memory"}));
    item.memory.unit = textOf(firstOf(mem, {"unit"}), "MB");
    if (const Json* procs = firstOf(mem, {"processes"}); procs && procs->is_array()) {
        for (const Json& p : *procs) {
            if (!p.is_object()) continue;
            AmdSmiMemProcess proc{_parseIntValue(firstOf(p, {"pid"})),
                                  textOf(firstOf(p, {"name", "process_name"}), "Unknown"),
                                  _parseIntValue(firstOf(p, {"memory", "used_memory"}))};
            // A pid that is missing or unreadable has become 0 by now, so this test drops entries
            // that cannot be tied to a process.
            if (proc.pid != 0) item.memory.processes.push_back(std::move(proc));
        }
    }
    item.utilization = _parseIntValue(firstOf(e, {"utilization", "gpu_util", "activity"}));
    item.fanSpeed = _parseIntValue(firstOf(e, {"fan_speed", "fan_rpm"}));
    item.clockSpeed = _parseIntValue(firstOf(e, {"clock_speed", "gpu_clock", "sclk"}));
    return item;
}

} // namespace

std::optional<std::vector<NvidiaSmiItem>> NvidiaSmi::fromXml(std::string_view xml) {
    // Most servers have no NVIDIA card: nothing to read is not an error and
    // must not add a warning on every refresh.
    std::string_view trimmed = text::trim(xml);
    if (trimmed.empty() || trimmed == "NVIDIA driver not found") return std::nullopt;
    pugi::xml_document doc;
    // parse_default neither loads external entities nor expands DTD ones.
    pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!res) throw std::invalid_argument(std::string("not an XML document: ") + res.description());
    std::vector<NvidiaSmiItem> out;
    // The query finds gpu elements at any depth; those without a product name or temperature are
    // filtered out by readNvidiaGpu(). Valid XML with no card gives an empty list, which is
    // distinct from the none returned above for a server without a driver.
    for (pugi::xpath_node n : doc.select_nodes("//gpu"))
        if (auto item = readNvidiaGpu(n.node())) out.push_back(std::move(*item));
    return out;
}

// A known cap is shown even when the draw is 0: (0, 300) gives "0W / 300W".
std::string AmdSmi::_formatPower(std::int64_t draw, std::int64_t cap) {
    if (draw == 0 && cap == 0) return "N/A";
    if (cap == 0) return std::to_string(draw) + "W";
    return std::to_string(draw) + "W / " + std::to_string(cap) + "W";
}

std::vector<AmdSmiItem> AmdSmi::fromJson(std::string_view jsonText) {
    std::vector<AmdSmiItem> out;
    // Only a list of cards is read, and a list needs a bracket: the usual
    // text of a server without the tools is turned away without a parse.
    if (jsonText.find('[') == jsonText.npos) return out;
    Json doc;
    try {
        doc = parseRemoteJson(jsonText);
    } catch (const std::exception&) {
        return out;
    }
    if (!doc.is_array()) return out;
    for (const Json& e : doc) {
        // The try block sits inside the loop so that an exception ends the reading of one card and
        // not of the list.
        try {
            out.push_back(readAmdGpu(e));
        } catch (const std::exception&) {
            // A card that does not read is left out; the others stay.
        }
    }
    return out;
}

namespace {

template <class Proc> nlohmann::ordered_json procsJson(const std::vector<Proc>& ps) {
    // Created as an array explicitly, so that a card without processes is stored as [] and not as
    // null.
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const Proc& p : ps)
        a.push_back({{"pid", p.pid}, {"name", p.name}, {"memory", p.memory}});
    return a;
}

// Throws a JSON exception on the first entry that lacks a key or holds the wrong type; no partial
// list is returned. The keys must match those written by procsJson().
template <class Proc> std::vector<Proc> procsFromJson(const nlohmann::json& a) {
    std::vector<Proc> out;
    for (const auto& p : a)
        out.push_back(Proc{p.at("pid").get<std::int64_t>(), p.at("name").get<std::string>(),
                           p.at("memory").get<std::int64_t>()});
    return out;
}

// Serves both vendors, whose memory structs share the same field names. A field added to one
// struct only cannot be written here without breaking the other.
template <class Mem> nlohmann::ordered_json memJson(const Mem& m) {
    return {{"total", m.total}, {"used", m.used}, {"unit", m.unit}, {"processes", procsJson(m.processes)}};
}

// `Proc` cannot be deduced from the arguments, so callers name both types. The stored unit
// replaces the struct's default of "MiB" or "MB".
template <class Mem, class Proc> Mem memFromJson(const nlohmann::json& j) {
    Mem m;
    m.total = j.at("total").get<std::int64_t>();
    m.used = j.at("used").get<std::int64_t>();
    m.unit = j.at("unit").get<std::string>();
    m.processes = procsFromJson<Proc>(j.at("processes"));
    return m;
}

} // namespace

// The ordered JSON type keeps the keys in the sequence written here. nvidiaSmiItemFromJson()
// requires each of them, so a renamed key has to change in both functions, and states stored
// earlier would no longer load.
nlohmann::ordered_json toJson(const NvidiaSmiItem& i) {
    return {{"name", i.name},       {"temp", i.temp},
            {"power", i.power},     {"memory", memJson(i.memory)},
            {"percent", i.percent}, {"fanSpeed", i.fanSpeed}};
}

NvidiaSmiItem nvidiaSmiItemFromJson(const nlohmann::json& j) {
    NvidiaSmiItem i;
    i.name = j.at("name").get<std::string>();
    i.temp = j.at("temp").get<std::int64_t>();
    i.power = j.at("power").get<std::string>();
    i.memory = memFromJson<NvidiaSmiMem, NvidiaSmiMemProcess>(j.at("memory"));
    i.percent = j.at("percent").get<std::int64_t>();
    i.fanSpeed = j.at("fanSpeed").get<std::int64_t>();
    return i;
}

nlohmann::ordered_json toJson(const AmdSmiItem& i) {
    return {{"name", i.name},
            {"temp", i.temp},
            {"power", i.power},
            {"memory", memJson(i.memory)},
            {"utilization", i.utilization},
            {"fanSpeed", i.fanSpeed},
            {"clockSpeed", i.clockSpeed}};
}

// Requires the keys written by the AMD toJson(). Load is stored as "utilization" here but as
// "percent" for NVIDIA, so the two stored forms are not interchangeable.
AmdSmiItem amdSmiItemFromJson(const nlohmann::json& j) {
    AmdSmiItem i;
    i.name = j.at("name").get<std::string>();
    i.temp = j.at("temp").get<std::int64_t>();
    i.power = j.at("power").get<std::string>();
    i.memory = memFromJson<AmdSmiMem, AmdSmiMemProcess>(j.at("memory"));
    i.utilization = j.at("utilization").get<std::int64_t>();
    i.fanSpeed = j.at("fanSpeed").get<std::int64_t>();
    i.clockSpeed = j.at("clockSpeed").get<std::int64_t>();
    return i;
}

} // namespace corvane
