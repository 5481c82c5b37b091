#include "ui/settings/settings_backend.h"
#include "ui/settings/ui_settings.h"
#include "ui/theme/color_scheme.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_mode.h"
#include "ui/theme/tonal_palette.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane::ui {
namespace {

TEST(TonalPaletteTest, SrgbColoursSurviveTheRoundTrip) {
    for (Argb argb :
         {0xFF880E4Fu, 0xFF000000u, 0xFFFFFFFFu, 0xFF2196F3u, 0xFF4CAF50u, 0xFFFFEB3Bu, 0xFF7F7F7Fu}) {
        const Argb back = lchToArgb(argbToLch(argb));
        for (int shift : {0, 8, 16}) {
            EXPECT_NEAR(static_cast<int>((back >> shift) & 0xFF), static_cast<int>((argb >> shift) & 0xFF), 1)
                << std::hex << argb;
        }
    }
}

TEST(TonalPaletteTest, ToneIsLightnessAndHueStays) {
    const TonalPalette palette = TonalPalette::fromArgb(0xFF880E4F);
    for (double tone : {10.0, 30.0, 50.0, 80.0, 95.0}) {
        const Lch got = argbToLch(palette.tone(tone));
        EXPECT_NEAR(got.l, tone, 0.6) << tone;
        if (got.c > 8) {
            EXPECT_NEAR(got.h, palette.hue(), 4.0) << tone;
        }
    }
    EXPECT_EQ(palette.tone(0), 0xFF000000u);
    EXPECT_EQ(palette.tone(100), 0xFFFFFFFFu);
}

TEST(TonalPaletteTest, OutOfGamutChromaIsReducedNotClipped) {
    // Chroma 200 fits nowhere; the result keeps its lightness.
    const Argb argb = lchToArgb({60, 200, 140});
    EXPECT_NEAR(argbToLch(argb).l, 60, 0.6);
}

struct SchemeCase {
    Argb seed;
    bool dark;
};

class ColorSchemeTest : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(ColorSchemeTest, TextOnItsRoleIsReadable) {
    const ColorScheme s = ColorScheme::fromSeed(GetParam().seed, GetParam().dark);
    EXPECT_GE(contrastRatio(s.primary, s.onPrimary), 4.5);
    EXPECT_GE(contrastRatio(s.primaryContainer, s.onPrimaryContainer), 4.5);
    EXPECT_GE(contrastRatio(s.secondaryContainer, s.onSecondaryContainer), 4.5);
    EXPECT_GE(contrastRatio(s.surface, s.onSurface), 7.0);
    EXPECT_GE(contrastRatio(s.surface, s.onSurfaceVariant), 4.5);
    EXPECT_GE(contrastRatio(s.error, s.onError), 4.5);
    EXPECT_EQ(toneOf(s.surface) < 50, GetParam().dark);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ColorSchemeTest,
                         ::testing::Values(SchemeCase{0xFF880E4F, false}, SchemeCase{0xFF880E4F, true},
                                           SchemeCase{0xFF2196F3, false}, SchemeCase{0xFF2196F3, true},
                                           SchemeCase{0xFFFFEB3B, false}, SchemeCase{0xFFFFEB3B, true},
                                           SchemeCase{0xFF808080, false}, SchemeCase{0xFF000000, true}));

TEST(ColorSchemeTest, BothThemesShareTheSeedHue) {
    const double hue = argbToLch(0xFF2196F3).h;
    EXPECT_NEAR(argbToLch(ColorScheme::fromSeed(0xFF2196F3, false).primary).h, hue, 5);
    EXPECT_NEAR(argbToLch(ColorScheme::fromSeed(0xFF2196F3, true).primary).h, hue, 5);
}

struct ModeCase {
    int mode;
    bool systemDark;
    ResolvedTheme want;
};

TEST(ThemeModeTest, FiveModesAndEverythingElseFollowsTheSystem) {
    const ModeCase cases[] = {
        {0, false, {false, false}}, {0, true, {true, false}}, {1, true, {false, false}},
        {2, false, {true, false}},  {3, false, {true, true}}, {4, false, {false, false}},
        {4, true, {true, true}},    {7, true, {true, false}}, {-1, false, {false, false}},
    };
    for (const ModeCase& c : cases) {
        EXPECT_EQ(resolveThemeMode(c.mode, c.systemDark), c.want) << c.mode << " " << c.systemDark;
    }
}

Argb over(QColor top, QColor below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + below.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + below.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + below.blueF() * (1 - a)))
        .rgba();
}

struct TextOn {
    const char* what;
    QColor (Theme::*text)() const;
    QColor (Theme::*background)() const;
};

class ThemeContrastTest : public ::testing::TestWithParam<Argb> {};

// The text colours on the surfaces the views draw them on, in the five theme
// modes with the system light and dark. Translucent surfaces are seen over
// the page.
TEST_P(ThemeContrastTest, EveryTextRoleIsReadableInEveryMode) {
    MemorySettingsBackend backend;
    UiSettings settings(backend);
    settings.setColorSeed(GetParam());
    Theme theme(settings);
    const TextOn pairs[] = {
        {"onSurface on page", &Theme::onSurface, &Theme::pageBackground},
        {"onSurface on bar", &Theme::onSurface, &Theme::barBackground},
        {"onSurface on dialog", &Theme::onSurface, &Theme::dialogBackground},
        {"onSurface on card", &Theme::onSurface, &Theme::cardColor},
        {"onSurfaceVariant on page", &Theme::onSurfaceVariant, &Theme::pageBackground},
        {"onSurfaceVariant on bar", &Theme::onSurfaceVariant, &Theme::barBackground},
        {"onSurfaceVariant on card", &Theme::onSurfaceVariant, &Theme::cardColor},
        {"hint on page", &Theme::hint, &Theme::pageBackground},
        {"hint on card", &Theme::hint, &Theme::cardColor},
        {"hint on dialog", &Theme::hint, &Theme::dialogBackground},
        {"primary on page", &Theme::primary, &Theme::pageBackground},
        {"primary on dialog", &Theme::primary, &Theme::dialogBackground},
        {"error on page", &Theme::error, &Theme::pageBackground},
        {"onPrimaryContainer", &Theme::onPrimaryContainer, &Theme::primaryContainer},
        {"onSecondaryContainer", &Theme::onSecondaryContainer, &Theme::secondaryContainer},
        {"onInverseSurface", &Theme::onInverseSurface, &Theme::inverseSurface},
    };
    for (int mode = 0; mode <= 4; ++mode) {
        for (bool systemDark : {false, true}) {
            settings.setThemeMode(mode);
            theme.setSystemDark(systemDark);
            const QColor page = theme.pageBackground();
            for (const TextOn& p : pairs) {
                const Argb background = over((theme.*p.background)(), page);
                EXPECT_GE(contrastRatio(over((theme.*p.text)(), QColor::fromRgba(background)), background),
                          4.5)
                    << p.what << ", mode " << mode << ", system dark " << systemDark;
            }
            // Material writes a highlighted button's text in white.
            EXPECT_GE(contrastRatio(0xFFFFFFFFu, theme.filledButton().rgba()), 4.5)
                << "filled button, mode " << mode << ", system dark " << systemDark;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ThemeContrastTest,
                         ::testing::Values(0xFF880E4Fu, 0xFF2196F3u, 0xFFFFEB3Bu, 0xFF4CAF50u, 0xFF808080u,
                                           0xFF000000u, 0xFFFFFFFFu));

} // namespace
} // namespace corvane::ui
