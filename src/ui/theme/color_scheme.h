#pragma once

#include "ui/theme/tonal_palette.h"

// The colour roles of one theme, light or dark, generated from one seed.
namespace corvane::ui {

struct ColorScheme {
    bool dark = false;
    Argb primary = 0, onPrimary = 0, primaryContainer = 0, onPrimaryContainer = 0;
    Argb secondary = 0, onSecondary = 0, secondaryContainer = 0, onSecondaryContainer = 0;
    Argb tertiary = 0, onTertiary = 0, tertiaryContainer = 0, onTertiaryContainer = 0;
    Argb error = 0, onError = 0, errorContainer = 0, onErrorContainer = 0;
    Argb surface = 0, onSurface = 0, surfaceVariant = 0, onSurfaceVariant = 0;
    Argb surfaceContainerLowest = 0, surfaceContainerLow = 0, surfaceContainer = 0;
    Argb surfaceContainerHigh = 0, surfaceContainerHighest = 0;
    Argb outline = 0, outlineVariant = 0;
    // Sample values in empty fields: fainter than any typed or labelling
    // text, still readable on cards, pages and dialogs.
    Argb hint = 0;
    Argb inverseSurface = 0, onInverseSurface = 0, inversePrimary = 0;
    Argb scrim = 0;

    // Both themes come from the same seed: the seed's hue drives every
    // palette, its chroma the primary one (kept vivid even for a dull seed).
    static ColorScheme fromSeed(Argb seed, bool dark);

    // The pure-black dark theme: black pages, bars, rails and dialogs.
    // Sheets, list tiles and cards are a translucent near-black instead.
    static constexpr Argb pureBlackSurface = 0xFF000000u;
    static constexpr Argb pureBlackTranslucent = 0x400F0F0Fu;
};

} // namespace corvane::ui
