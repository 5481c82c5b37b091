#include "core/server/server_store.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/container/container_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/record_store.h"
#include "core/store/stores.h"
#include "foundation/utils/short_id.h"

namespace corvane {

namespace {

using IdMap = std::vector<std::pair<std::string, std::string>>; // old identity → new id, in insertion order

const std::string* mapped(const IdMap& map, const std::string& old) {
    for (const auto& [from, to] : map)
        if (from == old) return &to;
    return nullptr;
}

bool replaceFirst(std::vector<std::string>& list, const std::string& from, const std::string& to) {
    auto it = std::find(list.begin(), list.end(), from);
    if (it == list.end()) return false;
    *it = to;
    return true;
}

void moveContainerEntry(ContainerStore& containers, const std::string& from, const std::string& to) {
    auto raw = containers.getRaw(from);
    if (!raw || !raw->is<std::string>()) return;
    containers.remove(from);
    containers.set(to, *raw->as<std::string>());
}

} // namespace

std::vector<std::pair<std::string, Spi>> ServerStore::fetchEntries() {
    return fetchRecords<Spi>(*this, className(), "Parsing Spi from JSON");
}

std::vector<Spi> ServerStore::fetch() {
    std::vector<Spi> out;
    for (auto& [key, spi] : fetchEntries())
        out.push_back(std::move(spi));
    return out;
}

void ServerStore::put(const Spi& spi) {
    set(spi.id, spi);
}

bool ServerStore::have(const Spi& spi) const {
    return getRaw(spi.id).has_value();
}

void ServerStore::update(const Spi& old, const Spi& updated) {
    if (!have(old)) throw std::runtime_error("Old spi: " + old.toString() + " not found");
    remove(old.id);
    put(updated);
}

void ServerStore::migrateIds() {
    IdMap ids;
    for (auto& [key, spi] : fetchEntries()) {
        if (!spi.id.empty()) {
            // A record whose JSON id was replaced by a fresh one when it was
            // read sits under a key that is not its id: move it there, or
            // update() could never find it. References follow the move.
            if (key != spi.id) {
                remove(key);
                put(spi);
                ids.emplace_back(key, spi.id);
            }
            continue;
        }
        const std::string oldId = spi.oldId();
        remove(oldId);
        // The record may have been stored under a key other than its old
        // identity (e.g. a restored JSON entry); without removing that key it
        // would come back without an id at every start.
        if (key != oldId) remove(key);
        Spi migrated = spi;
        migrated.id = ShortId::generate();
        put(migrated);
        ids.emplace_back(oldId, migrated.id);
    }
    if (ids.empty()) return;

    SettingStore& settings = Stores::setting();
    SnippetStore& snippetStore = Stores::snippet();
    ContainerStore& containers = Stores::container();
    std::vector<std::string> order = settings.serverOrder.fetch();
    bool orderChanged = false;
    std::vector<Snippet> snippets = snippetStore.fetch();

    // Every stored record, not only the migrated ones: a record that already
    // had an id may still name a migrated server as its jump host.
    for (auto& [key, spi] : fetchEntries()) {
        if (!spi.jumpId) continue;
        const std::string* to = mapped(ids, *spi.jumpId);
        if (!to || *to == *spi.jumpId) continue;
        Spi rewritten = spi;
        rewritten.jumpId = *to;
        update(spi, rewritten);
    }

    for (const auto& [from, to] : ids) {
        orderChanged |= replaceFirst(order, from, to);

        for (Snippet& snippet : snippets) {
            if (!snippet.autoRunOn) continue;
            Snippet rewritten = snippet;
            if (!replaceFirst(*rewritten.autoRunOn, from, to)) continue;
            snippetStore.update(snippet, rewritten);
            snippet = std::move(rewritten);
        }

        moveContainerEntry(containers, from, to);
        // The engine choice is kept per server too; leaving it under the old
        // identity would silently reset the server to the default engine.
        moveContainerEntry(containers, ContainerStore::typeKeyPrefix + from,
                           ContainerStore::typeKeyPrefix + to);
    }

    if (orderChanged) settings.serverOrder.put(order);
}

} // namespace corvane
