/*
 * Keeps small settings in an INI file through QSettings and tells listeners about changes. A write
 * turns a Value into a QVariant, syncs the file and then calls notify(). A read goes through
 * getRaw(), which reduces what QSettings holds to text or a list of text, and then readAs(), which
 * parses that into the kind asked for. init() must run first, since the calls that use settings_
 * give nothing or false without it. settings_ is guarded by mutex_ and the listeners by a lock of
 * their own.
 */
#include "foundation/store/pref_store.h"

#include <charconv>

#include <QSettings>
#include <QStringList>

#include "foundation/logger/logger.h"
#include "foundation/utils/paths.h"

namespace corvane::store {

namespace {

QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Accepts the text only if all of it is a number in range: "42" gives 42, while "42x", "1.5" and
// "" give nullopt.
std::optional<std::int64_t> parseInt(const std::string& s) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<double> parseDouble(const std::string& s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

} // namespace

// Defined here, where QSettings is a complete type, because the header only forward-declares it
// and settings_ has to destroy it.
PrefStore::PrefStore() = default;
PrefStore::~PrefStore() = default;

PrefStore& PrefStore::shared() {
    static PrefStore instance;
    return instance;
}

void PrefStore::init(const std::string& path) {
    // QSettings writes through QSaveFile, which keeps the mode of the file it
    // replaces: a file made 0600 here stays private to the user.
    Paths::makePrivateFile(path);
    std::lock_guard lock(mutex_);
    settings_ = std::make_unique<QSettings>(qstr(path), QSettings::IniFormat);
}

bool PrefStore::isReady() const {
    std::lock_guard lock(mutex_);
    return settings_ != nullptr;
}

std::optional<Value> PrefStore::getRaw(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (!settings_) return std::nullopt;
    const QVariant v = settings_->value(qstr(key));
    if (!v.isValid()) return std::nullopt;
    // Values set in this run are cached with their own type while values
    // read from the file are text; turn both into what the file holds so a
    // read does not depend on whether the process restarted in between.
    if (v.typeId() == QMetaType::QStringList) {
        List list;
        for (const auto& s : v.toStringList())
            list.emplace_back(s.toStdString());
        return list;
    }
    if (v.typeId() == QMetaType::Bool) return std::string(v.toBool() ? "true" : "false");
    // An int set to 42 in this run is cached as a number and read after a restart as "42"; both
    // leave here as "42".
    return v.toString().toStdString();
}

std::optional<Value> PrefStore::readAs(std::string_view key, Want want, const std::string& expected) const {
    if (!isReady()) {
        warnKey("get", key, "instance not initialized");
        return std::nullopt;
    }
    auto raw = getRaw(key);
    // An absent key is normal and gives nullopt without a warning.
    if (!raw) return std::nullopt;
    const auto* text = raw->as<std::string>();
    std::optional<Value> out;
    try {
        switch (want) {
        case Want::Bool:
            // Only these two spellings are a bool; "1" or "True" ends in the warning below.
            if (text && (*text == "true" || *text == "false")) out = *text == "true";
            break;
        case Want::Int:
            if (text) {
                if (auto v = parseInt(*text)) out = *v;
            }
            break;
        case Want::Double:
            if (text) {
                if (auto v = parseDouble(*text)) out = *v;
            }
            break;
        case Want::Text:
        case Want::Other:
            if (text) out = *text;
            break;
        case Want::TextList:
            // The INI form of a one-element list is indistinguishable from
            // a plain text.
            if (raw->is<List>())
                out = *raw;
            else if (text)
                out = List{*text};
            break;
        case Want::Map:
            if (text) {
                auto json = nlohmann::ordered_json::parse(*text);
                // Valid JSON of another kind, such as [1], replaces raw so that the warning below
                // names the kind found. text points into raw and must not be used after that.
                if (json.is_object())
                    out = Value::fromJson(json);
                else
                    raw = Value::fromJson(json);
            }
            break;
        }
    } catch (const std::exception& e) {
        warnKey("get", key, std::string("error: ") + e.what());
        return std::nullopt;
    }
    if (!out) warnKey("get", key, "is: " + raw->typeName() + ", expected: " + expected);
    return out;
}

bool PrefStore::setRaw(const std::string& key, const Value& value) {
    if (!isReady()) {
        warnKey("set", key, "instance not initialized");
        return false;
    }
    QVariant v;
    switch (value.kind()) {
    case Value::Kind::Bool:
        v = *value.as<bool>();
        break;
    case Value::Kind::Int:
        v = static_cast<qint64>(*value.as<std::int64_t>());
        break;
    case Value::Kind::Double:
        v = *value.as<double>();
        break;
    case Value::Kind::String:
        v = qstr(*value.as<std::string>());
        break;
    case Value::Kind::List: {
        QStringList list;
        for (const auto& item : *value.as<List>()) {
            const auto* s = item.as<std::string>();
            // One item that is not text refuses the whole list, before anything is stored.
            if (!s) {
                warnKey("set", key, "invalid type: " + value.typeName());
                return false;
            }
            list.push_back(qstr(*s));
        }
        v = list;
        break;
    }
    case Value::Kind::Map:
        v = qstr(value.toJson().dump());
        break;
    default:
        warnKey("set", key, "invalid type: " + value.typeName());
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        // sync() writes at once, so a failed write shows in status() here and no listener hears of
        // it.
        settings_->setValue(qstr(key), v);
        settings_->sync();
        if (settings_->status() != QSettings::NoError) {
            warnKey("set", key, "error: the preferences file could not be written");
            return false;
        }
    }
    // mutex_ is free again here, so a slow listener does not hold up reads on other threads.
    notify(key);
    return true;
}

bool PrefStore::remove(const std::string& key) {
    if (!isReady()) {
        warnKey("remove", key, "instance not initialized");
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        settings_->remove(qstr(key));
        settings_->sync();
        if (settings_->status() != QSettings::NoError) {
            warnKey("remove", key, "error: the preferences file could not be written");
            return false;
        }
    }
    // Removing an absent key also gets here: listeners are called and the result is true.
    notify(key);
    return true;
}

std::vector<std::string> PrefStore::keys(bool) const {
    if (!isReady()) {
        warnOp("keys()", "instance not initialized");
        return {};
    }
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& k : settings_->allKeys()) {
        auto key = k.toStdString();
        if (!isInternalKey(key)) out.push_back(std::move(key));
    }
    return out;
}

PrefStore::Subscription PrefStore::addListener(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    const auto id = nextSubscription_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void PrefStore::removeListener(Subscription id) {
    std::lock_guard lock(listenersMutex_);
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Calls a copy of the list with the lock released, because a listener that adds or removes
// listeners would otherwise lock the non-recursive listenersMutex_ twice. A listener removed by
// another one during the round is still called in that round.
void PrefStore::notify(const std::string& key) {
    std::vector<Listener> copy;
    {
        std::lock_guard lock(listenersMutex_);
        for (const auto& [id, l] : listeners_)
            copy.push_back(l);
    }
    for (const auto& l : copy)
        l(key);
}

} // namespace corvane::store
