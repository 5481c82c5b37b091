#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/server/spi.h"
#include "foundation/store/hive_store.h"

namespace corvane {

// Server records by id (box "server").
class ServerStore : public store::HiveStore {
public:
    ServerStore() : HiveStore("server") {}

    // Every record in key order. A value that a backup merge left as the
    // record's JSON map is converted and written back as a record; one that
    // does not convert is logged ("Parsing Spi from JSON") and skipped, as is
    // any other value. One bad entry never hides the others.
    std::vector<Spi> fetch();
    // The same, with the key each record was read from.
    std::vector<std::pair<std::string, Spi>> fetchEntries();

    void put(const Spi& spi);
    bool have(const Spi& spi) const;
    // Removes `old` and puts `updated` (whose id may differ). Throws
    // std::runtime_error("Old spi: <old> not found") and changes nothing when
    // `old` is not stored.
    void update(const Spi& old, const Spi& updated);

    // Gives every record without an id a new one and rewrites every
    // reference to its old identity (user@ip:port): the server order, jump
    // servers, snippets' auto-run lists and container settings. Runs at every
    // start; a second run changes nothing.
    void migrateIds();

protected:
    std::string className() const override { return "ServerStore"; }
};

} // namespace corvane
