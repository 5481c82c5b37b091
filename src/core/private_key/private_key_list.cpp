#include "core/private_key/private_key_list.h"

#include "core/private_key/private_key_store.h"
#include "core/store/stores.h"

namespace corvane {

std::vector<PrivateKeyInfo> StorePrivateKeyList::keys() {
    return Stores::key().fetch();
}

} // namespace corvane
