#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/private_key/private_key_info.h"
#include "foundation/store/hive_store.h"

namespace corvane {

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

protected:
    std::string className() const override { return "PrivateKeyStore"; }
};

} // namespace corvane
