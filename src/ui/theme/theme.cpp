#include "ui/theme/theme.h"

#include "ui/settings/ui_settings.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace corvane::ui {

Theme::Theme(UiSettings& settings, QObject* parent) : QObject(parent), settings_(settings) {
    connect(&settings_, &UiSettings::themeModeChanged, this, &Theme::refresh);
    connect(&settings_, &UiSettings::colorSeedChanged, this, &Theme::refresh);
    connect(&settings_, &UiSettings::useSystemPrimaryColorChanged, this, &Theme::refresh);
    connect(&settings_, &UiSettings::textFactorChanged, this, &Theme::refresh);
    refresh();
}

bool Theme::platformIsDark() {
    // Qt 6.4 has no colour-scheme hint; the platform palette tells.
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

void Theme::setSystemDark(bool dark) {
    if (dark == systemDark_) return;
    systemDark_ = dark;
    refresh();
}

void Theme::setSystemAccent(QColor accent) {
    systemAccent_ = accent;
    refresh();
}

void Theme::refresh() {
    resolved_ = resolveThemeMode(settings_.themeMode(), systemDark_);
    const bool useSystem = settings_.useSystemPrimaryColor() && systemAccent_.isValid();
    const Argb seed =
        useSystem ? systemAccent_.rgba() : static_cast<Argb>(settings_.colorSeed() & 0xFFFFFFFF);
    scheme_ = ColorScheme::fromSeed(seed, resolved_.dark);
    // With the system's colour the shown primary is the scheme's own; with a
    // seed, the seed itself.
    seed_ = useSystem ? QColor::fromRgba(scheme_.primary) : QColor::fromRgba(seed | 0xFF000000u);
    const double factor = settings_.textFactor();
    textFactor_ = factor > 0 ? std::clamp(factor, 0.5, 3.0) : 1.0;
    Q_EMIT changed();
}

QColor Theme::pageBackground() const {
    return pureBlack() ? QColor::fromRgba(ColorScheme::pureBlackSurface) : surface();
}

QColor Theme::barBackground() const {
    return pureBlack() ? QColor::fromRgba(ColorScheme::pureBlackSurface) : surfaceContainer();
}

QColor Theme::dialogBackground() const {
    return pureBlack() ? QColor::fromRgba(ColorScheme::pureBlackSurface) : surfaceContainerHigh();
}

QColor Theme::cardColor() const {
    return pureBlack() ? QColor::fromRgba(ColorScheme::pureBlackTranslucent) : surfaceContainerLow();
}

QColor Theme::sheetColor() const {
    return pureBlack() ? QColor::fromRgba(ColorScheme::pureBlackTranslucent) : surfaceContainerLow();
}

QColor Theme::filledButton() const {
    // Material draws a highlighted button's text white in both brightnesses;
    // the dark primary is a light tone, so the dark theme fills with the
    // light theme's tone instead.
    return QColor::fromRgba(resolved_.dark ? scheme_.inversePrimary : scheme_.primary);
}

} // namespace corvane::ui
