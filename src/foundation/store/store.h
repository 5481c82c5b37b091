#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/store/value.h"

// The key-value interface shared by the box store, the preferences store and
// their typed properties, plus the per-store record of when each key last
// changed (read by backup merges).
namespace corvane::store {

inline constexpr std::string_view lastUpdateTsKeyDefault = "__vrel_lastUpdateTs";

// Keys of the store's own bookkeeping: never listed by keys() unless asked
// for, never stamped.
inline bool isInternalKey(std::string_view key) {
    return key.starts_with("__vrel_") || key.starts_with("_corvanei_");
}

// Converts a stored value that is not already a T (e.g. an enumeration kept
// as its name). May throw; a throw is logged as a get warning.
template <class T> using FromObj = std::function<std::optional<T>(const Value&)>;
// Converts a value to the text that is stored instead of it; nullopt stores
// the value itself.
template <class T> using ToObj = std::function<std::optional<std::string>(const T&)>;

// How a C++ type maps onto stored values. Records and enumerations with a
// StoreType use the primary template; plain kinds are specialised below.
template <class T> struct ValueCodec {
    static std::optional<T> from(const Value& v) {
        if (const T* p = v.as<T>()) return *p;
        return std::nullopt;
    }
    // A type without a StoreType is only ever stored through a toObj text.
    static Value to(const T& t) {
        if constexpr (requires { StoreType<T>::typeId; })
            return Value::of<T>(t);
        else
            throw StoreError("no store form for " + name());
    }
    static std::string name() {
        if constexpr (requires { StoreType<T>::name; })
            return StoreType<T>::name;
        else
            return typeid(T).name();
    }
};

template <> struct ValueCodec<Value> {
    static std::optional<Value> from(const Value& v) { return v; }
    static Value to(const Value& v) { return v; }
    static std::string name() { return "Object"; }
};

namespace detail {
template <class T> struct PlainCodec {
    static std::optional<T> from(const Value& v) {
        if (const T* p = v.as<T>()) return *p;
        return std::nullopt;
    }
    static Value to(const T& t) { return Value(t); }
};

// A list counts as a list of E only when every element is an E.
template <class E> struct ListCodec {
    static std::optional<std::vector<E>> from(const Value& v) {
        const List* list = v.as<List>();
        if (!list) return std::nullopt;
        std::vector<E> out;
        out.reserve(list->size());
        for (const auto& item : *list) {
            const E* e = item.as<E>();
            if (!e) return std::nullopt;
            out.push_back(*e);
        }
        return out;
    }
    static Value to(const std::vector<E>& items) {
        List list;
        list.reserve(items.size());
        for (const auto& item : items)
            list.emplace_back(item);
        return list;
    }
};
} // namespace detail

template <> struct ValueCodec<bool> : detail::PlainCodec<bool> {
    static std::string name() { return "bool"; }
};
template <> struct ValueCodec<std::int64_t> : detail::PlainCodec<std::int64_t> {
    static std::string name() { return "int"; }
};
template <> struct ValueCodec<double> : detail::PlainCodec<double> {
    static std::string name() { return "double"; }
};
template <> struct ValueCodec<std::string> : detail::PlainCodec<std::string> {
    static std::string name() { return "String"; }
};
template <> struct ValueCodec<List> : detail::PlainCodec<List> {
    static std::string name() { return "List"; }
};
template <> struct ValueCodec<Map> : detail::PlainCodec<Map> {
    static std::string name() { return "Map"; }
};
template <> struct ValueCodec<std::vector<std::string>> : detail::ListCodec<std::string> {
    static std::string name() { return "List<String>"; }
};
template <> struct ValueCodec<std::vector<std::int64_t>> : detail::ListCodec<std::int64_t> {
    static std::string name() { return "List<int>"; }
};

// Key → milliseconds since the Unix epoch of the key's last change.
using Timestamps = std::map<std::string, std::int64_t>;

class Store {
public:
    explicit Store(std::string lastUpdateTsKey = std::string(lastUpdateTsKeyDefault),
                   bool updateLastUpdateTsOnSet = true, bool updateLastUpdateTsOnRemove = true);
    virtual ~Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::string& lastUpdateTsKey() const { return lastUpdateTsKey_; }
    bool updateLastUpdateTsOnSet() const { return updateLastUpdateTsOnSet_; }
    bool updateLastUpdateTsOnRemove() const { return updateLastUpdateTsOnRemove_; }

    // The stored value as it is, or nullopt; no conversion, no warning.
    virtual std::optional<Value> getRaw(std::string_view key) const = 0;
    // Writes without stamping; false (and a warning) when it failed.
    virtual bool setRaw(const std::string& key, const Value& value) = 0;
    virtual std::vector<std::string> keys(bool includeInternalKeys = false) const = 0;

    // The last-update record, or nullopt when none is stored or it is
    // unreadable. Accepts the JSON text form and a stored map.
    std::optional<Timestamps> lastUpdateTs() const;
    // With a key: stamps it (false for internal keys). Without: moves every
    // entry already in the record to the time (adds none). ts defaults to now.
    // Only the stamped entries change: the record is read and written in one
    // step of the store, never from a copy kept since an earlier read.
    bool updateLastUpdateTs(std::optional<std::string> key = std::nullopt,
                            std::optional<std::int64_t> ts = std::nullopt);
    static bool isInternalKey(std::string_view key) { return store::isInternalKey(key); }

    static std::int64_t nowMs();

    // A stored last-update record (JSON text or map), nullopt when it is
    // neither.
    static std::optional<Timestamps> parseStamps(const Value& raw);

protected:
    using Updater = std::function<std::optional<Value>(const std::optional<Value>& current)>;
    // Replaces the value of key with what updater makes of the current one
    // (nullopt: no write), without stamping. The default reads, then writes;
    // stores shared with other processes do both in one transaction.
    virtual bool updateRaw(const std::string& key, const Updater& updater);
    // The change of the last-update record that stamps key (all entries when
    // nullopt) with ts.
    static Updater stampUpdater(std::optional<std::string> key, std::int64_t ts);

    // One warning line: `<className>.<op>("<key>") <message>`.
    void warnKey(std::string_view op, std::string_view key, std::string_view message) const;
    void warnOp(std::string_view op, std::string_view message) const;
    virtual std::string className() const = 0;

private:
    std::string lastUpdateTsKey_;
    bool updateLastUpdateTsOnSet_;
    bool updateLastUpdateTsOnRemove_;
};

// A typed handle on one key; holds no value of its own.
template <class T> struct StoreProp {
    std::string key;
    FromObj<T> fromObj;
    ToObj<T> toObj;
    bool updateLastUpdateTsOnSet = true;
};

template <class T> struct StorePropDefault : StoreProp<T> { T defaultValue{}; };

} // namespace corvane::store
