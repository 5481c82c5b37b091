/*
 * Fills the adapter table for typed box entries: five record types register with their toJson as
 * the JSON writer, then registerEnumAdapters adds the enumerations.
 */
#include "core/store/hive_registrar.h"

#include <mutex>

#include "core/private_key/private_key_info.h"
#include "core/server/spi.h"
#include "core/snippet/snippet.h"
#include "core/store/enum_adapters.h"

namespace corvane {

void HiveRegistrar::registerAdapters() {
    // Concurrent first callers wait until the registration is complete; if it throws, the flag
    // stays unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        using store::Adapters;
        // The JSON writers give backups and getAllMap views the records'
        // JSON forms.
        Adapters::add<PrivateKeyInfo>([](const PrivateKeyInfo& v) { return v.toJson(); });
        Adapters::add<Snippet>([](const Snippet& v) { return v.toJson(); });
        Adapters::add<Spi>([](const Spi& v) { return v.toJson(); });
        Adapters::add<ServerCustom>([](const ServerCustom& v) { return v.toJson(); });
        Adapters::add<WakeOnLanCfg>([](const WakeOnLanCfg& v) { return v.toJson(); });
        registerEnumAdapters();
    });
}

} // namespace corvane
