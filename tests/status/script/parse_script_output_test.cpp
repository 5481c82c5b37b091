/*
 * Feeds literal texts to the cutting step and compares the whole resulting map, so a surplus key
 * fails a case just as a missing one does. The table cases go through one parameterized test,
 * where each row carries its input, its expected map and a label that becomes the test name. A
 * separate test builds its inputs from the size cap, because they must end at exact distances from
 * it.
 */
#include <gtest/gtest.h>

#include "status/script/script_constants.h"

namespace corvane {
namespace {

// `what` labels the case and, after clean-up, names the test, so two rows must not differ in
// punctuation alone.
struct CutCase {
    const char* what;
    std::string output;
    ParsedOutput expected;
};

class ParseScriptOutputTest : public testing::TestWithParam<CutCase> {};

TEST_P(ParseScriptOutputTest, Cuts) {
    EXPECT_EQ(ScriptConstants::parseScriptOutput(GetParam().output), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseScriptOutputTest,
    testing::Values(
        CutCase{"empty", "", {}}, CutCase{"no marker", "Welcome to Ubuntu\nLast login: today\n", {}},
        CutCase{"banner dropped",
                "Welcome!\nCorvaneSep.time\n1700000000\nCorvaneSep.cpu\ncpu  1 2 3 4",
                {{"time", "1700000000"}, {"cpu", "cpu  1 2 3 4"}}},
        CutCase{"empty between markers",
                "CorvaneSep.net\nCorvaneSep.sys\nDebian\n",
                {{"net", ""}, {"sys", "Debian"}}},
        CutCase{"texts trimmed, inner lines kept",
                "CorvaneSep.mem\n\n  MemTotal: 1 kB\nMemFree: 1 kB  \n\n",
                {{"mem", "MemTotal: 1 kB\nMemFree: 1 kB"}}},
        CutCase{"custom named cpu replaces cpu",
                "CorvaneSep.cpu\ncpu 1 2\nCorvaneCusCmdSep.cpu\nmine\n",
                {{"cpu", "mine"}}},
        CutCase{"key twice keeps last", "CorvaneSep.host\na\nCorvaneSep.host\nb\n", {{"host", "b"}}},
        CutCase{"key is not trimmed", "CorvaneCusCmdSep. x \n1\n", {{" x ", "1"}}},
        CutCase{"custom names with spaces and quotes",
                "CorvaneCusCmdSep.disk of home\n/dev/vda 10G\nCorvaneCusCmdSep.a\"$`\\b\nok\n",
                {{"disk of home", "/dev/vda 10G"}, {"a\"$`\\b", "ok"}}},
        CutCase{"CR LF lines of a PowerShell host",
                "CorvaneSep.echo\r\n__windows\r\nCorvaneSep.time\r\n1700000000\r\n",
                {{"echo", "__windows"}, {"time", "1700000000"}}},
        CutCase{"marker only as prefix of the line",
                "CorvaneSep.a\n x CorvaneSep.b\n",
                {{"a", "x CorvaneSep.b"}}},
        CutCase{"last marker without text", "CorvaneSep.a\n1\nCorvaneSep.b", {{"a", "1"}, {"b", ""}}}),
    [](const testing::TestParamInfo<CutCase>& info) {
        std::string n = info.param.what;
        // GoogleTest takes only letters, digits and underscores in a parameter name: "banner
        // dropped" becomes "banner_dropped". The cast is needed because `std::isalnum` is
        // undefined for negative `char` values.
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(ParseScriptOutputCapTest, OutputBeyondTheCapIsDroppedAtALineBoundary) {
    std::string out = "CorvaneSep.a\n";
    // The first marker line takes 13 bytes, so the filler alone already runs past the cap and the
    // second marker starts wholly beyond it.
    out.append(ScriptConstants::maxOutputBytes, 'x');
    out += "\nCorvaneSep.b\nlate\n";
    auto map = ScriptConstants::parseScriptOutput(out);
    EXPECT_EQ(map.count("b"), 0u);
    // Must come before `map["a"]`, which would insert an empty entry and let the size check pass
    // without the key.
    ASSERT_EQ(map.count("a"), 1u);
    EXPECT_LE(map["a"].size(), ScriptConstants::maxOutputBytes);

    // A marker cut in half by the cap does not invent a key.
    std::string clipped(ScriptConstants::maxOutputBytes - 5, '\n');
    // The line feeds leave 5 bytes under the cap, so just "Corva" of this marker falls inside it.
    clipped += "CorvaneSep.cpu\n1\n";
    EXPECT_TRUE(ScriptConstants::parseScriptOutput(clipped).empty());
}

} // namespace
} // namespace corvane
