#pragma once

#include <vector>

#include "core/private_key/private_key_info.h"

// The stored private keys as screens read them, in store order. Screens ask
// for the list again when they come back from the key editor.
namespace corvane {

class PrivateKeyList {
public:
    virtual ~PrivateKeyList() = default;
    virtual std::vector<PrivateKeyInfo> keys() = 0;
};

// Reads the private key store itself.
class StorePrivateKeyList : public PrivateKeyList {
public:
    std::vector<PrivateKeyInfo> keys() override;
};

} // namespace corvane
