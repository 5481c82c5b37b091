#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::term {

// libvterm 0.1.4 (Debian 12) writes past its array of CSI arguments when a
// control sequence has 16 or more ';' or ':' separators ("ESC[1;1;...;1m"
// crashes it), so any host could crash the app. This guard sits in front of
// it: it follows only where a CSI starts and ends (ESC '[' up to a final
// byte, ESC, CAN or SUB; everything else is libvterm's to interpret) and
// drops the separators beyond the 15th, turning such a sequence into a
// harmless malformed one. It counts no fewer separators than libvterm does,
// so nothing it lets through can overrun. State carries across calls.
class CsiGuard {
public:
    static constexpr int maxSeparators = 15;

    // The bytes to hand to libvterm: `in` itself, or (rarely) a copy
    // without the surplus separators in `scratch`.
    std::string_view filter(std::string_view in, std::string& scratch);

private:
    enum class State : std::uint8_t { text, escape, csi };
    State state_ = State::text;
    int separators_ = 0;
};

} // namespace corvane::term
