#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"

namespace corvane {

class SettingStore;
class ServerStore;
class ContainerStore;
class PrivateKeyStore;
class SnippetStore;
class HistoryStore;

// The app's six box stores, each created once on first use and kept for the
// life of the process.
class Stores {
public:
    static SettingStore& setting();
    static ServerStore& server();
    static ContainerStore& container();
    static PrivateKeyStore& key();
    static SnippetStore& snippet();
    static HistoryStore& history();

    // Sets up the box key once on the calling thread (it may talk to the
    // platform credential store), then opens the six boxes concurrently in
    // `db` (the shared database when null) and waits for all of them.
    // Rethrows the first failure after every open has finished; a key that
    // cannot be had throws store::BoxKeyError before any box opens.
    static void init(std::shared_ptr<store::BoxDatabase> db = nullptr);

    // The newest stamp over all six stores, 0 when none has any.
    static std::int64_t lastModTime();

    // The stores that backup and sync walk, in this order: setting, server,
    // container, key, snippet, history.
    static std::vector<store::HiveStore*> allBackup();

    // Tests only: drops every store so that the next use creates fresh ones
    // (e.g. to open them again over another database). No store reference
    // taken before may be used afterwards.
    static void resetForTests();
};

} // namespace corvane
