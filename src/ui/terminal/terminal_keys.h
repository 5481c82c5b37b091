#pragma once

#include "term/terminal.h"

#include <QString>
#include <Qt>

#include <cstdint>

// What a key press in the terminal view means: a terminal key, text to type
// (with the modifiers that make it a chord), or the view's own copy and
// paste shortcuts. Kept apart from the view so the table can be tested
// without a window.
namespace corvane::ui {

struct TerminalKeyInput {
    enum class Kind { none, key, text, copy, paste };
    Kind kind = Kind::none;
    term::Key key = term::Key::enter;
    QString text;
    std::uint8_t mods = term::Mod::none;
};

// desktopShortcuts: Ctrl+Shift+C and Ctrl+Shift+V copy and paste (desktop
// keyboards; on phones these chords reach the program).
TerminalKeyInput mapTerminalKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text,
                                bool desktopShortcuts);

std::uint8_t terminalMods(Qt::KeyboardModifiers modifiers);

} // namespace corvane::ui
