#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/store/box_database.h"
#include "foundation/store/store.h"

namespace corvane::store {

template <class T> class HiveProp;
template <class T> class HivePropDefault;

// Why the box key cannot be had. what() is the user's message.
class BoxKeyError : public std::runtime_error {
public:
    enum class Kind {
        // The platform credential store could not be asked (no session bus,
        // locked, refused) and no other copy of the key opens the data.
        Unreachable,
        // The key found does not open the database.
        Wrong,
        // The database holds entries but no key for them is stored anywhere.
        Missing,
        // A new key did not read back from the credential store.
        NotKept,
    };
    BoxKeyError(Kind kind, const std::string& message, std::string detail = {})
        : std::runtime_error(message), kind_(kind), detail_(std::move(detail)) {}
    Kind kind() const { return kind_; }
    // The variable part of the message: the credential store's reason, or
    // the data directory.
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::string detail_;
};

// The box key set-up, once per process before the first box opens. The key
// text comes from the secure store ("hive_key"), else from the preferences
// store (where earlier versions kept it; moved to the secure store and
// removed from the preferences only once the secure copy reads back). A key
// is used only when it opens the database (its key check, or for a database
// of an earlier version any entry); 32 fresh random bytes, stored as
// base64url, are made only for a database without entries. Concurrent
// callers wait for the first; a key is generated at most once. No lock is
// held while the credential store is asked.
class HiveEnc {
public:
    static constexpr const char* secureKeyName = "hive_key";
    static constexpr const char* prefKeyName = "hive_key";

    // The 32-byte key, adopted by db; throws BoxKeyError when no key that
    // opens db can be had (nothing is written then). A failure is retried on
    // the next call.
    static BoxKey initCipher(BoxDatabase& db);
    // Forgets the key of this process (tests only).
    static void resetForTests();
};

// One named box of the encrypted box store.
class HiveStore : public Store {
public:
    explicit HiveStore(std::string boxName);

    const std::string& boxName() const { return boxName_; }

    // Sets up the key, opens "<boxName>_enc" in db (the shared database
    // when null) and migrates "<boxName>.hive" found in the database's
    // directory. Throws on a second call and when the box cannot be opened
    // (BoxKeyError when the key cannot be had).
    void init(std::shared_ptr<BoxDatabase> db = nullptr);
    bool isReady() const { return ready_.load(std::memory_order_acquire); }

    // The value when it is a T (or fromObj makes one); otherwise nothing and
    // a warning. Never throws.
    template <class T> std::optional<T> get(std::string_view key, const FromObj<T>& fromObj = {}) const;
    // Stores toObj's text when it gives one, else the value; stamps the key
    // (in the same transaction) unless told not to. False (logged) when the
    // write failed.
    template <class T>
    bool set(const std::string& key, const T& value, const ToObj<T>& toObj = {},
             std::optional<bool> updateLastUpdateTsOnSet = std::nullopt);
    bool remove(const std::string& key, std::optional<bool> updateLastUpdateTsOnRemove = std::nullopt);
    // Writes value under key and removes oldKey in one transaction, both
    // stamped: a record renamed this way is never lost or left twice.
    bool moveRaw(const std::string& oldKey, const std::string& key, const Value& value);

    std::optional<Value> getRaw(std::string_view key) const override;
    bool setRaw(const std::string& key, const Value& value) override;
    std::vector<std::string> keys(bool includeInternalKeys = false) const override;
    // Every key, internal ones included, in the box's key order.
    std::vector<std::pair<std::string, Value>> getAllMap() const;

    // Commits writes to boxes of this store's database (stamps included, as
    // the caller adds them) in one transaction; false, logged with `op`, when
    // it failed and nothing changed.
    bool commitBatch(std::string_view op, const BoxBatch& batch);

    // Writes all entries in one transaction without stamping.
    bool setAllRaw(const std::vector<std::pair<std::string, Value>>& entries);
    // Writes all entries, each stamped, in one transaction: all or none.
    // Unless `replace`, a key already taken as the transaction sees the file
    // (another process may have written it a moment ago) writes nothing and
    // is named in `taken`. False (logged) when nothing was written.
    bool setAllStamped(const std::vector<std::pair<std::string, Value>>& entries, bool replace,
                       std::string* taken = nullptr);

    // Per-entry change notifications; see Box::watch.
    Box::Subscription watch(Box::Listener listener);
    void unwatch(Box::Subscription id);

    // The open box, for batches across boxes (restore); null before init.
    std::shared_ptr<Box> box() const;

    template <class T> HiveProp<T> property(std::string key, FromObj<T> fromObj = {}, ToObj<T> toObj = {});
    template <class T>
    HivePropDefault<T> propertyDefault(std::string key, T defaultValue, FromObj<T> fromObj = {},
                                       ToObj<T> toObj = {});
    // A list of E that reads any stored list whose elements are all E, and
    // the default for anything else.
    template <class E>
    HivePropDefault<std::vector<E>> listProperty(std::string key, std::vector<E> defaultValue = {},
                                                 FromObj<std::vector<E>> fromObj = {});

protected:
    std::string className() const override { return "HiveStore"; }
    bool updateRaw(const std::string& key, const Updater& updater) override;

private:
    // Writes (value) or removes (nullopt) the entry, with its stamp when asked.
    bool writeEntry(std::string_view op, const std::string& key, const std::optional<Value>& value,
                    bool stamp);
    void migratePlainBox(const std::string& dir);
    void warnFromObj(std::string_view key) const;
    void warnIs(std::string_view key, const Value& raw) const;

    std::string boxName_;
    std::shared_ptr<BoxDatabase> db_;
    std::shared_ptr<Box> box_;
    std::atomic<bool> ready_{false};
    std::atomic<bool> initStarted_{false};
};

template <class T> std::optional<T> HiveStore::get(std::string_view key, const FromObj<T>& fromObj) const {
    auto raw = getRaw(key);
    if (!raw) return std::nullopt;
    if (auto typed = ValueCodec<T>::from(*raw)) return typed;
    if (fromObj) {
        try {
            if (auto converted = fromObj(*raw)) return converted;
        } catch (...) {
            warnFromObj(key);
            return std::nullopt;
        }
    }
    warnIs(key, *raw);
    return std::nullopt;
}

template <class T>
bool HiveStore::set(const std::string& key, const T& value, const ToObj<T>& toObj,
                    std::optional<bool> updateLastUpdateTsOnSet) {
    std::optional<std::string> text;
    if (toObj) text = toObj(value);
    return writeEntry("set", key, text ? Value(std::move(*text)) : ValueCodec<T>::to(value),
                      updateLastUpdateTsOnSet.value_or(this->updateLastUpdateTsOnSet()));
}

} // namespace corvane::store
