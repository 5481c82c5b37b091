#include "core/history/history_store.h"

#include <algorithm>

namespace corvane {

ListHistory::ListHistory(store::HiveStore& box, std::string key) : box_(box), key_(std::move(key)) {
    items_ = box_.get<std::vector<std::string>>(key_).value_or(std::vector<std::string>{});
}

void ListHistory::add(const std::string& item) {
    std::erase(items_, item);
    items_.insert(items_.begin(), item);
    box_.set(key_, items_, {}, false);
}

MapHistory::MapHistory(store::HiveStore& box, std::string key) : box_(box), key_(std::move(key)) {
    if (auto stored = box_.get<store::Map>(key_)) {
        for (const auto& [id, value] : *stored)
            if (value.is<std::string>()) items_.set(id, value);
    }
}

std::optional<std::string> MapHistory::fetch(const std::string& id) const {
    const store::Value* v = items_.find(id);
    const std::string* text = v ? v->as<std::string>() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

void MapHistory::put(const std::string& id, const std::string& value) {
    items_.set(id, store::Value(value));
    box_.set(key_, items_, {}, false);
}

ListHistory& HistoryStore::sftpGoPath() {
    if (!sftpGoPath_) sftpGoPath_ = std::make_unique<ListHistory>(*this, "sftpPath");
    return *sftpGoPath_;
}

MapHistory& HistoryStore::sftpLastPath() {
    if (!sftpLastPath_) sftpLastPath_ = std::make_unique<MapHistory>(*this, "sftpLastPath");
    return *sftpLastPath_;
}

} // namespace corvane
