/*
 * Checks how a backup document is written, read back and merged into the local stores. The first
 * part runs one key through a table of change times and force flags. The rest works with whole
 * documents: reading goes through the version 2 reader or the general entry point in
 * MergeableUtils, and merge() then writes into whatever stores the global Stores accessors
 * currently lead to. Each test builds its own store set as a fixture member, so values and times
 * from one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/backup/backup_error.h"
#include "core/backup/backup_v1.h"
#include "core/backup/backup_v2.h"
#include "core/container/container_store.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/stores.h"
#include "fixtures/registry_stores.h"
#include "foundation/utils/cryptor.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

// Says which side holds a value for the key, not which side knows a time for it. The times are set
// separately, and that is how deletions are expressed.
enum class Where { backupOnly, both, localOnly };

// One key "k" in the container section; a = the backup's time for it, b =
// the local one. A backup "without" the key still knows its time when a > 0
// (the key was deleted there then).
struct MergeCase {
    // Becomes part of the generated test name, so it has to be unique within the suite and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    Where where;
    // 0 means the document says nothing about when the key changed.
    std::int64_t a;
    std::int64_t b;
    bool force;
    // nullopt means the key must be gone after the merge, not that the value goes unchecked.
    std::optional<std::string> value; // expected afterwards
    std::int64_t stamp;               // expected afterwards
};

class BackupMergeTest : public ::testing::TestWithParam<MergeCase> {
protected:
    // GoogleTest makes a new fixture object for each parameter, so every case starts with fresh
    // stores.
    test::RegistryStores stores;
};

// Builds the local state and the document from the parameter, merges once, then checks both the
// value and the recorded time. The time matters as much as the value, because it decides the next
// merge with another copy.
TEST_P(BackupMergeTest, KeyByKeyByChangeTime) {
    const MergeCase& c = GetParam();
    auto& box = Stores::container();
    if (c.where != Where::backupOnly) {
        ASSERT_TRUE(box.set<std::string>("k", "L"));
    }
    // Comes after the write, so b is what stands whatever time the write itself noted. For
    // backupOnly there was no write: the key then has a time but no value, which stands for a
    // local deletion at b.
    if (c.b > 0) {
        ASSERT_TRUE(box.updateLastUpdateTs("k", c.b));
    }
    BackupV2 doc;
    // The date is below both times used in the table, yet the newer cases still expect the backup
    // to win, so the times of the keys decide and not the date of the document.
    doc.date = 1;
    if (c.where != Where::localOnly) doc.container["k"] = "B";
    // The section carries its times as an entry of its own, whose value is JSON turned into text
    // and not a nested object. For a = 200 the string is {"k":200}.
    if (c.a > 0) doc.container["__vrel_lastUpdateTs"] = Json{{"k", c.a}}.dump();

    doc.merge(c.force);

    // Read untyped, so that an absent key can be told from a stored value.
    const auto raw = box.getRaw("k");
    if (c.value) {
        EXPECT_EQ(raw, store::Value(*c.value));
    } else {
        EXPECT_FALSE(raw.has_value());
    }
    // A missing time map or entry reads as 0 here. Every case expects 100 or 200, so a lost time
    // shows up as a mismatch.
    EXPECT_EQ(box.lastUpdateTs().value_or(store::Timestamps{})["k"], c.stamp);
}

// Unforced, the backup wins only with a strictly later time: 200 against 100 gives "B", while 200
// against 200 keeps the local state. Forced, the backup wins every time and its own time is
// recorded even when lower, so bothOlderForced ends at 100. When the document knows no time, as in
// localOnlyUnknownForced, the key is deleted but the local 200 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupMergeTest,
    ::testing::Values(MergeCase{"backupOnlyNewer", Where::backupOnly, 200, 100, false, "B", 200},
                      MergeCase{"backupOnlyOlder", Where::backupOnly, 100, 200, false, std::nullopt, 200},
                      MergeCase{"backupOnlyEqual", Where::backupOnly, 200, 200, false, std::nullopt, 200},
                      MergeCase{"backupOnlyNewerForced", Where::backupOnly, 200, 100, true, "B", 200},
                      MergeCase{"backupOnlyOlderForced", Where::backupOnly, 100, 200, true, "B", 100},
                      MergeCase{"backupOnlyEqualForced", Where::backupOnly, 200, 200, true, "B", 200},
                      MergeCase{"bothNewer", Where::both, 200, 100, false, "B", 200},
                      MergeCase{"bothOlder", Where::both, 100, 200, false, "L", 200},
                      MergeCase{"bothEqual", Where::both, 200, 200, false, "L", 200},
                      MergeCase{"bothNewerForced", Where::both, 200, 100, true, "B", 200},
                      MergeCase{"bothOlderForced", Where::both, 100, 200, true, "B", 100},
                      MergeCase{"bothEqualForced", Where::both, 200, 200, true, "B", 200},
                      // Deleted on the other device at a: the winning time is stamped, so
                      // a third copy holding the key from before a cannot bring it back.
                      MergeCase{"localOnlyNewer", Where::localOnly, 200, 100, false, std::nullopt, 200},
                      MergeCase{"localOnlyOlder", Where::localOnly, 100, 200, false, "L", 200},
                      MergeCase{"localOnlyEqual", Where::localOnly, 200, 200, false, "L", 200},
                      MergeCase{"localOnlyUnknown", Where::localOnly, 0, 200, false, "L", 200},
                      MergeCase{"localOnlyNewerForced", Where::localOnly, 200, 100, true, std::nullopt, 200},
                      MergeCase{"localOnlyOlderForced", Where::localOnly, 100, 200, true, std::nullopt, 100},
                      MergeCase{"localOnlyEqualForced", Where::localOnly, 200, 200, true, std::nullopt, 200},
                      MergeCase{"localOnlyUnknownForced", Where::localOnly, 0, 200, true, std::nullopt, 200}),
    [](const auto& info) { return std::string(info.param.name); });

class BackupDocumentTest : public ::testing::Test {
protected:
    test::RegistryStores stores;
};

// The time entry may also be a bare number in text form. It then counts as the change time of
// every key in the section, so both "a" and "b" end up at 150.
TEST_F(BackupDocumentTest, PlainIntegerTextStampsEveryKey) {
    BackupV2 doc;
    doc.settings["a"] = 1;
    doc.settings["b"] = "x";
    doc.settings["__vrel_lastUpdateTs"] = "150";
    // The local 0 is dated 100, below the document's 150, so the unforced merge has to replace it
    // with 1.
    ASSERT_TRUE(Stores::setting().set<std::int64_t>("a", 0));
    ASSERT_TRUE(Stores::setting().updateLastUpdateTs("a", 100));
    doc.merge();
    EXPECT_EQ(Stores::setting().getRaw("a"), store::Value(1));
    EXPECT_EQ(Stores::setting().getRaw("b"), store::Value("x"));
    auto stamps = *Stores::setting().lastUpdateTs();
    EXPECT_EQ(stamps["a"], 150);
    EXPECT_EQ(stamps["b"], 150);
}

// Written from one set of stores, read into empty ones: records come back
// as records, and the text round-trips through the envelope.
TEST_F(BackupDocumentTest, RoundTripIntoEmptyStores) {
    Spi server;
    server.id = "srv1";
    server.name = "web";
    server.ip = "10.0.0.1";
    server.user = "root";
    server.pwd = "secret";
    Stores::server().put(server);
    ASSERT_TRUE(Stores::snippet().put(Snippet{"hello", "echo hi", {}, {}, {}}));
    Stores::key().put(PrivateKeyInfo{"k1", "-----BEGIN KEY-----"});
    // The text has to be taken before the second store set is built, because from then on the
    // accessors lead to the empty one.
    const std::string text = Cryptor::encrypt(BackupV2::loadFromStore().toJsonString(), "pw");

    test::RegistryStores other;
    EXPECT_TRUE(Stores::server().fetch().empty());
    const ReadBackup read = MergeableUtils::fromJsonString(text, std::string("pw"));
    // A version 2 date text has eight characters. Version 1 hands its own date string through
    // unchanged, as a later test shows.
    EXPECT_EQ(read.dateText.size(), 8u);
    // Order counts in this comparison, and sections without entries must still be listed, with 0.
    EXPECT_EQ(
        (std::vector<std::pair<std::string, std::size_t>>{
            {"spis", 1}, {"snippets", 1}, {"keys", 1}, {"container", 0}, {"history", 0}, {"settings", 0}}),
        read.document->sectionCounts());
    // No force is needed, since the empty stores hold nothing that could be newer.
    read.document->merge();
    EXPECT_EQ(Stores::server().fetch(), std::vector<Spi>{server});
    ASSERT_EQ(Stores::snippet().fetch().size(), 1u);
    const auto keys = Stores::key().fetch();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].privateKey, "-----BEGIN KEY-----");
}

// The same text gives two different errors. The version 2 reader names the missing password, while
// the general entry point reports the text id backupInvalid. Both are caught by hand because the
// content of the exception is compared, and ADD_FAILURE covers the path where nothing is thrown.
TEST_F(BackupDocumentTest, EncryptedWithoutPasswordGivesTheVersionOneError) {
    const std::string text = Cryptor::encrypt(BackupV2{}.toJsonString(), "pw");
    try {
        BackupV2::fromJsonString(text);
        ADD_FAILURE();
    } catch (const BackupError& e) {
        EXPECT_STREQ(e.what(), "Backup is encrypted but no password provided");
    }
    try {
        MergeableUtils::fromJsonString(text);
        ADD_FAILURE();
    } catch (const BackupError& e) {
        EXPECT_EQ(e.textId(), "backupInvalid");
    }
}

// Four ways to be malformed: the version given as a string, a section that is an array, sections
// left out, and deeply nested brackets that are never all closed. Each has to surface as
// BackupError and not as an exception of the JSON parser.
TEST_F(BackupDocumentTest, MalformedVersionTwoIsRefused) {
    for (const char* text :
         {R"({"version":"2","date":1,"spis":{},"snippets":{},"keys":{},"container":{},)"
          R"("history":{},"settings":{}})",
          R"({"version":2,"date":1,"spis":[],"snippets":{},"keys":{},"container":{},)"
          R"("history":{},"settings":{}})",
          R"({"version":2,"date":1})", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]"})
        EXPECT_THROW(BackupV2::fromJsonString(text), BackupError) << text;
}

// Version 1 is weighed as a whole, by one modification time, not key by key. The document is
// merged three times: unforced without such a time, forced, and unforced with a time later than
// the local one.
TEST_F(BackupDocumentTest, VersionOneMergesOnlyWhenNewerOrForced) {
    Json doc{
        {"version", 1},
        {"date", "2023-01-02 03:04"},
        {"spis", Json::array({Json{{"name", "a"}, {"ip", "h"}, {"port", 22}, {"user", "u"}, {"id", "s1"}}})},
        {"snippets", Json::array({Json{{"name", "sn"}, {"script", "ls"}}})},
        {"keys", Json::array()},
        {"container", Json::object()},
        {"history", Json::object()}};
    const std::string text = Backup::encodeText(doc.dump());
    ASSERT_TRUE(Stores::snippet().put(Snippet{"local", "pwd", {}, {}, {}}));

    ReadBackup read = MergeableUtils::fromJsonString(text);
    EXPECT_EQ(read.dateText, "2023-01-02 03:04");
    // Without lastModTime the document does not count as newer, so the merge does nothing and
    // returns empty counts.
    EXPECT_EQ(read.document->merge(), MergeCounts{});
    EXPECT_EQ(Stores::server().fetch().size(), 0u);

    read.document->merge(true);
    EXPECT_EQ(Stores::server().fetch().at(0).id, "s1");
    EXPECT_EQ(Stores::snippet().fetch().size(), 2u); // forced: writes, deletes nothing

    // Read after the forced merge, so that its writes are covered too. Being 1000 above the local
    // time makes the document newer without force, and "local" is then deleted because the
    // document lacks it.
    doc["lastModTime"] = Stores::lastModTime() + 1000;
    MergeableUtils::fromJsonString(Backup::encodeText(doc.dump())).document->merge();
    const auto snippets = Stores::snippet().fetch();
    ASSERT_EQ(snippets.size(), 1u); // made equal to the document
    EXPECT_EQ(snippets[0].name, "sn");
}

// The second text is valid JSON but not an object, and it takes the general entry point, which
// must also end in BackupError.
TEST_F(BackupDocumentTest, NotAVersionOneTextLogsAndThrows) {
    EXPECT_THROW(Backup::fromJsonString(R"({"a":1})"), BackupError);
    EXPECT_THROW(MergeableUtils::fromJsonString("[1, \"x\"]"), BackupError);
}

// Another connection holds the database's write lock until the merge gives
// up: nothing of the six sections may be left behind.
TEST_F(BackupDocumentTest, RefusedRestoreLeavesEveryStoreAsItWas) {
    ASSERT_TRUE(Stores::setting().set<std::string>("s", "local"));
    ASSERT_TRUE(Stores::snippet().put(Snippet{"keep", "ls", {}, {}, {}}));
    // The document would change "s", delete "keep" and add a server, so a partly applied merge
    // would show in at least one of these maps.
    const auto before = std::vector{Stores::setting().getAllMap(), Stores::snippet().getAllMap(),
                                    Stores::server().getAllMap()};
    BackupV2 doc;
    doc.spis["s1"] = Json{{"name", "a"}, {"ip", "h"}, {"port", 22}, {"user", "u"}, {"id", "s1"}};
    doc.settings["s"] = "backup";

    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open(stores.db->path().c_str(), &lock), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, without waiting for a first write. It has to be released
    // before the stores are compared and merged again below.
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    int merged = 0;
    // The callback holds a reference to the local counter, so it must be removed before the test
    // ends. Removing it before the second merge also keeps the count to the refused one.
    const int listener = Mergeable::addAfterMergeListener([&] { ++merged; });
    EXPECT_THROW(doc.merge(true), BackupError);
    sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(lock);
    Mergeable::removeAfterMergeListener(listener);

    EXPECT_EQ(merged, 0);
    EXPECT_EQ(before, (std::vector{Stores::setting().getAllMap(), Stores::snippet().getAllMap(),
                                   Stores::server().getAllMap()}));
    // The same document goes through once the lock is gone, which shows that the lock caused the
    // refusal and not the content.
    doc.merge(true);
    EXPECT_EQ(Stores::setting().getRaw("s"), store::Value("backup"));
    EXPECT_FALSE(Stores::snippet().getRaw("keep").has_value());
}

} // namespace
} // namespace corvane
