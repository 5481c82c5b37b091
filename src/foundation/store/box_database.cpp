/*
 * Keeps named boxes of key/value entries in one SQLite file, each value sealed with AES-GCM, and
 * mirrors every open box in memory. Reads come from that mirror, after a rate-limited look for
 * commits made by other processes. Writes become a batch that is sealed, applied in one
 * transaction, copied to memory and then announced to listeners. The database mutex guards the
 * connection and is taken before a box's own mutex; listeners run with neither held. Opening a
 * damaged file sets it aside and carries its readable rows into a new one. A key must be adopted
 * before a box is loaded, which openBox does itself.
 */
#include "foundation/store/box_database.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "foundation/logger/logger.h"
#include "foundation/utils/crypto.h"
#include "foundation/utils/paths.h"

namespace corvane::store {

namespace fs = std::filesystem;

namespace {

// First byte of every sealed blob. Blobs that start with another value are rejected by decrypt()
// and open(), so changing it makes stored entries unreadable.
constexpr char formatVersion = 1;
constexpr const char* metaTable = "corvane_meta";
constexpr const char* keyCheckName = "key_check";
constexpr const char* walSuffix = "-wal";
constexpr const char* shmSuffix = "-shm";

log::Logger& logger() {
    return log::Logger::get("BoxStore");
}

// Owns one prepared statement and finalizes it on scope exit, also when step() throws. Results are
// copied out as std::string, so they stay valid after the next step.
class Stmt {
public:
    Stmt(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
            // The message is copied before the finalize, since later calls on the connection can
            // replace it. Cleanup happens here because a constructor that throws never reaches the
            // destructor.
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
        // SQLITE_TRANSIENT makes SQLite take its own copy, so callers may pass temporaries such as
        // the result of seal().
        sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    void bindBlob(int i, std::string_view s) {
        sqlite3_bind_blob(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    // Needed between two runs of one statement: SQLite refuses new bindings on a statement that
    // has been stepped and not reset.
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
    std::int64_t integer(int i) const { return sqlite3_column_int64(stmt_, i); }
    std::string column(int i) const {
        // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both come
        // back as an empty string.
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        const int n = sqlite3_column_bytes(stmt_, i);
        return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Table names cannot be bound as parameters and are pasted into the SQL text. This character set
// keeps quotes out of them, so names must pass here before they reach a statement.
bool validBoxName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Box "notes" lives in table "notes_enc", returned with its double quotes. The suffix is also how
// recovery and the key check recognise box tables.
std::string tableOf(const std::string& box) {
    return "\"" + box + "_enc\"";
}

// The zero byte keeps the two parts apart: without it box "a" with key "bc" and box "ab" with key
// "c" would both give "abc". A valid box name cannot contain it.
std::string aadOf(std::string_view box, std::string_view key) {
    std::string aad(box);
    aad.push_back('\0');
    aad.append(key);
    return aad;
}

// The blob is the version byte, the nonce, then the output of aesGcmSeal. Box and key go in as
// associated data, so a blob copied to another row or box does not open there. Each call draws a
// new nonce, so equal values do not give equal blobs.
std::string seal(const BoxKey& key, std::string_view box, std::string_view entryKey, const Value& value) {
    const auto nonce = crypto::randomBytes(crypto::gcmNonceSize);
    std::string blob(1, formatVersion);
    blob += nonce;
    blob += crypto::aesGcmSeal(key, nonce, encodeValue(value), aadOf(box, entryKey));
    return blob;
}

std::optional<std::string> decrypt(const BoxKey& key, std::string_view box, std::string_view entryKey,
                                   std::string_view blob) {
    // The length test has to come first: the byte access and both substr calls below rely on a
    // blob that holds at least version, nonce and tag.
    if (blob.size() < 1 + crypto::gcmNonceSize + crypto::gcmTagSize || blob[0] != formatVersion)
        return std::nullopt;
    return crypto::aesGcmOpen(key, blob.substr(1, crypto::gcmNonceSize),
                              blob.substr(1 + crypto::gcmNonceSize), aadOf(box, entryKey));
}

// The throwing form of decrypt(), which also decodes the value. The frame test is repeated so that
// an unknown frame and a failed decryption give different messages.
Value open(const BoxKey& key, std::string_view box, std::string_view entryKey, std::string_view blob) {
    if (blob.size() < 1 + crypto::gcmNonceSize + crypto::gcmTagSize || blob[0] != formatVersion)
        throw StoreError("unknown value frame");
    auto plain = decrypt(key, box, entryKey, blob);
    if (!plain) throw StoreError("value does not decrypt");
    return decodeValue(*plain);
}

// Also used after a failed open, because SQLite can hand back a connection even then. The pointer
// is taken by reference and cleared, so a second call does nothing.
void closeDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, which is SQLITE_CORRUPT.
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
    // A failed existence test counts as absent, but a failed rename throws, which makes
    // salvageAndReplace give up.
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

// The database readable by the user only, from its first byte on. SQLite
// gives its -wal and -shm files the mode of the database file, so creating
// the file 0600 before SQLite does covers them too; an older file (0644
// from earlier versions) is narrowed with its sidecars.
void makePrivate(const std::string& path) {
    Paths::makePrivateFile(path);
#if !defined(_WIN32)
    for (const char* suffix : {walSuffix, shmSuffix})
        ::chmod((path + suffix).c_str(), 0600);
#endif
}

using Entries = std::map<std::string, Value, std::less<>>;

// The keys whose value differs between two loads of a box.
std::vector<std::string> changedKeys(const Entries& before, const Entries& after) {
    // Walks both sorted maps in step, so a key found on one side only is reported as removed or
    // added. From {a:1, b:2} to {b:3, c:4}, a is taken from the left, b differs, and c is left
    // over on the right, giving a, b, c.
    std::vector<std::string> out;
    auto a = before.begin();
    auto b = after.begin();
    while (a != before.end() || b != after.end()) {
        if (b == after.end() || (a != before.end() && a->first < b->first)) {
            out.push_back((a++)->first);
        } else if (a == before.end() || b->first < a->first) {
            out.push_back((b++)->first);
        } else {
            if (!(a->second == b->second)) out.push_back(a->first);
            ++a;
            ++b;
        }
    }
    return out;
}

} // namespace

// ---- Box -------------------------------------------------------------------

Box::Box(BoxDatabase* db, std::string name, BoxKey key)
    : db_(db), name_(std::move(name)), key_(std::move(key)) {}

std::optional<Value> Box::get(std::string_view key) const {
    // Must run before the shared lock is taken, because a refresh locks the same mutex
    // exclusively. It can also call this box's listeners, on the reading thread.
    db_->refreshIfDue();
    std::shared_lock lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool Box::contains(std::string_view key) const {
    db_->refreshIfDue();
    std::shared_lock lock(mutex_);
    return entries_.find(key) != entries_.end();
}

std::vector<std::string> Box::keys() const {
    db_->refreshIfDue();
    std::shared_lock lock(mutex_);
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [k, v] : entries_)
        out.push_back(k);
    return out;
}

std::vector<std::pair<std::string, Value>> Box::entries() const {
    db_->refreshIfDue();
    std::shared_lock lock(mutex_);
    // Copies the entries under the lock, so the caller can iterate while other threads write.
    return {entries_.begin(), entries_.end()};
}

std::size_t Box::size() const {
    db_->refreshIfDue();
    std::shared_lock lock(mutex_);
    return entries_.size();
}

bool Box::put(const std::string& key, const Value& value) {
    BoxBatch batch;
    batch.put(*this, key, value);
    return db_->commit(batch);
}

// One batch means one transaction: either all the entries are stored or none is. If a key occurs
// twice, the later value wins.
bool Box::putAll(const std::vector<std::pair<std::string, Value>>& entries) {
    BoxBatch batch;
    for (const auto& [k, v] : entries)
        batch.put(*this, k, v);
    return db_->commit(batch);
}

// Removing a key that does not exist succeeds too, and listeners are still called for it.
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
        // Listeners are copied under the lock and called without it, so one may call watch() or
        // unwatch() from inside its callback. One that is unwatched meanwhile can still get the
        // calls of this round.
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

// An operation holds a plain pointer to its box, so the box must live until the batch is
// committed.
void BoxBatch::put(Box& box, std::string key, Value value) {
    ops_.push_back({&box, std::move(key), std::move(value), {}});
}

void BoxBatch::remove(Box& box, std::string key) {
    ops_.push_back({&box, std::move(key), std::nullopt, {}});
}

// commit() tells the three kinds apart by their fields: a put has a value, an update has an
// updater, and a remove has neither.
void BoxBatch::update(Box& box, std::string key, Updater updater) {
    ops_.push_back({&box, std::move(key), std::nullopt, std::move(updater)});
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
    // SQLite may fail without supplying a message; the general text for the result code is used
    // then. The message is copied before it is freed.
    if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return rc == SQLITE_OK;
}

// Opens the file and sorts failures into two kinds. Damage leads to recovery into a new file,
// while other open errors, such as missing permission, throw and leave the file in place.
void BoxDatabase::openFile() {
    const auto file = path();
    std::string problem;
    makePrivate(file);
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Waits up to 5000 ms for a lock held by another connection before giving up as busy. It
        // is set before the journal mode, since that change may itself need a lock.
        sqlite3_busy_timeout(db_, 5000);
        sqlite3_extended_result_codes(db_, 1);
        // WAL with synchronous=NORMAL: a commit is in the OS's hands when it
        // returns, so a killed process loses nothing, and no fsync per set.
        if (!exec("PRAGMA journal_mode=WAL", &problem) || !exec("PRAGMA synchronous=NORMAL", &problem)) {
            rc = sqlite3_errcode(db_);
        } else {
            try {
                // A successful open proves little, as SQLite reads the file lazily. quick_check
                // walks it and returns the single row "ok" when it finds nothing wrong; otherwise
                // its first row describes the problem.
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
    if (rc != SQLITE_OK) {
        closeDb(db_);
        if (!isDamage(rc)) throw std::runtime_error("Cannot open " + file + ": " + problem);
        if (!salvageAndReplace(problem)) throw std::runtime_error("Cannot open " + file + ": " + problem);
    }
    try {
        // The starting point for refresh(), which reloads the boxes only when the version differs
        // from this one.
        dataVersion_ = dataVersionLocked();
    } catch (const std::exception& e) {
        throw std::runtime_error("Cannot open " + file + ": " + e.what());
    }
}

// Moves the damaged file and its sidecars aside, reads what it can from a copy, and writes those
// rows to a new database at the original path. No key is needed, because the blobs are moved still
// sealed. Returns false if the move or the new database fails, and openFile() then throws.
bool BoxDatabase::salvageAndReplace(const std::string& reason) {
    const auto file = path();
    const auto aside = file + ".damaged-" + std::to_string(nowMs());
    const auto scratch = file + ".salvage";
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> tables;
    std::size_t rows = 0;
    try {
        // The sidecars get the same new base name as the database, because SQLite finds a WAL by
        // the name of its database file.
        renameIfExists(file + walSuffix, aside + walSuffix);
        renameIfExists(file + shmSuffix, aside + shmSuffix);
        fs::rename(file, aside);
        movedAside_ = aside;
        // Read from a copy: opening applies the WAL and may write, and the
        // file kept aside must stay as it was found.
        removeWithSidecars(scratch);
        copyIfExists(aside, scratch);
        // The WAL may hold commits that are not yet in the main file, so it is copied too. The
        // -shm file is left out, as SQLite rebuilds that index from the WAL.
        copyIfExists(aside + walSuffix, scratch + walSuffix);
        sqlite3* old = nullptr;
        if (sqlite3_open_v2(scratch.c_str(), &old, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            std::vector<std::string> names;
            try {
                // If the schema can be read only in part, recovery goes on with the table names
                // found so far, possibly none.
                Stmt list(old, "SELECT name FROM sqlite_master WHERE type='table'");
                while (list.step())
                    names.push_back(list.column(0));
            } catch (const std::exception&) {
            }
            for (const auto& table : names) {
                // The key check table lacks the "_enc" suffix and is not carried over. adoptKey()
                // then tests the key against the recovered entries and records a new check.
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

    makePrivate(file);
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        closeDb(db_);
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_extended_result_codes(db_, 1);
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")) return false;
    try {
        // All recovered rows go in as one transaction. If that fails it is rolled back and logged,
        // and the new database is used without them; the file set aside still holds them.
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

// data_version changes when another connection commits, not on this connection's own commits, so
// our writes do not trigger a reload.
std::int64_t BoxDatabase::dataVersionLocked() {
    Stmt version(db_, "PRAGMA data_version");
    if (!version.step()) throw std::runtime_error("no data_version");
    return version.integer(0);
}

// An entry that cannot be opened is skipped, and a scan that breaks off keeps the rows read so
// far. Logging of unreadable entries is on when a box is opened and off in refresh(), which would
// repeat the same warnings at each reload.
Entries BoxDatabase::loadLocked(const std::string& name, const BoxKey& key, bool logUnreadable) {
    Entries out;
    try {
        Stmt select(db_, "SELECT key, value FROM " + tableOf(name));
        while (select.step()) {
            auto entryKey = select.column(0);
            try {
                out.emplace(entryKey, open(key, name, entryKey, select.column(1)));
            } catch (const std::exception& e) {
                if (logUnreadable)
                    logger().warning("Box \"" + name + "\": entry \"" + entryKey + "\" is unreadable",
                                     e.what());
            }
        }
    } catch (const std::exception& e) {
        logger().error("Box \"" + name + "\" could only be read in part", e.what());
    }
    return out;
}

BoxDatabase::KeyFit BoxDatabase::checkKeyLocked(const BoxKey& key, bool* recorded) {
    *recorded = false;
    // The table is looked up first because preparing a SELECT on a missing table is an error,
    // which would throw.
    Stmt meta(db_, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?");
    meta.bindText(1, metaTable);
    if (meta.step() && meta.integer(0) > 0) {
        Stmt check(db_, std::string("SELECT value FROM ") + metaTable + " WHERE name=?");
        check.bindText(1, keyCheckName);
        if (check.step()) {
            *recorded = true;
            // A recorded check settles the question without looking at entries. It was sealed
            // under an empty box name, which no real box can have.
            return decrypt(key, "", keyCheckName, check.column(0)) ? KeyFit::Opens : KeyFit::Wrong;
        }
    }
    // A database of an earlier version has no key check: any entry that
    // opens proves the key. One that opens none was written with another.
    std::vector<std::string> tables;
    {
        Stmt list(db_, "SELECT name FROM sqlite_master WHERE type='table'");
        while (list.step())
            tables.push_back(list.column(0));
    }
    bool anyEntry = false;
    for (const auto& table : tables) {
        if (!table.ends_with("_enc") || !validBoxName(table)) continue;
        // The associated data uses the box name without its suffix: "notes_enc" has 9 characters,
        // and the first 5 give "notes".
        const std::string box = table.substr(0, table.size() - 4);
        Stmt select(db_, "SELECT key, value FROM \"" + table + "\"");
        while (select.step()) {
            anyEntry = true;
            // One entry that opens is enough, so a few unreadable ones do not rule out the right
            // key. Only when there are entries and none opens is the key wrong.
            if (decrypt(key, box, select.column(0), select.column(1))) return KeyFit::Opens;
        }
    }
    return anyEntry ? KeyFit::Wrong : KeyFit::Empty;
}

// Tests a key without adopting or recording it.
BoxDatabase::KeyFit BoxDatabase::checkKey(const BoxKey& key) {
    std::lock_guard lock(mutex_);
    bool recorded = false;
    return checkKeyLocked(key, &recorded);
}

bool BoxDatabase::hasKey() const {
    std::lock_guard lock(mutex_);
    return key_.has_value();
}

// Fixes the key for the life of this object. The same key is accepted again at no cost, and a
// different one throws. key_ is set last, so a failure leaves the database without a key.
void BoxDatabase::adoptKey(const BoxKey& key) {
    if (key.size() != crypto::aesKeySize) throw std::invalid_argument("box key must be 32 bytes");
    std::lock_guard lock(mutex_);
    if (key_) {
        if (*key_ == key) return;
        throw WrongBoxKey("the box key differs from the one in use for " + path());
    }
    bool recorded = false;
    KeyFit fit = checkKeyLocked(key, &recorded);
    if (fit != KeyFit::Wrong && !recorded) {
        // Recorded under the write lock: two processes starting on an empty
        // database at once must not both take their own key.
        std::string error;
        if (!exec("BEGIN IMMEDIATE", &error)) throw std::runtime_error("Cannot use " + path() + ": " + error);
        try {
            // Checked again under the write lock, since another process may have recorded its key
            // after the first look. In that case fit can turn to Wrong here, nothing is inserted,
            // and the throw below reports it.
            fit = checkKeyLocked(key, &recorded);
            if (fit != KeyFit::Wrong && !recorded) {
                exec((std::string("CREATE TABLE IF NOT EXISTS ") + metaTable +
                      " (name TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID")
                         .c_str());
                Stmt insert(db_, std::string("INSERT INTO ") + metaTable + " (name, value) VALUES (?, ?)");
                insert.bindText(1, keyCheckName);
                // The text is never compared; checkKeyLocked() only asks whether the blob opens.
                insert.bindBlob(2, seal(key, "", keyCheckName, Value(std::string("corvane box key"))));
                insert.step();
            }
            if (!exec("COMMIT", &error)) throw std::runtime_error(error);
        } catch (const std::exception& e) {
            exec("ROLLBACK");
            throw std::runtime_error("Cannot use " + path() + ": " + e.what());
        }
    }
    if (fit == KeyFit::Wrong) throw WrongBoxKey("the box key does not open " + path());
    key_ = key;
}

std::shared_ptr<Box> BoxDatabase::openBox(const std::string& name, const BoxKey& key) {
    if (!validBoxName(name)) throw std::invalid_argument("invalid box name: " + name);
    if (key.size() != crypto::aesKeySize) throw std::invalid_argument("box key must be 32 bytes");
    // adoptKey() takes the mutex itself, so it is called before the lock here. It also rejects a
    // wrong key before a table is created.
    adoptKey(key);
    std::lock_guard lock(mutex_);
    // Opening a name again returns the same Box, so all users of it share one copy in memory and
    // one list of listeners.
    if (auto it = boxes_.find(name); it != boxes_.end()) return it->second;

    std::string error;
    const auto create = "CREATE TABLE IF NOT EXISTS " + tableOf(name) +
                        " (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID";
    if (!exec(create.c_str(), &error)) throw std::runtime_error("Cannot create box " + name + ": " + error);

    // The box keeps a plain pointer to this database, so the database must outlive every use of
    // the box.
    auto box = std::shared_ptr<Box>(new Box(this, name, key));
    box->entries_ = loadLocked(name, key, true);
    boxes_.emplace(name, box);
    return box;
}

void BoxDatabase::refreshIfDue() {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // With an interval of 1000 and a last look at 5000, a read at 5999 returns at once and one at
    // 6000 refreshes. Two threads may both pass; the mutex in refresh() then takes them one after
    // the other.
    if (now - lastLookMs_.load(std::memory_order_relaxed) < lookIntervalMs_.load(std::memory_order_relaxed))
        return;
    refresh();
}

void BoxDatabase::refresh() {
    {
        using namespace std::chrono;
        // Stored before the work, so that other readers skip their look meanwhile and a failed
        // look is not retried until the interval has passed.
        lastLookMs_.store(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count(),
                          std::memory_order_relaxed);
    }
    // Gathered under the mutex and announced after its release, so that listeners can read and
    // write boxes.
    std::vector<std::pair<std::shared_ptr<Box>, std::vector<std::string>>> changed;
    {
        std::lock_guard lock(mutex_);
        if (!db_) return;
        try {
            if (dataVersionLocked() == dataVersion_) return;
            // One snapshot for every box: a batch of another process that
            // spans boxes is seen whole or not at all.
            std::string error;
            if (!exec("BEGIN", &error)) throw std::runtime_error(error);
            try {
                // Read again inside the transaction, so that the version kept belongs to the state
                // loaded below and not to the earlier look.
                dataVersion_ = dataVersionLocked();
                for (auto& [name, box] : boxes_) {
                    auto fresh = loadLocked(name, box->key_, false);
                    // Loading and decrypting are done before this lock, so readers of the box wait
                    // only for the comparison and the swap.
                    std::unique_lock boxLock(box->mutex_);
                    auto keys = changedKeys(box->entries_, fresh);
                    box->entries_ = std::move(fresh);
                    if (!keys.empty()) changed.emplace_back(box, std::move(keys));
                }
            } catch (...) {
                exec("COMMIT");
                throw;
            }
            exec("COMMIT");
        } catch (const std::exception& e) {
            logger().warning("Box database could not look for changes of other processes", e.what());
            return;
        }
    }
    for (auto& [box, keys] : changed)
        box->notify(keys);
}

// Applies the batch whole or not at all. On false, memory is unchanged and no listener has been
// called. Updaters run inside the transaction with the mutex held, so they must not write to a box
// themselves.
bool BoxDatabase::commit(const BoxBatch& batch) {
    if (batch.empty()) return true;
    // Sealing happens before the lock: it is the slow part and needs no
    // shared state.
    std::vector<std::optional<std::string>> blobs;
    blobs.reserve(batch.ops_.size());
    try {
        for (const auto& op : batch.ops_) {
            // An update has no value yet and gets an empty slot like a remove. Its blob is sealed
            // later, once the updater has seen the current value.
            if (op.value)
                blobs.emplace_back(seal(op.box->key_, op.box->name_, op.key, *op.value));
            else
                blobs.emplace_back(std::nullopt);
        }
    } catch (const std::exception& e) {
        logger().warning("Box write refused", e.what());
        return false;
    }

    struct Applied {
        Box* box;
        std::string key;
        std::optional<Value> value; // nullopt: removed
    };
    std::vector<Applied> applied;
    // Grouped by box, so each box is notified once with all its keys. A key written twice in the
    // batch is listed twice.
    std::map<Box*, std::vector<std::string>> changed;
    {
        std::lock_guard lock(mutex_);
        std::string error;
        // IMMEDIATE takes the write lock up front, so no other process can write between an
        // updater's read and the store of its result.
        if (!exec("BEGIN IMMEDIATE", &error)) {
            logger().warning("Box write failed", error);
            return false;
        }
        try {
            for (std::size_t i = 0; i < batch.ops_.size(); ++i) {
                const auto& op = batch.ops_[i];
                std::optional<std::string> blob = blobs[i];
                std::optional<Value> value = op.value;
                if (op.updater) {
                    std::optional<Value> current;
                    // Read from the database, not from memory, so the updater sees commits of
                    // other processes and earlier operations of this batch: after a put of 1 for
                    // the same key, current is 1.
                    Stmt select(db_, "SELECT value FROM " + tableOf(op.box->name_) + " WHERE key = ?");
                    select.bindText(1, op.key);
                    if (select.step()) {
                        try {
                            current = open(op.box->key_, op.box->name_, op.key, select.column(0));
                        } catch (const std::exception&) {
                            // Unreadable counts as absent, as on every read.
                        }
                    }
                    value = op.updater(current);
                    // An updater that returns nothing leaves the entry as it is. It does not
                    // delete it, and no listener hears of it.
                    if (!value) continue;
                    blob = seal(op.box->key_, op.box->name_, op.key, *value);
                }
                // Without a blob the operation can only be a remove, because an update has either
                // skipped ahead or sealed its value by now.
                if (blob) {
                    Stmt insert(db_, "INSERT OR REPLACE INTO " + tableOf(op.box->name_) +
                                         " (key, value) VALUES (?, ?)");
                    insert.bindText(1, op.key);
                    insert.bindBlob(2, *blob);
                    insert.step();
                } else {
                    Stmt del(db_, "DELETE FROM " + tableOf(op.box->name_) + " WHERE key = ?");
                    del.bindText(1, op.key);
                    del.step();
                }
                applied.push_back({op.box, op.key, std::move(value)});
            }
            if (!exec("COMMIT", &error)) throw std::runtime_error(error);
        } catch (const std::exception& e) {
            exec("ROLLBACK");
            logger().warning("Box write failed", e.what());
            return false;
        }
        // Memory follows the database inside the lock, so two writers of one
        // key leave memory and disk agreeing.
        for (auto& a : applied) {
            std::unique_lock boxLock(a.box->mutex_);
            if (a.value)
                a.box->entries_.insert_or_assign(a.key, std::move(*a.value));
            else
                a.box->entries_.erase(a.key);
            changed[a.box].push_back(a.key);
        }
    }
    // Called on the committing thread after the mutex is released, so a listener may commit again.
    for (auto& [box, keys] : changed)
        box->notify(keys);
    return true;
}

namespace {
// Guards the pointer below, not the database behind it, which does its own locking.
std::mutex sharedMutex;
std::shared_ptr<BoxDatabase> sharedDb;
} // namespace

void BoxDatabase::initShared(const std::string& dir) {
    // Built before the lock, so callers of shared() do not wait for the integrity check or a
    // recovery. If the constructor throws, the previous shared database stays in place.
    auto db = std::make_shared<BoxDatabase>(dir);
    std::lock_guard lock(sharedMutex);
    sharedDb = std::move(db);
}

// Null until initShared() has succeeded. The returned pointer keeps its database alive even if a
// later initShared() replaces the shared one.
std::shared_ptr<BoxDatabase> BoxDatabase::shared() {
    std::lock_guard lock(sharedMutex);
    return sharedDb;
}

// ---- plain boxes -----------------------------------------------------------

namespace plain_box {

// Plain boxes hold encoded values without encryption, in a table named after the box with no
// suffix. Unlike the loading of a sealed box, one entry that does not decode fails the whole read.
// The file is opened read-only, so a missing one is an error and is not created.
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

// Adds to what the table already holds: entries with the same key are replaced and others stay.
// There is no surrounding transaction, so entries written before a failure remain in the file.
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
