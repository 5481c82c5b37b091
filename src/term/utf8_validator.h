#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::term {

// Checks a byte stream for well-formed UTF-8 without decoding it (libvterm
// decodes). State carries over between calls, so a character split between
// two reads is fine. Overlong forms, surrogates, code points above U+10FFFF,
// continuation bytes on their own and sequences cut short by another byte are
// malformed.
class Utf8Validator {
public:
    // False when the bytes held (or completed) a malformed sequence.
    bool check(std::string_view bytes);
    // Bytes of a character begun but not finished at the end of the stream.
    std::size_t pendingLength() const { return need_ > 0 ? have_ : 0; }
    void reset() { need_ = have_ = 0, lo_ = 0x80, hi_ = 0xBF; }

    // Copies `in` (read from a fresh start) to `out` with every malformed
    // sequence replaced by U+FFFD, one per maximal invalid part. A character
    // still incomplete at the end is not copied; returns its length.
    static std::size_t sanitize(std::string_view in, std::string& out);

private:
    std::uint8_t need_ = 0;  // continuation bytes still expected
    std::uint8_t have_ = 0;  // bytes of the current character seen so far
    std::uint8_t lo_ = 0x80; // allowed range of the next continuation byte
    std::uint8_t hi_ = 0xBF;
};

} // namespace corvane::term
