/*
 * Keeps a selection as a half-open range of buffer positions, with the start included and the end
 * left out. begin() fixes the unit and remembers the unit under the press, extend() stretches the
 * range over that unit and the one now pointed at, and span() cuts the range into columns row by
 * row for drawing. When output scrolls the buffer, shiftUp() has to be called, or the range would
 * slide off its text.
 */
#include "terminal_selection.h"

#include <algorithm>

namespace corvane::ui {

namespace {

term::Pos clampPos(const term::Terminal& t, term::Pos p) {
    p.row = std::clamp(p.row, -t.scrollbackSize(), t.rows() - 1);
    p.col = std::clamp(p.col, 0, t.cols() - 1);
    return p;
}

} // namespace

std::pair<term::Pos, term::Pos> TerminalSelection::unitAt(const term::Terminal& t, term::Pos p) const {
    switch (unit_) {
    case Unit::word: {
        auto w = t.wordAt(p);
        if (w.first < w.second) return w;
        break;
    }
    case Unit::line: {
        // The whole logical line: rows joined by auto-wrap go together.
        const int top = -t.scrollbackSize();
        int first = p.row;
        int last = p.row;
        // Bounded by the buffer's height.
        while (first > top && t.line(first - 1).wrapped)
            --first;
        while (last < t.rows() - 1 && t.line(last).wrapped)
            ++last;
        return {{first, 0}, {last, t.cols()}};
    }
    case Unit::cell:
        break;
    }
    // Also reached by the word unit when wordAt() gives an empty range, so that one cell stands in
    // for the word.
    return {p, {p.row, p.col + 1}};
}

void TerminalSelection::begin(const term::Terminal& t, term::Pos at, Unit unit) {
    unit_ = unit;
    anchor_ = clampPos(t, at);
    anchorUnit_ = unitAt(t, anchor_);
    active_ = unit != Unit::cell;
    start_ = anchorUnit_.first;
    end_ = anchorUnit_.second;
}

void TerminalSelection::extend(const term::Terminal& t, term::Pos to) {
    to = clampPos(t, to);
    // Once the selection is active, coming back to the anchor cell selects that single cell
    // instead of nothing.
    if (unit_ == Unit::cell && to == anchor_ && !active_) return;
    const auto head = unitAt(t, to);
    start_ = std::min(anchorUnit_.first, head.first);
    end_ = std::max(anchorUnit_.second, head.second);
    active_ = true;
}

void TerminalSelection::selectAll(const term::Terminal& t) {
    unit_ = Unit::cell;
    start_ = {-t.scrollbackSize(), 0};
    end_ = {t.rows() - 1, t.cols()};
    anchor_ = start_;
    anchorUnit_ = {start_, end_};
    active_ = true;
}

std::optional<std::pair<int, int>> TerminalSelection::span(int row, int cols) const {
    if (!active() || row < start_.row || row > end_.row) return std::nullopt;
    const int from = row == start_.row ? start_.col : 0;
    // With 80 columns, a range from row 2, column 5 to row 4, column 3 gives [5, 80), [0, 80) and
    // [0, 3).
    const int to = row == end_.row ? std::min(end_.col, cols) : cols;
    if (from >= to) return std::nullopt;
    return std::pair{from, to};
}

std::string TerminalSelection::text(const term::Terminal& t) const {
    if (!active()) return {};
    return t.text(start_, end_);
}

void TerminalSelection::shiftUp(int rows, int oldestRow) {
    if (!active_ || rows <= 0) return;
    start_.row -= rows;
    end_.row -= rows;
    anchor_.row -= rows;
    anchorUnit_.first.row -= rows;
    anchorUnit_.second.row -= rows;
    if (end_.row < oldestRow) {
        active_ = false;
        return;
    }
    // With oldestRow -100, a start in row -99 shifted up by 3 lands in -102 and is cut to row
    // -100, column 0.
    if (start_.row < oldestRow) start_ = {oldestRow, 0};
}

} // namespace corvane::ui
