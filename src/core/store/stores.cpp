/*
 * Owns the app's box stores and treats them as a group: creating them on demand, opening them
 * together, finding their newest stamp and dropping them. The accessors pass their slot in one
 * shared registry to lazy(), which fills it on first use. The group operations walk the list from
 * allBackup(), which creates any store still absent.
 */
#include "core/store/stores.h"

#include <algorithm>
#include <exception>
#include <future>
#include <mutex>
#include <stdexcept>

#include "core/container/container_store.h"
#include "core/history/history_store.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"

namespace corvane {

namespace {

struct Registry {
    // Recursive because lazy() holds it while a store is constructed; a constructor that asks for
    // another store locks it again on the same thread.
    std::recursive_mutex mutex;
    std::unique_ptr<SettingStore> setting;
    std::unique_ptr<ServerStore> server;
    std::unique_ptr<ContainerStore> container;
    std::unique_ptr<PrivateKeyStore> key;
    std::unique_ptr<SnippetStore> snippet;
    std::unique_ptr<HistoryStore> history;
};

// A function-local static is built on first call, so stores can be reached even while other static
// objects are still being initialised.
Registry& registry() {
    static Registry r;
    return r;
}

template <class T> T& lazy(std::unique_ptr<T>& slot) {
    std::lock_guard lock(registry().mutex);
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

} // namespace

SettingStore& Stores::setting() {
    return lazy(registry().setting);
}
ServerStore& Stores::server() {
    return lazy(registry().server);
}
ContainerStore& Stores::container() {
    return lazy(registry().container);
}
PrivateKeyStore& Stores::key() {
    return lazy(registry().key);
}
SnippetStore& Stores::snippet() {
    return lazy(registry().snippet);
}
HistoryStore& Stores::history() {
    return lazy(registry().history);
}

std::vector<store::HiveStore*> Stores::allBackup() {
    return {&setting(), &server(), &container(), &key(), &snippet(), &history()};
}

void Stores::init(std::shared_ptr<store::BoxDatabase> db) {
    if (!db) db = store::BoxDatabase::shared();
    if (!db) throw std::logic_error("box database not initialised");
    // Runs before any thread starts, so the opens below find the cipher already set up.
    store::HiveEnc::initCipher(*db);
    const auto stores = allBackup();
    std::vector<std::future<void>> opens;
    opens.reserve(stores.size());
    for (store::HiveStore* s : stores)
        opens.push_back(std::async(std::launch::async, [s, db] { s->init(db); }));
    // The futures are read in store order, so the error kept is that of the earliest store in the
    // list, not the earliest in time. If server and history both fail, the server's error is
    // rethrown.
    std::exception_ptr first;
    for (auto& open : opens) {
        try {
            open.get();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

std::int64_t Stores::lastModTime() {
    std::int64_t newest = 0;
    for (const store::HiveStore* s : allBackup()) {
        if (auto stamps = s->lastUpdateTs()) {
            for (const auto& [key, ts] : *stamps)
                newest = std::max(newest, ts);
        }
    }
    return newest;
}

void Stores::resetForTests() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.history.reset();
    r.snippet.reset();
    r.key.reset();
    r.container.reset();
    r.server.reset();
    r.setting.reset();
}

} // namespace corvane
