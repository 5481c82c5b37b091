#include "foundation/store/store.h"

#include <chrono>

#include "foundation/logger/logger.h"

namespace corvane::store {

Store::Store(std::string lastUpdateTsKey, bool updateLastUpdateTsOnSet, bool updateLastUpdateTsOnRemove)
    : lastUpdateTsKey_(std::move(lastUpdateTsKey)), updateLastUpdateTsOnSet_(updateLastUpdateTsOnSet),
      updateLastUpdateTsOnRemove_(updateLastUpdateTsOnRemove) {}

std::int64_t Store::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<Timestamps> Store::lastUpdateTs() const {
    auto raw = getRaw(lastUpdateTsKey_);
    if (!raw) return std::nullopt;
    Timestamps out;
    if (const auto* text = raw->as<std::string>()) {
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object()) return std::nullopt;
        for (const auto& [k, v] : json.items())
            if (v.is_number_integer()) out[k] = v.get<std::int64_t>();
        return out;
    }
    if (const auto* map = raw->as<Map>()) {
        for (const auto& [k, v] : *map)
            if (const auto* ms = v.as<std::int64_t>()) out[k] = *ms;
        return out;
    }
    return std::nullopt;
}

bool Store::updateLastUpdateTs(std::optional<std::string> key, std::optional<std::int64_t> ts) {
    if (key && isInternalKey(*key)) return false;
    auto record = lastUpdateTs().value_or(Timestamps{});
    const std::int64_t time = ts.value_or(nowMs());
    if (key) {
        record[*key] = time;
    } else {
        // Only moves existing stamps; an empty record stays unwritten.
        if (record.empty()) return true;
        for (auto& [k, v] : record)
            v = time;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [k, v] : record)
        json[k] = v;
    return setRaw(lastUpdateTsKey_, Value(json.dump()));
}

void Store::warnKey(std::string_view op, std::string_view key, std::string_view message) const {
    log::Logger::app().warning(className() + "." + std::string(op) + "(\"" + std::string(key) + "\") " +
                               std::string(message));
}

void Store::warnOp(std::string_view op, std::string_view message) const {
    log::Logger::app().warning(className() + "." + std::string(op) + " " + std::string(message));
}

} // namespace corvane::store
