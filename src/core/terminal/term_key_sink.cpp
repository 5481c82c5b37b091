/*
 * Computes the bytes for a modified key by shifting the character code, without any state.
 */
#include "core/terminal/term_key_sink.h"

namespace corvane {

std::optional<std::string> modifiedKeyText(char32_t ch, TermModifier mod) {
    const bool letter = ch >= U'a' && ch <= U'z';
    switch (mod) {
    case TermModifier::ctrl:
        // c (99) gives 3, and [ (91) below gives 27, the Escape byte.
        if (letter) return std::string(1, static_cast<char>(ch - 96));
        if (ch == U'[' || ch == U'\\' || ch == U']' || ch == U'^' || ch == U'_')
            return std::string(1, static_cast<char>(ch - 64));
        return std::nullopt;
    case TermModifier::alt:
        // b (98) gives Escape followed by B (66).
        if (letter) return std::string{'\x1b', static_cast<char>(ch - 32)};
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace corvane
