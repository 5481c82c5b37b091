/*
 * Plain text is skipped in bulk with memchr; bytes are examined one at a time only after an ESC.
 * The result stays a view of the input until the first separator is dropped, and from then on
 * scratch collects what is kept.
 */
#include "term/csi_guard.h"

#include <cstring>

namespace corvane::term {

std::string_view CsiGuard::filter(std::string_view in, std::string& scratch) {
    bool copying = false;
    std::size_t i = 0;
    while (i < in.size()) {
        if (state_ == State::text) {
            const void* esc = std::memchr(in.data() + i, 0x1B, in.size() - i);
            if (!esc) {
                if (copying) scratch.append(in.substr(i));
                break;
            }
            const auto at = static_cast<std::size_t>(static_cast<const char*>(esc) - in.data());
            if (copying) scratch.append(in.substr(i, at - i + 1));
            i = at + 1;
            state_ = State::escape;
            continue;
        }
        const auto b = static_cast<unsigned char>(in[i]);
        bool keep = true;
        if (b == 0x1B) {
            state_ = State::escape;
        } else if (state_ == State::escape) {
            state_ = b == '[' ? State::csi : State::text;
            separators_ = 0;
        } else if (b == ';' || b == ':') {
            // The count rises before the test, so the 15th separator still passes and the 16th is
            // dropped.
            keep = ++separators_ <= maxSeparators;
        } else if ((b >= 0x40 && b <= 0x7E) || b == 0x18 || b == 0x1A) {
            state_ = State::text;
        }
        if (!keep && !copying) {
            copying = true;
            // All bytes before this one were kept, so they seed the copy.
            scratch.assign(in.substr(0, i));
        }
        if (keep && copying) scratch += static_cast<char>(b);
        ++i;
    }
    return copying ? std::string_view(scratch) : in;
}

} // namespace corvane::term
