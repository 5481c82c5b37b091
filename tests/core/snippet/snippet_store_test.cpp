/*
 * Checks the snippet store down to its raw entries: reading older JSON values, leaving out
 * duplicates, and changing one or several snippets. Entries are kept by name, and fetch() returns
 * them in key order. Some tests write with setRaw or through a second database to create states
 * that put() alone would not.
 */
#include "core/snippet/snippet_store.h"

#include "../store/stores_fixture.h"

namespace corvane {
namespace {

using store::Value;
using SnippetStoreTest = test::StoresTest;

Snippet snippet(const std::string& name, const std::string& script) {
    return Snippet{name, script, std::nullopt, std::nullopt, std::nullopt};
}

TEST_F(SnippetStoreTest, JsonEntryIsConvertedAndWrittenBack) {
    SnippetStore& store = Stores::snippet();
    Snippet s{"up", "uptime", std::vector<std::string>{"t"}, "n", std::nullopt};
    store.setRaw("up", Value::fromJson(s.toJson()));
    // The script is a number here, so the entry cannot become a Snippet; fetch() leaves it out and
    // still returns the others.
    store.setRaw("broken", Value::fromJson(nlohmann::ordered_json::parse(R"({"name":"broken","script":5})")));
    EXPECT_EQ(store.fetch(), std::vector<Snippet>{s});
    EXPECT_TRUE(store.getRaw("up")->is<Snippet>());
    EXPECT_TRUE(store.lastUpdateTs()->count("up"));
}

TEST_F(SnippetStoreTest, EqualSnippetsAppearOnce) {
    SnippetStore& store = Stores::snippet();
    store.put(snippet("a", "ls"));
    // The same snippet under a second key is returned once. "b" has the same script but another
    // name and stays, so whole snippets are compared.
    store.setRaw("copy-of-a", Value::of(snippet("a", "ls")));
    store.put(snippet("b", "ls"));
    EXPECT_EQ(store.fetch(), (std::vector<Snippet>{snippet("a", "ls"), snippet("b", "ls")}));
}

TEST_F(SnippetStoreTest, HaveDeleteUpdate) {
    SnippetStore& store = Stores::snippet();
    Snippet a = snippet("a", "ls");
    store.put(a);
    EXPECT_TRUE(store.have(a));
    store.update(a, snippet("a", "ls -l"));
    EXPECT_EQ(store.fetch(), std::vector<Snippet>{snippet("a", "ls -l")});
    // `a` still holds the old script, yet the edited entry is removed, because the name decides.
    store.del(a);
    EXPECT_FALSE(store.have(a));
    try {
        store.update(a, a);
        // Reached only if update() does not throw for the deleted snippet.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Old snippet: " + a.toString() + " not found");
    }
}

TEST_F(SnippetStoreTest, PutAllWritesEverySnippetOrNone) {
    SnippetStore& store = Stores::snippet();
    // Another process adds "b" through a connection of its own.
    store::BoxDatabase other(dataDir());
    other.openBox("snippet", store::HiveEnc::initCipher(other))->put("b", Value::of(snippet("b", "theirs")));

    std::string taken;
    // Without overwriting, one taken name stops the whole batch and is reported in `taken`. The
    // same batch with true replaces "theirs" by "mine".
    EXPECT_FALSE(store.putAll({snippet("a", "ls"), snippet("b", "mine")}, false, &taken));
    EXPECT_EQ(taken, "b");
    EXPECT_EQ(store.fetch(), std::vector<Snippet>{snippet("b", "theirs")}) << "not even \"a\" was written";

    EXPECT_TRUE(store.putAll({snippet("a", "ls"), snippet("b", "mine")}, true));
    EXPECT_EQ(store.fetch(), (std::vector<Snippet>{snippet("a", "ls"), snippet("b", "mine")}));
    // Both carry a change time, so a backup merge keeps them.
    EXPECT_TRUE(store.lastUpdateTs()->count("a"));
    EXPECT_TRUE(store.lastUpdateTs()->count("b"));
}

} // namespace
} // namespace corvane
