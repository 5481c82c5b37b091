#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/store/store.h"

class QSettings;

// The preferences store: small values in an INI file of the data directory
// (QSettings). The INI back end keeps every scalar as text, so reads convert
// the text back to the kind asked for; a text that is not of that kind is a
// mistyped value ("is: String, expected: bool").
namespace corvane::store {

// Preference keys (kind, default):
//   "hive_key"        text  box key of earlier versions, moved to the secure store
//   "webdav_url"      text  WebDAV folder address
//   "webdav_user"     text  WebDAV user name
//   "webdav_pwd"      text  WebDAV password of earlier versions, moved to the secure store
//   "webdav_sync"     bool  false; set without stamping
//   "icloud_sync"     bool  false; set without stamping
//   "ime_suggestions" bool  true when absent
//   "widget_" + name  text  home-screen tile settings
//   "pve_cert_" + server id + "_" + host:port
//                     text  SHA-256 fingerprint of a PVE certificate trusted on first use
namespace pref_keys {
inline constexpr const char* hiveKey = "hive_key";
inline constexpr const char* webdavUrl = "webdav_url";
inline constexpr const char* webdavUser = "webdav_user";
inline constexpr const char* webdavPwd = "webdav_pwd";
inline constexpr const char* webdavSync = "webdav_sync";
inline constexpr const char* icloudSync = "icloud_sync";
inline constexpr const char* imeSuggestions = "ime_suggestions";
inline constexpr const char* widgetPrefix = "widget_";
inline constexpr const char* pveCertPrefix = "pve_cert_";
} // namespace pref_keys

class PrefStore : public Store {
public:
    using Listener = std::function<void(const std::string& key)>;
    using Subscription = int;
    static constexpr const char* fileName = "prefs.ini";

    PrefStore();
    ~PrefStore() override;

    static PrefStore& shared();

    // Opens (creating) the INI file at path. Before this every call logs
    // "instance not initialized" and gives nothing / false.
    void init(const std::string& path);
    bool isReady() const;

    template <class T> std::optional<T> get(std::string_view key, const FromObj<T>& fromObj = {}) const;
    template <class T>
    bool set(const std::string& key, const T& value, const ToObj<T>& toObj = {},
             std::optional<bool> updateLastUpdateTsOnSet = std::nullopt);
    bool remove(const std::string& key);

    // Scalars come back as text, lists of text as lists.
    std::optional<Value> getRaw(std::string_view key) const override;
    // Accepts bool, int, double, text, a list of text and a text-keyed map
    // (kept as its JSON text); anything else is refused ("invalid type: ").
    bool setRaw(const std::string& key, const Value& value) override;
    // Never lists internal keys.
    std::vector<std::string> keys(bool includeInternalKeys = false) const override;

    // Called after every write or removal with its key.
    Subscription addListener(Listener listener);
    void removeListener(Subscription id);

protected:
    std::string className() const override { return "PrefStore"; }

private:
    enum class Want { Bool, Int, Double, Text, TextList, Map, Other };
    template <class T> static constexpr Want wantOf();
    // The stored value converted to the wanted kind (Other: the text), or
    // nullopt after logging why.
    std::optional<Value> readAs(std::string_view key, Want want, const std::string& expected) const;
    bool write(const std::string& key, const Value& value);
    void notify(const std::string& key);

    mutable std::recursive_mutex mutex_;
    std::unique_ptr<QSettings> settings_;
    std::mutex listenersMutex_;
    std::vector<std::pair<Subscription, Listener>> listeners_;
    Subscription nextSubscription_ = 1;
};

template <class T> constexpr PrefStore::Want PrefStore::wantOf() {
    if constexpr (std::is_same_v<T, bool>)
        return Want::Bool;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return Want::Int;
    else if constexpr (std::is_same_v<T, double>)
        return Want::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return Want::Text;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return Want::TextList;
    else if constexpr (std::is_same_v<T, Map>)
        return Want::Map;
    else
        return Want::Other;
}

template <class T> std::optional<T> PrefStore::get(std::string_view key, const FromObj<T>& fromObj) const {
    constexpr Want want = wantOf<T>();
    std::string expected;
    if constexpr (want != Want::Other) expected = ValueCodec<T>::name();
    auto v = readAs(key, want, expected);
    if (!v) return std::nullopt;
    if constexpr (want != Want::Other) {
        return ValueCodec<T>::from(*v);
    } else {
        if (!fromObj) return std::nullopt;
        try {
            return fromObj(*v);
        } catch (const std::exception& e) {
            warnKey("get", key, std::string("error: ") + e.what());
            return std::nullopt;
        }
    }
}

template <class T>
bool PrefStore::set(const std::string& key, const T& value, const ToObj<T>& toObj,
                    std::optional<bool> updateLastUpdateTsOnSet) {
    if (!isReady()) {
        warnKey("set", key, "instance not initialized");
        return false;
    }
    bool ok = false;
    if constexpr (wantOf<T>() != Want::Other || std::is_same_v<T, Value>) {
        ok = setRaw(key, ValueCodec<T>::to(value));
    } else {
        if (!toObj) {
            warnKey("set", key, "invalid type: " + ValueCodec<T>::name());
            return false;
        }
        auto text = toObj(value);
        ok = text ? setRaw(key, Value(std::move(*text))) : remove(key);
    }
    if (!ok) return false;
    if (updateLastUpdateTsOnSet.value_or(this->updateLastUpdateTsOnSet())) updateLastUpdateTs(key);
    return true;
}

} // namespace corvane::store
