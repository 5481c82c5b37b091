#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/backup/mergeable.h"

namespace corvane {

// The backup document of earlier versions, read and merged but never
// written. On disk it is a JSON array of integers, one per UTF-16 unit of
// the JSON text, each unit u stored as u * charMultiplier + charAddend.
struct Backup : Mergeable {
    using Json = nlohmann::ordered_json;

    static constexpr std::int64_t charMultiplier = 7;
    static constexpr std::int64_t charAddend = 3;

    std::int64_t version = 1;
    std::string date;              // as the writer showed it
    Json spis = Json::array();     // server records
    Json snippets = Json::array(); // snippets
    Json keys = Json::array();     // private keys
    Json container = Json::object();
    Json history = Json::object();
    std::optional<std::int64_t> lastModTime;
    std::optional<Json> settings;

    static Backup fromJson(const Json& json);
    // Undoes the character mapping and reads the document. A text that is
    // not an array of integers logs "Backup decrypt failed"; every failure
    // throws BackupError.
    static Backup fromJsonString(std::string_view text);
    // The stored form of a JSON text (tests and tools; the app never writes
    // this version).
    static std::string encodeText(std::string_view json);

    // Without force, only when the document is newer than the stores
    // (Stores::lastModTime); makes the record boxes equal to the document.
    // With force, writes every record of the document. Stamps nothing.
    MergeCounts merge(bool force = false) const override;
    std::vector<std::pair<std::string, std::size_t>> sectionCounts() const override;
    std::optional<std::int64_t> dateMs() const override { return std::nullopt; }
};

} // namespace corvane
