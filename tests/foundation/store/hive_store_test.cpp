/*
 * Checks HiveStore, which reads and writes typed values in one named box of an encrypted database.
 * Writes and removals also stamp the key in a last-update record kept in the same box under an
 * internal key, unless the caller declines. A store is opened by exactly one call to init, which
 * also takes over an older plain file and then deletes it. StoreEnv supplies the directory, the
 * shared database and the secure storage that holds the key.
 */
#include "foundation/store/hive_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <sqlite3.h>

#include "fixtures/store_env.h"
#include "foundation/store/props.h"
#include "foundation/utils/crypto.h"

namespace corvane::store {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::StoreEnv;

class HiveStoreTest : public ::testing::Test {
protected:
    // Declared before store so that the environment exists before the store and outlives it.
    StoreEnv env;
    HiveStore store{"setting"};
    void SetUp() override { store.init(); }
};

TEST_F(HiveStoreTest, InternalKeysAreListedOnlyWhenAskedFor) {
    store.set<std::int64_t>("timeOut", 5);
    store.setRaw("__vrel_other", 1);
    store.setRaw("_corvanei_flag", true);
    // Keys that begin with __vrel_ or _corvanei_ are internal and left out by default.
    EXPECT_EQ(store.keys(), std::vector<std::string>{"timeOut"});
    const auto all = store.keys(true);
    EXPECT_EQ(all.size(), 4u); // with the last-update record
    std::vector<std::string> mapKeys;
    for (const auto& [k, v] : store.getAllMap())
        mapKeys.push_back(k);
    EXPECT_EQ(mapKeys, all);
    // An internal key cannot be stamped, which the false result reports.
    EXPECT_FALSE(store.updateLastUpdateTs("__vrel_other"));
}

TEST_F(HiveStoreTest, SettingAKeyStampsItAndTheRecordItselfStampsNothing) {
    const auto before = Store::nowMs();
    store.set<std::int64_t>("timeOut", 7);
    const auto after = Store::nowMs();
    auto ts = store.lastUpdateTs();
    ASSERT_TRUE(ts);
    ASSERT_EQ(ts->size(), 1u);
    // The exact time is unknown, so the stamp is held between a clock reading before the write and
    // one after it.
    EXPECT_GE(ts->at("timeOut"), before);
    EXPECT_LE(ts->at("timeOut"), after);
    EXPECT_TRUE(store.getRaw("__vrel_lastUpdateTs")->is<std::string>()); // JSON text

    store.set<std::string>("__vrel_lastUpdateTs", R"({"timeOut":1})");
    // Writing the record through set replaces it whole and adds no stamp for the record's own key.
    EXPECT_EQ(store.lastUpdateTs(), (Timestamps{{"timeOut", 1}}));

    store.set<std::int64_t>("quiet", 1, {}, false);
    // Removing a key that does not exist still stamps it, while a last argument of false
    // suppresses the stamp.
    store.remove("gone");
    store.remove("quietGone", false);
    ts = store.lastUpdateTs();
    EXPECT_FALSE(ts->contains("quiet"));
    EXPECT_TRUE(ts->contains("gone"));
    EXPECT_FALSE(ts->contains("quietGone"));

    // Without a key, every key already in the record gets the given time. "quiet" has a value but
    // no stamp, so it is not added.
    store.updateLastUpdateTs(std::nullopt, 42);
    EXPECT_EQ(store.lastUpdateTs(), (Timestamps{{"gone", 42}, {"timeOut", 42}}));
}

TEST_F(HiveStoreTest, StampingAllOnAnEmptyRecordLeavesItEmpty) {
    EXPECT_TRUE(store.updateLastUpdateTs());
    EXPECT_FALSE(store.lastUpdateTs().has_value());
    // There was no key to stamp, so not even an empty record is written.
    EXPECT_TRUE(store.keys(true).empty());
}

TEST_F(HiveStoreTest, RecordStoredAsMapIsReadAndUnreadableRecordCountsAsEmpty) {
    store.setRaw("__vrel_lastUpdateTs", Map{{"a", 5}});
    EXPECT_EQ(store.lastUpdateTs(), (Timestamps{{"a", 5}}));
    store.setRaw("__vrel_lastUpdateTs", "not json");
    EXPECT_FALSE(store.lastUpdateTs());
    // A stamp made on top of an unreadable record starts a new one, so "b" is the only key left in
    // it.
    store.updateLastUpdateTs("b", 9);
    EXPECT_EQ(store.lastUpdateTs(), (Timestamps{{"b", 9}}));
}

TEST_F(HiveStoreTest, WrongKindReadsAsAbsentWithWarning) {
    store.setRaw("int", 3);
    store.setRaw("text", "x");
    LogCapture logs;
    EXPECT_EQ(store.get<std::string>("int"), std::nullopt);
    EXPECT_EQ(store.get<bool>("text"), std::nullopt);
    EXPECT_EQ(store.get<std::int64_t>("missing"), std::nullopt);
    EXPECT_EQ(
        store.get<std::int64_t>(
            "text", [](const Value&) -> std::optional<std::int64_t> { throw std::runtime_error("no"); }),
        std::nullopt);
    // A converter is applied whatever kind is stored, so it can turn text into a number.
    EXPECT_EQ(store.get<std::int64_t>("text", [](const Value&) { return std::optional<std::int64_t>(1); }),
              1);
    // Five reads leave three lines: a missing key and a successful conversion log nothing.
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                                "HiveStore.get(\"int\") is: int", "HiveStore.get(\"text\") is: String",
                                "HiveStore.get(\"text\") fromObj failed for key \"text\""}));
}

TEST_F(HiveStoreTest, ToObjStoresTextAndPropertiesFallBackToDefault) {
    store.set<std::int64_t>(
        "n", 12, [](const std::int64_t& v) { return std::optional<std::string>("#" + std::to_string(v)); });
    // The converter's text is stored in place of the number, so 12 becomes "#12".
    EXPECT_EQ(store.getRaw("n"), Value("#12"));

    auto prop = store.propertyDefault<std::int64_t>("timeOut", 5);
    EXPECT_EQ(prop.fetch(), 5);
    EXPECT_TRUE(prop.put(9));
    EXPECT_EQ(prop.fetch(), 9);
    store.setRaw("timeOut", "nine");
    EXPECT_EQ(prop.fetch(), 5);

    auto list = store.listProperty<std::string>("order", {"a"});
    store.setRaw("order", List{"x", "y"});
    EXPECT_EQ(list.fetch(), (std::vector<std::string>{"x", "y"}));
    store.setRaw("order", List{"x", 1});
    // One element of the wrong kind rejects the whole list: the default comes back, not the part
    // that could be read.
    EXPECT_EQ(list.fetch(), std::vector<std::string>{"a"});
    store.setRaw("order", "x");
    EXPECT_EQ(list.fetch(), std::vector<std::string>{"a"});
}

TEST_F(HiveStoreTest, ListenableSubscribesOnlyWhileListened) {
    auto prop = store.propertyDefault<std::int64_t>("timeOut", 5);
    auto& listenable = prop.listenable();
    EXPECT_FALSE(listenable.subscribed());
    int calls = 0;
    auto id = listenable.addListener([&] { ++calls; });
    EXPECT_TRUE(listenable.subscribed());
    prop.put(6);
    store.set<std::int64_t>("other", 1);
    // Only the write to "timeOut" counts; the one to "other" does not reach this listener.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(listenable.value(), 6);
    listenable.removeListener(id);
    EXPECT_FALSE(listenable.subscribed());
    prop.put(7);
    EXPECT_EQ(calls, 1);
}

// The CLI and the app open one database; each writes its own stamps into the
// shared record and neither drops the other's.
TEST_F(HiveStoreTest, StampsOfAnotherProcessSurviveOurWrites) {
    // A second BoxDatabase on the same directory has its own connection and so behaves like
    // another process.
    auto cliDb = std::make_shared<BoxDatabase>(env.dir());
    for (auto* db : {cliDb.get(), BoxDatabase::shared().get()})
        db->setLookInterval(0); // every read looks
    HiveStore cli("setting");
    cli.init(cliDb);
    ASSERT_TRUE(store.set<std::int64_t>("timeOut", 5));
    ASSERT_TRUE(cli.set<std::int64_t>("serverOrder", 1));
    ASSERT_TRUE(cli.remove("gone"));
    ASSERT_TRUE(store.set<std::int64_t>("locale", 2));
    for (const Store* s : {static_cast<Store*>(&store), static_cast<Store*>(&cli)}) {
        const auto ts = s->lastUpdateTs();
        ASSERT_TRUE(ts);
        // "timeOut" and "locale" are stamped by store, "serverOrder" and "gone" by cli, and both
        // see all four.
        EXPECT_EQ(ts->size(), 4u);
        for (const char* key : {"timeOut", "serverOrder", "gone", "locale"})
            EXPECT_TRUE(ts->contains(key)) << key;
    }
    EXPECT_EQ(store.getRaw("serverOrder"), Value(1));
}

TEST_F(HiveStoreTest, SecondInitIsAnError) {
    // SetUp has already called init on this store.
    EXPECT_THROW(store.init(), std::logic_error);
}

TEST(HiveStoreOpen, SixBoxesOpeningAtOnceMakeOneKey) {
    StoreEnv env;
    std::vector<std::unique_ptr<HiveStore>> stores;
    for (const char* name : {"setting", "server", "docker", "key", "snippet", "history"})
        stores.push_back(std::make_unique<HiveStore>(name));
    std::vector<std::thread> threads;
    // Each thread refers to an element of stores, so the vector must not change until all of them
    // are joined.
    for (auto& s : stores)
        threads.emplace_back([&s] { s->init(); });
    for (auto& t : threads)
        t.join();
    for (auto& s : stores)
        EXPECT_TRUE(s->isReady());
    // A single write means that one thread made the key and the others used it; with two keys,
    // some boxes could not open the database.
    EXPECT_EQ(env.secure->writes, 1);
    const auto key = env.secure->entries().at("hive_key");
    // 32 bytes are ten groups of three and two left over, which gives 44 characters with one
    // padding sign at the end.
    EXPECT_EQ(crypto::base64Decode(key)->size(), 32u);
    EXPECT_EQ(key.back(), '='); // base64url keeps its padding
}

TEST(HiveStoreOpen, PlainBoxMigratesWithOldEntriesWinning) {
    StoreEnv env;
    const auto plain = env.path("setting.hive");
    {
        HiveStore first("setting");
        first.init();
        first.setRaw("a", "new");
        first.setRaw("b", "kept");
    }
    // Written only after the first store has opened, or that init would already have migrated the
    // file.
    plain_box::write(plain, "setting", {{"a", "old"}, {"c", 1}});

    BoxDatabase::initShared(env.dir()); // as at the next start
    LogCapture logs;
    HiveStore store("setting");
    store.init();
    // "a" is in both places and the plain file wins, "b" exists only in the box and stays, and "c"
    // is added. The file goes once its entries are taken over.
    EXPECT_EQ(store.getRaw("a"), Value("old"));
    EXPECT_EQ(store.getRaw("b"), Value("kept"));
    EXPECT_EQ(store.getRaw("c"), Value(1));
    EXPECT_FALSE(fs::exists(plain));
    EXPECT_TRUE(logs.contains("Migrated setting"));
}

TEST(HiveStoreOpen, FailedMigrationKeepsTheFileForTheNextStart) {
    StoreEnv env;
    const auto plain = env.path("server.hive");
    plain_box::write(plain, "server", {{"s1", "x"}});
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(plain.c_str(), &raw), SQLITE_OK);
    // Adds a row whose type id has no reader beside the good entry "s1".
    sqlite3_exec(raw, "INSERT INTO server VALUES ('s2', x'08fc00')", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    {
        LogCapture logs;
        HiveStore store("server");
        store.init();
        // One bad entry stops the whole migration: not even "s1" is taken over and the file stays.
        // init itself does not throw.
        EXPECT_TRUE(store.keys().empty());
        EXPECT_TRUE(fs::exists(plain));
        EXPECT_TRUE(logs.contains("Failed to migrate server: entry \"s2\": Unknown type id 252."));
    }
    // With the bad row gone the file can be read, so the next start migrates it and deletes it.
    ASSERT_EQ(sqlite3_open(plain.c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "DELETE FROM server WHERE key = 's2'", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    BoxDatabase::initShared(env.dir());
    HiveStore store("server");
    store.init();
    EXPECT_EQ(store.getRaw("s1"), Value("x"));
    EXPECT_FALSE(fs::exists(plain));
}

} // namespace
} // namespace corvane::store
