// The current-folder answer is read from whatever the remote shell printed:
// any lines must be scanned without reading past them, and an answer is
// always a piece of one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/terminal/terminal_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += static_cast<char>(data[i]);
    }
    const auto answer = corvane::findPwdAnswer(lines);
    if (answer) {
        bool inLine = false;
        for (const auto& l : lines)
            inLine = inLine || l.find(*answer) != std::string::npos;
        if (!inLine || answer->empty() || *answer == "$PWD") std::abort();
    }
    return 0;
}
