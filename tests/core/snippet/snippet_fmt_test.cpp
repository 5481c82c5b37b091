/*
 * Checks how the fields of an Spi take the place of placeholders in a script, once as a finished
 * string from fmtWithSpi and once as separate parts from pieces. Both go over the script a single
 * time: text that comes from a server value is not searched for placeholders again, and what is
 * not a server field stays as written.
 */
#include "core/snippet/snippet_fmt.h"

#include <gtest/gtest.h>

#include "sample_server.h"

namespace corvane {
namespace {

Spi server(std::optional<std::string> pwd = std::nullopt) {
    return test::snippetServer(std::move(pwd));
}

struct FmtCase {
    const char* script;
    std::optional<std::string> pwd;
    const char* expected;

    // GoogleTest finds this by the type of its argument and prints the script to identify a failed
    // case.
    friend void PrintTo(const FmtCase& c, std::ostream* os) { *os << c.script; }
};

class FmtWithSpiTest : public testing::TestWithParam<FmtCase> {};

TEST_P(FmtWithSpiTest, Formats) {
    const FmtCase& c = GetParam();
    EXPECT_EQ(SnippetX::fmtWithSpi(c.script, server(c.pwd)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FmtWithSpiTest,
    testing::Values(FmtCase{"echo ${user} ${host}:${port}", std::nullopt, "echo root 10.0.0.5:2222"},
                    FmtCase{"${id}/${name}", std::nullopt, "srv1/web"},
                    FmtCase{"[${pwd}]", std::nullopt, "[]"}, FmtCase{"[${pwd}]", "s3", "[s3]"},
                    // Other placeholders, near misses and case stay as written.
                    FmtCase{"echo ${HOME} ${USER} ${ctrl+c}", std::nullopt, "echo ${HOME} ${USER} ${ctrl+c}"},
                    FmtCase{"${} $user ${host ${{host}} }${", std::nullopt, "${} $user ${host ${{host}} }${"},
                    FmtCase{"${${user}}", std::nullopt, "${root}"},
                    // A value is never formatted again.
                    FmtCase{"${pwd}${user}", "${user}", "${user}root"}, FmtCase{"", std::nullopt, ""}));

TEST(SnippetPiecesTest, ServerValuesAreTextAndOtherPlaceholdersStandAlone) {
    using K = SnippetX::Piece::Kind;
    // The letters around "${pwd}" and its value join into one text piece, "a${enter}b". The
    // password's "${enter}" is thus plain text, whereas "${ctrl+c}", written in the script itself,
    // becomes a placeholder piece.
    const auto got = SnippetX::pieces("a${pwd}b${ctrl+c}${sleep:1}${user}", server("${enter}"));
    const std::vector<SnippetX::Piece> want{{K::text, "a${enter}b"},
                                            {K::placeholder, "${ctrl+c}"},
                                            {K::placeholder, "${sleep:1}"},
                                            {K::text, "root"}};
    EXPECT_EQ(got, want);
}

TEST(SnippetPiecesTest, LongUnclosedInputStaysLinear) {
    // Thousands of unclosed starts: a backtracking matcher would take
    // quadratic time here.
    std::string script;
    for (int i = 0; i < 200000; ++i)
        script += "${a";
    EXPECT_EQ(SnippetX::fmtWithSpi(script, server(std::nullopt)), script);
}

} // namespace
} // namespace corvane
