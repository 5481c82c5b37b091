#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/terminal/virt_key.h"
#include "term/terminal.h"

// What each virtual key is on the bar: its label, the terminal key or text it
// sends, its icon and help text, and how the chosen keys are cut into rows.
namespace corvane {

class SettingStore;

// The four keys that run an action instead of sending input.
enum class VirtualKeyFunc { toggleIME, clipboard, snippet, file };

namespace VirtKeyX {

inline constexpr int rowLength = 7;
inline constexpr int rowHeight = 37;

// The typed text when the key has one, "PgUp"/"PgDn" for the page keys,
// otherwise the name with its first letter in upper case.
std::string text(VirtKey k);
// The terminal key the key sends (Escape, arrows, F1 ...), none for the
// modifiers, the actions and the text keys.
std::optional<term::Key> termKey(VirtKey k);
// The term::Mod bit of ctrl, alt and shift; 0 for every other key.
std::uint8_t modifier(VirtKey k);
std::optional<std::string_view> typedText(VirtKey k);
// A name of the app's icon set (Icon.qml).
std::optional<std::string_view> icon(VirtKey k);
// The id of the key's help text in the translation tables.
std::optional<std::string_view> helpTextId(VirtKey k);
std::optional<VirtualKeyFunc> func(VirtKey k);

// The chosen keys from sshVirtKeys. An index that names no key resets the
// setting to the default; any other failure logs "Failed to load
// sshVirtKeys". Both give the default keys.
std::vector<VirtKey> loadFromStore(SettingStore& settings);

// Rows of rowLength keys in display order; the last row holds the rest.
std::vector<std::vector<VirtKey>> rows(const std::vector<VirtKey>& keys);

// The height the terminal page reserves for the bar: none on desktops, one
// row in one-line mode, else one row per rowLength keys.
int barHeight(bool desktop, bool horizon, std::size_t keyCount);

// One row of the key settings screen.
struct SettingRow {
    VirtKey key;
    bool chosen;
    bool operator==(const SettingRow&) const = default;
};

// The chosen keys in their order (repeats once), then every other key in
// enum order.
std::vector<SettingRow> settingRows(const std::vector<VirtKey>& chosen);
// The chosen keys with `key` appended (on) or taken out (off).
std::vector<VirtKey> setChosen(const std::vector<VirtKey>& chosen, VirtKey key, bool on);
// Moves the chosen key at row `from` onto row `to`. Only chosen rows may be
// moved or dropped on: false and no change otherwise.
bool moveChosen(std::vector<VirtKey>& chosen, std::size_t from, std::size_t to);
std::vector<std::int64_t> toSetting(const std::vector<VirtKey>& keys);

} // namespace VirtKeyX
} // namespace corvane
