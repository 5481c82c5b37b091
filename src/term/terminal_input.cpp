/*
 * Three routes lead from the user to the host. Named keys, mouse events and focus changes go into
 * libvterm, which encodes them by the modes it tracks. Single characters and pastes are encoded
 * here and handed to Impl::output, while typed text goes straight to the onOutput hook.
 * Impl::capture diverts what libvterm would send, so the mode queries at the end can ask without
 * the host seeing anything; paste depends on one of them.
 */
#include <string>

#include "term/terminal.h"
#include "term/terminal_impl.h"

// What the user does, turned into the bytes the program expects. Keys and
// mouse reports go through libvterm, which knows the modes the program set.
namespace corvane::term {

namespace {

VTermKey toVTermKey(Key key) {
    switch (key) {
    case Key::enter:
        return VTERM_KEY_ENTER;
    case Key::tab:
        return VTERM_KEY_TAB;
    case Key::backspace:
        return VTERM_KEY_BACKSPACE;
    case Key::escape:
        return VTERM_KEY_ESCAPE;
    case Key::up:
        return VTERM_KEY_UP;
    case Key::down:
        return VTERM_KEY_DOWN;
    case Key::left:
        return VTERM_KEY_LEFT;
    case Key::right:
        return VTERM_KEY_RIGHT;
    case Key::insert:
        return VTERM_KEY_INS;
    case Key::del:
        return VTERM_KEY_DEL;
    case Key::home:
        return VTERM_KEY_HOME;
    case Key::end:
        return VTERM_KEY_END;
    case Key::pageUp:
        return VTERM_KEY_PAGEUP;
    case Key::pageDown:
        return VTERM_KEY_PAGEDOWN;
    // Only f1 to f12 arrive here, and the sum needs them consecutive: f5 gives 4 + 1 = 5. A key
    // added outside that run needs its own case.
    default:
        return static_cast<VTermKey>(
            VTERM_KEY_FUNCTION(static_cast<int>(key) - static_cast<int>(Key::f1) + 1));
    }
}

VTermModifier toVTermMod(std::uint8_t mods) {
    return static_cast<VTermModifier>(mods & VTERM_ALL_MODS_MASK);
}

// The C0 byte Ctrl gives with this character on a US keyboard, or -1.
int controlByte(char32_t ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<int>(ch - 'a' + 1);
    // '[' is 0x5B, less 0x40 is 0x1B, the same byte as Escape.
    if (ch >= '@' && ch <= '_') return static_cast<int>(ch - '@'); // A-Z, @ [ \ ] ^ _
    switch (ch) {
    case ' ':
    case '2':
        return 0x00;
    case '3':
        return 0x1B;
    case '4':
        return 0x1C;
    case '5':
        return 0x1D;
    case '6':
    case '~':
        return 0x1E;
    case '7':
    case '/':
        return 0x1F;
    case '8':
    case '?':
        return 0x7F;
    default:
        return -1;
    }
}

// The step back of 5 is the length of the six-byte paste marker less one, the furthest before the
// cut that a rejoined marker can start. With ESC[20, ESC[201~ and 1~ in a row, the cut at 4 leaves
// a new marker at 0.
void removeAll(std::string& text, std::string_view what) {
    // Removing one occurrence can join its neighbours into a new one.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at >= 5 ? at - 5 : 0))
        text.erase(at, what.size());
}

} // namespace

void Terminal::typeText(std::string_view utf8) {
    if (!utf8.empty() && onOutput) onOutput(utf8);
}

void Terminal::sendKey(Key key, std::uint8_t mods) {
    vterm_keyboard_key(d_->vt, toVTermKey(key), toVTermMod(mods));
}

bool Terminal::sendChar(char32_t ch, std::uint8_t mods) {
    // Ctrl+Space still sends byte 0, as ch is then a space.
    if (ch == 0 || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
    std::string out;
    if (mods & Mod::alt) out += '\x1b';
    // Ctrl on a character without a control byte sends the plain character. Shift is not looked
    // at, so ch must already be the shifted one.
    const int ctrl = (mods & Mod::ctrl) ? controlByte(ch) : -1;
    if (ctrl >= 0) {
        out += static_cast<char>(ctrl);
    } else {
        appendUtf8(out, ch);
    }
    d_->output(out.data(), out.size());
    return true;
}

void Terminal::paste(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size() + 12);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // The CR of a CR LF pair is dropped and its LF becomes CR, so a pair gives one line end,
        // not two.
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        text += utf8[i] == '\n' ? '\r' : utf8[i];
    }
    if (bracketedPaste()) {
        // Done before the markers go on, or the closing one would be removed too. An end marker
        // left inside would close the paste early.
        removeAll(text, "\x1b[201~");
        text.insert(0, "\x1b[200~");
        text += "\x1b[201~";
    }
    if (!text.empty()) d_->output(text.data(), text.size());
}

bool Terminal::sendMouse(MouseAction action, MouseButton button, int row, int col, std::uint8_t mods) {
    if (d_->mouse == MouseMode::none) return false;
    if (row < 0 || row >= d_->rows || col < 0 || col >= d_->cols) return false;
    const VTermModifier mod = toVTermMod(mods);
    // True means the program has the mouse, not that a report went out: in click mode a plain move
    // sends nothing.
    if (action == MouseAction::move) {
        vterm_mouse_move(d_->vt, row, col, mod);
        return true;
    }
    // The position first, without the motion report it may cause: the
    // press or release reports it anyway.
    d_->capture([&] { vterm_mouse_move(d_->vt, row, col, mod); });
    int code = 0;
    switch (button) {
    case MouseButton::left:
        code = 1;
        break;
    case MouseButton::middle:
        code = 2;
        break;
    case MouseButton::right:
        code = 3;
        break;
    case MouseButton::wheelUp:
        code = 4;
        break;
    case MouseButton::wheelDown:
        code = 5;
        break;
    case MouseButton::none:
        return true;
    }
    vterm_mouse_button(d_->vt, code, action == MouseAction::press, mod);
    return true;
}

MouseMode Terminal::mouseMode() const {
    return d_->mouse;
}

void Terminal::sendFocus(bool focused) {
    if (focused) {
        vterm_state_focus_in(d_->state);
    } else {
        vterm_state_focus_out(d_->state);
    }
}

// libvterm keeps these modes to itself; what it would send tells them.
bool Terminal::bracketedPaste() const {
    return !d_->capture([&] { vterm_keyboard_start_paste(d_->vt); }).empty();
}

bool Terminal::appCursorKeys() const {
    // Up is ESC O A in application cursor mode and ESC [ A otherwise.
    return d_->capture([&] { vterm_keyboard_key(d_->vt, VTERM_KEY_UP, VTERM_MOD_NONE); }) == "\x1bOA";
}

} // namespace corvane::term
