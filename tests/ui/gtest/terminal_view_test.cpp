/*
 * Checks the terminal's colours and the view that draws an emulator and turns user input into
 * bytes. The theme tests need no window; the rest share a fixture that puts a view over a local
 * source in a window. Bytes fed to the source change the emulator, and a grabbed frame shows the
 * result as pixels or as a count of painted rows. In the other direction, events sent to the view
 * come out through the terminal's onOutput callback and are collected in a string, which tests
 * clear just before the input they measure.
 */
#include "ui/terminal/terminal_keys.h"
#include "ui/terminal/terminal_source.h"
#include "ui/terminal/terminal_theme.h"
#include "ui/terminal/terminal_view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QTest>
#include <QTouchEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace corvane::ui {
namespace {

// ---- palettes ------------------------------------------------------------------

TEST(TerminalThemeTest, PalettesHoldTheirFixedColours) {
    const TerminalTheme dark = TerminalTheme::dark();
    const TerminalTheme light = TerminalTheme::light();
    EXPECT_EQ(dark.cursor, 0x89AEAFADu);
    EXPECT_EQ(light.cursor, 0x99AEAFADu);
    EXPECT_EQ(dark.selection, 0x93AEAFADu);
    EXPECT_EQ(light.selection, 0x66AEAFADu);
    EXPECT_EQ(dark.foreground, 0xFFCCCCCCu);
    EXPECT_EQ(dark.background, 0xFF000000u);
    EXPECT_EQ(light.foreground, 0xFF000000u);
    EXPECT_EQ(light.background, 0xFFFFFFFFu);
    // These entries are the same in both palettes; only the cursor, selection, foreground and
    // background above differ.
    for (const TerminalTheme& t : {dark, light}) {
        EXPECT_EQ(t.selectionCursor, 0xFF8B2252u);
        EXPECT_EQ(t.ansi[1], 0xFFC23621u);
        EXPECT_EQ(t.ansi[4], 0xFF492EE1u);
        EXPECT_EQ(t.ansi[15], 0xFFE9EBEBu);
        EXPECT_EQ(t.searchHitBackground, 0xFFFFFF2Bu);
        EXPECT_EQ(t.searchHitBackgroundCurrent, 0xFF31FF26u);
        EXPECT_EQ(t.searchHitForeground, 0xFF000000u);
    }
}

TEST(TerminalThemeTest, CopyReplacesOnlyWhatIsGiven) {
    const TerminalTheme dark = TerminalTheme::dark();
    TerminalTheme expected = dark;
    expected.background = 0x00000000;
    // Zero is a real value here, fully transparent black, and must not be taken for "not given";
    // only nullopt keeps the old colour.
    EXPECT_EQ(dark.copyWith(0x00000000u, std::nullopt), expected);
    // The expected theme builds up: its background is still 0 from the step above, so this call
    // passes both colours.
    expected.selectionCursor = 0xFF123456;
    EXPECT_EQ(dark.copyWith(0x00000000u, 0xFF123456u), expected);
    EXPECT_EQ(dark.copyWith(std::nullopt, std::nullopt), dark);
    // A QColor made from three channels is opaque, hence the FF alpha in the result.
    EXPECT_EQ(TerminalTheme::forPage(false, QColor(0xFF, 0x10, 0x20)).selectionCursor, 0xFFFF1020u);
    EXPECT_EQ(TerminalTheme::forPage(false, Qt::red).background, 0xFFFFFFFFu);
}

TEST(TerminalThemeTest, IndexedColoursFollowTheXtermCubeAndGreys) {
    const TerminalTheme t = TerminalTheme::dark();
    // Indices 0 to 15 come from the palette. From 16 on, the cube is 16 + 36r + 6g + b with levels
    // 0, 95, 135, 175, 215, 255: 110 - 16 = 94 = 2*36 + 3*6 + 4, giving (135, 175, 215). From 232
    // on, greys are 8 + 10 * (index - 232), so 255 gives 238.
    const struct {
        int index;
        QRgb rgb;
    } cases[] = {{0, 0xFF000000},
                 {9, 0xFFFC391F},
                 {16, qRgb(0, 0, 0)},
                 {21, qRgb(0, 0, 255)},
                 {46, qRgb(0, 255, 0)},
                 {196, qRgb(255, 0, 0)},
                 {110, qRgb(135, 175, 215)},
                 {231, qRgb(255, 255, 255)},
                 {232, qRgb(8, 8, 8)},
                 {255, qRgb(238, 238, 238)}};
    for (const auto& c : cases)
        EXPECT_EQ(t.indexed(c.index), c.rgb) << c.index;
    EXPECT_EQ(t.resolve({term::Color::Kind::rgb, 1, 2, 3}, true), qRgb(1, 2, 3));
    // A default-constructed colour means "the default", and the flag says which one: true for the
    // foreground, false for the background.
    EXPECT_EQ(t.resolve({}, true), t.foreground);
    EXPECT_EQ(t.resolve({}, false), t.background);
}

TEST(TerminalThemeTest, DarknessAndFontFollowTheSettings) {
    // 0 follows the app, 1 is light and 2 is dark whatever the app uses. The unknown value 7 gives
    // dark under a dark app, as 0 does.
    const struct {
        int termTheme;
        bool appDark;
        bool dark;
    } cases[] = {{0, false, false}, {0, true, true}, {1, true, false}, {2, false, true}, {7, true, true}};
    for (const auto& c : cases)
        EXPECT_EQ(TerminalView::isDarkFor(c.termTheme, c.appDark), c.dark) << c.termTheme << c.appDark;
    EXPECT_EQ(TerminalView::fontFamilyFromPath(QString()), QString());
    // A bare file name yields no family; with a slash the last part is used, spaces included.
    EXPECT_EQ(TerminalView::fontFamilyFromPath("Hack.ttf"), QString());
    EXPECT_EQ(TerminalView::fontFamilyFromPath("/data/fonts/Hack Nerd"), QString("Hack Nerd"));
}

// ---- a view over a bare emulator in a window -------------------------------------

class TerminalViewTest : public ::testing::Test {
protected:
    // Only window_ is an owning pointer. The view and the source are created with a parent inside
    // the window and are not deleted by the fixture. The 80x24 grid is just a start: once the view
    // has its source and size, the grid follows from the font.
    void SetUp() override {
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(400, 300);
        view_ = new TerminalView(window_->contentItem());
        view_->setFontFamily(QStringLiteral("DejaVu Sans Mono"));
        view_->setFontPixelSize(14);
        source_ = new LocalTerminalSource(80, 24, 1000, window_.get());
        // Collects what the terminal would send to the program. The lambda captures the fixture,
        // so it is valid only as long as the fixture lives.
        source_->terminal()->onOutput = [this](std::string_view bytes) { out_ += bytes; };
        view_->setSource(source_);
        view_->setSize(QSizeF(400, 300));
    }

    term::Terminal& term() { return *source_->terminal(); }
    // Grabbing renders the window, so many tests call this only to bring the view up to date and
    // ignore the image.
    QImage frame() { return window_->grabWindow(); }
    // Half a cell in from the cell's corner, with cell (0, 0) starting at the view's origin.
    // Staying in the middle keeps rounding from hitting a neighbour.
    QPointF centre(int row, int col) const {
        return {(col + 0.5) * view_->cellWidth(), (row + 0.5) * view_->cellHeight()};
    }
    // Cell positions are in logical units while the image is in device pixels, so the point is
    // scaled first. Alpha is forced to FF to let the result compare equal to opaque colours.
    QRgb pixel(const QImage& image, int row, int col) const {
        const QPointF p = centre(row, col) * image.devicePixelRatio();
        return image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) | 0xFF000000;
    }
    // sendEvent delivers before it returns, so out_ can be read right after the call. Only the
    // press is sent.
    void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QCoreApplication::sendEvent(view_, &press);
    }
    // The button is the left one for each event, while held is the state after it, so a release
    // passes Qt::NoButton.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, at, at, Qt::LeftButton, held, mods);
        // Timestamps are in milliseconds, so consecutive events lie a full second apart.
        e.setTimestamp(++clock_ * 1000); // far apart: single clicks unless said otherwise
        QCoreApplication::sendEvent(view_, &e);
    }

    std::unique_ptr<QQuickWindow> window_;
    TerminalView* view_ = nullptr;
    LocalTerminalSource* source_ = nullptr;
    std::string out_;
    ulong clock_ = 0;
};

TEST_F(TerminalViewTest, GridComesFromTheFontAndResizesTheTerminal) {
    const qreal cw = view_->cellWidth();
    const qreal ch = view_->cellHeight();
    // The sizes below are multiples of the cell, so a zero or absurd cell must stop the test here.
    ASSERT_GT(cw, 5);
    ASSERT_GT(ch, cw);
    const struct {
        double cols;
        double rows;
        int expectCols;
        int expectRows;
    } cases[] = {{10.5, 5.5, 10, 5}, {80, 24, 80, 24}, {0.3, 0.3, 1, 1}, {132.9, 40.1, 132, 40}};
    // Partial cells are dropped, 10.5 columns becoming 10, but the grid never shrinks below 1x1:
    // 0.3 still gives one. View and emulator must agree after each resize.
    for (const auto& c : cases) {
        view_->setSize(QSizeF(c.cols * cw, c.rows * ch));
        EXPECT_EQ(view_->cols(), c.expectCols);
        EXPECT_EQ(view_->rows(), c.expectRows);
        EXPECT_EQ(term().cols(), c.expectCols);
        EXPECT_EQ(term().rows(), c.expectRows);
    }
}

TEST_F(TerminalViewTest, DrawsColoursReverseVideoAndTheCursor) {
    // A full block shows the foreground, a space the background.
    source_->feed("\x1b[41m \x1b[0m\x1b[32m\u2588\x1b[0m\x1b[7m \x1b[0m\x1b[38;5;196;48;5;21m\u2588 "
                  "\x1b[0m\x1b[38;2;1;2;3m\u2588\x1b[0m  ");
    // The feed fills columns 0 to 5 with one case each, then two plain spaces in 6 and 7, which
    // leaves the cursor on column 8.
    const QImage image = frame();
    const TerminalTheme dark = TerminalTheme::dark();
    EXPECT_EQ(pixel(image, 0, 0), 0xFFC23621u);     // red background
    EXPECT_EQ(pixel(image, 0, 1), 0xFF25BC24u);     // green glyph
    EXPECT_EQ(pixel(image, 0, 2), dark.foreground); // reverse: fg behind
    EXPECT_EQ(pixel(image, 0, 3), qRgb(255, 0, 0)); // 256-colour glyph
    EXPECT_EQ(pixel(image, 0, 4), qRgb(0, 0, 255)); // 256-colour background
    EXPECT_EQ(pixel(image, 0, 5), qRgb(1, 2, 3));   // direct colour
    EXPECT_EQ(pixel(image, 5, 5), dark.background); // untouched cell
    // The cursor after the text: its colour over the background.
    const QRgb cursor = pixel(image, 0, 8);
    const int alpha = qAlpha(dark.cursor);
    // Over the black background the blend is channel * alpha / 255: red is 174 * 137 / 255, about
    // 93. The tolerance of 2 allows for rounding in the renderer.
    EXPECT_NEAR(qRed(cursor), qRed(dark.cursor) * alpha / 255, 2);
    EXPECT_NEAR(qBlue(cursor), qBlue(dark.cursor) * alpha / 255, 2);

    // The program's reverse video swaps the defaults.
    source_->feed("\x1b[?5h");
    // Cell (5, 5) was never written, so it carries only default colours and shows the swap
    // directly.
    EXPECT_EQ(pixel(frame(), 5, 5), dark.foreground);
    // The light palette.
    source_->feed("\x1b[?5l");
    view_->setDark(false);
    EXPECT_EQ(pixel(frame(), 5, 5), 0xFFFFFFFFu);
}

TEST_F(TerminalViewTest, RepaintsOnlyDamagedRows) {
    // The first frame paints the whole view; it is taken here so that it does not count against
    // the steps.
    frame();
    const int rows = view_->rows();
    ASSERT_GT(rows, 5);
    // maxRows is the most rows a step may repaint. Moving the cursor costs two: the row it leaves
    // and the row it enters.
    struct Step {
        const char* name;
        std::string bytes;
        int maxRows;
    } steps[] = {
        {"one character", "x", 1},
        {"a line further down", "\x1b[5;1Hhello", 2},
        {"nothing", "", 0},
        // The screen scrolls by one: only the new bottom row is painted.
        {"scroll by one", "\x1b[" + std::to_string(rows) + ";1Hbottom\r\n", 2},
        {"clear", "\x1b[2J", rows},
    };
    for (const Step& s : steps) {
        // paintedRows() is a running total, so each step compares it with its own starting value.
        const int before = view_->paintedRows();
        source_->feed(s.bytes);
        frame();
        EXPECT_LE(view_->paintedRows() - before, s.maxRows) << s.name;
        // A step that changes something must also paint something, or a view that never repaints
        // would pass. The "nothing" step is left out, since its limit of 0 already demands no
        // painting.
        if (s.maxRows > 0) {
            EXPECT_GT(view_->paintedRows() - before, 0) << s.name;
        }
    }
    // Rows drawn before a scroll move up with it: the red row painted in
    // one frame is one row higher in the next, where it was not painted again.
    source_->feed("\x1b[H\x1b[2J\x1b[41m\x1b[" + std::to_string(rows) + ";1H \x1b[0m");
    frame();
    const int before = view_->paintedRows();
    source_->feed("\r\n");
    const QImage image = frame();
    EXPECT_LE(view_->paintedRows() - before, 2);
    EXPECT_EQ(pixel(image, rows - 2, 0), 0xFFC23621u);
    // Column 1 is sampled because the cursor now stands on column 0 of the new bottom row and
    // would tint it.
    EXPECT_EQ(pixel(image, rows - 1, 1), TerminalTheme::dark().background);
}

// One key press and the bytes expected from it. The text is what the platform would attach to the
// event, and appCursor switches on application cursor keys first.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    bool appCursor;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace.
// Failures then show the case's name instead of a dump of the object.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class TerminalViewKeyTest : public TerminalViewTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TerminalViewKeyTest, KeysReachTheProgramAsBytes) {
    const KeyCase& c = GetParam();
    if (c.appCursor) source_->feed("\x1b[?1h");
    // Cleared after the mode switch, so only the key's own bytes are compared.
    out_.clear();
    key(c.key, c.mods, c.text);
    EXPECT_EQ(out_, c.bytes);
}

// Ctrl maps a character to its low five bits: C is 0x43 and gives 0x03, [ is 0x5b and gives 0x1b.
// This must work with and without text from the platform. Alt puts an escape before the text, and
// in "1;5C" the 5 is 1 plus 4 for Ctrl. An empty result means the key is kept from the program.
INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalViewKeyTest,
    ::testing::Values(
        KeyCase{"enter", Qt::Key_Return, {}, "\r", false, "\r"},
        KeyCase{"keypad_enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", false, "\r"},
        KeyCase{"tab", Qt::Key_Tab, {}, "\t", false, "\t"},
        KeyCase{"backtab", Qt::Key_Backtab, Qt::ShiftModifier, {}, false, "\x1b[Z"},
        KeyCase{"backspace", Qt::Key_Backspace, {}, "\b", false, "\x7f"},
        KeyCase{"escape", Qt::Key_Escape, {}, "\x1b", false, "\x1b"},
        KeyCase{"up", Qt::Key_Up, {}, {}, false, "\x1b[A"},
        KeyCase{"up_app_cursor", Qt::Key_Up, {}, {}, true, "\x1bOA"},
        KeyCase{"left_app_cursor", Qt::Key_Left, {}, {}, true, "\x1bOD"},
        KeyCase{"ctrl_right", Qt::Key_Right, Qt::ControlModifier, {}, false, "\x1b[1;5C"},
        KeyCase{"home", Qt::Key_Home, {}, {}, false, "\x1b[H"},
        KeyCase{"end", Qt::Key_End, {}, {}, false, "\x1b[F"},
        KeyCase{"page_up", Qt::Key_PageUp, {}, {}, false, "\x1b[5~"},
        KeyCase{"page_down", Qt::Key_PageDown, {}, {}, false, "\x1b[6~"},
        KeyCase{"insert", Qt::Key_Insert, {}, {}, false, "\x1b[2~"},
        KeyCase{"delete", Qt::Key_Delete, {}, {}, false, "\x1b[3~"},
        KeyCase{"f1", Qt::Key_F1, {}, {}, false, "\x1bOP"},
        KeyCase{"f5", Qt::Key_F5, {}, {}, false, "\x1b[15~"},
        KeyCase{"f12", Qt::Key_F12, {}, {}, false, "\x1b[24~"},
        KeyCase{"letter", Qt::Key_A, {}, "a", false, "a"},
        KeyCase{"shifted_letter", Qt::Key_A, Qt::ShiftModifier, "A", false, "A"},
        KeyCase{"accented", Qt::Key_Eacute, {}, QString::fromUtf8("\u00e9"), false, "\u00e9"},
        KeyCase{"ctrl_c_x11", Qt::Key_C, Qt::ControlModifier, "\x03", false, "\x03"},
        KeyCase{"ctrl_c_no_text", Qt::Key_C, Qt::ControlModifier, {}, false, "\x03"},
        KeyCase{"ctrl_bracket", Qt::Key_BracketLeft, Qt::ControlModifier, {}, false, "\x1b"},
        KeyCase{"alt_x", Qt::Key_X, Qt::AltModifier, "x", false, "\x1bx"},
        KeyCase{"ctrl_shift_c_copies", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, {}, false, ""},
        KeyCase{"bare_shift", Qt::Key_Shift, Qt::ShiftModifier, {}, false, ""}));

TEST_F(TerminalViewTest, SelectsAcrossAWrappedRowAndCopies) {
    // Twelve columns make the 15 letters wrap: "abcdefghijkl" on row 0 and "mno" on row 1, with
    // "second line" on row 2.
    view_->setSize(QSizeF(12 * view_->cellWidth(), 5 * view_->cellHeight()));
    ASSERT_EQ(term().cols(), 12);
    source_->feed("abcdefghijklmno\r\nsecond line");
    frame();
    // Drag from the first cell to the third cell of the next row.
    mouse(QEvent::MouseButtonPress, centre(0, 0));
    mouse(QEvent::MouseMove, centre(1, 2));
    mouse(QEvent::MouseButtonRelease, centre(1, 2), Qt::NoButton);
    EXPECT_TRUE(view_->hasSelection());
    // The cell under the pointer is included, and a wrapped row joins the next without a newline.
    EXPECT_EQ(view_->selectedText(), QString("abcdefghijklmno"));
    view_->copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("abcdefghijklmno"));

    // Three quick clicks select the whole logical line.
    const QPointF at = centre(1, 1);
    // Qt reports the second press of a quick pair as a double click and the third as a plain
    // press, so the list follows that order.
    for (QEvent::Type t :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
          QEvent::MouseButtonRelease, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, at, at, Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // The event types differ by a few units, which puts all six events within milliseconds of
        // each other and far from the drag before them.
        e.setTimestamp(100000 + static_cast<ulong>(t)); // within the double-click time
        QCoreApplication::sendEvent(view_, &e);
    }
    EXPECT_EQ(view_->selectedText(), QString("abcdefghijklmno"));

    // A double click selects the word.
    clock_ += 100;
    // Row 2, column 8 is the "i" of "line", which covers columns 7 to 10.
    const QPointF word = centre(2, 8);
    for (QEvent::Type t :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent e(t, word, word, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Far from the earlier clicks, so the click count starts again at one.
        e.setTimestamp(500000);
        QCoreApplication::sendEvent(view_, &e);
    }
    EXPECT_EQ(view_->selectedText(), QString("line"));

    // The selection stays on its text while output scrolls it away.
    source_->feed("\r\n\r\n\r\n");
    frame();
    EXPECT_EQ(view_->selectedText(), QString("line"));
    // From row 2 of 5, two of the line feeds only move the cursor to the last row and the third
    // scrolls by one, so the selection is now on row 1.
    EXPECT_LT(view_->selection().start().row, 2);
}

TEST_F(TerminalViewTest, WheelScrollsBackOrSendsArrowsToFullScreenPrograms) {
    for (int i = 0; i < 60; ++i)
        source_->feed("line " + std::to_string(i) + "\r\n");
    frame();
    // One notch is 120 units of angle delta; positive values scroll back into the history.
    const auto wheel = [&](int notches) {
        const QPointF at = centre(2, 2);
        QWheelEvent e(at, at, {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(view_, &e);
    };
    wheel(1);
    // Each notch moves three rows, so the steps run 3, then 3 + 6 = 9, then 9 - 3 = 6.
    EXPECT_EQ(view_->scrollOffset(), 3);
    wheel(2);
    EXPECT_EQ(view_->scrollOffset(), 9);
    wheel(-1);
    EXPECT_EQ(view_->scrollOffset(), 6);
    // New output snaps back to the bottom.
    source_->feed("more\r\n");
    frame();
    EXPECT_EQ(view_->scrollOffset(), 0);

    // The alternate screen without the mouse: three arrow keys per notch.
    source_->feed("\x1b[?1049h");
    frame();
    out_.clear();
    wheel(1);
    EXPECT_EQ(out_, "\x1b[A\x1b[A\x1b[A");
    EXPECT_EQ(view_->scrollOffset(), 0);
    // With mouse reporting the wheel is a button.
    source_->feed("\x1b[?1000h\x1b[?1006h");
    out_.clear();
    wheel(-1);
    // Button 65 is wheel down, 64 being up. Reports count cells from 1, so cell (2, 2) becomes
    // 3;3. One notch sends one report here, not three.
    EXPECT_EQ(out_, "\x1b[<65;3;3M");
}

TEST_F(TerminalViewTest, MouseReportingUnlessShiftIsHeld) {
    source_->feed("\x1b[?1000h\x1b[?1006hword");
    frame();
    out_.clear();
    mouse(QEvent::MouseButtonPress, centre(1, 4));
    mouse(QEvent::MouseButtonRelease, centre(1, 4), Qt::NoButton);
    // The column comes first and both count from 1, so row 1, column 4 is 5;2. The final M marks
    // the press and m the release.
    EXPECT_EQ(out_, "\x1b[<0;5;2M\x1b[<0;5;2m");
    EXPECT_FALSE(view_->hasSelection());
    out_.clear();
    mouse(QEvent::MouseButtonPress, centre(0, 0), Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseMove, centre(0, 3), Qt::LeftButton, Qt::ShiftModifier);
    // Mouse reporting is still on; Shift alone turns the drag into a local selection, which can be
    // read before any release arrives.
    EXPECT_EQ(out_, "");
    EXPECT_EQ(view_->selectedText(), QString("word"));
}

TEST_F(TerminalViewTest, PasteIsBracketedWhenTheProgramAsks) {
    QGuiApplication::clipboard()->setText(QStringLiteral("echo 1\necho 2"));
    out_.clear();
    view_->pasteClipboard();
    // A newline is pasted as a carriage return, the byte the Enter key sends.
    EXPECT_EQ(out_, "echo 1\recho 2");
    source_->feed("\x1b[?2004h");
    out_.clear();
    // The shortcut must give the same conversion as pasteClipboard(), now between the two bracket
    // markers.
    key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(out_, "\x1b[200~echo 1\recho 2\x1b[201~");
}

TEST_F(TerminalViewTest, InputMethodCommitsTextAndShowsThePreedit) {
    source_->feed("ab");
    frame();
    const int before = view_->paintedRows();
    QInputMethodEvent preedit(QStringLiteral("\u306b"), {});
    QCoreApplication::sendEvent(view_, &preedit);
    frame();
    // The preedit is drawn at the cursor, so only the cursor's row is repainted.
    EXPECT_EQ(view_->paintedRows() - before, 1);
    out_.clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u65e5\u672c"));
    QCoreApplication::sendEvent(view_, &commit);
    EXPECT_EQ(out_, "\u65e5\u672c");
    // Called through QQuickItem, where inputMethodQuery is public.
    EXPECT_EQ(static_cast<QQuickItem*>(view_)->inputMethodQuery(Qt::ImEnabled).toBool(), true);
    const auto hints = static_cast<Qt::InputMethodHints>(
        static_cast<QQuickItem*>(view_)->inputMethodQuery(Qt::ImHints).toInt());
    EXPECT_TRUE(hints & Qt::ImhNoPredictiveText);
    const QRectF cursor = static_cast<QQuickItem*>(view_)->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    // Still two cells in, after "ab": the committed text went out to the program, and nothing
    // echoed it back to move the cursor.
    EXPECT_NEAR(cursor.x(), 2 * view_->cellWidth(), 0.01);
    EXPECT_NEAR(cursor.height(), view_->cellHeight(), 0.01);
}

TEST_F(TerminalViewTest, TouchDragScrollsUpAndDownAndSelectsSideways) {
    // Static, so the touch device is created once and outlives the test body.
    static QPointingDevice* device = QTest::createTouchDevice();
    // The point id is the same in each event, so the view sees one finger moving.
    const auto touch = [&](QEvent::Type type, QEventPoint::State state, QPointF at) {
        QTouchEvent e(type, device, Qt::NoModifier, {QEventPoint(1, state, at, at)});
        QCoreApplication::sendEvent(view_, &e);
    };
    // The halfway update makes the gesture arrive in pieces; the scroll must still add up to the
    // full distance.
    const auto drag = [&](QPointF from, QPointF to) {
        touch(QEvent::TouchBegin, QEventPoint::State::Pressed, from);
        touch(QEvent::TouchUpdate, QEventPoint::State::Updated, (from + to) / 2);
        touch(QEvent::TouchUpdate, QEventPoint::State::Updated, to);
        touch(QEvent::TouchEnd, QEventPoint::State::Released, to);
    };
    for (int i = 0; i < 60; ++i)
        source_->feed("line " + std::to_string(i) + "\r\n");
    frame();
    const qreal ch = view_->cellHeight();
    // Down by four rows: four rows further back, nothing selected.
    drag(centre(5, 2), centre(5, 2) + QPointF(0, 4 * ch));
    EXPECT_EQ(view_->scrollOffset(), 4);
    EXPECT_FALSE(view_->hasSelection());
    // Sideways: selects from where the finger went down, the view stays.
    drag(centre(2, 0), centre(2, 6));
    EXPECT_EQ(view_->scrollOffset(), 4);
    // Screen row 2, four rows back: the 43rd line of 60.
    EXPECT_EQ(view_->selectedText(), QString("line 42"));
    // A tap drops the selection.
    touch(QEvent::TouchBegin, QEventPoint::State::Pressed, centre(1, 1));
    touch(QEvent::TouchEnd, QEventPoint::State::Released, centre(1, 1));
    EXPECT_FALSE(view_->hasSelection());
    // Nothing to scroll on the alternate screen: a downward drag selects.
    source_->feed("\x1b[?1049h\x1b[Hfull screen\r\nsecond");
    frame();
    drag(centre(0, 0), centre(1, 5));
    EXPECT_EQ(view_->scrollOffset(), 0);
    // These rows ended with a real line break, so they are joined by a newline, unlike the wrapped
    // row in the mouse test.
    EXPECT_EQ(view_->selectedText(), QString("full screen\nsecond"));
}

} // namespace
} // namespace corvane::ui
