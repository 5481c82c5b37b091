// Everything a host sends reaches the emulator: any bytes, cut anywhere,
// mixed with resizes, keys, pastes and mouse events, must never crash it and
// must leave a consistent buffer (every row exactly as wide as the screen, a
// wide character always followed by its tail, the cursor on screen, the
// scrollback within its limit).
//
// Seeds: tests/corpus/term/ (captures of ls --color, vi and less, and a
// printf of attributes, wide and combining characters).
//   fuzz_term -max_len=8192 <copy of tests/corpus/term>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "term/terminal.h"

namespace {

using namespace corvane::term;

void checkConsistent(const Terminal& t) {
    const auto cols = static_cast<std::size_t>(t.cols());
    if (t.scrollbackSize() > t.scrollbackLimit()) __builtin_trap();
    const Cursor c = t.cursor();
    if (c.row < 0 || c.row >= t.rows() || c.col < 0 || c.col >= t.cols()) __builtin_trap();
    for (int row = -t.scrollbackSize(); row < t.rows(); ++row) {
        const Line& line = t.line(row);
        if (line.cells.size() != cols) __builtin_trap();
        for (std::size_t i = 0; i < cols; ++i) {
            const Cell& cell = line.cells[i];
            const bool tailNext = i + 1 < cols && line.cells[i + 1].ch == Cell::wideTail;
            if ((cell.width == 2) != tailNext) __builtin_trap();
            if (cell.combining > line.combining.size()) __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Terminal t(20, 6, 8);
    std::string sent;
    t.onOutput = [&](std::string_view b) { sent.append(b.substr(0, 64)); };
    std::size_t i = 0;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const std::uint8_t op = next();
        switch (op % 16) {
        case 0: { // resize
            const int cols = next() % 40 + 1;
            const int rows = next() % 12 + 1;
            t.resize(cols, rows);
            break;
        }
        case 1:
            t.sendKey(static_cast<Key>(next() % (static_cast<int>(Key::f12) + 1)), next() % 8);
            break;
        case 2:
            t.sendChar(static_cast<char32_t>(next()) << 8 | next(), next() % 8);
            break;
        case 3:
            t.sendMouse(static_cast<MouseAction>(next() % 3), static_cast<MouseButton>(next() % 6),
                        next() % 14 - 1, next() % 42 - 1, next() % 8);
            break;
        case 4: {
            const std::size_t n = std::min<std::size_t>(next(), size - i);
            t.paste(std::string_view(reinterpret_cast<const char*>(data + i), n));
            i += n;
            break;
        }
        case 5:
            t.setScrollbackLimit(next() % 16);
            break;
        case 6: {
            const Pos a{next() % 30 - 15, next() % 42 - 1};
            const Pos b{next() % 30 - 15, next() % 42 - 1};
            (void)t.text(a, b);
            (void)t.wordAt(a);
            break;
        }
        default: { // most of the input is output of the host, cut at any byte
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(next()) * 4 + 1, size - i);
            t.feed(std::string_view(reinterpret_cast<const char*>(data + i), n));
            i += n;
            break;
        }
        }
        (void)t.takeDamage();
        checkConsistent(t);
    }
    (void)t.logicalLines();
    return 0;
}
