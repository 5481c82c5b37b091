#include "core/private_key/private_key_store.h"

#include "core/store/record_store.h"

namespace corvane {

void PrivateKeyStore::put(const PrivateKeyInfo& info) {
    set(info.id, info);
}

void PrivateKeyStore::del(const PrivateKeyInfo& info) {
    remove(info.id);
}

std::optional<PrivateKeyInfo> PrivateKeyStore::fetchOne(const std::string& id) const {
    return get<PrivateKeyInfo>(id);
}

std::vector<PrivateKeyInfo> PrivateKeyStore::fetch() {
    std::vector<PrivateKeyInfo> out;
    for (auto& [key, info] :
         fetchRecords<PrivateKeyInfo>(*this, className(), "Parsing PrivateKeyInfo from JSON"))
        out.push_back(std::move(info));
    return out;
}

} // namespace corvane
