/*
 * Feeds byte sequences to a Terminal and checks what its cells, rows and modes report, then which
 * bytes its input calls send through onOutput. The larger groups are gtest parameter tables, where
 * each row becomes a test of its own, named by its name field. The input tests share a fixture
 * that gathers sent bytes in one string; take() empties it, so a check sees only what was sent
 * since the last take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "term/terminal.h"
#include "term_test_util.h"

// Attributes, wrap flags, encodings and the bytes sent back to the host.
namespace corvane::term {
namespace {

using test::screen;

Color indexed(int i) {
    return {Color::Kind::indexed, static_cast<std::uint8_t>(i), 0, 0};
}
Color rgb(int r, int g, int b) {
    return {Color::Kind::rgb, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

struct PenCase {
    // Used as the test name suffix, so it must be unique within its table and hold only letters,
    // digits and underscores.
    const char* name;
    std::string sgr; // printed before "x"
    Color fg;
    Color bg;
    // Compared as a whole, not bit by bit: a double or curly underline must carry the plain
    // underline bit too.
    std::uint16_t flags;
};

// gtest finds this by argument-dependent lookup; without it a failing case would be shown as a
// dump of raw bytes.
void PrintTo(const PenCase& c, std::ostream* os) {
    *os << c.name;
}

class PenTable : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenTable, CellCarriesAttributes) {
    const auto& c = GetParam();
    Terminal t(10, 1);
    // The y after the reset shows that the pen's attributes do not leak into later cells.
    t.feed(c.sgr + "x\x1b[0my");
    const Cell& x = t.line(0).cells[0];
    EXPECT_EQ(x.ch, U'x');
    EXPECT_EQ(x.fg, c.fg);
    EXPECT_EQ(x.bg, c.bg);
    EXPECT_EQ(x.flags, c.flags);
    const Cell& y = t.line(0).cells[1];
    EXPECT_EQ(y.fg, Color{});
    EXPECT_EQ(y.bg, Color{});
    EXPECT_EQ(y.flags, 0);
}

// clang-format off
const PenCase penCases[] = {
    {"plain", "", {}, {}, 0},
    {"bold", "\x1b[1m", {}, {}, bold},
    {"italic_underline", "\x1b[3;4m", {}, {}, italic | underline},
    {"double_underline", "\x1b[21m", {}, {}, underline | doubleUnderline},
    {"curly_underline", "\x1b[4:3m", {}, {}, underline | curlyUnderline},
    {"blink_reverse_strike", "\x1b[5;7;9m", {}, {}, blink | reverse | strike},
    {"bold_off_again", "\x1b[1m\x1b[22m", {}, {}, 0},
    {"ansi_colors", "\x1b[31;42m", indexed(1), indexed(2), 0},
    {"bright_colors", "\x1b[91;102m", indexed(9), indexed(10), 0},
    {"palette_256", "\x1b[38;5;208;48;5;17m", indexed(208), indexed(17), 0},
    {"truecolor", "\x1b[38;2;1;2;3;48;2;250;128;0m", rgb(1, 2, 3), rgb(250, 128, 0), 0},
    {"default_again", "\x1b[31;42m\x1b[39;49m", {}, {}, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Terminal, PenTable, ::testing::ValuesIn(penCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalPen, ErasedCellsTakeTheBackground) {
    Terminal t(4, 1);
    t.feed("\x1b[44m\x1b[2K");
    for (const Cell& c : t.line(0).cells) {
        // An erased cell holds 0 rather than a space, yet still takes the pen's background.
        EXPECT_EQ(c.ch, 0u);
        EXPECT_EQ(c.bg, indexed(4));
    }
}

struct WrapCase {
    const char* name;
    std::string bytes; // on a 4x4 screen
    // One entry per screen row, true when its text goes on in the next row. Filling the last
    // column is not enough: "abcd" sets no flag, and it takes a fifth character to set it.
    std::vector<bool> wrapped;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, RowsCarryWrapFlag) {
    const auto& c = GetParam();
    Terminal t(4, 4, 0);
    t.feed(c.bytes);
    std::vector<bool> got;
    for (int r = 0; r < 4; ++r)
        got.push_back(t.line(r).wrapped);
    // The flag has to travel with its row. In moves_with_scroll "abcd" starts on row 3; the wrap
    // at "e" lifts it to row 2 and the CR LF to row 1, so only entry 1 is true.
    EXPECT_EQ(got, c.wrapped);
}

// clang-format off
const WrapCase wrapCases[] = {
    {"short_text", "abc", {false, false, false, false}},
    {"exactly_full_row", "abcd", {false, false, false, false}},
    {"full_row_then_crlf", "abcd\r\nef", {false, false, false, false}},
    {"one_wrap", "abcdef", {true, false, false, false}},
    {"two_wraps", "abcdefghij", {true, true, false, false}},
    {"wrap_across_sgr", "abcd\x1b[1me", {true, false, false, false}},
    {"wrap_with_wide_char", "abc\xe4\xb8\xad", {true, false, false, false}},
    {"no_autowrap", "\x1b[?7labcdefgh", {false, false, false, false}},
    {"erase_line_clears", "abcdef\x1b[1;1H\x1b[2K", {false, false, false, false}},
    {"erase_to_end_clears", "abcdef\x1b[1;2H\x1b[K", {false, false, false, false}},
    {"erase_start_keeps", "abcdef\x1b[1;2H\x1b[1K", {true, false, false, false}},
    {"erase_display_clears", "abcdef\x1b[2J", {false, false, false, false}},
    {"overwrite_last_column", "abcdef\x1b[1;4HZ\r\n", {false, false, false, false}},
    {"delete_chars_clears", "abcdef\x1b[1;1H\x1b[P", {false, false, false, false}},
    {"moves_with_scroll", "\x1b[4;1Habcdefgh\r\nx", {false, true, false, false}},
    {"cursor_moved_away", "abcd\x1b[1;4H\x1b[Ce", {false, false, false, false}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Terminal, WrapTable, ::testing::ValuesIn(wrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalWrap, WrapIntoScrollbackIsKept) {
    Terminal t(4, 2, 10);
    t.feed("\r\nabcdefgh\r\n");
    // "abcd" went up into the scrollback still marked as continued.
    ASSERT_EQ(t.scrollbackSize(), 2);
    EXPECT_TRUE(t.line(-1).wrapped);
    // The empty first row scrolled out before "abcd", and the last entry is the empty cursor row.
    // Between them a row in the scrollback joins one still on the screen.
    EXPECT_EQ(t.logicalLines(), (std::vector<std::string>{"", "abcdefgh", ""}));
}

TEST(TerminalWrap, WrappedRowKeepsSpacesAtItsEnd) {
    Terminal t(4, 2);
    t.feed("ab  cd");
    // Blanks at the end of a wrapped row are text, since the line goes on below; trimming them
    // would give "abcd".
    EXPECT_EQ(t.logicalLines(), (std::vector<std::string>{"ab  cd"}));
    // The end column is exclusive: columns 1 to 3 of row 0 and column 0 of row 1.
    EXPECT_EQ(t.text({0, 1}, {1, 1}), "b  c");
}

TEST(TerminalText, WideAndCombiningCharactersOnce) {
    Terminal t(10, 1);
    t.feed("\xe4\xb8\xad|e\xcc\x81|");
    EXPECT_EQ(t.line(0).cells[0].width, 2);
    // The second cell of a wide character holds a marker, which text() has to skip so that the
    // character comes out once.
    EXPECT_EQ(t.line(0).cells[1].ch, Cell::wideTail);
    EXPECT_EQ(t.text({0, 0}, {0, 10}), "\xe4\xb8\xad|e\xcc\x81|");
}

TEST(TerminalText, WordAtJoinsWrappedRows) {
    Terminal t(7, 3);
    // Seven columns split this into "ls /usr", "/local/" and "bin x", so the position asked for
    // below lies in the middle row of the word.
    t.feed("ls /usr/local/bin x");
    // "/usr/local/bin" runs from (0,3) over two wraps to (2,3).
    auto [from, to] = t.wordAt({1, 2});
    EXPECT_EQ(from, (Pos{0, 3}));
    EXPECT_EQ(to, (Pos{2, 3}));
    EXPECT_EQ(t.text(from, to), "/usr/local/bin");
}

TEST(TerminalText, AltScreenHasNoScrollback) {
    Terminal t(5, 2);
    t.feed("1\r\n2\r\n3\r\n");
    const int kept = t.scrollbackSize();
    ASSERT_GT(kept, 0);
    t.feed("\x1b[?1049h");
    EXPECT_TRUE(t.altScreen());
    EXPECT_EQ(t.scrollbackSize(), 0);
    // These lines scroll off the two-row alternate screen and must not reach the main scrollback,
    // whose size is compared with kept after the switch back.
    t.feed("a\r\nb\r\nc\r\nd\r\n");
    t.feed("\x1b[?1049l");
    EXPECT_FALSE(t.altScreen());
    EXPECT_EQ(t.scrollbackSize(), kept);
    EXPECT_EQ(screen(t), "3|");
}

struct Utf8Case {
    const char* name;
    std::vector<std::string> chunks;
    bool ok;
    std::string shown;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, JoinsSplitCharactersAndReportsMalformed) {
    const auto& c = GetParam();
    Terminal t(10, 1);
    bool ok = true;
    // feed() stands first so that && cannot skip it once ok is false. In
    // valid_after_malformed_split the second chunk must still be drawn, while the failure of the
    // first stays in the result.
    for (const auto& chunk : c.chunks)
        ok = t.feed(chunk) && ok;
    EXPECT_EQ(ok, c.ok);
    // A character cut short gives one U+FFFD for all its pending bytes, as with e4 b8 before "x".
    // The overlong c0 af and the surrogate ed a0 80 give one for each byte.
    EXPECT_EQ(screen(t), c.shown);
}

// clang-format off
const Utf8Case utf8Cases[] = {
    {"two_byte_split", {"a\xc3", "\xa9" "b"}, true, "a\xc3\xa9" "b"},
    {"four_byte_split_thrice", {"\xf0\x9f", "\x98", "\x80"}, true, "\xf0\x9f\x98\x80"},
    {"lone_continuation", {"a\x80" "b"}, false, "a\xef\xbf\xbd" "b"},
    {"invalid_lead", {"\xff"}, false, "\xef\xbf\xbd"},
    {"overlong", {"\xc0\xaf"}, false, "\xef\xbf\xbd\xef\xbf\xbd"},
    {"surrogate", {"\xed\xa0\x80"}, false, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    {"split_then_broken", {"a\xe4", "\xb8", "\x1b[1mx"}, false, "a\xef\xbf\xbdx"},
    {"valid_after_malformed_split", {"\xff\xe4", "\xb8\xad"}, false, "\xef\xbf\xbd\xe4\xb8\xad"},
    {"cut_short", {"\xe4\xb8", "x"}, false, "\xef\xbf\xbdx"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Terminal, Utf8Table, ::testing::ValuesIn(utf8Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- input --------------------------------------------------------------------

class TerminalInput : public ::testing::Test {
protected:
    TerminalInput() {
        // Set in the constructor body, when sent exists too, although t is declared before it. The
        // bytes are copied at once, so the view need not outlive the call.
        t.onOutput = [this](std::string_view b) { sent += b; };
    }
    std::string take() { return std::exchange(sent, {}); }
    Terminal t{20, 5};
    std::string sent;
};

struct KeyCase {
    const char* name;
    std::string modes; // fed first
    Key key;
    std::uint8_t mods;
    // The modifier parameter is one plus shift 1, alt 2 and ctrl 4, so ctrl gives 5 and alt gives
    // 3.
    std::string bytes;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// TerminalInput is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KeyTable : public TerminalInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTable, SendsBytes) {
    const auto& c = GetParam();
    t.feed(c.modes);
    // Drops any reply the mode sequences caused, leaving only the key's bytes to compare.
    take();
    t.sendKey(c.key, c.mods);
    EXPECT_EQ(take(), c.bytes);
}

// clang-format off
const KeyCase keyCases[] = {
    {"enter", "", Key::enter, Mod::none, "\r"},
    {"tab", "", Key::tab, Mod::none, "\t"},
    {"shift_tab", "", Key::tab, Mod::shift, "\x1b[Z"},
    {"backspace", "", Key::backspace, Mod::none, "\x7f"},
    {"escape", "", Key::escape, Mod::none, "\x1b"},
    {"up_normal", "", Key::up, Mod::none, "\x1b[A"},
    {"left_app", "\x1b[?1h", Key::left, Mod::none, "\x1bOD"},
    {"ctrl_right", "", Key::right, Mod::ctrl, "\x1b[1;5C"},
    {"alt_up", "", Key::up, Mod::alt, "\x1b[1;3A"},
    {"home", "", Key::home, Mod::none, "\x1b[H"},
    {"delete", "", Key::del, Mod::none, "\x1b[3~"},
    {"page_down", "", Key::pageDown, Mod::none, "\x1b[6~"},
    {"f1", "", Key::f1, Mod::none, "\x1bOP"},
    {"f5", "", Key::f5, Mod::none, "\x1b[15~"},
    {"f12", "", Key::f12, Mod::none, "\x1b[24~"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Terminal, KeyTable, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminalInput, CharsWithCtrlAndAlt) {
    struct {
        char32_t ch;
        std::uint8_t mods;
        // Ctrl keeps the low five bits: 'c' is 0x63 and becomes 0x03. Alt puts ESC in front, also
        // before a control byte. A '1' has no control code and goes out unchanged. The NUL needs
        // the counted constructor, as a literal would read as empty.
        std::string bytes;
    } const cases[] = {
        {U'c', Mod::ctrl, "\x03"},          {U'C', Mod::ctrl | Mod::shift, "\x03"},
        {U'[', Mod::ctrl, "\x1b"},          {U' ', Mod::ctrl, std::string(1, '\0')},
        {U'x', Mod::alt, "\x1bx"},          {U'd', Mod::ctrl | Mod::alt, "\x1b\x04"},
        {U'\u00e9', Mod::none, "\xc3\xa9"}, {U'1', Mod::ctrl, "1"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(t.sendChar(c.ch, c.mods));
        EXPECT_EQ(take(), c.bytes) << static_cast<unsigned>(c.ch);
    }
    // A lone surrogate is not a character: the call reports failure and sends nothing.
    EXPECT_FALSE(t.sendChar(0xD800, Mod::none));
    EXPECT_EQ(take(), "");
}

TEST_F(TerminalInput, BracketedPasteDropsEmbeddedEnd) {
    t.paste("one\ntwo");
    EXPECT_EQ(take(), "one\rtwo");
    t.feed("\x1b[?2004h");
    // Taking out the inner end marker joins "\x1b[20" and "1~" into a new one, which must go as
    // well. One pass over the text would leave it there and end the paste early.
    t.paste("a\x1b[201~b\x1b[20\x1b[201~1~c");
    EXPECT_EQ(take(), "\x1b[200~abc\x1b[201~");
    t.feed("\x1b[?2004l");
    EXPECT_FALSE(t.bracketedPaste());
}

TEST_F(TerminalInput, MouseReportsInSgrModeOnlyWhenAsked) {
    EXPECT_EQ(t.mouseMode(), MouseMode::none);
    EXPECT_FALSE(t.sendMouse(MouseAction::press, MouseButton::left, 2, 3, Mod::none));
    EXPECT_EQ(take(), "");
    t.feed("\x1b[?1002h\x1b[?1006h");
    EXPECT_EQ(t.mouseMode(), MouseMode::drag);
    EXPECT_TRUE(t.sendMouse(MouseAction::press, MouseButton::left, 2, 3, Mod::none));
    EXPECT_TRUE(t.sendMouse(MouseAction::move, MouseButton::left, 2, 5, Mod::none));
    EXPECT_TRUE(t.sendMouse(MouseAction::release, MouseButton::left, 2, 5, Mod::none));
    EXPECT_TRUE(t.sendMouse(MouseAction::press, MouseButton::wheelUp, 0, 0, Mod::ctrl));
    // Reports count from 1 and put the column first, so row 2, column 3 reads 4;3. Motion adds 32
    // to the button; wheel up is 64 and ctrl adds 16, giving 80. A release ends in 'm' instead of
    // 'M'.
    EXPECT_EQ(take(), "\x1b[<0;4;3M\x1b[<32;6;3M\x1b[<0;6;3m\x1b[<80;1;1M");
    t.feed("\x1b[?1003h");
    EXPECT_EQ(t.mouseMode(), MouseMode::any);
}

TEST_F(TerminalInput, FocusReportsWhenAsked) {
    t.sendFocus(true);
    EXPECT_EQ(take(), "");
    t.feed("\x1b[?1004h");
    t.sendFocus(false);
    t.sendFocus(true);
    EXPECT_EQ(take(), "\x1b[O\x1b[I");
}

TEST_F(TerminalInput, AnswersDeviceAttributes) {
    t.feed("\x1b[c");
    EXPECT_FALSE(take().empty());
    t.feed("\x1b[5n");
    EXPECT_EQ(take(), "\x1b[0n");
}

TEST(TerminalProps, TitleBellCursorAndReverseVideo) {
    Terminal t(10, 2);
    std::string title;
    int bells = 0;
    t.onTitle = [&](const std::string& s) { title = s; };
    t.onBell = [&] { ++bells; };
    // The first BEL ends the title string and only the second one rings, hence one bell. Shape 6
    // is the steady bar, so blinking must be off.
    t.feed("\x1b]2;build: ok\x07\x07\x1b[?25l\x1b[6 q\x1b[?5h");
    EXPECT_EQ(title, "build: ok");
    EXPECT_EQ(t.title(), "build: ok");
    EXPECT_EQ(bells, 1);
    EXPECT_FALSE(t.cursor().visible);
    EXPECT_EQ(t.cursor().shape, CursorShape::bar);
    EXPECT_FALSE(t.cursor().blinking);
    EXPECT_TRUE(t.reverseVideo());
}

TEST(TerminalDamage, FullScreenScrollIsReportedAsShift) {
    Terminal t(5, 3);
    t.feed("a\r\nb\r\nc");
    t.takeDamage();
    t.feed("\r\nd\r\ne");
    Damage d = t.takeDamage();
    EXPECT_FALSE(d.all);
    EXPECT_EQ(d.scrolledUp, 2);
    // The screen went from a, b, c to c, d, e. Row 0 is covered by the shift of two, so only the
    // rows with new text are marked.
    EXPECT_EQ(d.rows, (std::vector<bool>{false, true, true}));
}

} // namespace
} // namespace corvane::term
