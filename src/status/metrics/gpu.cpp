#include "status/metrics/gpu.h"

namespace corvane {

// TODO(gpu parsing): the readers come with the GPU work; until then nothing is
// read and the status keeps no cards.
std::optional<std::vector<NvidiaSmiItem>> NvidiaSmi::fromXml(std::string_view) {
    return std::nullopt;
}

std::vector<AmdSmiItem> AmdSmi::fromJson(std::string_view) {
    return {};
}

namespace {

template <class Proc> nlohmann::ordered_json procsJson(const std::vector<Proc>& ps) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const Proc& p : ps)
        a.push_back({{"pid", p.pid}, {"name", p.name}, {"memory", p.memory}});
    return a;
}

template <class Proc> std::vector<Proc> procsFromJson(const nlohmann::json& a) {
    std::vector<Proc> out;
    for (const auto& p : a)
        out.push_back(Proc{p.at("pid").get<std::int64_t>(), p.at("name").get<std::string>(),
                           p.at("memory").get<std::int64_t>()});
    return out;
}

template <class Mem> nlohmann::ordered_json memJson(const Mem& m) {
    return {{"total", m.total}, {"used", m.used}, {"unit", m.unit}, {"processes", procsJson(m.processes)}};
}

template <class Mem, class Proc> Mem memFromJson(const nlohmann::json& j) {
    Mem m;
    m.total = j.at("total").get<std::int64_t>();
    m.used = j.at("used").get<std::int64_t>();
    m.unit = j.at("unit").get<std::string>();
    m.processes = procsFromJson<Proc>(j.at("processes"));
    return m;
}

} // namespace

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
