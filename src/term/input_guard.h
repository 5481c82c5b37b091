#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::term {

// Bytes on their way into libvterm 0.1.4 (Debian 12), fixed for two of its
// defects a host can reach:
//
// - It writes past its array of CSI arguments when a control sequence has 16
//   or more ';' or ':' separators ("ESC[1;1;...;1m" crashes it). Separators
//   beyond the 15th are dropped, so such a sequence arrives harmless and
//   malformed.
// - It loses an OSC or DCS string (a window title, say) split between two
//   writes. An unfinished string is held back until its end arrives, up to
//   maxHeldString bytes (a longer one goes through as it comes).
//
// The guard only follows where sequences start and end: ESC '[' up to a
// final byte, ESC ']' or ESC 'P' up to BEL or ESC '\', CAN and SUB
// cancelling, C0 controls and intermediates (ESC LF '[' is a CSI too)
// leaving a sequence open; libvterm interprets all of it. It counts no fewer separators
// than libvterm does, so nothing it lets through can overrun. State carries
// across calls.
class InputGuard {
public:
    static constexpr int maxSeparators = 15;
    static constexpr std::size_t maxHeldString = 4096;

    // The bytes to hand to libvterm now: `in` itself, a prefix of it, or a
    // copy in `scratch` (held bytes in front, surplus separators dropped).
    std::string_view filter(std::string_view in, std::string& scratch);

private:
    enum class State : std::uint8_t { text, escape, csi, string, stringEscape };
    State state_ = State::text;
    int separators_ = 0;
    bool holding_ = true; // the current string is short enough to hold
    std::string held_;
};

} // namespace corvane::term
