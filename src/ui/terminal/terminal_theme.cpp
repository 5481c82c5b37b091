/*
 * Holds a dark and a light palette and turns the colour of a cell into a QRgb. resolve() picks by
 * kind: indexed colours go through indexed(), direct ones are packed as they are, and the default
 * becomes the theme's foreground or background.
 */
#include "terminal_theme.h"

namespace corvane::ui {

namespace {

constexpr std::array<QRgb, 16> ansiColors{
    0xFF000000, 0xFFC23621, 0xFF25BC24, 0xFFADAD27, 0xFF492EE1, 0xFFD338D3, 0xFF33BBC8, 0xFFCBCCCD,
    0xFF818383, 0xFFFC391F, 0xFF31E722, 0xFFEAEC23, 0xFF5833FF, 0xFFF935F8, 0xFF14F0F0, 0xFFE9EBEB,
};

TerminalTheme common() {
    TerminalTheme t;
    t.selectionCursor = 0xFF8B2252;
    t.ansi = ansiColors;
    t.searchHitBackground = 0xFFFFFF2B;
    t.searchHitBackgroundCurrent = 0xFF31FF26;
    t.searchHitForeground = 0xFF000000;
    return t;
}

} // namespace

TerminalTheme TerminalTheme::dark() {
    TerminalTheme t = common();
    // The top byte is alpha, so cursor and selection tint the text beneath them instead of hiding
    // it.
    t.cursor = 0x89AEAFAD;
    t.selection = 0x93AEAFAD;
    t.foreground = 0xFFCCCCCC;
    t.background = 0xFF000000;
    return t;
}

TerminalTheme TerminalTheme::light() {
    TerminalTheme t = common();
    t.cursor = 0x99AEAFAD;
    t.selection = 0x66AEAFAD;
    t.foreground = 0xFF000000;
    t.background = 0xFFFFFFFF;
    return t;
}

TerminalTheme TerminalTheme::forPage(bool dark, QColor primary) {
    return (dark ? TerminalTheme::dark() : TerminalTheme::light()).copyWith(std::nullopt, primary.rgba());
}

TerminalTheme TerminalTheme::copyWith(std::optional<QRgb> background,
                                      std::optional<QRgb> selectionCursor) const {
    TerminalTheme t = *this;
    if (background) t.background = *background;
    if (selectionCursor) t.selectionCursor = *selectionCursor;
    return t;
}

QRgb TerminalTheme::indexed(int index) const {
    // This keeps the palette access below within its 16 entries.
    if (index < 0 || index > 255) return foreground;
    if (index < 16) return ansi[static_cast<std::size_t>(index)];
    if (index < 232) {
        const int i = index - 16;
        // The steps are 0, 95, 135, 175, 215 and 255. Index 208 gives i = 192, the digits 5, 2, 0
        // and so the colour 255, 135, 0.
        const auto level = [](int v) { return v == 0 ? 0 : 55 + 40 * v; };
        return qRgb(level(i / 36), level(i / 6 % 6), level(i % 6));
    }
    // Runs from 8 at index 232 to 238 at index 255.
    const int grey = 8 + 10 * (index - 232);
    return qRgb(grey, grey, grey);
}

QRgb TerminalTheme::resolve(const term::Color& c, bool fg) const {
    switch (c.kind) {
    case term::Color::Kind::indexed:
        return indexed(c.r);
    case term::Color::Kind::rgb:
        return qRgb(c.r, c.g, c.b);
    case term::Color::Kind::defaultColor:
        break;
    }
    return fg ? foreground : background;
}

} // namespace corvane::ui
