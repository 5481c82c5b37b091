#pragma once

#include <string>

#include "term/terminal.h"

namespace corvane::term::test {

// The visible screen as text, one line per row with trailing blanks
// dropped, rows joined by '|' so a table entry reads on one line.
inline std::string screen(const Terminal& t) {
    std::string out;
    for (int row = 0; row < t.rows(); ++row) {
        if (row > 0) out += '|';
        out += t.text({row, 0}, {row, t.cols()});
    }
    return out;
}

} // namespace corvane::term::test
