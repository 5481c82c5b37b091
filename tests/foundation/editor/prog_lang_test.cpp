/*
 * Checks how a file path is turned into a language and that the list of languages is consistent. A
 * table of paths and expected names drives one parameterized test, in which a null name means that
 * no language may be found. A separate test walks the full list, looks each name up again and pins
 * a few positions.
 */
#include "foundation/editor/prog_lang.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

struct Case {
    const char* path;
    const char* language; // nullptr: plain text
};

class ProgLangParse : public testing::TestWithParam<Case> {};

TEST_P(ProgLangParse, FindsTheLanguage) {
    const auto found = ProgLang::parseFileName(QString::fromUtf8(GetParam().path));
    if (!GetParam().language) {
        // The streamed message is evaluated only when the expectation fails, which is when found
        // holds a value, so the dereference never meets an empty optional.
        EXPECT_FALSE(found) << found->name().toStdString();
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->name().toStdString(), GetParam().language);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgLangParse,
    testing::Values(
        // Whole names come before extensions, wherever the file lies.
        Case{"Dockerfile", "dockerfile"}, Case{"/srv/app/Dockerfile", "dockerfile"},
        Case{"/etc/nginx/nginx.conf", "nginx"}, Case{"/etc/other.conf", "ini"},
        Case{"CMakeLists.txt", "cmake"}, Case{"notes.txt", "plaintext"}, Case{"/root/.bashrc", "bash"},
        Case{"src/Makefile", "makefile"}, Case{"/home/u/.vimrc", "vim"},
        // Extensions: the text after the last dot, case as written.
        Case{"x.yml", "yaml"}, Case{"deploy.tar.yaml", "yaml"}, Case{"main.cpp", "cpp"}, Case{"a.h", "c"},
        Case{"app.ts", "typescript"}, Case{"run.sh", "bash"}, Case{"data.json", "json"}, Case{"x.R", "r"},
        Case{"lib.rs", "rust"}, Case{"index.html", "xml"},
        // Neither: plain text.
        Case{"README", nullptr}, Case{"/usr/bin/env", nullptr}, Case{"archive.", nullptr},
        Case{"x.YML", nullptr}, Case{"dir.d/file", nullptr}, Case{"", nullptr}));

TEST(ProgLang, SeventyThreeDistinctNamesInOrder) {
    const auto& all = ProgLang::values();
    ASSERT_EQ(all.size(), 73u);
    EXPECT_EQ(all.front().name(), "apache");
    EXPECT_EQ(all[9].name(), "cpp");
    EXPECT_EQ(all[50].name(), "plaintext");
    EXPECT_EQ(all.back().name(), "yaml");
    // The set collapses duplicates, so 73 entries after the loop prove that no two languages share
    // a name.
    std::set<QString> names;
    for (ProgLang lang : all) {
        names.insert(lang.name());
        EXPECT_EQ(ProgLang::fromName(lang.name()), lang);
    }
    EXPECT_EQ(names.size(), 73u);
    // An extension is not a name: x.yml parses to yaml above, yet fromName does not accept yml.
    EXPECT_FALSE(ProgLang::fromName(u"yml"));
}

} // namespace
} // namespace corvane
