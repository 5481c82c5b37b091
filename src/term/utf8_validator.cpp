#include "term/utf8_validator.h"

#include <cstring>

namespace corvane::term {

namespace {

// How a lead byte starts a character: the number of continuation bytes and
// the range the first of them must fall in. need < 0: not a lead byte.
struct Lead {
    int need;
    std::uint8_t lo;
    std::uint8_t hi;
};

Lead leadOf(std::uint8_t b) {
    if (b < 0xC2 || b > 0xF4) return {-1, 0, 0}; // continuation, overlong lead, beyond U+10FFFF
    if (b < 0xE0) return {1, 0x80, 0xBF};
    if (b == 0xE0) return {2, 0xA0, 0xBF}; // overlong
    if (b == 0xED) return {2, 0x80, 0x9F}; // surrogates
    if (b < 0xF0) return {2, 0x80, 0xBF};
    if (b == 0xF0) return {3, 0x90, 0xBF}; // overlong
    if (b == 0xF4) return {3, 0x80, 0x8F}; // beyond U+10FFFF
    return {3, 0x80, 0xBF};
}

constexpr std::string_view replacement = "\xEF\xBF\xBD";

} // namespace

bool Utf8Validator::check(std::string_view bytes) {
    bool ok = true;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        if (need_ == 0) {
            // Most output is ASCII: skip it eight bytes at a time.
            while (end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, sizeof word);
                if (word & 0x8080808080808080ull) break;
                p += 8;
            }
            if (p == end) break;
        }
        const auto b = static_cast<std::uint8_t>(*p++);
        if (need_ > 0) {
            if (b >= lo_ && b <= hi_) {
                --need_;
                ++have_;
                lo_ = 0x80;
                hi_ = 0xBF;
                continue;
            }
            ok = false; // the character broke off; this byte starts afresh
            reset();
        }
        if (b < 0x80) continue;
        const Lead lead = leadOf(b);
        if (lead.need < 0) {
            ok = false;
            continue;
        }
        need_ = static_cast<std::uint8_t>(lead.need);
        have_ = 1;
        lo_ = lead.lo;
        hi_ = lead.hi;
    }
    return ok;
}

std::size_t Utf8Validator::sanitize(std::string_view in, std::string& out) {
    std::size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<std::uint8_t>(in[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        Lead lead = leadOf(b);
        if (lead.need < 0) {
            out += replacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int left = lead.need;
        for (; left > 0 && j < in.size(); --left, ++j) {
            const auto c = static_cast<std::uint8_t>(in[j]);
            if (c < lead.lo || c > lead.hi) break;
            lead.lo = 0x80;
            lead.hi = 0xBF;
        }
        if (left == 0) {
            out.append(in.substr(i, j - i));
        } else if (j == in.size()) {
            return in.size() - i; // incomplete so far: the caller holds it
        } else {
            out += replacement;
        }
        i = j;
    }
    return 0;
}

} // namespace corvane::term
