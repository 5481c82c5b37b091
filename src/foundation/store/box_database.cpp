#include "foundation/store/box_database.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

#include "foundation/logger/logger.h"
#include "foundation/utils/crypto.h"

namespace corvane::store {

namespace fs = std::filesystem;

namespace {

constexpr char formatVersion = 1;
constexpr const char* walSuffix = "-wal";
constexpr const char* shmSuffix = "-shm";

log::Logger& logger() {
    return log::Logger::get("BoxStore");
}

class Stmt {
public:
    Stmt(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
            std::string error = sqlite3_errmsg(db);
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw std::runtime_error(error);
        }
    }
    ~Stmt() { sqlite3_finalize(stmt_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    void bindText(int i, std::string_view s) {
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void bindBlob(int i, std::string_view s) {
        sqlite3_bind_blob(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    // True for a row, false when done; throws on an error.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(sqlite3_errmsg(db_));
    }
    std::string column(int i) const {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        const int n = sqlite3_column_bytes(stmt_, i);
        return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

bool validBoxName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string tableOf(const std::string& box) {
    return "\"" + box + "_enc\"";
}

std::string aadOf(std::string_view box, std::string_view key) {
    std::string aad(box);
    aad.push_back('\0');
    aad.append(key);
    return aad;
}

std::string seal(const BoxKey& key, std::string_view box, std::string_view entryKey, const Value& value) {
    const auto nonce = crypto::randomBytes(crypto::gcmNonceSize);
    std::string blob(1, formatVersion);
    blob += nonce;
    blob += crypto::aesGcmSeal(key, nonce, encodeValue(value), aadOf(box, entryKey));
    return blob;
}

Value open(const BoxKey& key, std::string_view box, std::string_view entryKey, std::string_view blob) {
    if (blob.size() < 1 + crypto::gcmNonceSize + crypto::gcmTagSize || blob[0] != formatVersion)
        throw StoreError("unknown value frame");
    auto plain = crypto::aesGcmOpen(key, blob.substr(1, crypto::gcmNonceSize),
                                    blob.substr(1 + crypto::gcmNonceSize), aadOf(box, entryKey));
    if (!plain) throw StoreError("value does not decrypt");
    return decodeValue(*plain);
}

void closeDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void renameIfExists(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (fs::exists(from, ec)) fs::rename(from, to);
}

void copyIfExists(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (fs::exists(from, ec)) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void removeWithSidecars(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    fs::remove(path + walSuffix, ec);
    fs::remove(path + shmSuffix, ec);
}

} // namespace

// ---- Box -------------------------------------------------------------------

Box::Box(BoxDatabase* db, std::string name, BoxKey key)
    : db_(db), name_(std::move(name)), key_(std::move(key)) {}

std::optional<Value> Box::get(std::string_view key) const {
    std::shared_lock lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool Box::contains(std::string_view key) const {
    std::shared_lock lock(mutex_);
    return entries_.find(key) != entries_.end();
}

std::vector<std::string> Box::keys() const {
    std::shared_lock lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [k, v] : entries_)
        out.push_back(k);
    return out;
}

std::vector<std::pair<std::string, Value>> Box::entries() const {
    std::shared_lock lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

std::size_t Box::size() const {
    std::shared_lock lock(mutex_);
    return entries_.size();
}

bool Box::put(const std::string& key, const Value& value) {
    BoxBatch batch;
    batch.put(*this, key, value);
    return db_->commit(batch);
}

bool Box::putAll(const std::vector<std::pair<std::string, Value>>& entries) {
    BoxBatch batch;
    for (const auto& [k, v] : entries)
        batch.put(*this, k, v);
    return db_->commit(batch);
}

bool Box::remove(const std::string& key) {
    BoxBatch batch;
    batch.remove(*this, key);
    return db_->commit(batch);
}

Box::Subscription Box::watch(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    const auto id = nextSubscription_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Box::unwatch(Subscription id) {
    std::lock_guard lock(listenersMutex_);
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Box::notify(const std::vector<std::string>& keys) {
    std::vector<Listener> copy;
    {
        std::lock_guard lock(listenersMutex_);
        for (const auto& [id, l] : listeners_)
            copy.push_back(l);
    }
    for (const auto& key : keys) {
        for (const auto& l : copy) {
            try {
                l(key);
            } catch (const std::exception& e) {
                logger().warning("Box.notify(\"" + key + "\") listener failed", e.what());
            }
        }
    }
}

void BoxBatch::put(Box& box, std::string key, Value value) {
    ops_.push_back({&box, std::move(key), std::move(value)});
}

void BoxBatch::remove(Box& box, std::string key) {
    ops_.push_back({&box, std::move(key), std::nullopt});
}

// ---- BoxDatabase -----------------------------------------------------------

BoxDatabase::BoxDatabase(std::string dir) : dir_(std::move(dir)) {
    fs::create_directories(dir_);
    openFile();
}

BoxDatabase::~BoxDatabase() {
    closeDb(db_);
}

std::string BoxDatabase::path() const {
    return (fs::path(dir_) / fileName).string();
}

bool BoxDatabase::exec(const char* sql, std::string* error) {
    char* msg = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return rc == SQLITE_OK;
}

void BoxDatabase::openFile() {
    const auto file = path();
    std::string problem;
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 5000);
        sqlite3_extended_result_codes(db_, 1);
        // WAL with synchronous=NORMAL: a commit is in the OS's hands when it
        // returns, so a killed process loses nothing, and no fsync per set.
        if (!exec("PRAGMA journal_mode=WAL", &problem) || !exec("PRAGMA synchronous=NORMAL", &problem)) {
            rc = sqlite3_errcode(db_);
        } else {
            try {
                Stmt check(db_, "PRAGMA quick_check");
                std::string first;
                if (check.step()) first = check.column(0);
                if (first != "ok") {
                    problem = "integrity check: " + first;
                    rc = SQLITE_CORRUPT;
                }
            } catch (const std::exception& e) {
                problem = e.what();
                rc = sqlite3_errcode(db_);
                if (!isDamage(rc)) rc = SQLITE_CORRUPT;
            }
        }
    } else {
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    }
    if (rc == SQLITE_OK) return;
    closeDb(db_);
    if (!isDamage(rc)) throw std::runtime_error("Cannot open " + file + ": " + problem);
    if (!salvageAndReplace(problem)) throw std::runtime_error("Cannot open " + file + ": " + problem);
}

bool BoxDatabase::salvageAndReplace(const std::string& reason) {
    const auto file = path();
    const auto aside = file + ".damaged-" + std::to_string(nowMs());
    const auto scratch = file + ".salvage";
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> tables;
    std::size_t rows = 0;
    try {
        renameIfExists(file + walSuffix, aside + walSuffix);
        renameIfExists(file + shmSuffix, aside + shmSuffix);
        fs::rename(file, aside);
        movedAside_ = aside;
        // Read from a copy: opening applies the WAL and may write, and the
        // file kept aside must stay as it was found.
        removeWithSidecars(scratch);
        copyIfExists(aside, scratch);
        copyIfExists(aside + walSuffix, scratch + walSuffix);
        sqlite3* old = nullptr;
        if (sqlite3_open_v2(scratch.c_str(), &old, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            std::vector<std::string> names;
            try {
                Stmt list(old, "SELECT name FROM sqlite_master WHERE type='table'");
                while (list.step())
                    names.push_back(list.column(0));
            } catch (const std::exception&) {
            }
            for (const auto& table : names) {
                if (!table.ends_with("_enc") || !validBoxName(table)) continue;
                std::vector<std::pair<std::string, std::string>> got;
                try {
                    Stmt select(old, "SELECT key, value FROM \"" + table + "\"");
                    while (select.step())
                        got.emplace_back(select.column(0), select.column(1));
                } catch (const std::exception&) {
                    // A damaged page ends this table's scan; keep what came before.
                }
                rows += got.size();
                tables.emplace_back(table, std::move(got));
            }
        }
        closeDb(old);
        removeWithSidecars(scratch);
    } catch (const std::exception& e) {
        logger().error("Box database " + file + " is damaged and could not be moved aside", e.what());
        return false;
    }
    logger().error("Box database was damaged; kept as " + aside + ", recovered " + std::to_string(rows) +
                       " entries",
                   reason);

    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        closeDb(db_);
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")) return false;
    try {
        exec("BEGIN IMMEDIATE");
        for (const auto& [table, got] : tables) {
            exec(("CREATE TABLE IF NOT EXISTS \"" + table +
                  "\" (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID")
                     .c_str());
            Stmt insert(db_, "INSERT OR REPLACE INTO \"" + table + "\" (key, value) VALUES (?, ?)");
            for (const auto& [k, v] : got) {
                insert.bindText(1, k);
                insert.bindBlob(2, v);
                insert.step();
                insert.reset();
            }
        }
        exec("COMMIT");
    } catch (const std::exception& e) {
        exec("ROLLBACK");
        logger().error("Recovered box entries could not be written", e.what());
    }
    return true;
}

std::shared_ptr<Box> BoxDatabase::openBox(const std::string& name, const BoxKey& key) {
    if (!validBoxName(name)) throw std::invalid_argument("invalid box name: " + name);
    if (key.size() != crypto::aesKeySize) throw std::invalid_argument("box key must be 32 bytes");
    std::lock_guard lock(mutex_);
    if (auto it = boxes_.find(name); it != boxes_.end()) return it->second;

    std::string error;
    const auto create = "CREATE TABLE IF NOT EXISTS " + tableOf(name) +
                        " (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID";
    if (!exec(create.c_str(), &error)) throw std::runtime_error("Cannot create box " + name + ": " + error);

    auto box = std::shared_ptr<Box>(new Box(this, name, key));
    try {
        Stmt select(db_, "SELECT key, value FROM " + tableOf(name));
        while (select.step()) {
            auto entryKey = select.column(0);
            try {
                box->entries_.emplace(entryKey, open(key, name, entryKey, select.column(1)));
            } catch (const std::exception& e) {
                logger().warning("Box \"" + name + "\": entry \"" + entryKey + "\" is unreadable", e.what());
            }
        }
    } catch (const std::exception& e) {
        logger().error("Box \"" + name + "\" could only be read in part", e.what());
    }
    boxes_.emplace(name, box);
    return box;
}

bool BoxDatabase::commit(const BoxBatch& batch) {
    if (batch.empty()) return true;
    // Sealing happens before the lock: it is the slow part and needs no
    // shared state.
    std::vector<std::optional<std::string>> blobs;
    blobs.reserve(batch.ops_.size());
    try {
        for (const auto& op : batch.ops_) {
            if (op.value)
                blobs.emplace_back(seal(op.box->key_, op.box->name_, op.key, *op.value));
            else
                blobs.emplace_back(std::nullopt);
        }
    } catch (const std::exception& e) {
        logger().warning("Box write refused", e.what());
        return false;
    }

    std::map<Box*, std::vector<std::string>> changed;
    {
        std::lock_guard lock(mutex_);
        std::string error;
        if (!exec("BEGIN IMMEDIATE", &error)) {
            logger().warning("Box write failed", error);
            return false;
        }
        try {
            for (std::size_t i = 0; i < batch.ops_.size(); ++i) {
                const auto& op = batch.ops_[i];
                if (blobs[i]) {
                    Stmt insert(db_, "INSERT OR REPLACE INTO " + tableOf(op.box->name_) +
                                         " (key, value) VALUES (?, ?)");
                    insert.bindText(1, op.key);
                    insert.bindBlob(2, *blobs[i]);
                    insert.step();
                } else {
                    Stmt del(db_, "DELETE FROM " + tableOf(op.box->name_) + " WHERE key = ?");
                    del.bindText(1, op.key);
                    del.step();
                }
            }
            if (!exec("COMMIT", &error)) throw std::runtime_error(error);
        } catch (const std::exception& e) {
            exec("ROLLBACK");
            logger().warning("Box write failed", e.what());
            return false;
        }
        // Memory follows the database inside the lock, so two writers of one
        // key leave memory and disk agreeing.
        for (const auto& op : batch.ops_) {
            std::unique_lock boxLock(op.box->mutex_);
            if (op.value)
                op.box->entries_.insert_or_assign(op.key, *op.value);
            else
                op.box->entries_.erase(op.key);
            changed[op.box].push_back(op.key);
        }
    }
    for (auto& [box, keys] : changed)
        box->notify(keys);
    return true;
}

namespace {
std::mutex sharedMutex;
std::shared_ptr<BoxDatabase> sharedDb;
} // namespace

void BoxDatabase::initShared(const std::string& dir) {
    auto db = std::make_shared<BoxDatabase>(dir);
    std::lock_guard lock(sharedMutex);
    sharedDb = std::move(db);
}

std::shared_ptr<BoxDatabase> BoxDatabase::shared() {
    std::lock_guard lock(sharedMutex);
    return sharedDb;
}

// ---- plain boxes -----------------------------------------------------------

namespace plain_box {

std::vector<std::pair<std::string, Value>> read(const std::string& path, const std::string& name) {
    if (!validBoxName(name)) throw std::invalid_argument("invalid box name: " + name);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string error = db ? sqlite3_errmsg(db) : "cannot open";
        closeDb(db);
        throw std::runtime_error(error);
    }
    std::vector<std::pair<std::string, Value>> out;
    try {
        Stmt select(db, "SELECT key, value FROM \"" + name + "\" ORDER BY key");
        while (select.step()) {
            auto key = select.column(0);
            try {
                out.emplace_back(key, decodeValue(select.column(1)));
            } catch (const std::exception& e) {
                throw std::runtime_error("entry \"" + key + "\": " + e.what());
            }
        }
    } catch (...) {
        closeDb(db);
        throw;
    }
    closeDb(db);
    return out;
}

void write(const std::string& path, const std::string& name,
           const std::vector<std::pair<std::string, Value>>& entries) {
    if (!validBoxName(name)) throw std::invalid_argument("invalid box name: " + name);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        closeDb(db);
        throw std::runtime_error("cannot create " + path);
    }
    try {
        Stmt(db, "CREATE TABLE IF NOT EXISTS \"" + name +
                     "\" (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)")
            .step();
        for (const auto& [k, v] : entries) {
            Stmt insert(db, "INSERT OR REPLACE INTO \"" + name + "\" (key, value) VALUES (?, ?)");
            insert.bindText(1, k);
            insert.bindBlob(2, encodeValue(v));
            insert.step();
        }
    } catch (...) {
        closeDb(db);
        throw;
    }
    closeDb(db);
}

} // namespace plain_box

} // namespace corvane::store
