#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/store/hive_store.h"
#include "foundation/store/value.h"

namespace corvane {

// A list history kept under one key, newest first, no two equal. Loaded once;
// from then on the in-memory copy is the truth and each change rewrites the
// whole list (without stamping: histories are not merged by change time).
class ListHistory {
public:
    ListHistory(store::HiveStore& box, std::string key);
    const std::vector<std::string>& all() const { return items_; }
    void add(const std::string& item);

private:
    store::HiveStore& box_;
    std::string key_;
    std::vector<std::string> items_;
};

// A map history kept under one key, same rules as ListHistory.
class MapHistory {
public:
    MapHistory(store::HiveStore& box, std::string key);
    std::optional<std::string> fetch(const std::string& id) const;
    void put(const std::string& id, const std::string& value);

private:
    store::HiveStore& box_;
    std::string key_;
    store::Map items_;
};

// SFTP path histories (box "history").
class HistoryStore : public store::HiveStore {
public:
    HistoryStore() : HiveStore("history") {}

    // Paths typed into the SFTP go-to box ("sftpPath").
    ListHistory& sftpGoPath();
    // The last SFTP path opened per server id ("sftpLastPath").
    MapHistory& sftpLastPath();

protected:
    std::string className() const override { return "HistoryStore"; }

private:
    std::unique_ptr<ListHistory> sftpGoPath_;
    std::unique_ptr<MapHistory> sftpLastPath_;
};

} // namespace corvane
