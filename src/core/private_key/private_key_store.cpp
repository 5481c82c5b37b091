#include "core/private_key/private_key_store.h"

#include <stdexcept>

#include "core/server/server_store.h"
#include "core/store/record_store.h"

namespace corvane {

namespace {
// Thrown inside a transaction to roll it back; carries no key material.
struct NameTaken : std::runtime_error {
    NameTaken() : std::runtime_error("private key name already taken") {}
};

// Adds the key to the batch unless its id is taken when the transaction
// runs (checked there: corvane-cli may store the same name between a check
// here and the write); `taken` tells why the commit failed.
void putIfAbsent(store::BoxBatch& batch, store::Box& box, const PrivateKeyInfo& info, bool& taken) {
    batch.update(box, info.id, [&taken, info](const std::optional<store::Value>& current) {
        if (current) {
            taken = true;
            throw NameTaken();
        }
        return std::optional<store::Value>(store::Value::of(info));
    });
}
} // namespace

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

PrivateKeyStore::Write PrivateKeyStore::insert(const PrivateKeyInfo& info) {
    auto keyBox = box();
    if (!keyBox) return Write::failed;
    bool taken = false;
    store::BoxBatch batch;
    putIfAbsent(batch, *keyBox, info, taken);
    batch.update(*keyBox, lastUpdateTsKey(), stampUpdater(info.id, nowMs()));
    if (commitBatch("insert", batch)) return Write::done;
    return taken ? Write::nameTaken : Write::failed;
}

PrivateKeyStore::Write PrivateKeyStore::replace(const std::string& oldId, const PrivateKeyInfo& info,
                                                ServerStore& servers) {
    auto keyBox = box();
    if (!keyBox) return Write::failed;
    if (oldId == info.id) return set(info.id, info) ? Write::done : Write::failed;

    bool taken = false;
    const std::int64_t now = nowMs();
    store::BoxBatch batch;
    putIfAbsent(batch, *keyBox, info, taken);
    batch.remove(*keyBox, oldId);
    batch.update(*keyBox, lastUpdateTsKey(), stampUpdater(info.id, now));
    batch.update(*keyBox, lastUpdateTsKey(), stampUpdater(oldId, now));

    // Servers refer to a key by its name: without this they would lose
    // their login key with the rename.
    auto serverBox = servers.box();
    if (serverBox) {
        for (const auto& [key, spi] : servers.fetchEntries()) {
            if (spi.pubKeyId != oldId) continue;
            batch.update(*serverBox, key,
                         [oldId, newId = info.id](
                             const std::optional<store::Value>& current) -> std::optional<store::Value> {
                             const Spi* stored = current ? current->as<Spi>() : nullptr;
                             if (!stored || stored->pubKeyId != oldId) return std::nullopt;
                             Spi moved = *stored;
                             moved.pubKeyId = newId;
                             return store::Value::of(std::move(moved));
                         });
            batch.update(*serverBox, servers.lastUpdateTsKey(), stampUpdater(key, now));
        }
    }
    if (commitBatch("replace", batch)) return Write::done;
    return taken ? Write::nameTaken : Write::failed;
}

} // namespace corvane
