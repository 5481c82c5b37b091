/*
 * Checks the basic behaviour of Terminal: what the screen shows after a byte sequence, how rows
 * move into the scrollback, and what resizing, damage tracking and input do. The table compares
 * the whole screen and the cursor after one feed. The other tests set up their own Terminal and,
 * where replies or keys matter, gather its output through a callback set before the bytes are fed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "term/terminal.h"
#include "term_test_util.h"

namespace corvane::term {
namespace {

using test::screen;

struct ScreenCase {
    const char* name;
    int cols;
    int rows;
    std::string bytes;
    std::string expected; // rows joined by '|'
    // Counted from 0, while the sequences count from 1: "\x1b[2;4Hx" writes at row 1, column 3 and
    // leaves the cursor at column 4.
    int cursorRow;
    int cursorCol;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenTable : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenTable, DrawsExpectedScreen) {
    const auto& c = GetParam();
    Terminal t(c.cols, c.rows);
    EXPECT_TRUE(t.feed(c.bytes));
    EXPECT_EQ(screen(t), c.expected);
    EXPECT_EQ(t.cursor().row, c.cursorRow);
    // Without autowrap the cursor stays on the last column and later characters overwrite it:
    // "abcdef" on four columns shows "abcf" with the cursor at 3.
    EXPECT_EQ(t.cursor().col, c.cursorCol);
}

// clang-format off
const ScreenCase screenCases[] = {
    {"plain", 10, 3, "hello", "hello||", 0, 5},
    {"crlf", 10, 3, "ab\r\ncd", "ab|cd|", 1, 2},
    {"bare_lf_keeps_column", 10, 3, "ab\ncd", "ab|  cd|", 1, 4},
    {"cursor_position", 10, 3, "\x1b[2;4Hx", "|   x|", 1, 4},
    {"cursor_moves", 10, 3, "\x1b[3;5H\x1b[2A\x1b[3Dy\x1b[Bz", " y|  z|", 1, 3},
    {"erase_to_end_of_line", 10, 2, "abcdef\x1b[1;3H\x1b[K", "ab|", 0, 2},
    {"erase_to_start_of_line", 10, 2, "abcdef\x1b[1;3H\x1b[1K", "   def|", 0, 2},
    {"erase_display", 10, 2, "abc\r\ndef\x1b[2J", "|", 1, 3},
    {"erase_below", 10, 3, "abc\r\ndef\r\nghi\x1b[2;2H\x1b[J", "abc|d|", 1, 1},
    {"erase_chars", 10, 1, "abcdef\x1b[1;2H\x1b[2X", "a  def", 0, 1},
    {"insert_chars", 10, 1, "abcdef\x1b[1;2H\x1b[2@", "a  bcdef", 0, 1},
    {"delete_chars", 10, 1, "abcdef\x1b[1;2H\x1b[2P", "adef", 0, 1},
    {"insert_lines", 5, 3, "a\r\nb\r\nc\x1b[2H\x1b[L", "a||b", 1, 0},
    {"delete_lines", 5, 3, "a\r\nb\r\nc\x1b[1H\x1b[M", "b|c|", 0, 0},
    {"scroll_up_full", 5, 2, "a\r\nb\r\nc", "b|c", 1, 1},
    {"scroll_region", 5, 4, "\x1b[2;3r\x1b[1;1H1\r\n2\r\n3\r\n4\r\n5\x1b[4;1H9", "1|4|5|9", 3, 1},
    {"reverse_index_at_top", 5, 3, "a\r\nb\x1b[H\x1bM", "|a|b", 0, 0},
    {"autowrap", 4, 3, "abcdef", "abcd|ef|", 1, 2},
    {"no_autowrap", 4, 2, "\x1b[?7labcdef", "abcf|", 0, 3},
    {"wide_chars", 6, 1, "\xe4\xb8\xad\xe6\x96\x87x", "\xe4\xb8\xad\xe6\x96\x87x", 0, 5},
    {"wide_wraps_early", 5, 2, "abcd\xe4\xb8\xad", "abcd|\xe4\xb8\xad", 1, 2},
    {"wide_overwritten_half", 6, 1, "\xe4\xb8\xad\x1b[1;2Hx", " x", 0, 2},
    {"combining_mark", 6, 1, "e\xcc\x81x", "e\xcc\x81x", 0, 2},
    {"tab", 20, 1, "a\tb", "a       b", 0, 9},
    {"alt_screen_restores_main", 6, 2, "main\x1b[?1049halt\x1b[?1049l", "main|", 0, 4},
    {"backspace", 6, 1, "abc\b\bX", "aXc", 0, 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Terminal, ScreenTable, ::testing::ValuesIn(screenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Terminal, ScrollbackKeepsRowsUpToItsLimit) {
    Terminal t(5, 2, 3);
    for (int i = 0; i < 8; ++i)
        t.feed(std::to_string(i) + "\r\n");
    // Rows 0..6 left the screen (row 7 and the empty cursor row remain);
    // only the newest three are kept.
    EXPECT_EQ(t.scrollbackSize(), 3);
    // Negative rows lie in the scrollback, -1 being the newest. The range also takes in row 0 with
    // "7" and the empty row 1, hence the newline at the end.
    EXPECT_EQ(t.text({-3, 0}, {1, 5}), "4\n5\n6\n7\n");
    // Lowering the limit drops the oldest rows at once, so "4" and "5" go and "6" stays.
    t.setScrollbackLimit(1);
    EXPECT_EQ(t.scrollbackSize(), 1);
    EXPECT_EQ(t.line(-1).cells[0].ch, U'6');
}

TEST(Terminal, WrappedRowsJoinInTextAndLogicalLines) {
    Terminal t(4, 4);
    t.feed("abcdefghij\r\nxy");
    EXPECT_TRUE(t.line(0).wrapped);
    EXPECT_TRUE(t.line(1).wrapped);
    EXPECT_FALSE(t.line(2).wrapped);
    // A newline appears only after a row that is not wrapped: "abcd", "efgh" and "ij" join, and
    // "xy" starts a new line.
    EXPECT_EQ(t.text({0, 0}, {3, 4}), "abcdefghij\nxy");
    EXPECT_EQ(t.logicalLines(), (std::vector<std::string>{"abcdefghij", "xy"}));
}

TEST(Terminal, AnswersCursorReportThroughOutput) {
    Terminal t(10, 5);
    std::string sent;
    t.onOutput = [&](std::string_view b) { sent += b; };
    t.feed("\x1b[3;4H\x1b[6n");
    // The reply counts from 1, like the sequence that placed the cursor.
    EXPECT_EQ(sent, "\x1b[3;4R");
}

TEST(Terminal, ClearEmptiesScreenAndScrollback) {
    Terminal t(5, 2);
    t.feed("a\r\nb\r\nc\r\nd");
    ASSERT_GT(t.scrollbackSize(), 0);
    t.clear();
    EXPECT_EQ(t.scrollbackSize(), 0);
    EXPECT_EQ(screen(t), "|");
    EXPECT_EQ(t.cursor().row, 0);
    EXPECT_EQ(t.cursor().col, 0);
}

TEST(Terminal, WriteLineEndsWithCrLf) {
    Terminal t(20, 3);
    t.writeLine("Please wait");
    t.writeLine("Execute: Shell");
    EXPECT_EQ(screen(t), "Please wait|Execute: Shell|");
    // The second line's CR LF has already moved the cursor to the empty third row.
    EXPECT_EQ(t.cursor().row, 2);
    EXPECT_EQ(t.cursor().col, 0);
}

TEST(Terminal, ResizeCutsAndPadsKeepingCursorOnScreen) {
    Terminal t(6, 4);
    int seenCols = 0, seenRows = 0;
    t.onResize = [&](int c, int r) { seenCols = c, seenRows = r; };
    t.feed("1\r\n2\r\n3\r\n4abcde");
    t.resize(3, 2);
    EXPECT_EQ(seenCols, 3);
    EXPECT_EQ(seenRows, 2);
    // Rows are taken from the top, so "1" and "2" go to the scrollback, and "4abcde" is cut to
    // three columns rather than wrapped again.
    EXPECT_EQ(screen(t), "3|4ab");
    EXPECT_EQ(t.cursor().row, 1);
    EXPECT_EQ(t.text({-2, 0}, {-1, 3}), "1\n2");
    t.resize(8, 3);
    // Growing adds an empty row at the bottom; it neither pulls "2" back from the scrollback nor
    // brings back the cut text.
    EXPECT_EQ(screen(t), "3|4ab|");
    EXPECT_EQ(t.takeDamage().all, true);
}

TEST(Terminal, DamageNamesChangedRowsOnly) {
    Terminal t(10, 4);
    // Clears what is pending from the start, so that the next report covers the feed alone.
    t.takeDamage();
    t.feed("\x1b[3;1Hx");
    Damage d = t.takeDamage();
    EXPECT_FALSE(d.all);
    EXPECT_EQ(d.rows, (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(d.cursorMoved);
    // Taking the damage also resets it, so a second call finds no changed rows.
    EXPECT_EQ(t.takeDamage().rows, (std::vector<bool>(4, false)));
}

TEST(Terminal, KeysFollowCursorKeyMode) {
    Terminal t(10, 2);
    std::string sent;
    t.onOutput = [&](std::string_view b) { sent += b; };
    t.sendKey(Key::up);
    EXPECT_EQ(sent, "\x1b[A");
    EXPECT_FALSE(t.appCursorKeys());
    t.feed("\x1b[?1h");
    EXPECT_TRUE(t.appCursorKeys());
    sent.clear();
    t.sendKey(Key::up);
    EXPECT_EQ(sent, "\x1bOA");
}

TEST(Terminal, TypeTextAndPaste) {
    Terminal t(10, 2);
    std::string sent;
    t.onOutput = [&](std::string_view b) { sent += b; };
    t.typeText("ls -l\xc3\xa9");
    EXPECT_EQ(sent, "ls -l\xc3\xa9");
    sent.clear();
    t.paste("a\r\nb\nc");
    // A pasted line break goes out as a single CR, whether it came as CR LF or as LF alone.
    EXPECT_EQ(sent, "a\rb\rc");
    t.feed("\x1b[?2004h");
    EXPECT_TRUE(t.bracketedPaste());
    sent.clear();
    t.paste("x\x1b[201~y");
    // The end marker inside the text is removed, or the program would take the paste as finished
    // after "x".
    EXPECT_EQ(sent, "\x1b[200~xy\x1b[201~");
}

} // namespace
} // namespace corvane::term
