/*
 * Answers what a key of the bar shows, sends or does, with one switch per question, and shapes the
 * stored key list for the bar and the settings screen. Every key has exactly one of a terminal
 * key, a typed text, a modifier or an action, so the order in which a caller tries those four
 * lookups does not matter. The list from loadFromStore can be cut by rows or completed by
 * settingRows, edited with setChosen and moveChosen, and turned back into indexes by toSetting. No
 * state is kept between calls.
 */
#include "core/terminal/virt_key_x.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include "core/setting/setting_store.h"
#include "foundation/logger/logger.h"

namespace corvane::VirtKeyX {

std::string text(VirtKey k) {
    if (auto typed = typedText(k)) return std::string(*typed);
    if (k == VirtKey::pgup) return "PgUp";
    if (k == VirtKey::pgdn) return "PgDn";
    std::string name(virtKeyName(k));
    // The cast matters because toupper is undefined for negative char values. "esc" becomes "Esc"
    // and "f1" becomes "F1".
    if (name.size() >= 2) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::optional<term::Key> termKey(VirtKey k) {
    using K = term::Key;
    switch (k) {
    case VirtKey::esc:
        return K::escape;
    case VirtKey::home:
        return K::home;
    case VirtKey::up:
        return K::up;
    case VirtKey::end:
        return K::end;
    case VirtKey::tab:
        return K::tab;
    case VirtKey::left:
        return K::left;
    case VirtKey::down:
        return K::down;
    case VirtKey::right:
        return K::right;
    case VirtKey::pgup:
        return K::pageUp;
    case VirtKey::pgdn:
        return K::pageDown;
    default:
        break;
    }
    if (k >= VirtKey::f1 && k <= VirtKey::f12)
        return static_cast<K>(static_cast<int>(K::f1) + (virtKeyIndex(k) - virtKeyIndex(VirtKey::f1)));
    // Relies on term::Key declaring f1 to f12 in a row, as VirtKey does: f5 has index 37, f1 has
    // 33, so the result is K::f1 plus 4.
    return std::nullopt;
}

std::uint8_t modifier(VirtKey k) {
    switch (k) {
    case VirtKey::ctrl:
        return term::Mod::ctrl;
    case VirtKey::alt:
        return term::Mod::alt;
    case VirtKey::shift:
        return term::Mod::shift;
    default:
        return term::Mod::none;
    }
}

// The views point at string literals, so they stay valid after the call.
std::optional<std::string_view> typedText(VirtKey k) {
    switch (k) {
    case VirtKey::slash:
        return "/";
    case VirtKey::backSlash:
        return "\\";
    case VirtKey::underscore:
        return "_";
    case VirtKey::plus:
        return "+";
    case VirtKey::equal:
        return "=";
    case VirtKey::minus:
        return "-";
    case VirtKey::parenLeft:
        return "(";
    case VirtKey::parenRight:
        return ")";
    case VirtKey::bracketLeft:
        return "[";
    case VirtKey::bracketRight:
        return "]";
    case VirtKey::braceLeft:
        return "{";
    case VirtKey::braceRight:
        return "}";
    case VirtKey::chevronLeft:
        return "<";
    case VirtKey::chevronRight:
        return ">";
    case VirtKey::colon:
        return ":";
    case VirtKey::semicolon:
        return ";";
    default:
        return std::nullopt;
    }
}

std::optional<std::string_view> icon(VirtKey k) {
    switch (k) {
    case VirtKey::up:
        return "arrow_up";
    case VirtKey::left:
        return "back";
    case VirtKey::down:
        return "arrow_down";
    case VirtKey::right:
        return "arrow_forward";
    case VirtKey::sftp:
        return "file_open";
    case VirtKey::snippet:
        return "code";
    case VirtKey::clipboard:
        return "paste";
    case VirtKey::ime:
        return "keyboard";
    default:
        return std::nullopt;
    }
}

std::optional<std::string_view> helpTextId(VirtKey k) {
    switch (k) {
    case VirtKey::sftp:
        return "virtKeyHelpSFTP";
    case VirtKey::clipboard:
        return "virtKeyHelpClipboard";
    case VirtKey::ime:
        return "virtKeyHelpIME";
    default:
        return std::nullopt;
    }
}

std::optional<VirtualKeyFunc> func(VirtKey k) {
    switch (k) {
    case VirtKey::ime:
        return VirtualKeyFunc::toggleIME;
    case VirtKey::clipboard:
        return VirtualKeyFunc::clipboard;
    case VirtKey::snippet:
        return VirtualKeyFunc::snippet;
    case VirtKey::sftp:
        return VirtualKeyFunc::file;
    default:
        return std::nullopt;
    }
}

namespace {
std::vector<VirtKey> defaults() {
    std::vector<VirtKey> out;
    // The dereference cannot hit an empty optional: the default indexes run from 0 to 14, all
    // below virtKeyCount.
    for (auto i : defaultSshVirtKeys())
        out.push_back(*virtKeyFromIndex(i));
    return out;
}
} // namespace

std::vector<VirtKey> loadFromStore(SettingStore& settings) {
    try {
        std::vector<VirtKey> keys;
        for (auto index : settings.sshVirtKeys.fetch()) {
            auto key = virtKeyFromIndex(index);
            if (!key) {
                // One bad index drops the whole list, including the keys read so far, and
                // overwrites the setting so the next load finds valid indexes. An empty stored
                // list is not an error and gives an empty bar.
                settings.sshVirtKeys.put(defaultSshVirtKeys());
                return defaults();
            }
            keys.push_back(*key);
        }
        return keys;
    } catch (const std::exception& e) {
        // Unlike a bad index, a failure caught here does not itself rewrite the setting. A put
        // that throws above also ends here.
        log::Logger::app().warning("Failed to load sshVirtKeys", e.what());
        return defaults();
    }
}

std::vector<std::vector<VirtKey>> rows(const std::vector<VirtKey>& keys) {
    std::vector<std::vector<VirtKey>> out;
    for (std::size_t i = 0; i < keys.size(); i += rowLength) {
        // The clamp lets the last row be short: 15 keys give rows of 7, 7 and 1. No keys give no
        // rows.
        const auto end = std::min(keys.size(), i + rowLength);
        out.emplace_back(keys.begin() + static_cast<std::ptrdiff_t>(i),
                         keys.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return out;
}

int barHeight(bool desktop, bool horizon, std::size_t keyCount) {
    if (desktop) return 0;
    // Needed for the one-line mode, which would otherwise reserve a row for an empty bar.
    if (keyCount == 0) return 0;
    if (horizon) return rowHeight;
    // Rounds up so that a partly filled row counts: 15 keys give (15 + 6) / 7 = 3 rows, 111 high.
    // It must agree with the way rows() cuts the list.
    return rowHeight * static_cast<int>((keyCount + rowLength - 1) / rowLength);
}

std::vector<SettingRow> settingRows(const std::vector<VirtKey>& chosen) {
    std::vector<SettingRow> out;
    // Indexed by enum value; it both drops repeats and tells the second loop which keys are left,
    // so the result has one row for each of the virtKeyCount keys.
    std::array<bool, virtKeyCount> seen{};
    for (auto k : chosen) {
        auto& s = seen[static_cast<std::size_t>(k)];
        if (s) continue;
        s = true;
        out.push_back({k, true});
    }
    for (std::size_t i = 0; i < virtKeyCount; ++i)
        if (!seen[i]) out.push_back({static_cast<VirtKey>(i), false});
    return out;
}

std::vector<VirtKey> setChosen(const std::vector<VirtKey>& chosen, VirtKey key, bool on) {
    // Every occurrence of the key is left out first, so switching on a key that is already chosen
    // moves it to the end instead of doubling it.
    std::vector<VirtKey> out;
    for (auto k : chosen)
        if (k != key) out.push_back(k);
    if (on) out.push_back(key);
    return out;
}

bool moveChosen(std::vector<VirtKey>& chosen, std::size_t from, std::size_t to) {
    if (from >= chosen.size() || to >= chosen.size()) return false;
    if (from == to) return true;
    const auto key = chosen[from];
    chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(from));
    // The target counts positions after the removal: moving 0 to 2 in A B C D gives B C A D. When
    // it was the last index, it now equals the end, where insert is still valid.
    chosen.insert(chosen.begin() + static_cast<std::ptrdiff_t>(to), key);
    return true;
}

// Writes enum indexes, the form loadFromStore reads, not the bytes of virtKeyStoreByte.
std::vector<std::int64_t> toSetting(const std::vector<VirtKey>& keys) {
    std::vector<std::int64_t> out;
    for (auto k : keys)
        out.push_back(virtKeyIndex(k));
    return out;
}

} // namespace corvane::VirtKeyX
