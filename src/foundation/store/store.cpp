/*
 * Maintains the record of when each key last changed, on top of the getRaw and setRaw that a
 * concrete store supplies. updateLastUpdateTs builds a change with stampUpdater and hands it to
 * updateRaw, which applies it to the record's current value. parseStamps decodes the record both
 * for that change and for lastUpdateTs, and a changed record is written back as JSON text. The
 * warn methods prefix log lines with the store's class name.
 */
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

std::optional<Timestamps> Store::parseStamps(const Value& raw) {
    Timestamps out;
    if (const auto* text = raw.as<std::string>()) {
        auto json = nlohmann::json::parse(*text, nullptr, false);
        // With exceptions off, malformed text parses to a discarded value, which is not an object
        // either, so it ends here as nullopt.
        if (!json.is_object()) return std::nullopt;
        for (const auto& [k, v] : json.items())
            if (v.is_number_integer()) out[k] = v.get<std::int64_t>();
        return out;
    }
    if (const auto* map = raw.as<Map>()) {
        for (const auto& [k, v] : *map)
            if (const auto* ms = v.as<std::int64_t>()) out[k] = *ms;
        return out;
    }
    return std::nullopt;
}

std::optional<Timestamps> Store::lastUpdateTs() const {
    auto raw = getRaw(lastUpdateTsKey_);
    if (!raw) return std::nullopt;
    return parseStamps(*raw);
}

Store::Updater Store::stampUpdater(std::optional<std::string> key, std::int64_t ts) {
    return [key = std::move(key), ts](const std::optional<Value>& current) -> std::optional<Value> {
        Timestamps record;
        // An absent or unreadable record counts as empty, so stamping a key then starts a record
        // with that one entry.
        if (current) record = parseStamps(*current).value_or(Timestamps{});
        if (key) {
            record[*key] = ts;
        } else {
            // Only moves existing stamps; an empty record stays unwritten.
            if (record.empty()) return std::nullopt;
            for (auto& [k, v] : record)
                v = ts;
        }
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [k, v] : record)
            json[k] = v;
        return Value(json.dump());
    };
}

bool Store::updateRaw(const std::string& key, const Updater& updater) {
    // No new value counts as success because nothing needed writing; only a failed setRaw gives
    // false.
    auto next = updater(getRaw(key));
    return !next || setRaw(key, *next);
}

bool Store::updateLastUpdateTs(std::optional<std::string> key, std::optional<std::int64_t> ts) {
    if (key && isInternalKey(*key)) return false;
    return updateRaw(lastUpdateTsKey_, stampUpdater(std::move(key), ts.value_or(nowMs())));
}

void Store::warnKey(std::string_view op, std::string_view key, std::string_view message) const {
    log::Logger::app().warning(className() + "." + std::string(op) + "(\"" + std::string(key) + "\") " +
                               std::string(message));
}

void Store::warnOp(std::string_view op, std::string_view message) const {
    log::Logger::app().warning(className() + "." + std::string(op) + " " + std::string(message));
}

} // namespace corvane::store
