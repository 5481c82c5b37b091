/*
 * Checks that InputGuard caps separators in CSI sequences at fifteen and holds back an unfinished
 * control string until the read that ends it. The table looks at both the joined output and the
 * separate writes of each case. The remaining tests cover the limit on held strings and the effect
 * seen through a Terminal, where one sequence may be spread over two feeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "term/input_guard.h"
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

TEST(InputGuard, PassesWhatLibvtermCanTake) {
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
        {"controls inside the escape",
         {"\x1b\n\r[" + repeat("1;", 16) + "m"},
         "\x1b\n\r[" + repeat("1;", 15) + "1m"},
        {"intermediate before bracket", {"\x1b [" + repeat(";", 16) + "m"}, "\x1b [" + repeat(";", 15) + "m"},
        {"bytes beyond ascii inside the escape",
         {"\x1b\xef\xbf\xbd\x04[" + repeat(";", 16) + "m"},
         "\x1b\xef\xbf\xbd\x04[" + repeat(";", 15) + "m"},
        {"long open escape is not held",
         {"\x1b" + repeat("\xc3\xa9", 20), "x"},
         "\x1b" + repeat("\xc3\xa9", 20) + "x"},
        {"cancelled escape", {"\x1b\x18[" + repeat(";", 16) + "m"}, "\x1b\x18[" + repeat(";", 16) + "m"},
        {"string held until its end",
         {"a\x1b]2;ti", "tle\x07"
                        "b"},
         "a\x1b]2;title\x07"
         "b"},
        {"string ended by ST", {"\x1b]2;x\x1b", "\\y"}, "\x1b]2;x\x1b\\y"},
        {"string cut off by another sequence", {"\x1b]2;x", "\x1b[1mz"}, "\x1b]2;x\x1b[1mz"},
        {"dcs held too", {"\x1bPq", "#0\x1b\\"}, "\x1bPq#0\x1b\\"},
        {"lone escape at the end", {"ab\x1b", "]0;t\x07"}, "ab\x1b]0;t\x07"},
        {"new sequence restarts count",
         {"\x1b[" + repeat(";", 10) + "\x1b[" + repeat(";", 10) + "m"},
         "\x1b[" + repeat(";", 10) + "\x1b[" + repeat(";", 10) + "m"},
    };
    for (const auto& c : cases) {
        InputGuard guard;
        std::string scratch;
        std::string passed;
        std::vector<std::string> writes;
        for (const auto& chunk : c.chunks) {
            // Copied into a std::string of its own, so reusing scratch for the next chunk cannot
            // change an earlier write.
            writes.emplace_back(guard.filter(chunk, scratch));
            passed += writes.back();
        }
        EXPECT_EQ(passed, c.passed) << c.name;
        // A string reaches libvterm in one piece, with what ends it.
        for (const auto& w : writes) {
            const auto start = w.find("\x1b]");
            if (start != std::string::npos) {
                // The search starts past the introducer's own ESC, so the BEL or ESC it finds must
                // be the one that ends or cuts off the string.
                EXPECT_NE(w.find_first_of("\x07\x1b", start + 1), std::string::npos) << c.name;
            }
        }
    }
}

TEST(InputGuard, TitleSplitBetweenReadsArrivesWhole) {
    Terminal t(10, 1);
    // Cuts run from 1, just after ESC, to 28, just before BEL, so every round splits the sequence.
    // The number in the title differs each time, so a title left from the round before would fail.
    for (std::size_t cut = 1; cut < 30; cut += 3) {
        const std::string seq = "\x1b]0;user@host: ~/projects " + std::to_string(cut) + "\x07$ ";
        t.feed(seq.substr(0, cut));
        t.feed(seq.substr(cut));
        EXPECT_EQ(t.title(), "user@host: ~/projects " + std::to_string(cut)) << cut;
    }
}

TEST(InputGuard, OverlongStringIsNotHeld) {
    InputGuard guard;
    std::string scratch;
    const std::string big(InputGuard::maxHeldString + 10, 'x');
    // Past the limit the guard stops holding: the four introducer bytes and the whole text come
    // out at once, though no end has been seen.
    EXPECT_EQ(guard.filter("\x1b]2;" + big, scratch).size(), big.size() + 4);
    // The rest of that string passes straight through, BEL and the text after it included.
    EXPECT_EQ(guard.filter("yy\x07z", scratch), "yy\x07z");
}

TEST(InputGuard, TerminalSurvivesManyArguments) {
    Terminal t(10, 2);
    for (const std::string sep : {";", ":", "1;", "1:"}) {
        t.feed("\x1b[" + repeat(sep, 300) + "m");
        // Left open, so separators from the next feed add to the same sequence before H ends it.
        t.feed("\x1b[" + repeat(sep, 300));
        t.feed(repeat(sep, 300) + "H");
    }
    t.feed("\x1b[0m\x1b[2J\x1b[Hok");
    EXPECT_EQ(test::screen(t), "ok|");
}

} // namespace
} // namespace corvane::term
