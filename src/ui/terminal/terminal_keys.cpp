/*
 * Translates a Qt key press into what the terminal should receive. mapTerminalKey() tries the
 * cases from most to least specific: copy and paste, named keys, Control chords, then typed text.
 * The first match wins, so their order matters. A press that matches none comes back with kind
 * none.
 */
#include "terminal_keys.h"

#include <array>
#include <utility>

namespace corvane::ui {

namespace {

using term::Key;

// Return and the keypad's Enter both become enter. The table is searched by Qt key code alone; the
// modifiers travel separately in mods.
constexpr std::array<std::pair<int, Key>, 26> namedKeys{{
    {Qt::Key_Return, Key::enter},
    {Qt::Key_Enter, Key::enter},
    {Qt::Key_Tab, Key::tab},
    {Qt::Key_Backspace, Key::backspace},
    {Qt::Key_Escape, Key::escape},
    {Qt::Key_Up, Key::up},
    {Qt::Key_Down, Key::down},
    {Qt::Key_Left, Key::left},
    {Qt::Key_Right, Key::right},
    {Qt::Key_Insert, Key::insert},
    {Qt::Key_Delete, Key::del},
    {Qt::Key_Home, Key::home},
    {Qt::Key_End, Key::end},
    {Qt::Key_PageUp, Key::pageUp},
    {Qt::Key_PageDown, Key::pageDown},
    {Qt::Key_F1, Key::f1},
    {Qt::Key_F2, Key::f2},
    {Qt::Key_F3, Key::f3},
    {Qt::Key_F4, Key::f4},
    {Qt::Key_F5, Key::f5},
    {Qt::Key_F6, Key::f6},
    {Qt::Key_F7, Key::f7},
    {Qt::Key_F8, Key::f8},
    {Qt::Key_F9, Key::f9},
    {Qt::Key_F10, Key::f10},
    {Qt::Key_F11, Key::f11},
}};

} // namespace

std::uint8_t terminalMods(Qt::KeyboardModifiers m) {
    std::uint8_t out = term::Mod::none;
    if (m & Qt::ShiftModifier) out |= term::Mod::shift;
    if (m & Qt::AltModifier) out |= term::Mod::alt;
#ifdef Q_OS_MACOS
    // Qt reports the Command key as Control there; the terminal's Control
    // is the key labelled Control, which Qt calls Meta.
    if (m & Qt::MetaModifier) out |= term::Mod::ctrl;
#else
    if (m & Qt::ControlModifier) out |= term::Mod::ctrl;
#endif
    return out;
}

TerminalKeyInput mapTerminalKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text,
                                bool desktopShortcuts) {
    TerminalKeyInput in;
    const std::uint8_t mods = terminalMods(modifiers);
    in.mods = mods;
    const bool ctrl = (mods & term::Mod::ctrl) != 0;
    const bool alt = (mods & term::Mod::alt) != 0;
    const bool shift = (mods & term::Mod::shift) != 0;

    // Must come before the Control branch below, which would turn Ctrl+Shift+C into the text "c".
    // With Alt held as well, the chord is passed on to the program.
    if (desktopShortcuts && ctrl && shift && !alt) {
        if (qtKey == Qt::Key_C) {
            in.kind = TerminalKeyInput::Kind::copy;
            return in;
        }
        if (qtKey == Qt::Key_V) {
            in.kind = TerminalKeyInput::Kind::paste;
            return in;
        }
    }
    if (qtKey == Qt::Key_Backtab) {
        // Qt turns Shift+Tab into its own key code.
        in.kind = TerminalKeyInput::Kind::key;
        in.key = Key::tab;
        // Shift is set explicitly, so that the result reads as Shift+Tab whether or not the event
        // carried the modifier.
        in.mods = mods | term::Mod::shift;
        return in;
    }
    if (qtKey == Qt::Key_F12) {
        in.kind = TerminalKeyInput::Kind::key;
        in.key = Key::f12;
        return in;
    }
    for (const auto& [qt, key] : namedKeys) {
        if (qt == qtKey) {
            in.kind = TerminalKeyInput::Kind::key;
            in.key = key;
            return in;
        }
    }
    // A chord with Control: the key's character, whatever text the platform
    // made of it (X11 hands over the control code, others nothing).
    if (ctrl && qtKey >= 0x20 && qtKey <= 0x7e) {
        // Qt's codes for these keys equal their ASCII values, with letters in upper case. Ctrl+C
        // arrives as 0x43 and leaves as "c" (0x63), with Control still in mods.
        char16_t ch = static_cast<char16_t>(qtKey);
        if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch - u'A' + u'a');
        in.kind = TerminalKeyInput::Kind::text;
        in.text = QString(QChar(ch));
        return in;
    }
    QString typed = text;
    // With Alt held, the platform may give no text or a control character, so the character is
    // rebuilt from the key code. Alt+X then gives "x" and Alt+Shift+X gives "X".
    if (alt && (typed.isEmpty() || typed.front().unicode() < 0x20) && qtKey >= 0x20 && qtKey <= 0x7e) {
        char16_t ch = static_cast<char16_t>(qtKey);
        if (!shift && ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch - u'A' + u'a');
        typed = QString(QChar(ch));
    }
    // Without printable text, as when a modifier is pressed alone, the kind stays none. DEL (0x7f)
    // is refused along with the control characters.
    if (typed.isEmpty() || typed.front().unicode() < 0x20 || typed.front().unicode() == 0x7f) return in;
    in.kind = TerminalKeyInput::Kind::text;
    in.text = typed;
    // Shift is already in the text.
    in.mods = mods & ~term::Mod::shift;
    return in;
}

} // namespace corvane::ui
