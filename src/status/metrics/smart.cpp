#include "status/metrics/smart.h"

namespace corvane {

// TODO(smart parsing): the reader comes with the SMART work; until then no
// disk is listed.
std::vector<DiskSmart> DiskSmart::parse(std::string_view) {
    return {};
}

namespace {

template <class T> nlohmann::ordered_json opt(const std::optional<T>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

template <class T> std::optional<T> optFrom(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return it->get<T>();
}

} // namespace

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
            d.smartAttributes[name] = std::move(s);
        }
    }
    return d;
}

} // namespace corvane
