#pragma once

#include <cstddef>
#include <vector>

#include "term/terminal.h"

namespace corvane::term {

// The rows that scrolled off the top of the main screen, as a ring: once it
// is full, pushing a row hands back the oldest one's storage, so a warm
// terminal scrolls without allocating.
class Scrollback {
public:
    explicit Scrollback(int limit) : limit_(limit < 0 ? 0 : static_cast<std::size_t>(limit)) {}

    // Takes the row's content and leaves storage of the same width (an old
    // row's, or an empty one while the ring grows) in `row` for reuse.
    void push(Line& row);
    // i = 0 is the oldest row.
    const Line& at(std::size_t i) const { return buf_[(start_ + i) % buf_.size()]; }
    Line& at(std::size_t i) { return buf_[(start_ + i) % buf_.size()]; }
    std::size_t size() const { return size_; }
    std::size_t limit() const { return limit_; }
    // Keeps the newest rows that fit.
    void setLimit(int limit);
    void clear();
    // Cuts or pads every row to `cols` cells.
    void setCols(int cols, const Cell& blank);

private:
    // Moves the rows into order, oldest first, at the front of buf_.
    void linearize();

    std::vector<Line> buf_;
    std::size_t start_ = 0; // stays 0 until the ring is full
    std::size_t size_ = 0;
    std::size_t limit_;
};

// Cuts or pads one row to `cols` cells; a wide character whose second half
// was cut becomes a blank.
void setLineCols(Line& line, int cols, const Cell& blank);

} // namespace corvane::term
