/*
 * Exercises the preference store on a real ini file in a temporary directory, where a second
 * instance opened on the same path shows what has reached the disk. Typed writes and reads go
 * through templates, and a kind the store does not handle itself needs a conversion function. Log
 * texts are compared literally, so rewording a message in the store breaks these tests. The last
 * test goes through the shared store that StoreEnv sets up, not through the fixture.
 */
#include "foundation/store/pref_store.h"

#include <gtest/gtest.h>

#include "fixtures/store_env.h"
#include "foundation/store/props.h"

namespace corvane::store {
namespace {

using test::LogCapture;

// Member order matters: path is built from tmp, and prefs is destroyed before the directory is
// removed.
class PrefStoreTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::string path = tmp.path().toStdString() + "/prefs.ini";
    PrefStore prefs;
    void SetUp() override { prefs.init(path); }
    // A second instance on the same file reads what a later run would see.
    std::unique_ptr<PrefStore> reopened() {
        auto p = std::make_unique<PrefStore>();
        p->init(path);
        return p;
    }
};

TEST_F(PrefStoreTest, KindsReadBackAfterReopen) {
    // The final false keeps this key out of the update timestamps, which the checks after the loop
    // rely on.
    prefs.set<bool>("webdav_sync", true, {}, false);
    prefs.set<std::int64_t>("n", -42);
    prefs.set<double>("d", 0.25);
    prefs.set<std::string>("webdav_url", "https://h/dav, with comma");
    prefs.set<std::vector<std::string>>("one", {"only"});
    // The comma inside "b,c" must not split it: two elements come back, not three.
    prefs.set<std::vector<std::string>>("many", {"a", "b,c"});
    prefs.set<Map>("map", Map{{"z", 1}, {"a", "x"}});
    // The list is built after all the writes, so the second store reads the file while prefs is
    // still open. release() gives up ownership, hence the delete for the pointer that is not the
    // fixture's member.
    for (auto* p : {&prefs, reopened().release()}) {
        EXPECT_EQ(p->get<bool>("webdav_sync"), true);
        EXPECT_EQ(p->get<std::int64_t>("n"), -42);
        EXPECT_EQ(p->get<double>("d"), 0.25);
        EXPECT_EQ(p->get<std::string>("webdav_url"), "https://h/dav, with comma");
        EXPECT_EQ(p->get<std::vector<std::string>>("one"), std::vector<std::string>{"only"});
        EXPECT_EQ(p->get<std::vector<std::string>>("many"), (std::vector<std::string>{"a", "b,c"}));
        EXPECT_EQ(p->get<Map>("map"), (Map{{"z", 1}, {"a", "x"}}));
        if (p != &prefs) delete p;
    }
    auto ts = prefs.lastUpdateTs();
    ASSERT_TRUE(ts);
    EXPECT_FALSE(ts->contains("webdav_sync"));
    EXPECT_TRUE(ts->contains("webdav_url"));
    // The seven keys written above; the timestamp entry is not counted.
    EXPECT_EQ(prefs.keys().size(), 7u);
}

TEST_F(PrefStoreTest, MistypedAndUninitialisedReadsWarn) {
    prefs.set<std::string>("flag", "maybe");
    prefs.set<std::int64_t>("n", 3);
    // Capturing starts after the writes. Reading the integer 3 as a double widens it to 3.0
    // without a log line, so only five lines are expected.
    LogCapture logs;
    EXPECT_EQ(prefs.get<bool>("flag"), std::nullopt);
    EXPECT_EQ(prefs.get<double>("n"), 3.0);
    EXPECT_EQ(prefs.get<std::int64_t>("flag"), std::nullopt);
    PrefStore bare;
    EXPECT_EQ(bare.get<bool>("flag"), std::nullopt);
    EXPECT_FALSE(bare.set<bool>("flag", true));
    EXPECT_TRUE(bare.keys().empty());
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{"PrefStore.get(\"flag\") is: String, expected: bool",
                                                      "PrefStore.get(\"flag\") is: String, expected: int",
                                                      "PrefStore.get(\"flag\") instance not initialized",
                                                      "PrefStore.set(\"flag\") instance not initialized",
                                                      "PrefStore.keys() instance not initialized"}));
}

struct Level {
    std::string name;
    bool operator==(const Level&) const = default;
};

TEST_F(PrefStoreTest, OtherKindsNeedConversions) {
    LogCapture logs;
    EXPECT_FALSE(prefs.set<List>("list", List{1, 2}));
    // An empty name yields no text, which lets the test reach the path where set succeeds yet
    // stores nothing.
    const ToObj<Level> toObj = [](const Level& l) -> std::optional<std::string> {
        if (l.name.empty()) return std::nullopt;
        return l.name;
    };
    const FromObj<Level> fromObj = [](const Value& v) {
        return std::optional<Level>(Level{*v.as<std::string>()});
    };
    EXPECT_TRUE(prefs.set<Level>("level", Level{"high"}, toObj));
    EXPECT_EQ(prefs.get<Level>("level", fromObj), Level{"high"});
    EXPECT_TRUE(prefs.set<Level>("level", Level{""}, toObj)); // no text: removed
    EXPECT_EQ(prefs.get<Level>("level", fromObj), std::nullopt);
    EXPECT_TRUE(logs.contains("PrefStore.set(\"list\") invalid type: List"));
}

TEST_F(PrefStoreTest, ListenersSeeChangedKeysAndInternalKeysStayHidden) {
    std::vector<std::string> changed;
    auto id = prefs.addListener([&](const std::string& k) { changed.push_back(k); });
    prefs.set<std::string>("webdav_user", "me");
    prefs.remove("webdav_user");
    prefs.removeListener(id);
    prefs.set<std::string>("webdav_user", "again");
    // The write reports its key and then the timestamp entry, while the removal reports only its
    // key. The last write comes after removeListener and leaves no trace.
    EXPECT_EQ(changed, (std::vector<std::string>{"webdav_user", "__vrel_lastUpdateTs", "webdav_user"}));
    EXPECT_EQ(prefs.keys(), std::vector<std::string>{"webdav_user"});
}

TEST(PrefProp, DefaultsAndListenableUseTheSharedStore) {
    test::StoreEnv env;
    PrefPropDefault<bool> ime("ime_suggestions", true);
    EXPECT_TRUE(ime.get());
    auto listenable = ime.listenable();
    int calls = 0;
    auto id = listenable.addListener([&] { ++calls; });
    ime.set(false);
    EXPECT_FALSE(listenable.value());
    listenable.removeListener(id);
    EXPECT_EQ(calls, 1);
    PrefProp<std::string> url("webdav_url");
    EXPECT_EQ(url.get(), std::nullopt);
}

} // namespace
} // namespace corvane::store
