#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/store/value.h"

// The keys of the terminal's virtual key bar. The declared order is each
// key's index, stored in the setting sshVirtKeys; never reorder.
namespace corvane {

enum class VirtKey : std::uint8_t {
    esc,
    alt,
    home,
    up,
    end,
    sftp,
    snippet,
    tab,
    ctrl,
    left,
    down,
    right,
    clipboard,
    ime,
    shift,
    pgup,
    pgdn,
    slash,
    backSlash,
    underscore,
    plus,
    equal,
    minus,
    parenLeft,
    parenRight,
    bracketLeft,
    bracketRight,
    braceLeft,
    braceRight,
    chevronLeft,
    chevronRight,
    colon,
    semicolon,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

inline constexpr std::size_t virtKeyCount = 45;

inline constexpr std::array<std::string_view, virtKeyCount> virtKeyNames{
    "esc",        "alt",         "home",         "up",         "end",         "sftp",         "snippet",
    "tab",        "ctrl",        "left",         "down",       "right",       "clipboard",    "ime",
    "shift",      "pgup",        "pgdn",         "slash",      "backSlash",   "underscore",   "plus",
    "equal",      "minus",       "parenLeft",    "parenRight", "bracketLeft", "bracketRight", "braceLeft",
    "braceRight", "chevronLeft", "chevronRight", "colon",      "semicolon",   "f1",           "f2",
    "f3",         "f4",          "f5",           "f6",         "f7",          "f8",           "f9",
    "f10",        "f11",         "f12",
};

constexpr std::int64_t virtKeyIndex(VirtKey k) {
    return static_cast<std::int64_t>(k);
}
constexpr std::string_view virtKeyName(VirtKey k) {
    return virtKeyNames[static_cast<std::size_t>(k)];
}

constexpr std::optional<VirtKey> virtKeyFromIndex(std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(virtKeyCount)) return std::nullopt;
    return static_cast<VirtKey>(index);
}

constexpr std::optional<VirtKey> virtKeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < virtKeyCount; ++i)
        if (virtKeyNames[i] == name) return static_cast<VirtKey>(i);
    return std::nullopt;
}

// The store byte differs from the index: shift was added after the function
// keys and kept the byte after f12, so pgup..f12 sit one below their index.
constexpr std::uint8_t virtKeyStoreByte(VirtKey k) {
    const auto i = static_cast<std::uint8_t>(k);
    if (k == VirtKey::shift) return 44;
    if (i <= static_cast<std::uint8_t>(VirtKey::ime)) return i;
    return static_cast<std::uint8_t>(i - 1);
}

// Any byte that names no key reads as esc.
constexpr VirtKey virtKeyFromStoreByte(std::uint8_t b) {
    if (b <= 13) return static_cast<VirtKey>(b);
    if (b <= 43) return static_cast<VirtKey>(b + 1);
    if (b == 44) return VirtKey::shift;
    return VirtKey::esc;
}

// The default bar: indexes 0 to 14 (esc ... ime, shift).
inline std::vector<std::int64_t> defaultSshVirtKeys() {
    std::vector<std::int64_t> out;
    for (std::int64_t i = 0; i <= virtKeyIndex(VirtKey::shift); ++i)
        out.push_back(i);
    return out;
}

} // namespace corvane

template <> struct corvane::store::StoreType<corvane::VirtKey> {
    static constexpr std::uint8_t typeId = 4;
    static constexpr const char* name = "VirtKey";
    static void write(Writer& w, VirtKey k) { w.writeByte(virtKeyStoreByte(k)); }
    static VirtKey read(Reader& r) { return virtKeyFromStoreByte(r.readByte()); }
};
