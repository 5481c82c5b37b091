/*
 * Finds or creates the key that opens the box database and runs one named box on top of it. A
 * store's init gets the key through HiveEnc::initCipher, opens the box, imports an old plain file
 * and only then raises the ready flag, which reads and writes test before touching the box.
 * Single-entry writes are gathered in a BoxBatch, so an entry and its update stamp commit together
 * or not at all. The key state is shared by the whole process and set up by one thread at a time.
 */
#include "foundation/store/hive_store.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "foundation/logger/logger.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/crypto.h"

namespace corvane::store {

namespace {

constexpr const char* failedInit = "Failed to init SecureStore";
constexpr const char* unreachable = "The secure store that holds Corvane's key is not reachable: ";

// The process's key, set up once. `busy` marks the thread that is setting it
// up: others wait for it, and the same thread coming back (from an event
// that the credential store's nested event loop delivered) is refused
// instead of hanging.
struct CipherState {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<BoxKey> key;
    std::optional<std::thread::id> busy;
};

CipherState& cipherState() {
    static CipherState state;
    return state;
}

std::optional<std::string> prefKeyText() {
    auto& prefs = PrefStore::shared();
    // Preferences that are not ready and an empty text both count as no key, so neither becomes a
    // candidate.
    if (!prefs.isReady()) return std::nullopt;
    auto text = prefs.get<std::string>(HiveEnc::prefKeyName);
    if (text && text->empty()) return std::nullopt;
    return text;
}

// Moves the preferences copy to the secure store. The preferences entry is
// removed only once the secure store gives the same text back: removing it
// after a write that did not stick would leave every box unreadable.
void movePrefKey(const std::string& text) {
    auto& secure = SecureStore::shared();
    if (secure.write(HiveEnc::secureKeyName, text) && secure.read(HiveEnc::secureKeyName) == text) {
        PrefStore::shared().remove(HiveEnc::prefKeyName);
        log::Logger::app().info("Moved the box key to the secure store");
    } else {
        log::Logger::app().warning("Box key could not be moved to the secure store; kept in the preferences");
    }
}

BoxKeyError wrongKey(const BoxDatabase& db) {
    return BoxKeyError(BoxKeyError::Kind::Wrong,
                       "The key in the secure store does not open Corvane's data in " + db.dir(), db.dir());
}

enum class Source { Secure, KeyFile, Prefs };

struct Candidate {
    std::string text;
    Source source;
};

// Tries the stored copies in order and adopts the first that is well formed and not Wrong for this
// database. When none fits, the order of the checks matters: an unreadable store is reported
// before a wrong key, a wrong key before a missing one, and a new key is made only after all three
// are ruled out.
BoxKey setUpKey(BoxDatabase& db) {
    using Kind = BoxKeyError::Kind;
    auto& secure = SecureStore::shared();
    const auto found = secure.lookup(HiveEnc::secureKeyName);
    std::vector<Candidate> candidates;
    const auto add = [&](std::optional<std::string> text, Source source) {
        if (!text) return;
        // The first source of a text wins. A preferences copy equal to the secure one is therefore
        // listed as Secure and is later just deleted instead of being moved.
        for (const auto& c : candidates)
            if (c.text == *text) return;
        candidates.push_back({std::move(*text), source});
    };
    add(found.value, Source::Secure);
    // The platform store may hold a stale key while the key file holds the
    // one this database was written with (or the other way round).
    add(secure.readKeyFile(HiveEnc::secureKeyName), Source::KeyFile);
    add(prefKeyText(), Source::Prefs);

    for (const auto& c : candidates) {
        auto key = crypto::base64Decode(c.text);
        if (!key || key->size() != crypto::aesKeySize) {
            log::Logger::app().warning("A stored box key is malformed; not used");
            continue;
        }
        // Only Wrong is skipped. Empty passes too, so a new database takes over a key that is
        // already stored instead of getting a fresh one.
        if (db.checkKey(*key) == BoxDatabase::KeyFit::Wrong) continue;
        db.adoptKey(*key);
        // A preferences copy of the adopted key is redundant once another source holds it; a
        // different text there is left alone.
        if (c.source == Source::Prefs)
            movePrefKey(c.text);
        else if (prefKeyText() == c.text)
            PrefStore::shared().remove(HiveEnc::prefKeyName);
        return *key;
    }

    const std::string problem = found.problem.empty() ? std::string("unknown error") : found.problem;
    // An existing key that cannot be read now must not be replaced by a new
    // one: entries written with that one would be lost for good.
    if (found.failed || (!found.platformReachable && !candidates.empty()))
        throw BoxKeyError(Kind::Unreachable, unreachable + problem, problem);
    // Malformed texts are still in the list, so a stored key that does not decode ends here as
    // Wrong and not as Missing.
    if (!candidates.empty()) throw wrongKey(db);
    // The random key is only a probe: Empty depends on the database having no key check and no
    // entries, not on which key is asked about.
    if (db.checkKey(crypto::randomBytes(crypto::aesKeySize)) != BoxDatabase::KeyFit::Empty) {
        if (!found.platformReachable) throw BoxKeyError(Kind::Unreachable, unreachable + problem, problem);
        throw BoxKeyError(Kind::Missing,
                          "Corvane's key is missing from the secure store; the data in " + db.dir() +
                              " cannot be opened without it",
                          db.dir());
    }

    // A database without entries: nothing can be lost by a new key.
    if (secure.write(HiveEnc::secureKeyName,
                     crypto::base64UrlEncode(crypto::randomBytes(crypto::aesKeySize))))
        log::Logger::app().info("Created the box key");
    // The key is taken from what the store gives back, not from the bytes just generated, so the
    // database is never bound to a key that could not be found again. The result of the write
    // decides only whether the creation is logged.
    const auto text = secure.read(HiveEnc::secureKeyName);
    if (!text) throw BoxKeyError(Kind::NotKept, failedInit);
    auto key = crypto::base64Decode(*text);
    if (!key || key->size() != crypto::aesKeySize)
        throw BoxKeyError(Kind::NotKept, std::string(failedInit) + ": bad key");
    db.adoptKey(*key);
    return *key;
}

} // namespace

// Works in three steps: claim the set-up under the lock, run it without the lock, publish the
// result under the lock again.
BoxKey HiveEnc::initCipher(BoxDatabase& db) {
    auto& state = cipherState();
    {
        std::unique_lock lock(state.mutex);
        if (state.busy == std::this_thread::get_id())
            throw std::logic_error("box key set-up re-entered on its own thread");
        // After a failed set-up the woken threads find neither busy nor a key; the first to get
        // the lock claims the set-up and tries again itself.
        state.done.wait(lock, [&] { return !state.busy; });
        if (state.key) {
            // Copied so that the lock can be released before the database is used. The database
            // may be a different one from that of the first call, so the key still has to be
            // checked against it.
            const BoxKey key = *state.key;
            lock.unlock();
            try {
                db.adoptKey(key);
            } catch (const WrongBoxKey&) {
                throw wrongKey(db);
            }
            return key;
        }
        state.busy = std::this_thread::get_id();
    }
    std::optional<BoxKey> key;
    try {
        key = setUpKey(db);
    } catch (...) {
        // Clearing busy and waking the waiters is needed on failure too; otherwise they would wait
        // forever and this thread could not retry.
        std::lock_guard lock(state.mutex);
        state.busy.reset();
        state.done.notify_all();
        throw;
    }
    std::lock_guard lock(state.mutex);
    // The key is set under the same lock that clears busy, so a woken waiter sees both changes and
    // does not start a second set-up.
    state.key = key;
    state.busy.reset();
    state.done.notify_all();
    return *key;
}

void HiveEnc::resetForTests() {
    auto& state = cipherState();
    std::lock_guard lock(state.mutex);
    state.key.reset();
}

HiveStore::HiveStore(std::string boxName) : boxName_(std::move(boxName)) {}

void HiveStore::init(std::shared_ptr<BoxDatabase> db) {
    // The exchange lets only one of two concurrent callers through. The throw stands outside the
    // try block, so a rejected second call does not reset the box of the first.
    if (initStarted_.exchange(true)) throw std::logic_error("HiveStore(" + boxName_ + ").init called twice");
    try {
        if (!db) db = BoxDatabase::shared();
        if (!db) throw std::logic_error("box database not initialised");
        auto key = HiveEnc::initCipher(*db);
        box_ = db->openBox(boxName_, key);
        db_ = db;
        // Runs before the ready flag is set, so readers do not meet a box whose old entries are
        // still to come. A std::exception during the import is logged inside and does not fail
        // init.
        migratePlainBox(db->dir());
    } catch (...) {
        box_.reset();
        db_.reset();
        initStarted_ = false;
        throw;
    }
    // Pairs with the acquire load in isReady(): a thread that sees true also sees box_ and db_
    // fully set.
    ready_.store(true, std::memory_order_release);
}

void HiveStore::migratePlainBox(const std::string& dir) {
    namespace fs = std::filesystem;
    const auto path = (fs::path(dir) / (boxName_ + ".hive")).string();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    try {
        const auto entries = plain_box::read(path, boxName_);
        if (!box_->putAll(entries)) throw std::runtime_error("writing the entries failed");
        // The plain file goes only after its entries are committed; any earlier failure leaves it
        // for the next init to import.
        fs::remove(path);
        log::Logger::app().info("Migrated " + boxName_);
    } catch (const std::exception& e) {
        log::Logger::app().warning("Failed to migrate " + boxName_ + ": " + e.what());
    }
}

std::optional<Value> HiveStore::getRaw(std::string_view key) const {
    if (!isReady()) {
        warnKey("get", key, "box not open");
        return std::nullopt;
    }
    return box_->get(key);
}

bool HiveStore::setRaw(const std::string& key, const Value& value) {
    return writeEntry("set", key, value, false);
}

bool HiveStore::remove(const std::string& key, std::optional<bool> updateLastUpdateTsOnRemove) {
    // The parameter hides the member function of the same name, hence this->.
    return writeEntry("remove", key, std::nullopt,
                      updateLastUpdateTsOnRemove.value_or(this->updateLastUpdateTsOnRemove()));
}

bool HiveStore::writeEntry(std::string_view op, const std::string& key, const std::optional<Value>& value,
                           bool stamp) {
    if (!isReady()) {
        warnKey(op, key, "box not open");
        return false;
    }
    BoxBatch batch;
    if (value)
        batch.put(*box_, key, *value);
    else
        batch.remove(*box_, key);
    // One entry holds the stamps of many keys, so it is changed by an updater inside the
    // transaction; writing back a copy read earlier could drop stamps made by another process.
    // Internal keys get no stamp.
    if (stamp && !isInternalKey(key)) batch.update(*box_, lastUpdateTsKey(), stampUpdater(key, nowMs()));
    if (db_->commit(batch)) return true;
    warnKey(op, key, "write failed");
    return false;
}

bool HiveStore::moveRaw(const std::string& oldKey, const std::string& key, const Value& value) {
    if (!isReady()) {
        warnKey("move", key, "box not open");
        return false;
    }
    BoxBatch batch;
    batch.put(*box_, key, value);
    // When both names are equal, a remove in the same batch would undo the put.
    if (oldKey != key) batch.remove(*box_, oldKey);
    const std::int64_t now = nowMs();
    for (const std::string* stamped : {&oldKey, &key})
        if (!isInternalKey(*stamped)) batch.update(*box_, lastUpdateTsKey(), stampUpdater(*stamped, now));
    if (db_->commit(batch)) return true;
    warnKey("move", key, "write failed");
    return false;
}

// Adds no stamp of its own; the updater alone decides what is stored.
bool HiveStore::updateRaw(const std::string& key, const Updater& updater) {
    if (!isReady()) {
        warnKey("set", key, "box not open");
        return false;
    }
    BoxBatch batch;
    batch.update(*box_, key, updater);
    if (db_->commit(batch)) return true;
    warnKey("set", key, "write failed");
    return false;
}

bool HiveStore::commitBatch(std::string_view op, const BoxBatch& batch) {
    if (!isReady()) {
        warnOp(op, "box not open");
        return false;
    }
    if (db_->commit(batch)) return true;
    warnOp(op, "write failed");
    return false;
}

std::vector<std::string> HiveStore::keys(bool includeInternalKeys) const {
    // A box that is not open looks like an empty one here, without a warning.
    if (!isReady()) return {};
    auto all = box_->keys();
    if (!includeInternalKeys) std::erase_if(all, [](const std::string& k) { return isInternalKey(k); });
    return all;
}

std::vector<std::pair<std::string, Value>> HiveStore::getAllMap() const {
    if (!isReady()) return {};
    return box_->entries();
}

bool HiveStore::setAllRaw(const std::vector<std::pair<std::string, Value>>& entries) {
    if (!isReady()) return false;
    return box_->putAll(entries);
}

bool HiveStore::setAllStamped(const std::vector<std::pair<std::string, Value>>& entries, bool replace,
                              std::string* taken) {
    // An empty list succeeds even before init, and the front() calls below rely on this test.
    if (entries.empty()) return true;
    if (!isReady()) {
        warnKey("setAll", entries.front().first, "box not open");
        return false;
    }
    // Thrown from inside the transaction, which then rolls back.
    struct KeyTaken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Shared with the updaters, which are copied into the batch, so the key they record can still
    // be read here after the commit.
    auto takenKey = std::make_shared<std::optional<std::string>>();
    const std::int64_t now = nowMs();
    BoxBatch batch;
    for (const auto& entry : entries) {
        // Named copies: clang 14 cannot capture structured bindings.
        const std::string& key = entry.first;
        const Value& value = entry.second;
        batch.update(
            *box_, key,
            [key, value, replace, takenKey](const std::optional<Value>& current) -> std::optional<Value> {
                // The test runs on the value the transaction sees, so no other process can slip in
                // between check and write. With entries a and b, b already present and replace
                // false, a is written first, then b throws; the rollback takes a back and taken
                // becomes "b".
                if (current && !replace) {
                    *takenKey = key;
                    throw KeyTaken("key taken");
                }
                return value;
            });
        if (!isInternalKey(key)) batch.update(*box_, lastUpdateTsKey(), stampUpdater(key, now));
    }
    if (db_->commit(batch)) return true;
    // A recorded key tells a refused overwrite from a database failure, so only the latter reaches
    // the warning below.
    if (*takenKey) {
        if (taken) *taken = **takenKey;
        return false;
    }
    warnKey("setAll", entries.front().first, "write failed");
    return false;
}

Box::Subscription HiveStore::watch(Box::Listener listener) {
    // Throws because there is no box to subscribe to and so no id to return; unwatch before init
    // simply does nothing.
    if (!isReady()) throw std::logic_error("HiveStore(" + boxName_ + ") watched before init");
    return box_->watch(std::move(listener));
}

void HiveStore::unwatch(Box::Subscription id) {
    if (isReady()) box_->unwatch(id);
}

std::shared_ptr<Box> HiveStore::box() const {
    // Tests the flag and not the pointer, since box_ is already set while init is still migrating.
    return isReady() ? box_ : nullptr;
}

void HiveStore::warnFromObj(std::string_view key) const {
    warnKey("get", key, "fromObj failed for key \"" + std::string(key) + "\"");
}

void HiveStore::warnIs(std::string_view key, const Value& raw) const {
    // Logs the stored type only, so the value itself stays out of the log.
    warnKey("get", key, "is: " + raw.typeName());
}

} // namespace corvane::store
