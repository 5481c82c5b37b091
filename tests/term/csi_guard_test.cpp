/*
 * Checks that CsiGuard passes at most fifteen ';' or ':' separators per CSI sequence and leaves
 * plain text and OSC strings whole. The table sends chunks through a guard and compares the joined
 * result; the last test feeds much longer sequences to a Terminal and checks that it still draws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "term/csi_guard.h"
#include "term/terminal.h"
#include "term_test_util.h"

namespace corvane::term {
namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

TEST(CsiGuard, DropsSeparatorsBeyondTheLimitOnly) {
    struct {
        const char* name;
        std::vector<std::string> chunks;
        std::string passed;
    } const cases[] = {
        {"plain text", {"a;b;c"}, "a;b;c"},
        {"short sequence", {"\x1b[1;2;3m;;"}, "\x1b[1;2;3m;;"},
        {"fifteen kept", {"\x1b[" + repeat("1;", 15) + "m"}, "\x1b[" + repeat("1;", 15) + "m"},
        {"sixteenth dropped", {"\x1b[" + repeat("1;", 16) + "m"}, "\x1b[" + repeat("1;", 15) + "1m"},
        {"colons count too", {"\x1b[" + repeat(":", 20) + "mx;"}, "\x1b[" + repeat(":", 15) + "mx;"},
        {"split across reads",
         {"\x1b", "[" + repeat(";", 10), repeat(";", 10) + "m;"},
         "\x1b[" + repeat(";", 15) + "m;"},
        {"osc is not counted",
         {"\x1b]8;;" + repeat(";", 20) + "\x07"},
         "\x1b]8;;" + repeat(";", 20) + "\x07"},
        {"new sequence restarts count",
         {"\x1b[" + repeat(";", 10) + "\x1b[" + repeat(";", 10) + "m"},
         "\x1b[" + repeat(";", 10) + "\x1b[" + repeat(";", 10) + "m"},
    };
    for (const auto& c : cases) {
        // One guard takes all chunks of a case because the count has to outlive a read: in the
        // split case ten separators pass from one chunk and five of the ten in the next.
        CsiGuard guard;
        std::string scratch;
        std::string passed;
        for (const auto& chunk : c.chunks)
            passed += guard.filter(chunk, scratch);
        EXPECT_EQ(passed, c.passed) << c.name;
    }
}

TEST(CsiGuard, TerminalSurvivesManyArguments) {
    Terminal t(10, 2);
    for (const std::string sep : {";", ":", "1;", "1:"}) {
        t.feed("\x1b[" + repeat(sep, 300) + "m");
        // Has no final byte, so the next feed carries on the same sequence.
        t.feed("\x1b[" + repeat(sep, 300));
        t.feed(repeat(sep, 300) + "H");
    }
    t.feed("\x1b[0m\x1b[2J\x1b[Hok");
    EXPECT_EQ(test::screen(t), "ok|");
}

} // namespace
} // namespace corvane::term
