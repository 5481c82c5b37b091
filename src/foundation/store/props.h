/*
 * Ties a key, its conversions and, where given, a default to a store, so callers read and write
 * one setting through a small handle. The Hive handles keep a pointer to their HiveStore, while
 * the preference handles look up PrefStore::shared() on each call. Change listening differs:
 * HivePropDefault shares one lazily made listenable between its copies, which filters the box's
 * change events by key, while PrefPropDefault returns a new, light one each time whose
 * registrations live in the PrefStore. The HiveStore factory templates are defined here too, since
 * they need the handle types.
 */
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/store/hive_store.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/store.h"

// Typed handles on one key of a store. They hold no value; copies share the
// listenable state.
namespace corvane::store {

// Listeners of one box key. The box subscription exists only while at least
// one listener does, so an idle property costs the box nothing.
template <class T> class HivePropDefaultListenable {
public:
    using Listener = std::function<void()>;
    using Subscription = int;

    HivePropDefaultListenable(HiveStore* store, std::string key, std::function<T()> fetch)
        : store_(store), key_(std::move(key)), fetch_(std::move(fetch)) {}
    // The box callback holds this, so it has to be withdrawn before the object goes.
    ~HivePropDefaultListenable() {
        std::lock_guard lock(mutex_);
        if (boxSubscription_) store_->unwatch(*boxSubscription_);
    }
    // A copy would carry a subscription whose callback points at the first object.
    HivePropDefaultListenable(const HivePropDefaultListenable&) = delete;
    HivePropDefaultListenable& operator=(const HivePropDefaultListenable&) = delete;

    T value() const { return fetch_(); }
    const std::string& key() const { return key_; }
    bool subscribed() const {
        std::lock_guard lock(mutex_);
        return boxSubscription_.has_value();
    }

    Subscription addListener(Listener listener) {
        std::lock_guard lock(mutex_);
        const Subscription id = next_++;
        listeners_.emplace_back(id, std::move(listener));
        if (!boxSubscription_) {
            boxSubscription_ = store_->watch([this](const std::string& changed) {
                // The watch is not tied to a key, so changes to other keys are dropped here.
                if (changed == key_) callListeners();
            });
        }
        return id;
    }

    void removeListener(Subscription id) {
        std::lock_guard lock(mutex_);
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
        // The last listener to go closes the box subscription, and a later addListener() opens a
        // new one.
        if (listeners_.empty() && boxSubscription_) {
            store_->unwatch(*boxSubscription_);
            boxSubscription_.reset();
        }
    }

private:
    // Copies the listeners under the lock and calls them without it, since a listener may call
    // removeListener(), which locks the same non-recursive mutex.
    void callListeners() {
        std::vector<Listener> copy;
        {
            std::lock_guard lock(mutex_);
            for (const auto& [id, l] : listeners_)
                copy.push_back(l);
        }
        for (const auto& l : copy)
            l();
    }

    // Not owned; the store must outlive this object, whose destructor may still call unwatch().
    HiveStore* store_;
    std::string key_;
    std::function<T()> fetch_;
    mutable std::mutex mutex_;
    std::vector<std::pair<Subscription, Listener>> listeners_;
    std::optional<Box::Subscription> boxSubscription_;
    Subscription next_ = 1;
};

template <class T> class HiveProp : public StoreProp<T> {
public:
    HiveProp(HiveStore* store, std::string key, FromObj<T> fromObj = {}, ToObj<T> toObj = {},
             bool updateLastUpdateTsOnSet = true)
        : StoreProp<T>{std::move(key), std::move(fromObj), std::move(toObj), updateLastUpdateTsOnSet},
          store_(store) {}

    HiveStore& store() const { return *store_; }
    std::optional<T> get() const { return store_->get<T>(this->key, this->fromObj); }
    bool set(const T& value) const {
        return store_->set<T>(this->key, value, this->toObj, this->updateLastUpdateTsOnSet);
    }
    bool remove() const { return store_->remove(this->key); }

private:
    HiveStore* store_;
};

template <class T> class HivePropDefault : public StorePropDefault<T> {
public:
    HivePropDefault(HiveStore* store, std::string key, T defaultValue, FromObj<T> fromObj = {},
                    ToObj<T> toObj = {}, bool updateLastUpdateTsOnSet = true)
        : store_(store) {
        this->key = std::move(key);
        this->defaultValue = std::move(defaultValue);
        this->fromObj = std::move(fromObj);
        this->toObj = std::move(toObj);
        this->updateLastUpdateTsOnSet = updateLastUpdateTsOnSet;
    }

    HiveStore& store() const { return *store_; }
    T get() const {
        // Nothing here stores the default, so a default changed in the code takes effect for keys
        // that were never set.
        if (auto v = store_->get<T>(this->key, this->fromObj)) return std::move(*v);
        return this->defaultValue;
    }
    T fetch() const { return get(); }
    bool set(const T& value) const {
        return store_->set<T>(this->key, value, this->toObj, this->updateLastUpdateTsOnSet);
    }
    // Always true, as callers expect of a put; a failed write is logged.
    bool put(const T& value) const {
        set(value);
        return true;
    }
    bool remove() const { return store_->remove(this->key); }

    // The first call on any copy of this handle builds the listenable, and the other copies get
    // the same one. The reference stays valid while at least one copy of the handle exists.
    HivePropDefaultListenable<T>& listenable() const {
        std::call_once(shared_->once, [this] {
            shared_->listenable = std::make_unique<HivePropDefaultListenable<T>>(
                store_, this->key,
                [store = store_, key = this->key, def = this->defaultValue, fromObj = this->fromObj] {
                    // Works on captured copies and not on this, because the handle that made the
                    // listenable may be gone while another copy keeps it alive.
                    auto v = store->get<T>(key, fromObj);
                    return v ? *v : def;
                });
        });
        return *shared_->listenable;
    }

private:
    // A once_flag can be neither copied nor moved; holding it behind a shared_ptr keeps the handle
    // copyable and makes the flag common to all copies.
    struct Shared {
        std::once_flag once;
        std::unique_ptr<HivePropDefaultListenable<T>> listenable;
    };
    HiveStore* store_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Callers must include this header to use it, as the body needs the complete HiveProp.
template <class T> HiveProp<T> HiveStore::property(std::string key, FromObj<T> fromObj, ToObj<T> toObj) {
    return HiveProp<T>(this, std::move(key), std::move(fromObj), std::move(toObj), true);
}

template <class T>
HivePropDefault<T> HiveStore::propertyDefault(std::string key, T defaultValue, FromObj<T> fromObj,
                                              ToObj<T> toObj) {
    return HivePropDefault<T>(this, std::move(key), std::move(defaultValue), std::move(fromObj),
                              std::move(toObj), true);
}

template <class E>
HivePropDefault<std::vector<E>> HiveStore::listProperty(std::string key, std::vector<E> defaultValue,
                                                        FromObj<std::vector<E>> fromObj) {
    if (!fromObj) {
        // A list holding anything but E is unreadable, not a shorter list:
        // dropping elements silently would lose the user's order on the
        // next write.
        fromObj = [](const Value& v) -> std::optional<std::vector<E>> {
            // A value that is no list gives nullopt without an exception; only a list with a wrong
            // element throws.
            if (!v.is<List>()) return std::nullopt;
            auto typed = ValueCodec<std::vector<E>>::from(v);
            if (!typed) throw StoreError("list element of another kind");
            return typed;
        };
    }
    return HivePropDefault<std::vector<E>>(this, std::move(key), std::move(defaultValue), std::move(fromObj),
                                           {}, true);
}

// Listeners of one preference key, registered with the shared PrefStore.
template <class T> class PrefPropDefaultListenable {
public:
    using Listener = std::function<void()>;
    using Subscription = PrefStore::Subscription;

    PrefPropDefaultListenable(PrefStore* store, std::string key, T defaultValue)
        : store_(store), key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

    T value() const {
        auto v = store_->get<T>(key_);
        return v ? *v : defaultValue_;
    }
    // The listener goes into the PrefStore with a copy of the key, so it outlives this object and
    // stays until removeListener() gets its id.
    Subscription addListener(Listener listener) {
        return store_->addListener([key = key_, listener = std::move(listener)](const std::string& changed) {
            if (changed == key) listener();
        });
    }
    // Ids belong to the store, so another listenable on the same store can remove the listener
    // too.
    void removeListener(Subscription id) { store_->removeListener(id); }

private:
    PrefStore* store_;
    std::string key_;
    T defaultValue_;
};

template <class T> class PrefProp : public StoreProp<T> {
public:
    explicit PrefProp(std::string key, FromObj<T> fromObj = {}, ToObj<T> toObj = {},
                      bool updateLastUpdateTsOnSet = true)
        : StoreProp<T>{std::move(key), std::move(fromObj), std::move(toObj), updateLastUpdateTsOnSet} {}

    // The shared store is looked up when called, so a handle may be built before
    // PrefStore::init(); until then get() gives nullopt and logs a warning.
    std::optional<T> get() const { return PrefStore::shared().get<T>(this->key, this->fromObj); }
    bool set(const T& value) const {
        return PrefStore::shared().set<T>(this->key, value, this->toObj, this->updateLastUpdateTsOnSet);
    }
    bool remove() const { return PrefStore::shared().remove(this->key); }
};

template <class T> class PrefPropDefault : public StorePropDefault<T> {
public:
    PrefPropDefault(std::string key, T defaultValue, FromObj<T> fromObj = {}, ToObj<T> toObj = {},
                    bool updateLastUpdateTsOnSet = true) {
        this->key = std::move(key);
        this->defaultValue = std::move(defaultValue);
        this->fromObj = std::move(fromObj);
        this->toObj = std::move(toObj);
        this->updateLastUpdateTsOnSet = updateLastUpdateTsOnSet;
    }

    T get() const {
        // Absent and mistyped values both fall back to the default; readAs() logs the mistyped
        // one.
        if (auto v = PrefStore::shared().get<T>(this->key, this->fromObj)) return std::move(*v);
        return this->defaultValue;
    }
    bool set(const T& value) const {
        return PrefStore::shared().set<T>(this->key, value, this->toObj, this->updateLastUpdateTsOnSet);
    }
    bool remove() const { return PrefStore::shared().remove(this->key); }
    // A new object each time; nothing is lost when it goes, because registrations are kept by the
    // PrefStore.
    PrefPropDefaultListenable<T> listenable() const {
        return PrefPropDefaultListenable<T>(&PrefStore::shared(), this->key, this->defaultValue);
    }
};

} // namespace corvane::store
