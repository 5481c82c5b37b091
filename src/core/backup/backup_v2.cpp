/*
 * Builds the version 2 backup from the stores, writes it to a file, reads it back and merges it.
 * The table in sections() ties each JSON name to a BackupV2 field and its store, and loading,
 * output, reading, merging and counting loop over it, so names and order agree. Writing goes from
 * loadFromStore through toJsonString and optional encryption into the file; reading goes through
 * optional decryption and parsing into fromJson. merge leaves the choice for each key to
 * mergeStore and commits all sections as one batch.
 */
#include "core/backup/backup_v2.h"

#include <QDateTime>
#include <QSaveFile>

#include "core/backup/backup_error.h"
#include "core/container/container_store.h"
#include "core/history/history_store.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/cryptor.h"
#include "foundation/utils/paths.h"

namespace corvane {

namespace {

using Json = nlohmann::ordered_json;

// The member pointer lets one loop read or fill any section field, and the store is a function so
// that it is looked up at each use. A new section needs a row here, a field in BackupV2 and a term
// in operator==, which does not use the table.
struct Section {
    const char* name;
    Json BackupV2::*member;
    store::HiveStore& (*store)();
};

// Document order and merge order.
const std::array<Section, 6>& sections() {
    static const std::array<Section, 6> all{{
        {"spis", &BackupV2::spis, []() -> store::HiveStore& { return Stores::server(); }},
        {"snippets", &BackupV2::snippets, []() -> store::HiveStore& { return Stores::snippet(); }},
        {"keys", &BackupV2::keys, []() -> store::HiveStore& { return Stores::key(); }},
        {"container", &BackupV2::container, []() -> store::HiveStore& { return Stores::container(); }},
        {"history", &BackupV2::history, []() -> store::HiveStore& { return Stores::history(); }},
        {"settings", &BackupV2::settings, []() -> store::HiveStore& { return Stores::setting(); }},
    }};
    return all;
}

Json storeJson(const store::HiveStore& s) {
    Json out = Json::object();
    for (const auto& [key, value] : s.getAllMap())
        out[key] = value.toJson();
    return out;
}

[[noreturn]] void invalid(const std::string& why) {
    throw BackupError("Invalid backup: " + why, "backupInvalid", why);
}

log::Logger& logger() {
    return log::Logger::get("BackupV2");
}

} // namespace

// ordered_json compares object members in sequence, so the same entries in another order count as
// different here. backup_json::sameJson is the comparison that ignores member order.
bool BackupV2::operator==(const BackupV2& o) const {
    return version == o.version && date == o.date && spis == o.spis && snippets == o.snippets &&
           keys == o.keys && container == o.container && history == o.history && settings == o.settings;
}

BackupV2 BackupV2::loadFromStore() {
    BackupV2 doc;
    doc.date = QDateTime::currentMSecsSinceEpoch();
    for (const Section& s : sections())
        doc.*s.member = storeJson(s.store());
    return doc;
}

Json BackupV2::toJson() const {
    Json out = Json::object();
    out["version"] = version;
    out["date"] = date;
    for (const Section& s : sections())
        out[s.name] = this->*s.member;
    return out;
}

std::string BackupV2::toJsonString() const {
    // Values are the stores' own texts; replace anything that is not UTF-8
    // rather than fail the whole backup.
    return toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

BackupV2 BackupV2::fromJson(const Json& json) {
    // A version 1 text parses to an array and is refused here, which is how
    // MergeableUtils::fromJsonString comes to try the older reader.
    if (!json.is_object()) invalid("not an object");
    BackupV2 doc;
    // Must come before the reads below: operator[] on a const Json requires the member to exist.
    for (const char* name : {"version", "date"}) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_number()) invalid(std::string("\"") + name + "\" is not a number");
    }
    doc.version = json["version"].is_number_float() ? static_cast<std::int64_t>(json["version"].get<double>())
                                                    : json["version"].get<std::int64_t>();
    doc.date = json["date"].is_number_float() ? static_cast<std::int64_t>(json["date"].get<double>())
                                              : json["date"].get<std::int64_t>();
    // Settings are required too, unlike in version 1. An empty store is written as {} and passes;
    // members with other names are ignored.
    for (const Section& s : sections()) {
        auto it = json.find(s.name);
        if (it == json.end() || !it->is_object()) invalid(std::string("\"") + s.name + "\" is not an object");
        doc.*s.member = *it;
    }
    return doc;
}

BackupV2 BackupV2::fromJsonString(std::string_view text, const std::optional<std::string>& password) {
    if (Cryptor::isEncrypted(text)) {
        // Null and empty are one case, matching backupText, which writes plain text for both.
        if (!password || password->empty())
            throw BackupError("Backup is encrypted but no password provided", "backupNoPassword");
        return fromJson(backup_json::parse(Cryptor::decrypt(text, *password)));
    }
    return fromJson(backup_json::parse(text));
}

std::string BackupV2::backupText(const std::optional<std::string>& password) {
    std::string text = loadFromStore().toJsonString();
    if (password && !password->empty()) return Cryptor::encrypt(text, *password);
    return text;
}

std::string BackupV2::backup(const std::optional<std::string>& name,
                             const std::optional<std::string>& password) {
    const QString fileName = name ? QString::fromStdString(*name) : Paths::bakName();
    const std::string path = (Paths::doc() + "/" + fileName).toStdString();
    writeBackupFile(path, password);
    return path;
}

void BackupV2::writeBackupFile(const std::string& path, const std::optional<std::string>& password) {
    // Built before the file is opened, so a failure while reading the stores or encrypting never
    // touches the path.
    const std::string text = backupText(password);
    // QSaveFile writes to a temporary file that commit() moves into place; leaving without a
    // commit discards it and keeps the old file. The chain below stops at the first failed step,
    // so errorString describes that step, and a short write counts as a failure.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        const std::string why = file.errorString().toStdString();
        throw BackupError("Backup not written: " + why, "backupWriteFailed", why);
    }
}

std::string BackupV2::displayDate() const {
    return QDateTime::fromMSecsSinceEpoch(date)
        .toLocalTime()
        .toString(QStringLiteral("HH:mm:ss"))
        .toStdString();
}

MergeCounts BackupV2::merge(bool force) const {
    logger().info("Merging...");
    store::BoxBatch batch;
    MergeCounts counts;
    // If a section throws, commitMerge is not reached and no section is stored. The counts tell
    // what was queued.
    for (const Section& s : sections())
        mergeStore(this->*s.member, force, s.store(), batch, counts);
    commitMerge(batch);
    logger().info("Merge completed");
    return counts;
}

std::vector<std::pair<std::string, std::size_t>> BackupV2::sectionCounts() const {
    std::vector<std::pair<std::string, std::size_t>> out;
    // Internal keys and null values, which mergeStore reads as deletions, are not counted. One
    // internal key, one null and three records give 3.
    for (const Section& s : sections()) {
        std::size_t n = 0;
        for (const auto& [key, value] : (this->*s.member).items())
            if (!store::isInternalKey(key) && !value.is_null()) ++n;
        out.emplace_back(s.name, n);
    }
    return out;
}

} // namespace corvane
