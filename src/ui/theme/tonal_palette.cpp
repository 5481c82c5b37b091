/*
 * Converts packed sRGB colours to CIE lightness, chroma and hue and back. argbToLch() removes the
 * sRGB curve, goes through XYZ and Lab and turns a and b into polar form; lchToArgb() takes the
 * same steps backwards and lowers the chroma until the colour fits. TonalPalette holds only the
 * hue and chroma of a colour and supplies the lightness for each tone() call. The functions share
 * no mutable state.
 */
#include "ui/theme/tonal_palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace corvane::ui {
namespace {

// D65 white point of sRGB.
constexpr double whiteX = 95.047;
constexpr double whiteY = 100.0;
constexpr double whiteZ = 108.883;
// These two fractions make both branches of labF() meet: labE * labK is 8, so at the threshold (8
// + 16) / 116 and the cube root of labE are both about 0.2069.
constexpr double labE = 216.0 / 24389.0;
constexpr double labK = 24389.0 / 27.0;

double linearize(int channel) {
    const double v = channel / 255.0;
    // The threshold is the one in delinearize() seen from the encoded side: 0.0031308 * 12.92 =
    // 0.040449936.
    return v <= 0.040449936 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double delinearize(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

double labF(double t) {
    return t > labE ? std::cbrt(t) : (labK * t + 16.0) / 116.0;
}

double labFInv(double ft) {
    const double ft3 = ft * ft * ft;
    // Cubing first lets the same labE threshold choose the branch that labF() took.
    return ft3 > labE ? ft3 : (116.0 * ft - 16.0) / labK;
}

// Linear sRGB in 0..1 (may fall outside for colours out of gamut).
std::array<double, 3> lchToLinear(const Lch& lch) {
    const double rad = lch.h * std::numbers::pi / 180.0;
    const double a = lch.c * std::cos(rad);
    const double b = lch.c * std::sin(rad);
    const double fy = (lch.l + 16.0) / 116.0;
    const double fx = fy + a / 500.0;
    const double fz = fy - b / 200.0;
    const double x = labFInv(fx) * whiteX / 100.0;
    const double y = labFInv(fy) * whiteY / 100.0;
    const double z = labFInv(fz) * whiteZ / 100.0;
    // Inverse of the matrix in argbToLch(). It expects XYZ with white at Y = 1, hence the
    // divisions by 100 above.
    return {3.2404542 * x - 1.5371385 * y - 0.4985314 * z, -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
            0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
}

bool inGamut(const std::array<double, 3>& rgb) {
    // Leaves room for rounding in the matrices, so that colours on the edge of the gamut are not
    // rejected; packLinear() clamps the small excess.
    constexpr double eps = 1e-4;
    return std::all_of(rgb.begin(), rgb.end(), [](double v) { return v >= -eps && v <= 1.0 + eps; });
}

Argb packLinear(const std::array<double, 3>& rgb) {
    Argb out = 0xFF000000u;
    int shift = 16;
    for (double v : rgb) {
        // Clamping keeps the rounded channel within 0..255, so it cannot spill into its
        // neighbour's bits.
        const double s = std::clamp(delinearize(std::clamp(v, 0.0, 1.0)), 0.0, 1.0);
        out |= static_cast<Argb>(std::lround(s * 255.0)) << shift;
        shift -= 8;
    }
    return out;
}

double luminance(Argb argb) {
    return 0.2126 * linearize((argb >> 16) & 0xFF) + 0.7152 * linearize((argb >> 8) & 0xFF) +
           0.0722 * linearize(argb & 0xFF);
}

} // namespace

Lch argbToLch(Argb argb) {
    const double r = linearize((argb >> 16) & 0xFF);
    const double g = linearize((argb >> 8) & 0xFF);
    const double b = linearize(argb & 0xFF);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) * 100.0;
    const double y = (0.2126729 * r + 0.7151522 * g + 0.0721750 * b) * 100.0;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) * 100.0;
    const double fx = labF(x / whiteX);
    const double fy = labF(y / whiteY);
    const double fz = labF(z / whiteZ);
    const double l = 116.0 * fy - 16.0;
    const double a = 500.0 * (fx - fy);
    const double bb = 200.0 * (fy - fz);
    double h = std::atan2(bb, a) * 180.0 / std::numbers::pi;
    // atan2 gives -180..180, so an angle of -90 is stored as 270.
    if (h < 0) h += 360.0;
    return {l, std::hypot(a, bb), h};
}

Argb lchToArgb(const Lch& lch) {
    const double l = std::clamp(lch.l, 0.0, 100.0);
    // At both ends of the scale hue and chroma no longer matter, so black and white skip the
    // search.
    if (l <= 0.0) return 0xFF000000u;
    if (l >= 100.0) return 0xFFFFFFFFu;
    Lch probe{l, std::max(lch.c, 0.0), lch.h};
    auto rgb = lchToLinear(probe);
    if (inGamut(rgb)) return packLinear(rgb);
    // Gamut boundary by bisection on chroma; chroma 0 (grey) always fits.
    double lo = 0.0;
    // lo fits and hi does not, and each pass halves the gap. After 24 passes a chroma of 100 is
    // pinned down to about 0.000006.
    double hi = probe.c;
    for (int i = 0; i < 24; ++i) {
        probe.c = (lo + hi) / 2.0;
        if (inGamut(lchToLinear(probe))) {
            lo = probe.c;
        } else {
            hi = probe.c;
        }
    }
    // The last probe may have been outside the gamut; lo is the largest chroma known to fit.
    probe.c = lo;
    return packLinear(lchToLinear(probe));
}

TonalPalette TonalPalette::fromArgb(Argb argb) {
    const Lch lch = argbToLch(argb);
    return {lch.h, lch.c};
}

Argb TonalPalette::tone(double tone) const {
    return lchToArgb({tone, chroma_, hue_});
}

double toneOf(Argb argb) {
    return argbToLch(argb).l;
}

double contrastRatio(Argb a, Argb b) {
    // The 0.05 also prevents a division by zero for black. Black against white gives 1.05 / 0.05 =
    // 21, in either argument order.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

} // namespace corvane::ui
