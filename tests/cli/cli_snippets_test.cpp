// corvane-cli snippets: importing, listing and removing the app's snippets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"

namespace corvane::test {
namespace {

// Adds a way to read the store back to the shared fixture. A test's `cli` calls share one
// temporary home, so what one call stores the next one finds; another test starts with an empty
// home.
class CliSnippetsTest : public CliTest {
protected:
    // The names `snippets list --json` prints, in order.
    std::vector<std::string> listedNames() {
        // A failed exit code is only recorded here. Output that is not JSON then makes `parse`
        // throw, which fails the test instead of passing as an empty list.
        CliRun r = cli({"snippets", "list", "--json"});
        EXPECT_EQ(r.code, 0) << r.err;
        std::vector<std::string> names;
        for (const auto& s : nlohmann::json::parse(r.out))
            names.push_back(s["name"]);
        return names;
    }
};

// The steps build on one another in one data directory: the names left by a step are what the next
// one starts from. A refused import must therefore show the same `namesAfter` as the step before
// it, and moving or removing a step changes what the later ones have to expect.
TEST_F(CliSnippetsTest, SnippetsImportIsAllOrNothing) {
    struct Step {
        const char* what;
        std::string text;
        bool replace;
        int code;
        std::string message; // on stdout for success, stderr for a refusal
        // Sorted by name, not in file order: the first step imports uptime before disk and expects
        // disk first.
        std::vector<std::string> namesAfter;
    };
    // In the third step entry 1 ("new") is valid and entry 2 ("disk") clashes, so the missing
    // "new" afterwards shows that nothing of a refused file is kept. The same file with
    // `--replace` then gives 1 added and 1 replaced, hence four names. The file with "a" twice
    // also sets `replace`, as the option covers names in the store, not a name repeated inside the
    // file.
    const std::vector<Step> steps{
        {"two new snippets",
         R"([{"name": "uptime", "script": "uptime", "tags": ["info"]},
                                {"name": "disk", "script": "df -h ${host}", "note": "free space"}])",
         false,
         0,
         "imported 2 snippet(s): 2 added, 0 replaced",
         {"disk", "uptime"}},
        {"one record alone",
         R"({"name": "who", "script": "who"})",
         false,
         0,
         "imported 1 snippet(s): 1 added, 0 replaced",
         {"disk", "uptime", "who"}},
        {"a name in use",
         R"([{"name": "new", "script": "true"}, {"name": "disk", "script": "df"}])",
         false,
         1,
         "entry 2: a snippet named \"disk\" exists (--replace replaces it)",
         {"disk", "uptime", "who"}},
        {"a name in use, replaced",
         R"([{"name": "new", "script": "true"}, {"name": "disk", "script": "df"}])",
         true,
         0,
         "imported 2 snippet(s): 1 added, 1 replaced",
         {"disk", "new", "uptime", "who"}},
        {"not JSON", "[{\"name\": ", false, 1, "parse error", {"disk", "new", "uptime", "who"}},
        {"a later entry of the wrong kind",
         R"([{"name": "a", "script": "true"}, {"name": "b", "script": 7}])",
         false,
         1,
         "entry 2: ",
         {"disk", "new", "uptime", "who"}},
        {"a name twice in the file",
         R"([{"name": "a", "script": "x"}, {"name": "a", "script": "y"}])",
         true,
         1,
         "entry 2: the name \"a\" is already used by entry 1",
         {"disk", "new", "uptime", "who"}},
        {"an empty script",
         R"([{"name": "a", "script": ""}])",
         false,
         1,
         "entry 1: the script is empty",
         {"disk", "new", "uptime", "who"}},
        {"a name the store keeps for itself",
         R"([{"name": "__vrel_lastUpdateTs", "script": "x"}])",
         true,
         1,
         "entry 1: the name is reserved",
         {"disk", "new", "uptime", "who"}},
        {"a list of the wrong kind",
         R"(["uptime"])",
         false,
         1,
         "entry 1: not a snippet record",
         {"disk", "new", "uptime", "who"}},
        {"nested past any snippet",
         std::string(100000, '[') + std::string(100000, ']'),
         false,
         1,
         "nested too deeply",
         {"disk", "new", "uptime", "who"}},
    };
    for (const Step& s : steps) {
        // The same file name serves for each step; `writeFile` overwrites the text of the step
        // before.
        QStringList args{"snippets", "import", QString::fromStdString(writeFile("snippets.json", s.text))};
        if (s.replace) args << "--replace";
        CliRun r = cli(args);
        EXPECT_EQ(r.code, s.code) << s.what << ": " << r.err;
        // The expected text may be just a part of the output, such as "entry 2: ", so the wording
        // after it can change freely.
        EXPECT_NE((s.code == 0 ? r.out : r.err).find(s.message), std::string::npos)
            << s.what << ": " << r.out << r.err;
        EXPECT_EQ(listedNames(), s.namesAfter) << s.what;
    }

    // Replacing took the file's version whole.
    CliRun r = cli({"snippets", "list", "--json"});
    // Entry 0 is disk, the first name in sorted order.
    const auto list = nlohmann::json::parse(r.out);
    // The first import gave disk the note "free space". The replacing record has no note, and null
    // here shows that the old fields are not merged into the new record.
    EXPECT_EQ(list[0],
              nlohmann::json::parse(
                  R"({"name": "disk", "script": "df", "tags": null, "note": null, "autoRunOn": null})"));
    // The plain list has name, tags with a # and a description, separated by tabs. This record has
    // no note, so its script fills the third column.
    r = cli({"snippets", "list"});
    EXPECT_NE(r.out.find("uptime\t#info\tuptime\n"), std::string::npos) << r.out;
}

// Exports two snippets, deletes them and imports the export, then checks the exit codes of removal
// and of wrong usage.
TEST_F(CliSnippetsTest, SnippetsListRoundTripsAndRemoveDeletes) {
    // The two literals join into one array. In a raw string `\n` stays a JSON escape, so the
    // stored script of b has two lines. The fields that are null in one record are set in the
    // other, apart from tags and autoRunOn going together.
    const std::string text =
        R"([{"name":"b","script":"echo ${user}\nline 2","tags":["x","y"],"note":null,"autoRunOn":["s1"]},)"
        R"({"name":"a","script":"ls","tags":null,"note":"lists","autoRunOn":null}])";
    ASSERT_EQ(cli({"snippets", "import", QString::fromStdString(writeFile("in.json", text))}).code, 0);
    CliRun listed = cli({"snippets", "list", "--json"});
    // What list prints, import reads back as the same snippets.
    ASSERT_EQ(cli({"snippets", "remove", "a"}).code, 0);
    // Both names must be gone before the import below: without `--replace` a name still in the
    // store would make it fail.
    ASSERT_EQ(cli({"snippets", "remove", "b"}).code, 0);
    ASSERT_EQ(cli({"snippets", "import", QString::fromStdString(writeFile("out.json", listed.out))}).code, 0);
    // Compared as parsed values, so spacing and key order do not matter.
    EXPECT_EQ(nlohmann::json::parse(cli({"snippets", "list", "--json"}).out),
              nlohmann::json::parse(listed.out));
    EXPECT_EQ(cli({"snippets", "list"}).out, "a\t\tlists\nb\t#x,#y\techo ${user}\n");

    CliRun r = cli({"snippets", "remove", "a"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "removed a\n");
    // Removing a name that is gone is an error with code 1, not a silent success.
    r = cli({"snippets", "remove", "a"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("no snippet named \"a\""), std::string::npos) << r.err;
    EXPECT_EQ(listedNames(), std::vector<std::string>{"b"});
    // Wrong arguments give code 2, apart from the 1 of a request that was understood but could not
    // be carried out.
    EXPECT_EQ(cli({"snippets", "list", "--replace"}).code, 2);
    EXPECT_EQ(cli({"snippets", "import"}).code, 2);
}

} // namespace
} // namespace corvane::test
