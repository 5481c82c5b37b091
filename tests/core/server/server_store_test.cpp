/*
 * Checks how server records are stored, updated, read back and re-keyed, working through the
 * Stores singletons that the fixture supplies. Records go in typed, through put or set, or raw as
 * JSON maps through setRaw, and fetch is then expected to return only the usable ones. The largest
 * test follows migrateIds as it replaces user@ip:port keys with ids in the server, setting,
 * snippet and container stores, so those four share state within a test.
 */
#include "core/server/server_store.h"

#include <algorithm>

#include "../store/stores_fixture.h"
#include "core/container/container_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "foundation/logger/logger.h"

namespace corvane {
namespace {

using store::Map;
using store::Value;
using test::StoresTest;

// The fixed port makes oldId() predictable: user "alice" and ip "h1" give "alice@h1:22", the
// literal the migration test uses as key and reference. Leaving id empty yields a record that
// still needs migration.
Spi server(const std::string& name, const std::string& user, const std::string& ip,
           const std::string& id = "") {
    Spi s;
    s.name = name;
    s.ip = ip;
    s.user = user;
    s.port = 22;
    s.id = id;
    return s;
}

// A record in the form a backup merge leaves in the box: its JSON map.
Value jsonEntry(const Spi& s) {
    return Value::fromJson(s.toJson());
}

// Sorting lets two listings be compared without relying on the order in which the store returns
// its keys.
std::vector<std::string> sortedKeys() {
    auto keys = Stores::server().keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The result refers into list, so the vector must outlive it; a reference kept from a temporary
// fetch() would dangle.
const Spi& byName(const std::vector<Spi>& list, const std::string& name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Spi& s) { return s.name == name; });
    if (it == list.end()) throw std::runtime_error("no server " + name);
    return *it;
}

using ServerStoreTest = StoresTest;

TEST_F(ServerStoreTest, PutHaveUpdate) {
    ServerStore& store = Stores::server();
    Spi a = server("a", "u", "h", "id-a");
    EXPECT_FALSE(store.have(a));
    store.put(a);
    EXPECT_TRUE(store.have(a));

    // Changing the id as well as the name makes the update move the record to another key. The
    // single-element comparison below shows that no copy stays under "id-a".
    Spi renamed = a;
    renamed.id = "id-b";
    renamed.name = "b";
    store.update(a, renamed);
    EXPECT_FALSE(store.have(a));
    EXPECT_EQ(store.fetch(), std::vector<Spi>{renamed});
}

TEST_F(ServerStoreTest, UpdateOfMissingRecordFailsAndChangesNothing) {
    ServerStore& store = Stores::server();
    Spi kept = server("k", "u", "h", "kept");
    store.put(kept);
    try {
        // The replacement is a valid record that is already stored, so only the missing old record
        // can cause the failure.
        store.update(server("x", "bob", "10.0.0.9", "missing"), kept);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Old spi: Spi<bob@10.0.0.9:22> not found");
    }
    EXPECT_EQ(store.fetch(), std::vector<Spi>{kept});
}

TEST_F(ServerStoreTest, JsonEntryIsConvertedAndWrittenBack) {
    ServerStore& store = Stores::server();
    Spi spi = server("j", "u", "h", "json-id");
    spi.custom = ServerCustom{};
    spi.custom->cmds = StrMap{{"b", "2"}, {"a", "1"}};
    store.setRaw("json-id", jsonEntry(spi));
    EXPECT_EQ(store.fetch(), std::vector<Spi>{spi});
    // Reading has a side effect: fetch replaces the JSON map in the box with a typed Spi under the
    // same key.
    EXPECT_TRUE(store.getRaw("json-id")->is<Spi>());
}

TEST_F(ServerStoreTest, BadEntriesAreSkippedWithoutHidingOthers) {
    ServerStore& store = Stores::server();
    Spi good = server("good", "u", "h", "good");
    store.put(good);
    // The port is text here, which Spi::fromJson rejects, so this entry fails during conversion.
    // The integer stored as "b2" is not a map at all and takes the path that logs a type warning.
    Value wrongTypes =
        Value::fromJson(Json::parse(R"({"name":"bad","ip":"h","port":"22","user":"u","id":"b1"})"));
    store.setRaw("b1", wrongTypes);
    store.setRaw("b2", Value(std::int64_t{42}));

    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    // The callback captures both local vectors by reference, so it has to be unsubscribed before
    // they go out of scope.
    auto sub = log::subscribe([&](const log::Record& r) {
        if (r.level == log::Level::Debug) messages.push_back(r.message);
        if (r.level == log::Level::Warning) warnings.push_back(r.message);
    });
    // The root level is shared by the whole process, so it is saved here and put back after the
    // fetch.
    auto level = log::rootLevel();
    log::setRootLevel(log::Level::All);
    EXPECT_EQ(store.fetch(), std::vector<Spi>{good});
    log::setRootLevel(level);
    log::unsubscribe(sub);
#ifndef NDEBUG
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Parsing Spi from JSON"), messages.end());
#endif
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), R"(ServerStore.fetch("b2") is: int)"), warnings.end());
    // Skipped, not deleted: a later version may still read it.
    EXPECT_TRUE(store.getRaw("b1").has_value());
}

TEST_F(ServerStoreTest, MigrateIdsRewritesEveryReference) {
    ServerStore& store = Stores::server();
    Spi a = server("a", "alice", "h1");
    Spi b = server("b", "bob", "h2");
    b.jumpId = "alice@h1:22";
    Spi c = server("c", "carol", "h3"); // restored from a backup under a key of its own
    // This record already has an id and keeps it, but its jumpId still names alice by the old key
    // and has to be rewritten too.
    Spi d = server("d", "dave", "h4", "d1");
    d.jumpId = "alice@h1:22";
    store.set(a.oldId(), a);
    store.set(b.oldId(), b);
    Json cJson = c.toJson();
    cJson.erase("id"); // no id at all: it gets one at migration
    store.setRaw("restored", Value::fromJson(cJson));
    store.put(d);

    SettingStore& settings = Stores::setting();
    settings.serverOrder.put({"bob@h2:22", "alice@h1:22", "d1"});
    SnippetStore& snippets = Stores::snippet();
    // "x" matches no server and must survive unchanged, while the second snippet checks that an
    // absent autoRunOn list is tolerated.
    snippets.put(
        Snippet{"s1", "uptime", std::nullopt, std::nullopt, std::vector<std::string>{"alice@h1:22", "x"}});
    snippets.put(Snippet{"s2", "ls", std::nullopt, std::nullopt, std::nullopt});
    ContainerStore& containers = Stores::container();
    containers.put("alice@h1:22", "tcp://10.0.0.1:2375");
    containers.setType(ContainerType::podman, "alice@h1:22");

    store.migrateIds();

    auto all = store.fetch();
    ASSERT_EQ(all.size(), 4u);
    for (const auto& s : all) {
        EXPECT_FALSE(s.id.empty());
        EXPECT_TRUE(store.getRaw(s.id).has_value());
    }
    const std::string aId = byName(all, "a").id;
    const std::string bId = byName(all, "b").id;
    EXPECT_EQ(byName(all, "d").id, "d1");
    EXPECT_EQ(byName(all, "b").jumpId, aId);
    EXPECT_EQ(byName(all, "d").jumpId, aId);
    for (const auto& key : store.keys())
        EXPECT_EQ(key.find('@'), std::string::npos) << key;
    EXPECT_FALSE(store.getRaw("restored").has_value());

    // Each entry is translated in place, so the order b, a, d is preserved.
    EXPECT_EQ(settings.serverOrder.fetch(), (std::vector<std::string>{bId, aId, "d1"}));
    auto s1 = snippets.get<Snippet>("s1");
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1->autoRunOn, (std::vector<std::string>{aId, "x"}));
    EXPECT_EQ(containers.fetch(aId), "tcp://10.0.0.1:2375");
    // The container host is moved to the new id, not copied.
    EXPECT_EQ(containers.fetch("alice@h1:22"), std::nullopt);
    EXPECT_EQ(containers.getType(aId), ContainerType::podman);

    // A second run, and a run after reopening, change nothing.
    const auto keys = sortedKeys();
    store.migrateIds();
    EXPECT_EQ(sortedKeys(), keys);
    EXPECT_EQ(store.fetch(), all);
    reopen();
    Stores::server().migrateIds();
    EXPECT_EQ(sortedKeys(), keys);
    EXPECT_EQ(Stores::server().fetch().size(), 4u);
}

// An empty id in JSON makes Spi::fromJson generate a fresh one, which cannot match "old-key".
// Migration has to store the record under that generated id and translate the order entry from the
// old key to the same id.
TEST_F(ServerStoreTest, RecordWhoseJsonIdWasReplacedMovesToItsId) {
    ServerStore& store = Stores::server();
    store.setRaw("old-key",
                 Value::fromJson(Json::parse(R"({"name":"n","ip":"h","port":22,"user":"u","id":""})")));
    Stores::setting().serverOrder.put({"old-key"});
    store.migrateIds();
    auto all = store.fetch();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(store.keys(), std::vector<std::string>{all[0].id});
    EXPECT_EQ(Stores::setting().serverOrder.fetch(), std::vector<std::string>{all[0].id});
}

} // namespace
} // namespace corvane
