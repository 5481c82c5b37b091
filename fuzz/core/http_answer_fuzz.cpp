// HTTP answers from a Proxmox VE host (or whatever listens at its address):
// the reader ends in an answer within its bounds or a refusal, the same
// whether the bytes come at once or split at any point.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "core/pve/http_answer_reader.h"

namespace {

// The answer's status and body, or status -1 for a refusal.
std::pair<int, std::string> read(std::string_view text, std::size_t split) {
    corvane::HttpAnswerReader reader(4096);
    try {
        if (!reader.feed(text.substr(0, split))) reader.feed(text.substr(split));
        reader.finishAtEof();
        if (reader.answer().body.size() > 4096) std::abort();
        return {reader.answer().status, reader.answer().body};
    } catch (const corvane::HttpAnswerError&) {
        return {-1, {}};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t split = data[0] % size;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (read(text, text.size()) != read(text, std::min(split, text.size()))) std::abort();
    return 0;
}
