/*
 * Rows change hands by swapping, so their cell storage circulates between the ring and the screen.
 * Until the ring is full, row i sits at buf_[i]; after that start_ marks the oldest row, which is
 * the next one replaced.
 */
#include "term/scrollback.h"

#include <algorithm>
#include <utility>

namespace corvane::term {

void Scrollback::push(Line& row) {
    if (limit_ == 0) return;
    if (size_ < limit_) {
        if (size_ == buf_.size()) buf_.emplace_back();
        std::swap(buf_[size_], row);
        ++size_;
        return;
    }
    std::swap(buf_[start_], row);
    start_ = (start_ + 1) % size_;
}

void Scrollback::linearize() {
    if (start_ == 0) return;
    std::rotate(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(start_),
                buf_.begin() + static_cast<std::ptrdiff_t>(size_));
    start_ = 0;
}

void Scrollback::setLimit(int limit) {
    // With a higher limit push appends at buf_[size_] again, which fits the order only if the
    // oldest row is at index 0.
    linearize();
    limit_ = limit < 0 ? 0 : static_cast<std::size_t>(limit);
    if (size_ > limit_) {
        buf_.erase(buf_.begin(), buf_.begin() + static_cast<std::ptrdiff_t>(size_ - limit_));
        size_ = limit_;
    }
    if (buf_.size() > limit_) buf_.resize(limit_);
    buf_.shrink_to_fit();
}

void Scrollback::clear() {
    start_ = 0;
    size_ = 0;
}

void Scrollback::setCols(int cols, const Cell& blank) {
    // This includes rows beyond size_ that clear left behind for reuse.
    for (auto& row : buf_)
        if (!row.cells.empty()) setLineCols(row, cols, blank);
}

void setLineCols(Line& line, int cols, const Cell& blank) {
    const auto n = static_cast<std::size_t>(cols);
    if (line.cells.size() > n) {
        line.cells.resize(n);
        if (n > 0 && line.cells[n - 1].width == 2) line.cells[n - 1] = blank;
    } else {
        line.cells.resize(n, blank);
    }
}

} // namespace corvane::term
