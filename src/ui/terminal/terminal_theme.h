#pragma once

#include "term/terminal.h"

#include <QColor>
#include <QRgb>

#include <array>
#include <optional>

// The terminal's two fixed palettes and the mapping from the colours a
// program asks for (default, 256 indexed, direct RGB) to what is drawn.
namespace corvane::ui {

struct TerminalTheme {
    QRgb cursor = 0;
    QRgb selectionCursor = 0;
    QRgb selection = 0;
    QRgb foreground = 0;
    QRgb background = 0;
    // black, red, green, yellow, blue, magenta, cyan, white, then the bright ones.
    std::array<QRgb, 16> ansi{};
    QRgb searchHitBackground = 0;
    QRgb searchHitBackgroundCurrent = 0;
    QRgb searchHitForeground = 0;

    static TerminalTheme dark();
    static TerminalTheme light();
    // The palette of a terminal page: dark or light, its selection cursor
    // in the app's primary colour.
    static TerminalTheme forPage(bool dark, QColor primary);

    // This theme with background and selection cursor replaced where given.
    TerminalTheme copyWith(std::optional<QRgb> background, std::optional<QRgb> selectionCursor) const;

    // Indexes 0-15 from the palette, 16-231 the 6x6x6 cube, 232-255 the grey
    // ramp, as xterm defines them.
    QRgb indexed(int index) const;
    // A cell colour; the default one is the theme's foreground or background.
    QRgb resolve(const term::Color& c, bool foreground) const;

    bool operator==(const TerminalTheme&) const = default;
};

// Whether the terminal is drawn dark: termTheme 1 light, 2 dark, anything
// else follows the app.
constexpr bool terminalIsDark(int termTheme, bool appDark) {
    if (termTheme == 1) return false;
    if (termTheme == 2) return true;
    return appDark;
}

} // namespace corvane::ui
