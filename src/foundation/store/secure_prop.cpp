#include "foundation/logger/logger.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"

namespace corvane::store {

std::optional<std::string> SecureProp::readMovingFromPrefs() const {
    auto& secure = SecureStore::shared();
    bool failed = false;
    auto value = secure.read(key_, &failed);
    if (value || failed) return value;

    auto& prefs = PrefStore::shared();
    if (!prefs.isReady()) return std::nullopt;
    auto old = prefs.get<std::string>(key_);
    if (!old) return std::nullopt;
    // The preferences copy goes only after the secure copy is confirmed, so a
    // store that drops writes never loses the secret.
    if (secure.write(key_, *old) && secure.read(key_) == old) {
        prefs.remove(key_);
        log::Logger::app().info("Moved \"" + key_ + "\" to the secure store");
    } else {
        log::Logger::app().warning("\"" + key_ +
                                   "\" could not be moved to the secure store; kept in the preferences");
    }
    return old;
}

} // namespace corvane::store
