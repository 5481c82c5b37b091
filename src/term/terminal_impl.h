#pragma once

#include <vterm.h>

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

struct Terminal::Impl {
    Impl(Terminal& owner, int cols, int rows, int scrollback);
    ~Impl();

    // ---- buffer helpers ----
    Line& screenLine(int row) { return (*active)[static_cast<std::size_t>(row)]; }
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
    void resizeBuffer(std::vector<Line>& buf, int newCols, int newRows, int dropTop);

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

    std::vector<Line> mainLines;
    std::vector<Line> altLines;
    std::vector<Line>* active = &mainLines;
    Scrollback scrollback;
    Utf8Validator utf8;

    Cell pen; // the attributes new glyphs and erased cells take

    // Auto-wrap: libvterm leaves the cursor on the last column after a glyph
    // there and moves to the next row only when more text comes. A glyph at
    // column 0 of the row below while the cursor never left that spot is the
    // wrap, and marks the row above as continued.
    static constexpr int noMargin = INT_MIN;
    int marginRow = noMargin;
    int marginCol = 0;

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
