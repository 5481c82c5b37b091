#include "foundation/store/hive_store.h"

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "foundation/logger/logger.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/crypto.h"

namespace corvane::store {

namespace {

constexpr const char* failedInit = "Failed to init SecureStore";

std::mutex cipherMutex;
std::optional<BoxKey> cipherKey;

std::optional<std::string> prefKeyText() {
    auto& prefs = PrefStore::shared();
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

} // namespace

BoxKey HiveEnc::initCipher() {
    std::lock_guard lock(cipherMutex);
    if (cipherKey) return *cipherKey;

    auto& secure = SecureStore::shared();
    bool failed = false;
    auto text = secure.read(secureKeyName, &failed);
    // An existing key that cannot be read now must not be replaced by a new
    // one: that would make every box unreadable for good.
    if (failed) throw std::runtime_error(failedInit);

    if (text) {
        if (prefKeyText() == text) PrefStore::shared().remove(prefKeyName);
    } else if (auto pref = prefKeyText()) {
        movePrefKey(*pref);
        text = pref;
    } else {
        if (secure.write(secureKeyName, crypto::base64UrlEncode(crypto::randomBytes(crypto::aesKeySize))))
            log::Logger::app().info("Created the box key");
        text = secure.read(secureKeyName);
    }
    if (!text) throw std::runtime_error(failedInit);

    auto key = crypto::base64Decode(*text);
    if (!key || key->size() != crypto::aesKeySize)
        throw std::runtime_error(std::string(failedInit) + ": bad key");
    cipherKey = std::move(*key);
    return *cipherKey;
}

void HiveEnc::resetForTests() {
    std::lock_guard lock(cipherMutex);
    cipherKey.reset();
}

HiveStore::HiveStore(std::string boxName) : boxName_(std::move(boxName)) {}

void HiveStore::init(std::shared_ptr<BoxDatabase> db) {
    if (initStarted_.exchange(true)) throw std::logic_error("HiveStore(" + boxName_ + ").init called twice");
    try {
        auto key = HiveEnc::initCipher();
        if (!db) db = BoxDatabase::shared();
        if (!db) throw std::logic_error("box database not initialised");
        box_ = db->openBox(boxName_, key);
        migratePlainBox(db->dir());
    } catch (...) {
        box_.reset();
        initStarted_ = false;
        throw;
    }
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
    if (!isReady()) {
        warnKey("set", key, "box not open");
        return false;
    }
    if (box_->put(key, value)) return true;
    warnKey("set", key, "write failed");
    return false;
}

bool HiveStore::remove(const std::string& key, std::optional<bool> updateLastUpdateTsOnRemove) {
    if (!isReady()) {
        warnKey("remove", key, "box not open");
        return false;
    }
    if (!box_->remove(key)) {
        warnKey("remove", key, "write failed");
        return false;
    }
    if (updateLastUpdateTsOnRemove.value_or(this->updateLastUpdateTsOnRemove())) updateLastUpdateTs(key);
    return true;
}

std::vector<std::string> HiveStore::keys(bool includeInternalKeys) const {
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

Box::Subscription HiveStore::watch(Box::Listener listener) {
    if (!isReady()) throw std::logic_error("HiveStore(" + boxName_ + ") watched before init");
    return box_->watch(std::move(listener));
}

void HiveStore::unwatch(Box::Subscription id) {
    if (isReady()) box_->unwatch(id);
}

std::shared_ptr<Box> HiveStore::box() const {
    return isReady() ? box_ : nullptr;
}

void HiveStore::warnFromObj(std::string_view key) const {
    warnKey("get", key, "fromObj failed for key \"" + std::string(key) + "\"");
}

void HiveStore::warnIs(std::string_view key, const Value& raw) const {
    warnKey("get", key, "is: " + raw.typeName());
}

} // namespace corvane::store
