/*
 * Keeps the pinned certificate fingerprints in the shared preferences store, one string entry per
 * server and address. Reading and writing build the entry's key in the same helper, so a pin is
 * found again only under the same id and host:port text.
 */
#include "core/pve/pve_cert_pins.h"

#include "foundation/store/pref_store.h"

namespace corvane {
namespace {

class PrefPins : public PveCertPins {
public:
    std::optional<std::string> fetch(const std::string& serverId,
                                     const std::string& hostPort) const override {
        return store::PrefStore::shared().get<std::string>(key(serverId, hostPort));
    }
    void put(const std::string& serverId, const std::string& hostPort,
             const std::string& fingerprint) override {
        // A device's own trust decision, like a known host: no change stamp.
        store::PrefStore::shared().set(key(serverId, hostPort), fingerprint, {}, false);
    }

private:
    static std::string key(const std::string& serverId, const std::string& hostPort) {
        return std::string(store::pref_keys::pveCertPrefix) + serverId + "_" + hostPort;
    }
};

} // namespace

PveCertPins& PveCertPins::prefs() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static PrefPins pins;
    return pins;
}

} // namespace corvane
