#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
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
// another key or box does not open. A box is read into memory when it opens;
// reads come from memory, writes commit before they return.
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
    // the commit, on the calling thread.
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
    void put(Box& box, std::string key, Value value);
    void remove(Box& box, std::string key);
    bool empty() const { return ops_.empty(); }

private:
    friend class BoxDatabase;
    struct Op {
        Box* box;
        std::string key;
        std::optional<Value> value; // nullopt: remove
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

    // Opens the box (creating its table) and loads it; the same Box for the
    // same name. Entries that fail to open or decode are logged and left out.
    // The name must be [a-z0-9_]+. Throws std::runtime_error when the
    // database cannot be used at all.
    std::shared_ptr<Box> openBox(const std::string& name, const BoxKey& key);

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

    std::string dir_;
    sqlite3* db_ = nullptr;
    std::mutex mutex_; // one statement sequence at a time on the connection
    std::map<std::string, std::shared_ptr<Box>> boxes_;
    std::optional<std::string> movedAside_;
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
