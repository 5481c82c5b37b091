#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/store/value.h"

struct sqlite3;

// The encrypted box store on disk: one SQLite database (WAL) per data
// directory with one table per box, named "<box>_enc":
//   key   TEXT PRIMARY KEY   the entry key, in clear (ids and names)
//   value BLOB               1 format byte (1), 12-byte nonce, AES-256-GCM
//                            ciphertext of encodeValue(value), 16-byte tag
// The associated data of each value is "<box>\0<key>", so a value copied to
// another key or box does not open. The table corvane_meta (name TEXT PRIMARY
// KEY, value BLOB) holds "key_check": a value sealed like an entry (box ""),
// telling which key the database was written with.
//
// A box is read into memory when it opens; reads come from memory, writes
// commit before they return. Other processes (the CLI beside the app) write
// the same file: every read first asks SQLite whether another connection
// committed since the last look (PRAGMA data_version, at most every
// lookInterval) and reloads the open boxes when one did, so the file stays
// the truth for every process. Writes always see the file as it is.
namespace corvane::store {

class BoxDatabase;

// The 32-byte AES-256 key shared by all boxes.
using BoxKey = std::string;

class Box {
public:
    using Subscription = int;
    using Listener = std::function<void(const std::string& key)>;

    const std::string& name() const { return name_; }

    std::optional<Value> get(std::string_view key) const;
    bool contains(std::string_view key) const;
    // Keys in ascending byte order.
    std::vector<std::string> keys() const;
    std::vector<std::pair<std::string, Value>> entries() const;
    std::size_t size() const;

    // Each commits before returning; false when the database refused (the
    // reason is logged) and the box is unchanged. Listeners are called after
    // the commit, on the calling thread. Entries changed by another process
    // reach the listeners from the first read or refresh() that sees them.
    bool put(const std::string& key, const Value& value);
    bool putAll(const std::vector<std::pair<std::string, Value>>& entries);
    bool remove(const std::string& key);

    // Called with the key of every changed entry.
    Subscription watch(Listener listener);
    void unwatch(Subscription id);

private:
    friend class BoxDatabase;
    friend class BoxBatch;
    Box(BoxDatabase* db, std::string name, BoxKey key);
    void notify(const std::vector<std::string>& keys);

    BoxDatabase* db_;
    std::string name_;
    BoxKey key_;
    mutable std::shared_mutex mutex_;
    std::map<std::string, Value, std::less<>> entries_;
    std::mutex listenersMutex_;
    std::vector<std::pair<Subscription, Listener>> listeners_;
    Subscription nextSubscription_ = 1;
};

// Writes to several boxes of one database, committed as one transaction.
class BoxBatch {
public:
    // Gets the entry's value as the transaction sees it (nullopt: absent or
    // unreadable) and gives the value to store, or nullopt to leave the entry
    // as it is. Runs with the database locked: it must not use the database.
    using Updater = std::function<std::optional<Value>(const std::optional<Value>& current)>;

    void put(Box& box, std::string key, Value value);
    void remove(Box& box, std::string key);
    // A read-modify-write of one entry inside the transaction, so a change
    // committed meanwhile by another process is never written over with an
    // older copy.
    void update(Box& box, std::string key, Updater updater);
    bool empty() const { return ops_.empty(); }

private:
    friend class BoxDatabase;
    struct Op {
        Box* box;
        std::string key;
        std::optional<Value> value; // nullopt: remove (unless updater is set)
        Updater updater;
    };
    std::vector<Op> ops_;
};

class BoxDatabase {
public:
    static constexpr const char* fileName = "corvane_boxes.db";

    // Opens or creates the database in dir. A file that cannot be read as a
    // database is moved aside as "<file>.damaged-<ms>" (with its -wal/-shm),
    // the rows that could still be read are carried into a new file, and the
    // loss is logged; opening never fails because of the old file's content.
    explicit BoxDatabase(std::string dir);
    ~BoxDatabase();
    BoxDatabase(const BoxDatabase&) = delete;
    BoxDatabase& operator=(const BoxDatabase&) = delete;

    const std::string& dir() const { return dir_; }
    std::string path() const;
    // The name the damaged file was moved to when this open found one.
    const std::optional<std::string>& movedAside() const { return movedAside_; }

    enum class KeyFit {
        Opens, // the key check, or else some entry, opens with the key
        Wrong, // the database was written with another key
        Empty, // no key check and no entries: any key may become its key
    };
    KeyFit checkKey(const BoxKey& key);
    // Makes key the one every box of this database uses, recording the key
    // check when it is missing. Throws WrongBoxKey when the key does not fit;
    // nothing is written then.
    void adoptKey(const BoxKey& key);
    bool hasKey() const;

    // Opens the box (creating its table) and loads it; the same Box for the
    // same name. Entries that fail to open or decode are logged and left out.
    // The name must be [a-z0-9_]+. Adopts the key when the database has none
    // yet; throws WrongBoxKey for a key other than the adopted one, and
    // std::runtime_error when the database cannot be used at all.
    std::shared_ptr<Box> openBox(const std::string& name, const BoxKey& key);

    // Reloads the open boxes when another connection committed since the
    // last look, and tells their listeners the keys that changed. Cheap when
    // nothing changed (one PRAGMA, though it takes a shared-memory lock).
    void refresh();
    // Boxes look before a read only when the last look is older than this:
    // a read is then a map lookup again, as the screens read settings often.
    static constexpr std::int64_t defaultLookIntervalMs = 50;
    void setLookInterval(std::int64_t ms) { lookIntervalMs_ = ms; }

    // All operations in one transaction; on failure nothing is applied.
    bool commit(const BoxBatch& batch);

    // The process-wide database of the app's data directory.
    static void initShared(const std::string& dir);
    static std::shared_ptr<BoxDatabase> shared(); // null before initShared

private:
    friend class Box;
    void openFile();
    bool salvageAndReplace(const std::string& reason);
    bool exec(const char* sql, std::string* error = nullptr);
    // The callers hold mutex_.
    KeyFit checkKeyLocked(const BoxKey& key, bool* recorded);
    std::int64_t dataVersionLocked();
    std::map<std::string, Value, std::less<>> loadLocked(const std::string& name, const BoxKey& key,
                                                         bool logUnreadable);

    std::string dir_;
    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_; // one statement sequence at a time on the connection
    std::map<std::string, std::shared_ptr<Box>> boxes_;
    std::optional<std::string> movedAside_;
    void refreshIfDue();

    std::optional<BoxKey> key_;
    std::int64_t dataVersion_ = -1;
    std::atomic<std::int64_t> lookIntervalMs_{defaultLookIntervalMs};
    std::atomic<std::int64_t> lastLookMs_{0};
};

// A box key that does not open the database it was given for.
class WrongBoxKey : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plain box file "<name>.hive" of earlier versions: an SQLite database
// with one table named after the box, (key TEXT PRIMARY KEY, value BLOB),
// each value being encodeValue() of the entry, unencrypted.
namespace plain_box {
// Every entry in key order; throws std::runtime_error with the reason when
// the file or any entry cannot be read.
std::vector<std::pair<std::string, Value>> read(const std::string& path, const std::string& name);
// Writes (creating) a plain box file; used by tests and tools.
void write(const std::string& path, const std::string& name,
           const std::vector<std::pair<std::string, Value>>& entries);
} // namespace plain_box

} // namespace corvane::store
