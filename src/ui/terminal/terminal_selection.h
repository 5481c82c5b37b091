#pragma once

#include "term/terminal.h"

#include <optional>
#include <string>
#include <utility>

// A selection in the terminal's buffer coordinates (scrollback rows below
// 0), so it stays on its text while the view scrolls and while output
// pushes the screen into the scrollback.
namespace corvane::ui {

class TerminalSelection {
public:
    enum class Unit { cell, word, line };

    // Press at a cell: nothing is selected until extend() reaches another
    // cell, except with words and lines, which select the unit at once.
    void begin(const term::Terminal& t, term::Pos at, Unit unit);
    void extend(const term::Terminal& t, term::Pos to);
    void selectAll(const term::Terminal& t);
    void clear() { active_ = false; }

    bool active() const { return active_ && start_ < end_; }
    term::Pos start() const { return start_; }
    term::Pos end() const { return end_; } // exclusive
    // The columns [first, second) of row that are selected.
    std::optional<std::pair<int, int>> span(int row, int cols) const;
    std::string text(const term::Terminal& t) const;

    // The buffer's content moved up by rows (output scrolled the screen);
    // oldestRow is the first row still held. Text that left the buffer
    // leaves the selection.
    void shiftUp(int rows, int oldestRow);

private:
    std::pair<term::Pos, term::Pos> unitAt(const term::Terminal& t, term::Pos p) const;

    Unit unit_ = Unit::cell;
    term::Pos anchor_;
    std::pair<term::Pos, term::Pos> anchorUnit_;
    term::Pos start_;
    term::Pos end_;
    bool active_ = false;
};

} // namespace corvane::ui
