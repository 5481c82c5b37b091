#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Terminal emulation without any UI: the escape-sequence parser (libvterm's
// state layer), our own screen buffer with scrollback and a soft-wrap flag
// per row, and the translation of keys, pastes and mouse events into the
// bytes a program expects. The app's terminal view and `corvane-cli vt` both
// drive this one class. Not thread-safe: one thread owns a Terminal.
namespace corvane::term {

// A colour as the program asked for it; the view maps it through its palette.
struct Color {
    enum class Kind : std::uint8_t { defaultColor, indexed, rgb };
    Kind kind = Kind::defaultColor;
    std::uint8_t r = 0; // indexed: the palette index (0-255)
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Color&) const = default;
};

enum CellFlag : std::uint16_t {
    bold = 1 << 0,
    italic = 1 << 1,
    underline = 1 << 2,       // single
    doubleUnderline = 1 << 3, // also set with underline
    curlyUnderline = 1 << 4,  // also set with underline
    blink = 1 << 5,
    reverse = 1 << 6,
    conceal = 1 << 7,
    strike = 1 << 8,
    faint = 1 << 9,
};

// One cell. A wide character occupies its cell (width 2) and the next one,
// which holds ch == wideTail (width 0). An empty cell holds ch == 0 and draws as a
// blank with the cell's background.
struct Cell {
    static constexpr char32_t wideTail = 0xFFFFFFFF;
    char32_t ch = 0;
    Color fg;
    Color bg;
    std::uint16_t flags = 0;
    std::uint8_t width = 1;
    // Index + 1 into Line::combining of the combining marks drawn over this
    // cell; 0 when there are none (the common case).
    std::uint8_t combining = 0;
    bool operator==(const Cell&) const = default;
};

struct Line {
    std::vector<Cell> cells;               // exactly cols() cells
    std::vector<std::u32string> combining; // marks of the cells that have any
    // The row continues on the next one: the text reached the right margin
    // and auto-wrap carried it on. Copying and searching join such rows.
    bool wrapped = false;
};

enum class Key {
    enter,
    tab,
    backspace,
    escape,
    up,
    down,
    left,
    right,
    insert,
    del,
    home,
    end,
    pageUp,
    pageDown,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

enum Mod : std::uint8_t { none = 0, shift = 1, alt = 2, ctrl = 4 };

enum class MouseButton { none, left, middle, right, wheelUp, wheelDown };
enum class MouseAction { press, release, move };

// Which mouse events the program asked for (none: the view selects text).
enum class MouseMode { none, click, drag, any };

enum class CursorShape { block, underline, bar };

struct Cursor {
    int row = 0; // 0-based within the visible screen
    int col = 0;
    bool visible = true;
    bool blinking = true;
    CursorShape shape = CursorShape::block;
};

// A position in the whole buffer: rows below 0 are scrollback (-1 is the
// newest scrollback row), 0 .. rows()-1 the screen.
struct Pos {
    int row = 0;
    int col = 0;
    bool operator==(const Pos&) const = default;
    auto operator<=>(const Pos&) const = default;
};

// What changed since the last takeDamage(): the view redraws only these.
struct Damage {
    // The screen content moved up by this many rows (output scrolled the
    // whole screen into the scrollback); the view may shift what it drew.
    int scrolledUp = 0;
    std::vector<bool> rows; // per visible row: must be redrawn
    bool cursorMoved = false;
    bool all = false; // everything (resize, alternate screen, reverse video, clear)
};

class Terminal {
public:
    // scrollback: rows kept above the screen on the main screen (0: none).
    Terminal(int cols, int rows, int scrollback = 10000);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // ---- output of the host ------------------------------------------------
    // Bytes from the program, UTF-8; a character split between two calls is
    // joined; malformed sequences draw U+FFFD. Returns false when the bytes
    // held malformed UTF-8 (callers log it; the text is still shown).
    bool feed(std::string_view bytes);
    // Our own status text (CR LF line ends), as if the host had printed it.
    void writeLine(std::string_view text);
    // Empties screen and scrollback and homes the cursor.
    void clear();

    // ---- size --------------------------------------------------------------
    int cols() const;
    int rows() const;
    // Cuts or pads rows; the cursor stays on screen. Calls onResize.
    void resize(int cols, int rows);
    int scrollbackSize() const; // rows currently held above the screen
    int scrollbackLimit() const;
    void setScrollbackLimit(int rows);

    // ---- reading the buffer --------------------------------------------------
    // row in [-scrollbackSize(), rows()); rows outside read as blanks.
    const Line& line(int row) const;
    Cursor cursor() const;
    Damage takeDamage();
    bool altScreen() const;
    bool reverseVideo() const; // DECSCNM: swap default fg and bg
    std::string title() const;

    // Text between two positions (inclusive start, exclusive end, in reading
    // order), as UTF-8: trailing blanks of each row dropped, rows that wrap
    // joined without a line break, other rows ended by "\n", wide characters
    // once, combining marks kept.
    std::string text(Pos from, Pos to) const;
    // Every logical line of scrollback and screen, oldest first: wrapped
    // rows joined, trailing blanks dropped. Empty rows below both the cursor
    // and the last text are not lines yet and are left out.
    std::vector<std::string> logicalLines() const;
    // The word around a position (for double-click selection): [start, end).
    std::pair<Pos, Pos> wordAt(Pos p) const;

    // ---- input to the host -------------------------------------------------
    // Text typed by the user (or a committed input-method string), sent as is.
    void typeText(std::string_view utf8);
    // A key with modifiers, honouring the program's modes (application
    // cursor and keypad keys, ...). Alt prefixes Escape.
    void sendKey(Key key, std::uint8_t mods = Mod::none);
    // One character with modifiers, as a keyboard sends it: Ctrl+c 0x03,
    // Alt+x ESC x, ... Returns false when there is nothing to send.
    bool sendChar(char32_t ch, std::uint8_t mods);
    // Pasted text: wrapped in ESC[200~ ... ESC[201~ when the program asked
    // for bracketed paste (with any ESC[201~ inside removed), line ends
    // turned into CR.
    void paste(std::string_view utf8);
    // Mouse event at a cell of the screen. Returns false when the program
    // does not want it (the view then selects or scrolls instead).
    bool sendMouse(MouseAction action, MouseButton button, int row, int col, std::uint8_t mods);
    MouseMode mouseMode() const;
    // Focus in/out reports, when the program asked for them.
    void sendFocus(bool focused);
    bool bracketedPaste() const;
    bool appCursorKeys() const;

    // ---- hooks -------------------------------------------------------------
    // Called from inside feed(), resize() and the input calls; they must not
    // call feed() or resize() themselves.
    // Bytes for the host: typed keys, pastes, mouse reports and the answers
    // to the program's queries (device attributes, cursor position, ...).
    std::function<void(std::string_view bytes)> onOutput;
    // After resize(): the new size in cells.
    std::function<void(int cols, int rows)> onResize;
    std::function<void()> onBell;
    std::function<void(const std::string&)> onTitle;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace corvane::term
