#include <algorithm>

#include "term/terminal.h"
#include "term/terminal_impl.h"

// Reading text back out of the buffer: selections, the whole history for
// searching and path-finding, the word under a double-click.
namespace corvane::term {

namespace {

bool isBlank(const Cell& c) {
    return c.ch == 0 || c.ch == ' ';
}

// Cells [from, to) of a row as UTF-8. Trailing blanks go, except on a row
// that wraps, whose spaces belong to the middle of a line (only cells never
// written, as after a widening resize, are dropped there).
void appendRow(std::string& out, const Line& line, int from, int to) {
    to = std::min<int>(to, static_cast<int>(line.cells.size()));
    const bool continued = line.wrapped && to == static_cast<int>(line.cells.size());
    while (to > from) {
        const Cell& c = line.cells[static_cast<std::size_t>(to) - 1];
        if (c.ch == Cell::wideTail || !(continued ? c.ch == 0 : isBlank(c))) break;
        --to;
    }
    for (int col = from; col < to; ++col) {
        const Cell& c = line.cells[static_cast<std::size_t>(col)];
        if (c.ch == Cell::wideTail) continue;
        appendUtf8(out, c.ch == 0 ? U' ' : c.ch);
        if (c.combining > 0 && c.combining <= line.combining.size())
            for (char32_t m : line.combining[c.combining - 1u])
                appendUtf8(out, m);
    }
}

bool isWordChar(const Cell& c) {
    if (c.ch == Cell::wideTail) return true;
    if (isBlank(c)) return false;
    switch (c.ch) {
    case '"':
    case '\'':
    case '`':
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}':
    case '<':
    case '>':
    case '|':
    case ';':
    case ',':
    case '\t':
        return false;
    default:
        return true;
    }
}

} // namespace

std::string Terminal::text(Pos from, Pos to) const {
    if (to < from) std::swap(from, to);
    const int top = -scrollbackSize();
    if (from.row < top) from = {top, 0};
    if (to.row >= rows()) to = {rows() - 1, cols()};
    std::string out;
    for (int row = from.row; row <= to.row; ++row) {
        const Line& l = line(row);
        const int c0 = row == from.row ? std::clamp(from.col, 0, cols()) : 0;
        const int c1 = row == to.row ? std::clamp(to.col, 0, cols()) : cols();
        appendRow(out, l, c0, c1);
        if (row < to.row && !l.wrapped) out += '\n';
    }
    return out;
}

std::vector<std::string> Terminal::logicalLines() const {
    // The screen counts down to the cursor or the last row with text,
    // whichever is lower; rows below both are not lines yet.
    int last = cursor().row;
    for (int row = rows() - 1; row > last; --row) {
        const auto& cells = line(row).cells;
        if (std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return !isBlank(c); })) {
            last = row;
            break;
        }
    }
    std::vector<std::string> lines;
    std::string current;
    for (int row = -scrollbackSize(); row <= last; ++row) {
        const Line& l = line(row);
        appendRow(current, l, 0, cols());
        if (!l.wrapped || row == last) {
            lines.push_back(std::move(current));
            current.clear();
        }
    }
    return lines;
}

std::pair<Pos, Pos> Terminal::wordAt(Pos p) const {
    const int top = -scrollbackSize();
    if (p.row < top || p.row >= rows() || p.col < 0 || p.col >= cols()) return {p, p};
    auto cellAt = [this](Pos q) -> const Cell& { return line(q.row).cells[static_cast<std::size_t>(q.col)]; };
    if (!isWordChar(cellAt(p))) return {p, {p.row, p.col + 1}};
    Pos start = p;
    for (;;) {
        Pos prev = start.col > 0 ? Pos{start.row, start.col - 1} : Pos{start.row - 1, cols() - 1};
        if (start.col == 0 && (prev.row < top || !line(prev.row).wrapped)) break;
        if (!isWordChar(cellAt(prev))) break;
        start = prev;
    }
    Pos end = p;
    for (;;) {
        Pos next = end.col + 1 < cols() ? Pos{end.row, end.col + 1} : Pos{end.row + 1, 0};
        if (next.col == 0 && (next.row >= rows() || !line(end.row).wrapped)) break;
        if (!isWordChar(cellAt(next))) break;
        end = next;
    }
    end = end.col + 1 < cols() ? Pos{end.row, end.col + 1} : Pos{end.row + 1, 0};
    return {start, end};
}

} // namespace corvane::term
