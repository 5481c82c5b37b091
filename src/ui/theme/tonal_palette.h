#pragma once

#include <cstdint>

// Tonal colour math for the seed-based scheme. Qt has no seed-scheme helper,
// so the palette is computed in CIE L*C*h: a tone is the L* lightness (0
// black, 100 white), which keeps the contrast between two tones the same
// whatever the hue. Chroma is reduced where the sRGB gamut runs out.
namespace corvane::ui {

using Argb = std::uint32_t;

struct Lch {
    double l = 0; // 0..100
    double c = 0; // >= 0
    double h = 0; // degrees, 0..360
};

Lch argbToLch(Argb argb);
// The nearest displayable colour: same lightness and hue, chroma lowered
// until the colour fits into sRGB. Alpha is 0xFF.
Argb lchToArgb(const Lch& lch);

class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}
    static TonalPalette fromArgb(Argb argb);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    // tone 0..100.
    Argb tone(double tone) const;

private:
    double hue_;
    double chroma_;
};

// L* of a colour; two colours whose tones differ by 40 or more keep readable
// contrast, 50 or more meet the 4.5:1 text contrast.
double toneOf(Argb argb);
// WCAG contrast ratio, 1..21.
double contrastRatio(Argb a, Argb b);

} // namespace corvane::ui
