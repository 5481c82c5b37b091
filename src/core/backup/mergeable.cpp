/*
 * Decides which side wins each key of a version 2 section, and supplies the commit, the listener
 * list and the JSON helpers that both backup versions use. mergeStore compares a section with its
 * box by change times and queues guarded writes, then one update of the last-update record.
 * commitMerge writes the batch of all boxes and then calls the listeners. The queued functions run
 * at commit, after mergeStore has returned, so they own or share what they need.
 * MergeableUtils::fromJsonString finds the version by trying 2 first, then 1.
 */
#include "core/backup/mergeable.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <set>

#include "core/backup/backup_error.h"
#include "core/backup/backup_v1.h"
#include "core/backup/backup_v2.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/store/hive_store.h"

namespace corvane {

namespace {

using Json = nlohmann::ordered_json;

// One list for the whole process, guarded by mutex. next only grows, so the id of a removed
// listener is not handed out again.
struct Listeners {
    std::mutex mutex;
    std::map<int, Mergeable::Listener> byId;
    int next = 1;
};

Listeners& listeners() {
    static Listeners l;
    return l;
}

std::int64_t jsonInt(const Json& j) {
    if (j.is_number_integer()) return j.get<std::int64_t>();
    return 0;
}

// The text as a whole integer, 0 when it is none.
std::int64_t textInt(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests matter: "12x" yields 12 but stops before the end, while an empty or overflowing
    // text sets ec. All of them give 0.
    return (ec == std::errc() && ptr == end) ? value : 0;
}

// The backup's change times of a section: per key, or one for every key.
struct BackupStamps {
    std::map<std::string, std::int64_t, std::less<>> perKey;
    std::optional<std::int64_t> every;

    std::int64_t of(const std::string& key) const {
        if (every) return *every;
        auto it = perKey.find(key);
        return it == perKey.end() ? 0 : it->second;
    }
    std::int64_t newest() const {
        std::int64_t m = every.value_or(0);
        for (const auto& [k, v] : perKey)
            m = std::max(m, v);
        return m;
    }
};

// The record may be a text holding a JSON object, a text holding one integer, a bare integer or an
// object. A text {"a":5} gives key a the time 5; a text 1700 gives that time to every key. Without
// a record all times are 0.
BackupStamps readBackupStamps(const Json& section, const std::string& tsKey) {
    BackupStamps out;
    auto it = section.find(tsKey);
    if (it == section.end()) return out;
    auto fromObject = [&](const Json& obj) {
        for (const auto& [k, v] : obj.items())
            out.perKey[k] = jsonInt(v);
    };
    if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        // With exceptions off, unreadable text gives a discarded value, which is not an object and
        // so goes on to textInt.
        Json decoded = Json::parse(text, nullptr, false);
        if (decoded.is_object())
            fromObject(decoded);
        else
            out.every = textInt(text);
    } else if (it->is_number_integer()) {
        out.every = it->get<std::int64_t>();
    } else if (it->is_object()) {
        fromObject(*it);
    }
    return out;
}

} // namespace

// Without force a side wins a key only when the other side's time for it is
// older; equal times keep the local value. Every write stamps the key with
// the winning time, deletions included, so a third device holding the key
// with an older time cannot bring it back.
void Mergeable::mergeStore(const Json& section, bool force, store::HiveStore& target, store::BoxBatch& batch,
                           MergeCounts& counts) {
    auto box = target.box();
    if (!box)
        throw BackupError("Restore refused by the data store; nothing was changed", "backupRestoreRefused");
    const std::string tsKey = target.lastUpdateTsKey();
    const BackupStamps backupStamps = readBackupStamps(section, tsKey);
    const store::Timestamps local = target.lastUpdateTs().value_or(store::Timestamps{});
    auto localStamp = [&](const std::string& key) {
        auto it = local.find(key);
        return it == local.end() ? std::int64_t{0} : it->second;
    };

    // The last-update record is left out, so the loops below cannot replace or delete it like an
    // ordinary entry.
    std::map<std::string, store::Value, std::less<>> current;
    for (auto& [key, value] : box->entries())
        if (key != tsKey) current.emplace(key, std::move(value));

    // Keys whose entry another process changed after the snapshot above:
    // filled inside the transaction, read by the stamp update that runs last.
    auto changedMeanwhile = std::make_shared<std::set<std::string>>();
    auto stamps = std::make_shared<std::vector<std::pair<std::string, std::int64_t>>>();

    auto put = [&](const std::string& key, store::Value value, std::optional<store::Value> expected,
                   std::int64_t stamp) {
        // Checks again at commit that the entry still equals the snapshot, where nullopt means the
        // key was absent. If not, no new value is given and the stamp queued for the key is
        // dropped.
        batch.update(*box, key,
                     [key, value = std::move(value), expected = std::move(expected), changedMeanwhile](
                         const std::optional<store::Value>& now) -> std::optional<store::Value> {
                         if (now != expected) {
                             changedMeanwhile->insert(key);
                             return std::nullopt;
                         }
                         return value;
                     });
        stamps->emplace_back(key, stamp);
        ++counts.written;
    };
    auto remove = [&](const std::string& key, std::int64_t stamp) {
        batch.remove(*box, key);
        stamps->emplace_back(key, stamp);
        ++counts.deleted;
    };

    std::set<std::string, std::less<>> handled;
    for (const auto& [key, json] : section.items()) {
        if (key == tsKey) continue;
        // Noted before any test, so a key skipped below, for an equal value say, is not taken as
        // missing from the backup and deleted by the second loop.
        handled.insert(key);
        const std::int64_t a = backupStamps.of(key);
        const std::int64_t b = localStamp(key);
        // Backup time 200 against local 150 goes on; 150 against 150 keeps the local entry. A
        // missing time is 0 on either side.
        if (!force && b >= a) continue;
        auto here = current.find(key);
        if (here == current.end()) {
            // Null stands for a deleted key, and here there is nothing to delete.
            if (json.is_null()) continue;
            put(key, store::Value::fromJson(json), std::nullopt, a);
            continue;
        }
        if (backup_json::sameJson(here->second.toJson(), json)) continue;
        if (json.is_null())
            remove(key, a);
        else
            put(key, store::Value::fromJson(json), here->second, a);
    }
    for (const auto& [key, value] : current) {
        if (handled.contains(key)) continue;
        // The box has this key and the backup does not, though the backup may still hold a time
        // for it. Backup 300 against local 200 removes the key and stamps it 300; with no backup
        // time, a is 0 and a local time of 0 or more keeps it unless forced.
        const std::int64_t a = backupStamps.of(key);
        const std::int64_t b = localStamp(key);
        if (!force && b >= a) continue;
        remove(key, std::max(a, b));
    }

    // A forced merge gives all stamps in the record the backup's newest time, even when no entry
    // differed. Backup times 700 and 900 make every stamp 900.
    const std::int64_t forcedTime = force ? backupStamps.newest() : 0;
    if (stamps->empty() && forcedTime <= 0) return;
    // Starts from the record found at commit, not from the earlier snapshot. A record {"x":5} with
    // y queued at 9 becomes {"x":5,"y":9}, or 9 for both when forcedTime is 9.
    batch.update(*box, tsKey,
                 [stamps, changedMeanwhile,
                  forcedTime](const std::optional<store::Value>& now) -> std::optional<store::Value> {
                     store::Timestamps record;
                     if (now) record = store::Store::parseStamps(*now).value_or(store::Timestamps{});
                     for (const auto& [key, ts] : *stamps)
                         if (!store::isInternalKey(key) && !changedMeanwhile->contains(key)) record[key] = ts;
                     if (forcedTime > 0)
                         for (auto& [key, ts] : record)
                             ts = forcedTime;
                     if (record.empty()) return std::nullopt;
                     nlohmann::json json = nlohmann::json::object();
                     for (const auto& [key, ts] : record)
                         json[key] = ts;
                     return store::Value(json.dump());
                 });
}

void Mergeable::commitMerge(const store::BoxBatch& batch) {
    // One commit carries the changes of all boxes, and a refusal throws before any listener runs.
    // An empty batch skips the commit but still notifies.
    if (!batch.empty() && !Stores::setting().commitBatch("merge", batch))
        throw BackupError("Restore refused by the data store; nothing was changed", "backupRestoreRefused");
    notifyMerged();
}

void Mergeable::notifyMerged() {
    std::vector<Listener> copy;
    {
        // Copied under the lock and called outside it, because a listener that adds or removes
        // listeners would lock the same mutex again. One removed after the copy can still get this
        // call.
        auto& l = listeners();
        std::lock_guard lock(l.mutex);
        for (const auto& [id, fn] : l.byId)
            copy.push_back(fn);
    }
    for (const auto& fn : copy)
        fn();
}

int Mergeable::addAfterMergeListener(Listener listener) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    const int id = l.next++;
    l.byId.emplace(id, std::move(listener));
    return id;
}

void Mergeable::removeAfterMergeListener(int id) {
    auto& l = listeners();
    std::lock_guard lock(l.mutex);
    l.byId.erase(id);
}

ReadBackup MergeableUtils::fromJsonString(std::string_view text, const std::optional<std::string>& password) {
    // Any failure here, a wrong password included, leads to the version 1 reader, so if both fail
    // the caller gets the second error.
    try {
        auto doc = std::make_shared<BackupV2>(BackupV2::fromJsonString(text, password));
        std::string date = doc->displayDate();
        return {std::move(doc), std::move(date)};
    } catch (const std::exception&) {
        // Fall through: the text may be a version 1 document.
    }
    auto doc = std::make_shared<Backup>(Backup::fromJsonString(text));
    std::string date = doc->date;
    return {std::move(doc), std::move(date)};
}

namespace backup_json {

Json parse(std::string_view text) {
    if (text.size() > maxTextBytes)
        throw BackupError("Invalid backup: too large", "backupInvalid", "too large");
    bool tooDeep = false;
    // Returning false drops values but does not stop the parser. The flag therefore keeps dropping
    // whatever follows and is turned into an error after parsing.
    Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    Json json;
    try {
        json = Json::parse(text.begin(), text.end(), limit);
    } catch (const nlohmann::json::exception& e) {
        throw BackupError(std::string("Invalid backup: ") + e.what(), "backupInvalid", e.what());
    }
    if (tooDeep) throw BackupError("Invalid backup: nested too deep", "backupInvalid", "nested too deep");
    return json;
}

// Ignores member order: {"a":1,"b":2} equals {"b":2,"a":1}. mergeStore relies on this to leave
// unchanged entries unwritten.
bool sameJson(const Json& a, const Json& b) {
    if (a.type() != b.type()) {
        // Equal numbers can differ in type, such as 1 and 1.0, and == compares them by value.
        if (a.is_number() && b.is_number()) return a == b;
        return false;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (const auto& [k, v] : a.items()) {
            auto it = b.find(k);
            if (it == b.end() || !sameJson(v, *it)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!sameJson(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

} // namespace backup_json

} // namespace corvane
