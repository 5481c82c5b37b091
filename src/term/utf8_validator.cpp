#include "term/utf8_validator.h"

namespace corvane::term {

bool Utf8Validator::check(std::string_view bytes) {
    bool ok = true;
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (need_ > 0) {
            if (b >= lo_ && b <= hi_) {
                --need_;
                lo_ = 0x80;
                hi_ = 0xBF;
                continue;
            }
            // The sequence broke off; this byte starts afresh.
            ok = false;
            need_ = 0;
            lo_ = 0x80;
            hi_ = 0xBF;
        }
        if (b < 0x80) continue;
        if (b < 0xC2 || b > 0xF4) {
            ok = false; // lone continuation byte, overlong lead, or beyond U+10FFFF
            continue;
        }
        if (b < 0xE0) {
            need_ = 1;
        } else if (b < 0xF0) {
            need_ = 2;
            if (b == 0xE0) lo_ = 0xA0; // overlong
            if (b == 0xED) hi_ = 0x9F; // surrogates
        } else {
            need_ = 3;
            if (b == 0xF0) lo_ = 0x90; // overlong
            if (b == 0xF4) hi_ = 0x8F; // beyond U+10FFFF
        }
    }
    return ok;
}

} // namespace corvane::term
