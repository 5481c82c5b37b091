#pragma once

// The setting themeMode: 0 follows the system, 1 light, 2 dark, 3 dark with
// pure-black surfaces, 4 follows the system with pure-black dark surfaces.
// Any other value follows the system.
namespace corvane::ui {

struct ResolvedTheme {
    bool dark = false;
    bool pureBlack = false; // only ever set together with dark
    bool operator==(const ResolvedTheme&) const = default;
};

constexpr ResolvedTheme resolveThemeMode(int themeMode, bool systemDark) {
    switch (themeMode) {
    case 1:
        return {false, false};
    case 2:
        return {true, false};
    case 3:
        return {true, true};
    case 4:
        return {systemDark, systemDark};
    default:
        return {systemDark, false};
    }
}

} // namespace corvane::ui
