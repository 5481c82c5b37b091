/*
 * Turns a version 1 backup, a list of numbers standing for the units of a JSON text, into records
 * and merges them into the app's boxes. Backup::fromJsonString rebuilds the text and passes the
 * parsed JSON to fromJson, which checks the members it takes before it returns a document. merge
 * compares times once for the whole document, then queues the changes of each section in one batch
 * and commits that batch at the end, so an error on the way leaves the boxes as they were.
 */
#include "core/backup/backup_v1.h"

#include <QString>

#include <map>

#include "core/backup/backup_error.h"
#include "core/container/container_store.h"
#include "core/history/history_store.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"

namespace corvane {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void invalid(const std::string& why) {
    throw BackupError("Invalid backup: " + why, "backupInvalid", why);
}

log::Logger& logger() {
    return log::Logger::get("Backup");
}

// The records of a list section by their key member.
std::vector<std::pair<std::string, Json>> keyed(const Json& list, const char* keyMember) {
    std::vector<std::pair<std::string, Json>> out;
    for (const auto& record : list) {
        auto it = record.find(keyMember);
        // find gives end() for a record that is not an object as well, so a stray number in the
        // list is refused with the same error.
        if (it == record.end() || !it->is_string())
            invalid(std::string("a record without \"") + keyMember + "\"");
        out.emplace_back(it->get<std::string>(), record);
    }
    return out;
}

std::vector<std::pair<std::string, Json>> entriesOf(const Json& map) {
    std::vector<std::pair<std::string, Json>> out;
    for (const auto& [k, v] : map.items())
        out.emplace_back(k, v);
    return out;
}

// Only reads the box; the changes go into the batch. For a box with a and b and a document with b
// and c, b and c are put and a is removed, so written grows by 2 and deleted by 1. With force, a
// stays.
void mergeBox(const std::vector<std::pair<std::string, Json>>& entries, bool force, store::HiveStore& target,
              store::BoxBatch& batch, MergeCounts& counts) {
    auto box = target.box();
    if (!box)
        throw BackupError("Restore refused by the data store; nothing was changed", "backupRestoreRefused");
    std::map<std::string, bool, std::less<>> inDocument;
    for (const auto& [key, json] : entries) {
        batch.put(*box, key, store::Value::fromJson(json));
        inDocument[key] = true;
        ++counts.written;
    }
    if (force) return;
    for (const auto& key : box->keys()) {
        if (inDocument.contains(key)) continue;
        batch.remove(*box, key);
        ++counts.deleted;
    }
}

} // namespace

Backup Backup::fromJson(const Json& json) {
    if (!json.is_object()) invalid("not an object");
    Backup doc;
    // Tests a required member through a pointer to one of Json's type checks. The reference it
    // returns points into json, and the assignments below copy from it.
    auto need = [&](const char* name, bool (Json::*is)() const noexcept, const char* kind) -> const Json& {
        auto it = json.find(name);
        if (it == json.end() || !((*it).*is)()) invalid(std::string("\"") + name + "\" is not " + kind);
        return *it;
    };
    const Json& version = need("version", &Json::is_number, "a number");
    doc.version = version.is_number_float() ? static_cast<std::int64_t>(version.get<double>())
                                            : version.get<std::int64_t>();
    doc.date = need("date", &Json::is_string, "a text").get<std::string>();
    doc.spis = need("spis", &Json::is_array, "a list");
    doc.snippets = need("snippets", &Json::is_array, "a list");
    doc.keys = need("keys", &Json::is_array, "a list");
    doc.container = need("container", &Json::is_object, "an object");
    doc.history = need("history", &Json::is_object, "an object");
    // Absent and null both leave the nullopt default here and for settings; a value of the wrong
    // type is refused.
    if (auto it = json.find("lastModTime"); it != json.end() && !it->is_null()) {
        if (!it->is_number()) invalid("\"lastModTime\" is not a number");
        doc.lastModTime =
            it->is_number_float() ? static_cast<std::int64_t>(it->get<double>()) : it->get<std::int64_t>();
    }
    if (auto it = json.find("settings"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) invalid("\"settings\" is not an object");
        doc.settings = *it;
    }
    // The key members are checked here, so a merge never fails half-built.
    (void)keyed(doc.spis, "id");
    (void)keyed(doc.snippets, "name");
    (void)keyed(doc.keys, "id");
    return doc;
}

Backup Backup::fromJsonString(std::string_view text) {
    std::u16string units;
    // Covers the number list only. Errors in the JSON text it yields arise after this block and
    // are thrown without the log entry.
    try {
        const Json codes = backup_json::parse(text);
        if (!codes.is_array()) invalid("not a list of numbers");
        units.reserve(codes.size());
        for (const auto& code : codes) {
            if (!code.is_number_integer()) invalid("not a list of numbers");
            const std::int64_t n = code.get<std::int64_t>();
            // Inverse of encodeText: 864 gives (864 - 3) / 7 = 123, the unit of '{'. The range
            // test that follows keeps the cast to char16_t from losing high bits.
            const std::int64_t unit = (n - charAddend) / charMultiplier;
            if (unit < 0 || unit > 0xFFFF) invalid("a character out of range");
            units.push_back(static_cast<char16_t>(unit));
        }
    } catch (const BackupError& e) {
        logger().warning("Backup decrypt failed", e.what());
        throw;
    }
    // Converted only once all units are collected, because a character outside the basic plane
    // takes two units that have meaning only together.
    const QString json = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    return fromJson(backup_json::parse(json.toStdString()));
}

// Walks UTF-16 units, not characters. The text {} has the units 123 and 125 and becomes [864,878].
std::string Backup::encodeText(std::string_view json) {
    const QString text = QString::fromUtf8(json.data(), static_cast<qsizetype>(json.size()));
    Json codes = Json::array();
    for (QChar c : text)
        codes.push_back(static_cast<std::int64_t>(c.unicode()) * charMultiplier + charAddend);
    return codes.dump();
}

MergeCounts Backup::merge(bool force) const {
    MergeCounts counts;
    // Equal times keep the local data, and a document without lastModTime counts as 0. With a
    // document time of 500, stores at 500 stay as they are and stores at 499 are merged. This exit
    // skips commitMerge, so no merge listener is called.
    if (!force && Stores::lastModTime() >= lastModTime.value_or(0)) {
        logger().info("No need to restore, local is newer");
        return counts;
    }
    store::BoxBatch batch;
    mergeBox(keyed(snippets, "name"), force, Stores::snippet(), batch, counts);
    mergeBox(keyed(spis, "id"), force, Stores::server(), batch, counts);
    mergeBox(keyed(keys, "id"), force, Stores::key(), batch, counts);
    mergeBox(entriesOf(history), force, Stores::history(), batch, counts);
    mergeBox(entriesOf(container), force, Stores::container(), batch, counts);
    // Without settings in the document the settings box is left alone. An empty object is
    // different: without force it removes every key in that box.
    if (settings) mergeBox(entriesOf(*settings), force, Stores::setting(), batch, counts);
    commitMerge(batch);
    logger().info("Restore success");
    return counts;
}

std::vector<std::pair<std::string, std::size_t>> Backup::sectionCounts() const {
    return {{"spis", spis.size()},       {"snippets", snippets.size()},
            {"keys", keys.size()},       {"container", container.size()},
            {"history", history.size()}, {"settings", settings ? settings->size() : 0}};
}

} // namespace corvane
