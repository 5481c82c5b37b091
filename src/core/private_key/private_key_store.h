#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/private_key/private_key_info.h"
#include "foundation/store/hive_store.h"

namespace corvane {

class ServerStore;

// Private keys by id (box "key"). Values are encrypted like every box value.
class PrivateKeyStore : public store::HiveStore {
public:
    PrivateKeyStore() : HiveStore("key") {}

    void put(const PrivateKeyInfo& info);
    void del(const PrivateKeyInfo& info);
    std::optional<PrivateKeyInfo> fetchOne(const std::string& id) const;
    // One record per key, in key order; JSON maps left by a backup merge are
    // converted and written back, unreadable entries logged and skipped.
    std::vector<PrivateKeyInfo> fetch();

    enum class Write { done, nameTaken, failed };

    // Stores a new key; refused when its id is already a key's, also when
    // another process stored that id a moment ago.
    Write insert(const PrivateKeyInfo& info);
    // Replaces the key stored as oldId. A changed id is refused when taken;
    // otherwise the old entry goes and every server of `servers` whose
    // pubKeyId is oldId follows to the new id, all in one transaction.
    Write replace(const std::string& oldId, const PrivateKeyInfo& info, ServerStore& servers);

protected:
    std::string className() const override { return "PrivateKeyStore"; }
};

} // namespace corvane
