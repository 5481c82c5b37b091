#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/backup/mergeable.h"

namespace corvane {

// The backup document the app writes: every entry of the six box stores,
// each store's last-update record included, so that a merge can decide key
// by key which side changed last.
//   {"version": 2, "date": ms, "spis": {...}, "snippets": {...}, "keys": {...},
//    "container": {...}, "history": {...}, "settings": {...}}
struct BackupV2 : Mergeable {
    using Json = nlohmann::ordered_json;

    static constexpr std::int64_t currentVersion = 2;

    std::int64_t version = currentVersion;
    std::int64_t date = 0; // ms since the epoch, the writer's clock
    Json spis = Json::object();
    Json snippets = Json::object();
    Json keys = Json::object();
    Json container = Json::object();
    Json history = Json::object();
    Json settings = Json::object();

    bool operator==(const BackupV2& other) const;

    // The stores as they are now, dated now.
    static BackupV2 loadFromStore();
    // Writes the stores' backup to the documents directory under `name`
    // (default "corvane_bak.json"), encrypted when `password` is given and
    // not empty; replaces the file in one step. Returns the full path.
    // Throws BackupError when it cannot be written (an old file stays).
    static std::string backup(const std::optional<std::string>& name = std::nullopt,
                              const std::optional<std::string>& password = std::nullopt);
    // The text that backup() writes.
    static std::string backupText(const std::optional<std::string>& password);
    // Writes backupText(password) to `path`, replacing the file in one step;
    // throws BackupError (an old file stays).
    static void writeBackupFile(const std::string& path, const std::optional<std::string>& password);

    Json toJson() const;
    std::string toJsonString() const;
    // Throws BackupError unless version and date are numbers and the six
    // sections objects.
    static BackupV2 fromJson(const Json& json);
    // Decrypts an envelope first ("Backup is encrypted but no password
    // provided" without a password); throws BackupError or CryptorError.
    static BackupV2 fromJsonString(std::string_view text, const std::optional<std::string>& password = {});

    // "HH:MM:SS" of date in local time.
    std::string displayDate() const;

    // Sections in the order they are merged: servers, snippets, keys,
    // container, history, settings. Throws BackupError (the stores are
    // unchanged) when the write is refused.
    MergeCounts merge(bool force = false) const override;
    std::vector<std::pair<std::string, std::size_t>> sectionCounts() const override;
    std::optional<std::int64_t> dateMs() const override { return date; }
};

} // namespace corvane
