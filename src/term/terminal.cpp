/*
 * Turns a host's byte stream into rows of cells by driving libvterm's state layer and storing what
 * it reports. feed passes on whole UTF-8 characters, and libvterm calls back into Impl to draw
 * glyphs, move the cursor, scroll, erase and change properties. Those callbacks write to the
 * active screen, main or alternate, and rows leaving the top of the main one go to the scrollback.
 * They also record which rows changed, until takeDamage hands the record over and resets it. A
 * resize takes the same route: libvterm is told the new size and its callback reshapes the
 * buffers.
 */
#include "term/terminal.h"

#include <algorithm>
#include <cstring>

#include "term/terminal_impl.h"

namespace corvane::term {

namespace {

// A default colour in libvterm carries an ordinary colour value as well, so the default flag has
// to be tested first; otherwise it would come out as a fixed colour.
Color toColor(const VTermColor& v, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&v) : VTERM_COLOR_IS_DEFAULT_BG(&v)) return {};
    if (VTERM_COLOR_IS_INDEXED(&v)) return {Color::Kind::indexed, v.indexed.idx, 0, 0};
    return {Color::Kind::rgb, v.rgb.red, v.rgb.green, v.rgb.blue};
}

// Bytes of the character a (valid) lead byte starts.
std::size_t utf8Length(char lead) {
    // There is no one-byte case because feed asks only about a held, unfinished character, whose
    // lead byte is never ASCII. For example, 0xE2 gives 3.
    const auto b = static_cast<unsigned char>(lead);
    return b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

// The lower bound of 1 keeps the % rows in scrollrect and the clamps to rows - 1 valid.
constexpr int clampSize(int v) {
    return std::clamp(v, 1, 4096);
}

} // namespace

Terminal::Impl* Terminal::Impl::self(void* user) {
    // The pointer is the `this` that the constructor registers with both the output and the state
    // callbacks.
    return static_cast<Impl*>(user);
}

// The entries are positional and must follow the order of the fields in VTermStateCallbacks.
// Returning 1 tells libvterm the event was handled; after a 0 from scrollrect it would fall back
// on moverect and erase.
const VTermStateCallbacks Terminal::Impl::callbacks = {
    [](VTermGlyphInfo* info, VTermPos pos, void* u) { return self(u)->putglyph(info, pos); },
    [](VTermPos pos, VTermPos oldpos, int visible, void* u) {
        return self(u)->movecursor(pos, oldpos, visible);
    },
    [](VTermRect rect, int down, int right, void* u) { return self(u)->scrollrect(rect, down, right); },
    nullptr, // moverect: scrollrect does all moving
    [](VTermRect rect, int, void* u) { return self(u)->erase(rect); },
    [](void* u) { return self(u)->initpen(); },
    [](VTermAttr attr, VTermValue* val, void* u) { return self(u)->setpenattr(attr, val); },
    [](VTermProp prop, VTermValue* val, void* u) { return self(u)->settermprop(prop, val); },
    [](void* u) { return self(u)->bell(); },
    [](int rows, int cols, VTermPos* delta, void* u) { return self(u)->resize(rows, cols, delta); },
    [](int, const VTermLineInfo*, const VTermLineInfo*, void*) { return 1; },
};

// The lead byte takes the top bits and each continuation byte the next six: U+20AC is below
// 0x10000 and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // UTF-8 ends at U+10FFFF, so anything larger is written as U+FFFD.
        out += "\xEF\xBF\xBD";
    }
}

// ---- Impl: construction -----------------------------------------------------

Terminal::Impl::Impl(Terminal& owner, int c, int r, int sb)
    : q(owner), cols(clampSize(c)), rows(clampSize(r)), scrollback(sb) {
    Line empty;
    empty.cells.assign(static_cast<std::size_t>(cols), Cell{});
    mainLines.lines.assign(static_cast<std::size_t>(rows), empty);
    altLines.lines = mainLines.lines;
    damageRows.assign(static_cast<std::size_t>(rows), 0);

    vt = vterm_new(rows, cols);
    vterm_set_utf8(vt, 1);
    vterm_output_set_callback(
        vt, [](const char* s, std::size_t len, void* u) { self(u)->output(s, len); }, this);
    state = vterm_obtain_state(vt);
    vterm_state_set_callbacks(state, &callbacks, this);
    // The hard reset already calls back, erasing the screen and setting properties, so the rows,
    // damageRows and the callbacks must be in place before it.
    vterm_state_reset(state, 1);
}

Terminal::Impl::~Impl() {
    // This frees the state obtained from vt too, so `state` needs no call of its own.
    vterm_free(vt);
}

void Terminal::Impl::output(const char* s, std::size_t len) {
    // While `captured` is set, libvterm's replies collect there and onOutput does not see them.
    if (captured) {
        captured->append(s, len);
    } else if (q.onOutput) {
        q.onOutput(std::string_view(s, len));
    }
}

// ---- Impl: buffer helpers ---------------------------------------------------

Line* Terminal::Impl::anyLine(int row) {
    if (row >= 0) return row < rows ? &screenLine(row) : nullptr;
    if (alt) return nullptr;
    const auto back = static_cast<std::size_t>(-static_cast<long>(row));
    if (back > scrollback.size()) return nullptr;
    return &scrollback.at(scrollback.size() - back);
}

void Terminal::Impl::resetLine(Line& line, const Cell& fill) {
    // The width differs when Scrollback::push has just handed back an empty row because its ring
    // was still growing; assign then gives it cells again.
    if (line.cells.size() == static_cast<std::size_t>(cols)) {
        std::fill(line.cells.begin(), line.cells.end(), fill);
    } else {
        line.cells.assign(static_cast<std::size_t>(cols), fill);
    }
    // Cells refer to these marks by index, so the marks go together with the cells that used them.
    line.combining.clear();
    line.wrapped = false;
}

// A wide character is a cell of width 2 followed by a wideTail cell of width 0. This blanks the
// partner of the half at `col` and keeps the partner's colours; the cell at `col` itself is left
// for the caller to overwrite. With a character in columns 4 and 5, col 5 blanks cell 4 and col 4
// blanks cell 5.
void Terminal::Impl::splitWideAt(Line& line, int col) {
    Cell* cells = line.cells.data();
    if (cells[col].ch == Cell::wideTail && col > 0 && cells[col - 1].width == 2) {
        Cell b = cells[col - 1];
        b.ch = 0;
        b.width = 1;
        b.combining = 0;
        cells[col - 1] = b;
    } else if (cells[col].width == 2 && col + 1 < cols) {
        Cell b = cells[col + 1];
        b.ch = 0;
        b.width = 1;
        cells[col + 1] = b;
    }
}

void Terminal::Impl::setCombining(Line& line, Cell& cell, std::uint8_t oldIndex, const std::uint32_t* marks) {
    std::u32string text;
    for (int i = 0; marks[i] && i < VTERM_MAX_CHARS_PER_CELL; ++i)
        text += static_cast<char32_t>(marks[i]);
    // Indexes are 1-based, with 0 meaning no marks. libvterm sends a glyph again when another mark
    // joins it, and reusing the cell's slot keeps that from adding an entry each time.
    if (oldIndex > 0 && oldIndex <= line.combining.size()) {
        line.combining[oldIndex - 1] = std::move(text);
        cell.combining = oldIndex;
        return;
    }
    // The index is one byte and 0 is taken, so a line can hold at most 255 entries.
    if (line.combining.size() >= 255) {
        // Marks of cells since overwritten pile up: keep only those in use.
        std::vector<std::u32string> kept;
        for (auto& c : line.cells) {
            if (c.combining == 0 || c.combining > line.combining.size()) {
                c.combining = 0;
                continue;
            }
            kept.push_back(std::move(line.combining[c.combining - 1]));
            // Entries are renumbered in cell order, so the index in the cell has to change along
            // with the entry's place.
            c.combining = static_cast<std::uint8_t>(kept.size());
        }
        line.combining = std::move(kept);
        // With all 255 entries still in use the new marks are dropped and only the base character
        // shows.
        if (line.combining.size() >= 255) return;
    }
    line.combining.push_back(std::move(text));
    cell.combining = static_cast<std::uint8_t>(line.combining.size());
}

// ---- Impl: libvterm state callbacks -----------------------------------------

int Terminal::Impl::putglyph(VTermGlyphInfo* info, VTermPos pos) {
    if (pos.row < 0 || pos.row >= rows || pos.col < 0 || pos.col >= cols) return 1;
    Line& line = screenLine(pos.row);
    // A wide glyph in the last column has no room for its tail and is stored as a narrow one.
    int width = info->width == 2 && pos.col + 1 < cols ? 2 : 1;

    // Tells an automatic wrap from a new line begun by the host: the previous glyph must be one
    // row up and must have left too little room for this one. In 80 columns, a glyph ending at 80
    // and then a narrow one gives 81 > 80, a wrap, and so does one ending at 79 and then a wide
    // one. Ending at 79 before a narrow one gives 80, no wrap.
    if (pos.col == 0 && glyphRow != noGlyph && pos.row == glyphRow + 1 && glyphEnd + width > cols) {
        if (Line* above = anyLine(glyphRow)) above->wrapped = true;
    }

    Cell* cells = line.cells.data();
    // Half of a wide character about to be overwritten (width 2 or 0).
    if (cells[pos.col].width != 1) splitWideAt(line, pos.col);
    // The new tail may land on the head of another wide character: drawing at column 4 over one in
    // columns 5 and 6 has to blank column 6.
    if (width == 2 && cells[pos.col + 1].width != 1) splitWideAt(line, pos.col + 1);

    Cell& cell = cells[pos.col];
    // Read before the pen overwrites the cell, since setCombining needs the old slot.
    const std::uint8_t oldCombining = cell.combining;
    cell = pen;
    cell.ch = info->chars[0];
    cell.width = static_cast<std::uint8_t>(width);
    if (info->chars[0] && info->chars[1]) setCombining(line, cell, oldCombining, info->chars + 1);
    if (width == 2) {
        Cell& tail = cells[pos.col + 1];
        tail = pen;
        tail.ch = Cell::wideTail;
        tail.width = 0;
    }
    damageRows[static_cast<std::size_t>(pos.row)] = 1;

    glyphRow = pos.row;
    glyphEnd = pos.col + width;
    // At the right edge libvterm leaves the cursor on the glyph's own column until the next
    // character wraps. movecursor compares with this value, so it must predict that position.
    glyphCursorCol = glyphEnd < cols ? glyphEnd : pos.col;
    if (glyphEnd >= cols) line.wrapped = false; // set again if the text carries on below
    return 1;
}

int Terminal::Impl::movecursor(VTermPos pos, VTermPos, int visible) {
    cur.row = pos.row;
    cur.col = pos.col;
    cur.visible = visible != 0;
    damageCursor = true;
    // A cursor that is anywhere but right after the last glyph was moved by the host, so the next
    // glyph does not continue that text. An automatic wrap draws its glyph before the move is
    // reported and is therefore still recognized.
    if (glyphRow != noGlyph && (pos.row != glyphRow || pos.col != glyphCursorCol)) glyphRow = noGlyph;
    return 1;
}

// The directions are those of the view, not the text: a positive `downward` moves the rows up and
// a positive `rightward` moves the cells left. Every path leaves the vacated cells filled with
// blank().
int Terminal::Impl::scrollrect(VTermRect rect, int downward, int rightward) {
    rect.start_row = std::max(rect.start_row, 0);
    rect.end_row = std::min(rect.end_row, rows);
    rect.start_col = std::max(rect.start_col, 0);
    rect.end_col = std::min(rect.end_col, cols);
    const int height = rect.end_row - rect.start_row;
    const int width = rect.end_col - rect.start_col;
    if (height <= 0 || width <= 0) return 1;
    const Cell fill = blank();

    if (rightward != 0) {
        // Insert or delete characters (or a sideways scroll inside margins).
        const int n = std::min(std::abs(rightward), width);
        for (int r = rect.start_row; r < rect.end_row; ++r) {
            Line& line = screenLine(r);
            auto first = line.cells.begin() + rect.start_col;
            auto last = line.cells.begin() + rect.end_col;
            if (rightward > 0) {
                std::move(first + n, last, first);
                std::fill(last - n, last, fill);
                // The last column is now blank, so the text no longer runs on into the next row.
                if (rect.end_col == cols) line.wrapped = false;
            } else {
                std::move_backward(first, last - n, last);
                std::fill(first, first + n, fill);
            }
            if (rect.start_col > 0) splitWideAt(line, rect.start_col - 1);
            // Deleting one cell at the head of a wide character brings its tail to start_col,
            // where it has no head and becomes blank.
            if (line.cells[static_cast<std::size_t>(rect.start_col)].ch == Cell::wideTail)
                line.cells[static_cast<std::size_t>(rect.start_col)] = fill;
            if (rect.end_col < cols &&
                line.cells[static_cast<std::size_t>(rect.end_col)].ch == Cell::wideTail)
                line.cells[static_cast<std::size_t>(rect.end_col)] = fill;
            // An insertion can push a head into the last column of the region and its tail out of
            // it; the lone head becomes blank.
            if (line.cells[static_cast<std::size_t>(rect.end_col) - 1].width == 2)
                line.cells[static_cast<std::size_t>(rect.end_col) - 1] = fill;
            damageRow(r);
        }
        if (downward == 0) return 1;
    }

    // Scrolling by more than the height of the region just clears it.
    const int n = std::min(std::abs(downward), height);
    if (n == 0) return 1;
    if (width != cols) {
        // Scrolling inside left and right margins: cells move, rows stay.
        for (int i = 0; i < height; ++i) {
            // Rows are visited from the edge the text moves towards, so each source is read before
            // it is overwritten: scrolling up by one copies row 1 to 0, then 2 to 1.
            const int dst = downward > 0 ? rect.start_row + i : rect.end_row - 1 - i;
            const int src = downward > 0 ? dst + n : dst - n;
            Line& to = screenLine(dst);
            if (src >= rect.start_row && src < rect.end_row) {
                const Line& from = screenLine(src);
                std::copy(from.cells.begin() + rect.start_col, from.cells.begin() + rect.end_col,
                          to.cells.begin() + rect.start_col);
            } else {
                std::fill(to.cells.begin() + rect.start_col, to.cells.begin() + rect.end_col, fill);
            }
            damageRow(dst);
        }
        return 1;
    }

    // The screen rows form a ring starting at `base`, so scrolling all of them only moves `base`
    // and no row is touched except the cleared ones.
    const bool whole = rect.start_row == 0 && rect.end_row == rows;
    if (downward > 0) {
        for (int i = 0; i < n; ++i) {
            Line& top = screenLine(rect.start_row + i);
            // Rows are pushed from the top down, which keeps the history in order, and before
            // resetLine, which would wipe them. A region that starts at row 0 but ends above the
            // bottom feeds the scrollback too.
            if (rect.start_row == 0 && !alt) scrollback.push(top);
            resetLine(top, fill);
        }
        if (whole) {
            active->base = (active->base + n) % rows;
        } else {
            // The cleared rows bubble down to the bottom of the region.
            for (int r = rect.start_row; r + n < rect.end_row; ++r)
                std::swap(screenLine(r), screenLine(r + n));
        }
    } else {
        for (int i = 0; i < n; ++i)
            resetLine(screenLine(rect.end_row - 1 - i), fill);
        if (whole) {
            // Adding rows first keeps the left side of % from going negative: base 0 with 24 rows
            // and n = 1 gives 23.
            active->base = (active->base + rows - n) % rows;
        } else {
            for (int r = rect.end_row - 1; r - n >= rect.start_row; --r)
                std::swap(screenLine(r), screenLine(r - n));
        }
    }

    // An automatic wrap on the bottom row scrolls before it draws, so the remembered glyph has to
    // follow its row or the wrap would be missed. On a one-row screen it moves from 0 to -1, which
    // anyLine finds in the scrollback.
    if (glyphRow != noGlyph && glyphRow >= rect.start_row && glyphRow < rect.end_row) {
        const int moved = glyphRow - (downward > 0 ? n : -n);
        const bool kept = moved >= rect.start_row && moved < rect.end_row;
        const bool toScrollback = downward > 0 && rect.start_row == 0 && !alt && moved < 0;
        glyphRow = kept || toScrollback ? moved : noGlyph;
    }

    // The marks travel with their rows, so a viewer can shift its picture up by the scrolled
    // amount and redraw only marked rows. With 24 rows, a scroll by 2 moves the mark on row 5 to
    // row 3 and marks rows 22 and 23.
    if (rect.start_row == 0 && rect.end_row == rows && downward > 0) {
        damageScrolled += n;
        auto d = damageRows.begin();
        std::move(d + n, damageRows.end(), d);
        std::fill(damageRows.end() - n, damageRows.end(), 1);
    } else {
        for (int r = rect.start_row; r < rect.end_row; ++r)
            damageRows[static_cast<std::size_t>(r)] = 1;
    }
    return 1;
}

int Terminal::Impl::erase(VTermRect rect) {
    rect.start_row = std::max(rect.start_row, 0);
    rect.end_row = std::min(rect.end_row, rows);
    rect.start_col = std::max(rect.start_col, 0);
    rect.end_col = std::min(rect.end_col, cols);
    if (rect.start_col >= rect.end_col) return 1;
    const Cell fill = blank();
    for (int r = rect.start_row; r < rect.end_row; ++r) {
        Line& line = screenLine(r);
        if (rect.start_col == 0 && rect.end_col == cols) {
            resetLine(line, fill);
        } else {
            // Either edge may cut a wide character in two; the half outside the rectangle is
            // blanked here and the fill covers the one inside.
            splitWideAt(line, rect.start_col);
            splitWideAt(line, rect.end_col - 1);
            std::fill(line.cells.begin() + rect.start_col, line.cells.begin() + rect.end_col, fill);
            if (rect.end_col == cols) line.wrapped = false;
        }
        damageRows[static_cast<std::size_t>(r)] = 1;
    }
    return 1;
}

int Terminal::Impl::initpen() {
    pen = Cell{};
    return 1;
}

// Only the pen changes here; cells already drawn keep their look, and putglyph copies the pen into
// each new cell.
int Terminal::Impl::setpenattr(VTermAttr attr, VTermValue* val) {
    auto setFlag = [&](std::uint16_t flag, bool on) {
        pen.flags = static_cast<std::uint16_t>(on ? pen.flags | flag : pen.flags & ~flag);
    };
    switch (attr) {
    case VTERM_ATTR_BOLD:
        setFlag(bold, val->boolean);
        break;
    case VTERM_ATTR_UNDERLINE:
        // The kinds exclude each other, so all are cleared first. Double and curly set the plain
        // underline flag as well, so a test of that flag alone finds any kind.
        setFlag(underline | doubleUnderline | curlyUnderline, false);
        if (val->number == VTERM_UNDERLINE_SINGLE) setFlag(underline, true);
        if (val->number == VTERM_UNDERLINE_DOUBLE) setFlag(underline | doubleUnderline, true);
        if (val->number == VTERM_UNDERLINE_CURLY) setFlag(underline | curlyUnderline, true);
        break;
    case VTERM_ATTR_ITALIC:
        setFlag(italic, val->boolean);
        break;
    case VTERM_ATTR_BLINK:
        setFlag(blink, val->boolean);
        break;
    case VTERM_ATTR_REVERSE:
        setFlag(CellFlag::reverse, val->boolean);
        break;
    case VTERM_ATTR_STRIKE:
        setFlag(strike, val->boolean);
        break;
    case VTERM_ATTR_FOREGROUND:
        pen.fg = toColor(val->color, true);
        break;
    case VTERM_ATTR_BACKGROUND:
        pen.bg = toColor(val->color, false);
        break;
    default:
        break;
    }
    return 1;
}

int Terminal::Impl::settermprop(VTermProp prop, VTermValue* val) {
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
        cur.visible = val->boolean != 0;
        damageCursor = true;
        break;
    case VTERM_PROP_CURSORBLINK:
        cur.blinking = val->boolean != 0;
        damageCursor = true;
        break;
    case VTERM_PROP_CURSORSHAPE:
        cur.shape = val->number == VTERM_PROP_CURSORSHAPE_UNDERLINE  ? CursorShape::underline
                    : val->number == VTERM_PROP_CURSORSHAPE_BAR_LEFT ? CursorShape::bar
                                                                     : CursorShape::block;
        damageCursor = true;
        break;
    case VTERM_PROP_ALTSCREEN:
        // Both screens keep their rows and only `active` changes. `alt` has to change with it,
        // because the scrollback is used only while it is false.
        alt = val->boolean != 0;
        active = alt ? &altLines : &mainLines;
        // The remembered glyph is on the other screen and must not mark a wrap on this one.
        glyphRow = noGlyph;
        damageAll();
        break;
    case VTERM_PROP_TITLE:
        // Stored before onTitle runs, so title() already gives the new text if the handler asks
        // for it.
        titleText = val->string ? val->string : "";
        if (q.onTitle) q.onTitle(titleText);
        break;
    case VTERM_PROP_REVERSE:
        // This is kept as one flag and not in the cells, so every row needs drawing again although
        // none has changed.
        reverse = val->boolean != 0;
        damageAll();
        break;
    case VTERM_PROP_MOUSE:
        mouse = val->number == VTERM_PROP_MOUSE_CLICK  ? MouseMode::click
                : val->number == VTERM_PROP_MOUSE_DRAG ? MouseMode::drag
                : val->number == VTERM_PROP_MOUSE_MOVE ? MouseMode::any
                                                       : MouseMode::none;
        break;
    default:
        break;
    }
    return 1;
}

int Terminal::Impl::bell() {
    if (q.onBell) q.onBell();
    return 1;
}

void Terminal::Impl::resizeBuffer(ScreenRows& screen, int newCols, int newRows, int dropTop) {
    // Puts screen row 0 at index 0; dropping rows at the front and cutting at the end below depend
    // on that order.
    screen.linearize();
    std::vector<Line>& buf = screen.lines;
    Cell fill;
    for (auto& line : buf)
        setLineCols(line, newCols, fill);
    if (dropTop > 0) {
        if (&screen == &mainLines) {
            for (int i = 0; i < dropTop; ++i)
                scrollback.push(buf[static_cast<std::size_t>(i)]);
        }
        buf.erase(buf.begin(), buf.begin() + dropTop);
    }
    Line empty;
    empty.cells.assign(static_cast<std::size_t>(newCols), fill);
    // Cuts the surplus rows at the bottom or adds empty ones there.
    buf.resize(static_cast<std::size_t>(newRows), empty);
}

int Terminal::Impl::resize(int newRows, int newCols, VTermPos* delta) {
    // Rows below the cursor go first; when the cursor would still fall off,
    // rows leave at the top (into the scrollback on the main screen).
    VTermPos pos;
    vterm_state_get_cursorpos(state, &pos);
    // With the cursor on row 20 and a change from 24 to 10 rows, 20 - 9 = 11 rows leave at the
    // top. The cursor lands on row 9, and of the 13 rows left the last 3 are cut.
    const int dropTop = std::clamp(pos.row - (newRows - 1), 0, rows);
    Cell fill;
    if (newCols != cols) scrollback.setCols(newCols, fill);
    // The cursor is on the active screen, so only that one drops rows at the top; the other is
    // just cut or extended at the bottom.
    resizeBuffer(mainLines, newCols, newRows, alt ? 0 : dropTop);
    resizeBuffer(altLines, newCols, newRows, alt ? dropTop : 0);
    cols = newCols;
    rows = newRows;
    // libvterm adds this to its cursor row, which keeps the cursor on the text that moved up.
    if (delta) delta->row -= dropTop;
    damageRows.assign(static_cast<std::size_t>(rows), 1);
    damageAll();
    glyphRow = noGlyph;
    return 1;
}

// ---- Terminal ------------------------------------------------------------------

Terminal::Terminal(int cols, int rows, int scrollback)
    : d_(std::make_unique<Impl>(*this, cols, rows, scrollback)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Terminal::~Terminal() = default;

bool Terminal::feed(std::string_view bytes) {
    // libvterm would draw a character split between two reads as two broken
    // halves and drops a cut-off one silently: it only ever sees whole
    // characters here, and U+FFFD where the host sent something malformed.
    std::string& held = d_->heldUtf8;
    // The validator carries its state from call to call, so bytes that finish a held character
    // pass. False is returned only when this call met malformed input.
    if (!d_->utf8.check(bytes)) {
        std::string joined = held + std::string(bytes);
        std::string clean;
        clean.reserve(joined.size() + 8);
        const std::size_t tail = Utf8Validator::sanitize(joined, clean);
        d_->write(clean);
        held.assign(joined, joined.size() - tail, tail);
        // The validator stopped inside the bad input; replaying the held tail brings its state
        // back in line with `held`.
        d_->utf8.reset();
        d_->utf8.check(held);
        return false;
    }
    if (!held.empty()) {
        // If the host sent E2 82 and now AC, need is 3 - 2 = 1. With fewer bytes than needed, they
        // join the held ones and nothing is written yet.
        const std::size_t need = utf8Length(held[0]) - held.size();
        if (bytes.size() < need) {
            held.append(bytes);
            return true;
        }
        held.append(bytes.substr(0, need));
        bytes.remove_prefix(need);
        d_->write(held);
        held.clear();
    }
    // Any held character is finished by now, so the pending bytes all lie within `bytes` and the
    // subtraction cannot wrap around.
    const std::size_t tail = d_->utf8.pendingLength();
    d_->write(bytes.substr(0, bytes.size() - tail));
    held.assign(bytes.substr(bytes.size() - tail));
    return true;
}

void Terminal::writeLine(std::string_view text) {
    feed(text);
    // The carriage return is needed because a line feed alone would keep the column.
    feed("\r\n");
}

void Terminal::clear() {
    static constexpr std::string_view homeAndErase = "\x1b[H\x1b[2J";
    vterm_input_write(d_->vt, homeAndErase.data(), homeAndErase.size());
    d_->scrollback.clear();
    // Without this, the first glyph after clearing could be taken for the continuation of erased
    // text.
    d_->glyphRow = Impl::noGlyph;
    d_->damageAll();
}

int Terminal::cols() const {
    return d_->cols;
}
int Terminal::rows() const {
    return d_->rows;
}

void Terminal::resize(int cols, int rows) {
    cols = clampSize(cols);
    rows = clampSize(rows);
    // vterm_set_size calls Impl::resize before it returns, so d_->cols and d_->rows are up to date
    // for onResize, which runs even when the size is unchanged.
    if (cols != d_->cols || rows != d_->rows) vterm_set_size(d_->vt, rows, cols);
    if (onResize) onResize(d_->cols, d_->rows);
}

int Terminal::scrollbackSize() const {
    // Matches anyLine, which finds no negative rows on the alternate screen.
    return d_->alt ? 0 : static_cast<int>(d_->scrollback.size());
}
int Terminal::scrollbackLimit() const {
    return static_cast<int>(d_->scrollback.limit());
}
void Terminal::setScrollbackLimit(int rows) {
    d_->scrollback.setLimit(rows);
}

const Line& Terminal::line(int row) const {
    // A row out of range gives this shared line, so callers should check the number of cells
    // before indexing. The reference is good only until the next change to the terminal, since row
    // storage is reused.
    static const Line none;
    const Line* l = d_->anyLine(row);
    return l ? *l : none;
}

Cursor Terminal::cursor() const {
    Cursor c = d_->cur;
    VTermPos pos;
    // The position is asked from libvterm itself and clamped so that it can index the grid;
    // visibility, blinking and shape come from `cur`.
    vterm_state_get_cursorpos(d_->state, &pos);
    c.row = std::clamp(pos.row, 0, d_->rows - 1);
    c.col = std::clamp(pos.col, 0, d_->cols - 1);
    return c;
}

Damage Terminal::takeDamage() {
    Damage dmg;
    dmg.all = d_->damageEverything;
    dmg.cursorMoved = d_->damageCursor || dmg.all;
    // When everything is damaged there is nothing worth shifting, so this is 0. Otherwise it is
    // capped at the height: 100 lines through 24 rows report 24.
    dmg.scrolledUp = dmg.all ? 0 : std::min(d_->damageScrolled, d_->rows);
    dmg.rows.resize(static_cast<std::size_t>(d_->rows));
    for (std::size_t i = 0; i < dmg.rows.size(); ++i)
        dmg.rows[i] = dmg.all || d_->damageRows[i];
    // Reset only after the copy above, so each change is reported once.
    std::fill(d_->damageRows.begin(), d_->damageRows.end(), 0);
    d_->damageScrolled = 0;
    d_->damageCursor = false;
    d_->damageEverything = false;
    return dmg;
}

bool Terminal::altScreen() const {
    return d_->alt;
}
bool Terminal::reverseVideo() const {
    return d_->reverse;
}
std::string Terminal::title() const {
    return d_->titleText;
}

} // namespace corvane::term
