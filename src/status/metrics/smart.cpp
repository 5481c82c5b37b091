/*
 * Reads disk health reports in JSON into DiskSmart records and stores those records as JSON.
 * DiskSmart::parse cuts the text into reports, drops devices that are not whole disks and lets
 * readReport fill a record: attributes first, then health, then the fields that can fall back on
 * attributes. The strict readers throw on a wrong type, which costs that one disk and leaves a
 * warning. toJson and diskSmartFromJson form a separate pair with key names of their own, so a new
 * record field needs a change in both.
 */
#include "status/metrics/smart.h"

#include <stdexcept>
#include <vector>

#include "status/bounded_json.h"
#include "status/metrics/disk.h"
#include "status/metrics/pattern.h"
#include "status/text_utils.h"

namespace corvane {

namespace {

using Json = nlohmann::json;

// Whole physical disks only; partitions and loop devices say nothing new
// about the hardware. SATA, IDE, virtio and Xen disks count with a one-letter
// suffix (sda, hdb, vdc, xvdd); NVMe namespaces and MMC cards as the kernel
// names their whole devices.
bool isSmartDisk(std::string_view name) {
    if (!name.starts_with("/dev/")) return false;
    name.remove_prefix(5);
    if (name.starts_with("nvme") || name.starts_with("mmcblk")) return isWholeDisk(name);
    for (std::string_view prefix : {"sd", "hd", "vd", "xvd"})
        if (name.size() == prefix.size() + 1 && name.starts_with(prefix) && name.back() >= 'a' &&
            name.back() <= 'z')
            return true;
    return false;
}

// Null for a missing key and also when j is no object, so lookups can be chained without checking
// types first. The pointer leads into j and holds only while j is neither changed nor moved.
const Json* child(const Json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

const Json* path(const Json& j, const char* a, const char* b) {
    const Json* x = child(j, a);
    return x ? child(*x, b) : nullptr;
}

// Integer fields: absent or null is none, anything other than an integer
// that fits 64 bits fails the disk.
std::optional<std::int64_t> optInt(const Json& j, const char* key) {
    const Json* v = child(j, key);
    if (!v || v->is_null()) return std::nullopt;
    // nlohmann::json counts an unsigned number as an integer too, so this test has to come first;
    // read as int64_t, a value above INT64_MAX would turn negative.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX))
            throw std::invalid_argument(std::string(key) + " out of range");
        return static_cast<std::int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    throw std::invalid_argument(std::string(key) + " is not an integer");
}

std::optional<std::string> optText(const Json* v) {
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_string()) throw std::invalid_argument("text expected");
    return v->get<std::string>();
}

// The lenient twin of optInt: a raw value may be any JSON type, so what does not fit gives none
// instead of failing the disk.
std::optional<std::int64_t> intOf(const std::optional<Json>& v) {
    if (!v) return std::nullopt;
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    return std::nullopt;
}

SmartAttribute readAttribute(const Json& a) {
    SmartAttribute s;
    s.id = optInt(a, "id");
    // A name that is not text throws here, since readAttributes only checks that the key exists.
    s.name = a.at("name").get<std::string>();
    s.value = optInt(a, "value");
    s.worst = optInt(a, "worst");
    s.thresh = optInt(a, "thresh");
    s.whenFailed = optText(child(a, "when_failed"));
    if (const Json* raw = child(a, "raw"); raw && raw->is_object()) {
        if (const Json* v = child(*raw, "value"); v && !v->is_null()) s.rawValue = *v;
        s.rawString = optText(child(*raw, "string"));
    }
    const Json* flags = child(a, "flags");
    s.flags = SmartAttributeFlags::fromMap(flags && flags->is_object() ? *flags : Json::object());
    return s;
}

// A report without the table gives an empty map. When a name occurs twice, the later row wins.
std::map<std::string, SmartAttribute> readAttributes(const Json& report) {
    std::map<std::string, SmartAttribute> out;
    const Json* table = path(report, "ata_smart_attributes", "table");
    if (!table || !table->is_array()) return out;
    for (const Json& a : *table) {
        if (!a.is_object() || !a.contains("name")) continue;
        SmartAttribute s = readAttribute(a);
        std::string name = s.name;
        out.insert_or_assign(std::move(name), std::move(s));
    }
    return out;
}

// Whether the text form of a value says pass or fail: "pass" or "ok" in any
// of its texts or keys, in any case, gives true; else "fail" gives false.
// Walked with its own stack rather than printed: the words can only stand
// inside texts and keys, and printing recurses once per level.
std::optional<bool> verdictOf(const Json& value) {
    // A "fail" is only remembered, as a later "pass" or "ok" outranks it: ["failed", "ok"] gives
    // true, ["failed"] false, and [1] none.
    bool failed = false;
    auto look = [&](const std::string& text) {
        std::string lower = text::toLower(text);
        if (text::contains(lower, "pass") || text::contains(lower, "ok")) return true;
        failed = failed || text::contains(lower, "fail");
        return false;
    };
    std::vector<const Json*> todo{&value};
    while (!todo.empty()) {
        const Json& j = *todo.back();
        todo.pop_back();
        if (j.is_string()) {
            if (look(j.get_ref<const std::string&>())) return true;
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (look(it.key())) return true;
                todo.push_back(&it.value());
            }
        } else if (j.is_array()) {
            for (const Json& e : j)
                todo.push_back(&e);
        }
    }
    if (failed) return false;
    return std::nullopt;
}

// Asks in turn the boolean passed, the words in status, the words anywhere in smart_status, and
// the attribute table. The first that gives a verdict decides, so the table is looked at only when
// smart_status is missing or says nothing.
bool healthOf(const Json& report) {
    if (const Json* st = child(report, "smart_status")) {
        if (const Json* passed = child(*st, "passed"); passed && passed->is_boolean())
            return passed->get<bool>();
        if (const Json* status = child(*st, "status"))
            if (auto v = verdictOf(*status)) return *v;
        if (auto v = verdictOf(*st)) return *v;
    }
    const Json* table = path(report, "ata_smart_attributes", "table");
    if (table && table->is_array()) {
        static const char* const critical[] = {"Reallocated_Sector_Ct", "Reallocated_Event_Count",
                                               "Current_Pending_Sector", "Offline_Uncorrectable",
                                               "UDMA_CRC_Error_Count"};
        for (const Json& a : *table) {
            if (!a.is_object()) continue;
            if (const Json* wf = child(a, "when_failed"); wf && wf->is_string()) {
                const std::string& w = wf->get_ref<const std::string&>();
                // Counts for any attribute, critical or not, and even for a row without a name.
                if (!w.empty() && w != "never") return false;
            }
            const Json* name = child(a, "name");
            if (!name || !name->is_string()) continue;
            bool isCritical = false;
            for (const char* c : critical)
                isCritical = isCritical || name->get_ref<const std::string&>() == c;
            if (!isCritical) continue;
            const Json* value = child(a, "value");
            const Json* thresh = child(a, "thresh");
            if (!value || !thresh || !value->is_number() || !thresh->is_number()) continue;
            // The normalized value fails by dropping below its threshold: 90 against 140 fails,
            // 200 against 140 does not. A threshold of 0 can never fail.
            if (thresh->get<double>() >= 1 && value->get<double>() < thresh->get<double>()) return false;
        }
    }
    // No sign of failure counts as healthy, so a report with neither smart_status nor a table
    // gives true.
    return true;
}

// Prefers the report's own reading, then the text of the attribute's raw value, then its number.
// "41 (0 18 0 0)" gives 41 from the text.
std::optional<double> temperatureOf(const Json& report, const std::map<std::string, SmartAttribute>& attrs) {
    if (const Json* cur = path(report, "temperature", "current"); cur && cur->is_number())
        return cur->get<double>();
    auto it = attrs.find("Temperature_Celsius");
    if (it == attrs.end()) return std::nullopt;
    const SmartAttribute& a = it->second;
    if (a.rawString)
        if (auto v = pattern::leadingDecimal(*a.rawString)) return v;
    if (a.rawValue && a.rawValue->is_number()) {
        double v = a.rawValue->get<double>();
        // A raw number can hold more than the temperature, for instance 1310758, which is 20 *
        // 65536 + 38; such a value is not used, while a plain 38 is.
        if (v < 150) return v;
    }
    return std::nullopt;
}

std::optional<std::int64_t> rawIntOf(const std::map<std::string, SmartAttribute>& attrs, const char* name) {
    auto it = attrs.find(name);
    return it == attrs.end() ? std::nullopt : intOf(it->second.rawValue);
}

// Fills the record from one report. The attributes come first because the temperature and the two
// counters fall back on them. A strict reader that throws ends the whole record, so no half-filled
// disk is returned.
DiskSmart readReport(Json report, const std::string& device) {
    DiskSmart d;
    d.device = device;
    d.smartAttributes = readAttributes(report);
    d.healthy = healthOf(report);
    d.model = optText(child(report, "model_name"));
    // A fallback is tried only when the field is absent or null; an empty text counts as found.
    if (!d.model) d.model = optText(child(report, "model_family"));
    if (!d.model) d.model = optText(path(report, "device", "model_name"));
    d.serial = optText(child(report, "serial_number"));
    if (!d.serial) d.serial = optText(path(report, "device", "serial_number"));
    d.temperature = temperatureOf(report, d.smartAttributes);
    const Json* pot = child(report, "power_on_time");
    d.powerOnHours = pot ? optInt(*pot, "hours") : std::nullopt;
    if (!d.powerOnHours) d.powerOnHours = rawIntOf(d.smartAttributes, "Power_On_Hours");
    d.powerCycleCount = optInt(report, "power_cycle_count");
    if (!d.powerCycleCount) d.powerCycleCount = rawIntOf(d.smartAttributes, "Power_Cycle_Count");
    // Must stay last: the lookups above read report, which no longer holds its data after the
    // move.
    d.rawData = std::move(report);
    return d;
}

} // namespace

// The keys are those of the report, not the camel-case ones toJson writes, so stored records do
// not pass through here. A flag that is missing or not a boolean is false, while a value or string
// of the wrong type throws.
SmartAttributeFlags SmartAttributeFlags::fromMap(const nlohmann::json& map) {
    SmartAttributeFlags f;
    f.value = optInt(map, "value");
    f.string = optText(child(map, "string"));
    auto flag = [&](const char* key) {
        const Json* v = child(map, key);
        return v && v->is_boolean() && v->get<bool>();
    };
    f.prefailure = flag("prefailure");
    f.updatedOnline = flag("updated_online");
    f.performance = flag("performance");
    f.errorRate = flag("error_rate");
    f.eventCount = flag("event_count");
    f.autoKeep = flag("auto_keep");
    return f;
}

// Reports are split at empty lines, so a report must not contain one itself. Each piece has its
// own try block: one bad report adds a warning, if the caller wants them, and the others are still
// read. Devices turned down by isSmartDisk leave no warning.
std::vector<DiskSmart> DiskSmart::parse(std::string_view text, std::vector<std::string>* warnings) {
    std::vector<DiskSmart> out;
    for (std::string_view piece : text::split(text, "\n\n")) {
        piece = text::trim(piece);
        if (piece.empty()) continue;
        try {
            Json report = parseRemoteJson(piece);
            if (!report.is_object()) throw std::invalid_argument("report is not a JSON object");
            const Json* name = path(report, "device", "name");
            // A copy, since name points into report, which is moved away below. A report without a
            // device name gets an empty text here and is skipped.
            std::string device = name && name->is_string() ? name->get<std::string>() : std::string();
            if (!isSmartDisk(device)) continue;
            out.push_back(readReport(std::move(report), device));
        } catch (const std::exception& e) {
            if (warnings) warnings->push_back(std::string("DiskSmart parse: ") + e.what());
        }
    }
    return out;
}

namespace {
// Looked up anew on each call, so it also works on a record restored by diskSmartFromJson.
std::optional<std::int64_t> derived(const DiskSmart& d, const char* name) {
    return rawIntOf(d.smartAttributes, name);
}
} // namespace

// This and the four getters below give none unless the disk reports an attribute under exactly the
// name given, with an integer raw value.
std::optional<std::int64_t> DiskSmart::ssdLifeLeft() const {
    return derived(*this, "SSD_Life_Left");
}
std::optional<std::int64_t> DiskSmart::unsafeShutdownCount() const {
    return derived(*this, "Unsafe_Shutdown_Count");
}
std::optional<std::int64_t> DiskSmart::averageEraseCount() const {
    return derived(*this, "Average_Erase_Count");
}
std::optional<std::int64_t> DiskSmart::lifetimeReadsGiB() const {
    return derived(*this, "Lifetime_Reads_GiB");
}
std::optional<std::int64_t> DiskSmart::lifetimeWritesGiB() const {
    return derived(*this, "Lifetime_Writes_GiB");
}

namespace {

// Writes none as null, so the key stays in the output.
template <class T> nlohmann::ordered_json opt(const std::optional<T>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

// The reverse of opt: null and a missing key both give none; text where a number is due throws.
template <class T> std::optional<T> optFrom(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return it->get<T>();
}

} // namespace

// smartAttributes is a map, so the attributes come out sorted by name; the other keys keep the
// order written here. Each key must match the one diskSmartFromJson reads.
nlohmann::ordered_json toJson(const DiskSmart& d) {
    nlohmann::ordered_json attrs = nlohmann::ordered_json::object();
    for (const auto& [name, a] : d.smartAttributes) {
        attrs[name] = {{"id", opt(a.id)},
                       {"name", a.name},
                       {"value", opt(a.value)},
                       {"worst", opt(a.worst)},
                       {"thresh", opt(a.thresh)},
                       {"whenFailed", opt(a.whenFailed)},
                       {"rawValue", a.rawValue ? nlohmann::ordered_json(*a.rawValue) : nullptr},
                       {"rawString", opt(a.rawString)},
                       {"flags",
                        {{"value", opt(a.flags.value)},
                         {"string", opt(a.flags.string)},
                         {"prefailure", a.flags.prefailure},
                         {"updatedOnline", a.flags.updatedOnline},
                         {"performance", a.flags.performance},
                         {"errorRate", a.flags.errorRate},
                         {"eventCount", a.flags.eventCount},
                         {"autoKeep", a.flags.autoKeep}}}};
    }
    return {{"device", d.device},
            {"healthy", d.healthy},
            {"temperature", opt(d.temperature)},
            {"model", opt(d.model)},
            {"serial", opt(d.serial)},
            {"powerOnHours", opt(d.powerOnHours)},
            {"powerCycleCount", opt(d.powerCycleCount)},
            {"rawData", nlohmann::ordered_json(d.rawData)},
            {"smartAttributes", attrs}};
}

// Only device, healthy and each attribute's name are required and throw when missing; the other
// fields fall back to none or to their defaults, so a record without them still loads.
DiskSmart diskSmartFromJson(const nlohmann::json& j) {
    DiskSmart d;
    d.device = j.at("device").get<std::string>();
    d.healthy = j.at("healthy").get<bool>();
    d.temperature = optFrom<double>(j, "temperature");
    d.model = optFrom<std::string>(j, "model");
    d.serial = optFrom<std::string>(j, "serial");
    d.powerOnHours = optFrom<std::int64_t>(j, "powerOnHours");
    d.powerCycleCount = optFrom<std::int64_t>(j, "powerCycleCount");
    if (auto it = j.find("rawData"); it != j.end()) d.rawData = *it;
    if (auto it = j.find("smartAttributes"); it != j.end() && it->is_object()) {
        for (const auto& [name, a] : it->items()) {
            SmartAttribute s;
            s.id = optFrom<std::int64_t>(a, "id");
            s.name = a.at("name").get<std::string>();
            s.value = optFrom<std::int64_t>(a, "value");
            s.worst = optFrom<std::int64_t>(a, "worst");
            s.thresh = optFrom<std::int64_t>(a, "thresh");
            s.whenFailed = optFrom<std::string>(a, "whenFailed");
            if (auto rv = a.find("rawValue"); rv != a.end() && !rv->is_null()) s.rawValue = *rv;
            s.rawString = optFrom<std::string>(a, "rawString");
            if (auto f = a.find("flags"); f != a.end() && f->is_object()) {
                s.flags.value = optFrom<std::int64_t>(*f, "value");
                s.flags.string = optFrom<std::string>(*f, "string");
                s.flags.prefailure = f->value("prefailure", false);
                s.flags.updatedOnline = f->value("updatedOnline", false);
                s.flags.performance = f->value("performance", false);
                s.flags.errorRate = f->value("errorRate", false);
                s.flags.eventCount = f->value("eventCount", false);
                s.flags.autoKeep = f->value("autoKeep", false);
            }
            // The key of the JSON object, not the name inside it, becomes the map key.
            d.smartAttributes[name] = std::move(s);
        }
    }
    return d;
}

} // namespace corvane
