#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "foundation/logger/logger.h"
#include "foundation/store/hive_store.h"

namespace corvane {

// Every non-internal entry of `box` that reads as a T, with its key, in key
// order. A value that a backup merge left as the record's JSON map is
// converted with T::fromJson and written back as a record under the same key;
// when that fails, `parseMessage` is logged (debug) with the error and the
// entry is skipped. Values of any other kind are skipped with a store warning
// naming their kind (`storeName` is the store's class name).
template <class T>
std::vector<std::pair<std::string, T>> fetchRecords(store::HiveStore& box, const std::string& storeName,
                                                    const char* parseMessage) {
    std::vector<std::pair<std::string, T>> out;
    for (const auto& key : box.keys()) {
        auto raw = box.getRaw(key);
        if (!raw) continue;
        if (const T* record = raw->as<T>()) {
            out.emplace_back(key, *record);
            continue;
        }
        if (!raw->is<store::Map>()) {
            log::Logger::app().warning(storeName + ".fetch(\"" + key + "\") is: " + raw->typeName());
            continue;
        }
        try {
            T record = T::fromJson(raw->toJson());
            box.set(key, record);
            out.emplace_back(key, std::move(record));
        } catch (const std::exception& e) {
            // The error names the offending member, never its value.
            log::Logger::app().debug(parseMessage, e.what());
        }
    }
    return out;
}

} // namespace corvane
