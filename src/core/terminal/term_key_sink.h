#pragma once

#include <optional>
#include <string>
#include <string_view>

// What typing into a terminal needs from it. The terminal page implements
// this over its emulator; tests record the calls.
namespace corvane {

enum class TermModifier { ctrl, alt };

// Keys that pass through the terminal's input handler, so the virtual
// modifiers of the key bar apply to them.
enum class TermKey { enter };

class TermKeySink {
public:
    virtual ~TermKeySink() = default;

    // Keyboard input for the shell, handed on unchanged.
    virtual void typeText(std::string_view text) = 0;
    virtual void sendKey(TermKey key) = 0;
    // One character with a modifier; false when the terminal has no
    // sequence for that combination (nothing was sent).
    virtual bool sendModified(char32_t ch, TermModifier mod) = 0;
};

// The bytes a terminal sends for a character with a modifier: Control with
// a-z the control code (letter - 96), Control with [ \ ] ^ _ (code - 64),
// Alt with a-z Escape and the letter in upper case. None for anything else.
std::optional<std::string> modifiedKeyText(char32_t ch, TermModifier mod);

} // namespace corvane
