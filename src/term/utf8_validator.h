#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::term {

// Checks a byte stream for well-formed UTF-8 without decoding it (libvterm
// decodes; this only tells the caller that the host sent something broken).
// A sequence split between two calls is carried over. Overlong forms,
// surrogates and code points above U+10FFFF are malformed, as are
// continuation bytes on their own and sequences cut short by another byte.
class Utf8Validator {
public:
    // False when the bytes held (or completed) a malformed sequence.
    bool check(std::string_view bytes);
    void reset() { need_ = 0; }

private:
    std::uint8_t need_ = 0;  // continuation bytes still expected
    std::uint8_t lo_ = 0x80; // allowed range of the next continuation byte
    std::uint8_t hi_ = 0xBF;
};

} // namespace corvane::term
