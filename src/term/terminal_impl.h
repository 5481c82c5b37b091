#pragma once

#include <vterm.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "term/scrollback.h"
#include "term/terminal.h"
#include "term/utf8_validator.h"

// The inside of Terminal, shared by its source files: terminal.cpp (libvterm's
// state callbacks into the screen buffer), terminal_input.cpp (keys, paste,
// mouse) and terminal_text.cpp (reading text back out).
namespace corvane::term {

// The rows of one screen as a ring: scrolling the whole screen, by far the
// most common scroll, moves the start instead of every row.
struct ScreenRows {
    std::vector<Line> lines;
    int base = 0;
    Line& operator[](int row) {
        int i = base + row;
        if (i >= static_cast<int>(lines.size())) i -= static_cast<int>(lines.size());
        return lines[static_cast<std::size_t>(i)];
    }
    // Row 0 first again, for changes of size.
    void linearize() {
        std::rotate(lines.begin(), lines.begin() + base, lines.end());
        base = 0;
    }
};

struct Terminal::Impl {
    Impl(Terminal& owner, int cols, int rows, int scrollback);
    ~Impl();

    // ---- buffer helpers ----
    Line& screenLine(int row) { return (*active)[row]; }
    // Screen rows and scrollback rows (negative) alike.
    Line* anyLine(int row);
    Cell blank() const {
        Cell c;
        c.bg = pen.bg;
        return c;
    }
    void resetLine(Line& line, const Cell& fill);
    void damageRow(int row) {
        if (row >= 0 && row < rows) damageRows[static_cast<std::size_t>(row)] = 1;
    }
    void damageAll() { damageEverything = true; }
    // A wide character loses one half: the other half becomes a blank.
    void splitWideAt(Line& line, int col);
    void setCombining(Line& line, Cell& cell, std::uint8_t oldIndex, const std::uint32_t* marks);
    void resizeBuffer(ScreenRows& buf, int newCols, int newRows, int dropTop);

    // ---- libvterm state callbacks ----
    static const VTermStateCallbacks callbacks;
    static Impl* self(void* user);
    int putglyph(VTermGlyphInfo* info, VTermPos pos);
    int movecursor(VTermPos pos, VTermPos oldpos, int visible);
    int scrollrect(VTermRect rect, int downward, int rightward);
    int erase(VTermRect rect);
    int initpen();
    int setpenattr(VTermAttr attr, VTermValue* val);
    int settermprop(VTermProp prop, VTermValue* val);
    int bell();
    int resize(int newRows, int newCols, VTermPos* delta);

    // Runs a libvterm input call and returns what it would have sent.
    template <typename F> std::string capture(F&& f) {
        std::string out;
        std::string* saved = captured;
        captured = &out;
        f();
        captured = saved;
        return out;
    }
    void output(const char* s, std::size_t len);

    Terminal& q;
    VTerm* vt = nullptr;
    VTermState* state = nullptr;
    int cols;
    int rows;

    ScreenRows mainLines;
    ScreenRows altLines;
    ScreenRows* active = &mainLines;
    Scrollback scrollback;
    Utf8Validator utf8;
    std::string heldUtf8; // a character begun at the end of the last feed()
    void write(std::string_view bytes) {
        if (!bytes.empty()) vterm_input_write(vt, bytes.data(), bytes.size());
    }

    Cell pen; // the attributes new glyphs and erased cells take

    // Auto-wrap: libvterm moves to the next row only when more text comes
    // and says nothing about it. A glyph at column 0 of the row below the
    // last glyph, that could not have fit after it, with the cursor not
    // moved in between, is the wrap: the row above is marked as continued.
    static constexpr int noGlyph = INT_MIN;
    int glyphRow = noGlyph; // row of the last glyph while the cursor stays behind it
    int glyphEnd = 0;       // column after the last glyph
    int glyphCursorCol = 0; // where the cursor rests after it

    Cursor cur;
    MouseMode mouse = MouseMode::none;
    bool alt = false;
    bool reverse = false;
    std::string titleText;

    std::vector<std::uint8_t> damageRows;
    int damageScrolled = 0;
    bool damageCursor = false;
    bool damageEverything = true;

    std::string* captured = nullptr;
};

void appendUtf8(std::string& out, char32_t cp);

} // namespace corvane::term
