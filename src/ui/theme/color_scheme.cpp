/*
 * Derives a full set of theme colours from one seed by building tonal palettes and picking a fixed
 * tone from them for each role. The dark flag selects only the tones; the palettes are the same
 * for both themes.
 */
#include "ui/theme/color_scheme.h"

#include <algorithm>
#include <cmath>

namespace corvane::ui {

ColorScheme ColorScheme::fromSeed(Argb seed, bool dark) {
    // The alpha bits are forced on, so seeds that differ only in alpha give the same scheme.
    const Lch s = argbToLch(seed | 0xFF000000u);
    // A seed chroma of 10 is raised to 48, while 70 stays 70.
    const TonalPalette p(s.h, std::max(s.c, 48.0));
    const TonalPalette sec(s.h, 16.0);
    // The hue wraps around the circle: 330 + 60 = 390 becomes 30.
    const TonalPalette ter(std::fmod(s.h + 60.0, 360.0), 28.0);
    const TonalPalette n(s.h, 4.0);
    const TonalPalette nv(s.h, 9.0);
    // Fixed hue and chroma, so error colours don't follow the seed.
    const TonalPalette err(30.0, 80.0);

    ColorScheme c;
    c.dark = dark;
    auto roles = [](const TonalPalette& pal, bool dk, Argb& base, Argb& on, Argb& container,
                    Argb& onContainer) {
        base = pal.tone(dk ? 80 : 40);
        on = pal.tone(dk ? 20 : 100);
        container = pal.tone(dk ? 30 : 90);
        onContainer = pal.tone(dk ? 90 : 10);
    };
    roles(p, dark, c.primary, c.onPrimary, c.primaryContainer, c.onPrimaryContainer);
    roles(sec, dark, c.secondary, c.onSecondary, c.secondaryContainer, c.onSecondaryContainer);
    roles(ter, dark, c.tertiary, c.onTertiary, c.tertiaryContainer, c.onTertiaryContainer);
    roles(err, dark, c.error, c.onError, c.errorContainer, c.onErrorContainer);
    c.surface = n.tone(dark ? 6 : 98);
    c.onSurface = n.tone(dark ? 90 : 10);
    c.surfaceVariant = nv.tone(dark ? 30 : 90);
    c.onSurfaceVariant = nv.tone(dark ? 80 : 30);
    // From lowest to highest the containers move away from the theme's extreme: 4 up to 22 in
    // dark, 100 down to 90 in light.
    c.surfaceContainerLowest = n.tone(dark ? 4 : 100);
    c.surfaceContainerLow = n.tone(dark ? 10 : 96);
    c.surfaceContainer = n.tone(dark ? 12 : 94);
    c.surfaceContainerHigh = n.tone(dark ? 17 : 92);
    c.surfaceContainerHighest = n.tone(dark ? 22 : 90);
    c.outline = nv.tone(dark ? 60 : 50);
    c.outlineVariant = nv.tone(dark ? 30 : 80);
    c.hint = nv.tone(dark ? 62 : 43);
    c.inverseSurface = n.tone(dark ? 90 : 20);
    c.onInverseSurface = n.tone(dark ? 20 : 95);
    c.inversePrimary = p.tone(dark ? 40 : 80);
    c.scrim = 0xFF000000u;
    return c;
}

} // namespace corvane::ui
