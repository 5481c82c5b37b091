/*
 * Keeps one cached set of colours for QML, worked out from the settings, the system's brightness
 * and its accent. The constructor connects four settings signals to refresh() and calls it once,
 * so the getters have real values from the start. refresh() is where resolved_, scheme_, seed_ and
 * textFactor_ are written together; the getters only read them. The setters for system values
 * store their input and then go through refresh() too. The properties share the changed() signal,
 * so one refresh updates the bindings on all of them.
 */
#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/theme/theme_mode.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The app's current colours for QML: the seed scheme of the active
// brightness, with the pure-black surfaces when asked for. Follows the
// settings and the system's brightness live.
namespace corvane::ui {

class UiSettings;

// The property and its getter have the same name, so a name listed here also needs a const method
// spelled the same way, either from CORVANE_THEME_ROLE or written by hand.
#define CORVANE_THEME_COLOR(name) Q_PROPERTY(QColor name READ name NOTIFY changed)

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool pureBlack READ pureBlack NOTIFY changed)
    Q_PROPERTY(double textFactor READ textFactor NOTIFY changed)
    CORVANE_THEME_COLOR(seed)
    CORVANE_THEME_COLOR(primary)
    CORVANE_THEME_COLOR(onPrimary)
    CORVANE_THEME_COLOR(primaryContainer)
    CORVANE_THEME_COLOR(onPrimaryContainer)
    CORVANE_THEME_COLOR(secondaryContainer)
    CORVANE_THEME_COLOR(onSecondaryContainer)
    CORVANE_THEME_COLOR(tertiary)
    CORVANE_THEME_COLOR(tertiaryContainer)
    CORVANE_THEME_COLOR(onTertiaryContainer)
    CORVANE_THEME_COLOR(error)
    CORVANE_THEME_COLOR(onError)
    CORVANE_THEME_COLOR(errorContainer)
    CORVANE_THEME_COLOR(onErrorContainer)
    CORVANE_THEME_COLOR(surface)
    CORVANE_THEME_COLOR(onSurface)
    CORVANE_THEME_COLOR(surfaceVariant)
    CORVANE_THEME_COLOR(onSurfaceVariant)
    CORVANE_THEME_COLOR(surfaceContainerLow)
    CORVANE_THEME_COLOR(surfaceContainer)
    CORVANE_THEME_COLOR(surfaceContainerHigh)
    CORVANE_THEME_COLOR(surfaceContainerHighest)
    CORVANE_THEME_COLOR(outline)
    CORVANE_THEME_COLOR(outlineVariant)
    CORVANE_THEME_COLOR(hint)
    CORVANE_THEME_COLOR(inverseSurface)
    CORVANE_THEME_COLOR(onInverseSurface)
    // Pages, app bars, drawers; black in the pure-black theme.
    CORVANE_THEME_COLOR(pageBackground)
    // Navigation bar and rail.
    CORVANE_THEME_COLOR(barBackground)
    CORVANE_THEME_COLOR(dialogBackground)
    // Cards, list tiles and bottom sheets; 0x400F0F0F in the pure-black theme.
    CORVANE_THEME_COLOR(cardColor)
    CORVANE_THEME_COLOR(tileColor)
    CORVANE_THEME_COLOR(sheetColor)
    // Fill of highlighted buttons, under Material's white text.
    CORVANE_THEME_COLOR(filledButton)

public:
    // Keeps a reference to settings, which therefore has to outlive this object.
    explicit Theme(UiSettings& settings, QObject* parent = nullptr);

    bool dark() const { return resolved_.dark; }
    bool pureBlack() const { return resolved_.pureBlack; }
    // The setting limited to 0.5..3.0, with zero or less read as "not set": 5.0 gives 3.0, 0.2
    // gives 0.5 and 0 gives 1.0.
    double textFactor() const { return textFactor_; }
    const ColorScheme& scheme() const { return scheme_; }

    // The system's brightness and accent (its dynamic colour); tests set
    // them, the app reads them from the platform palette.
    Q_INVOKABLE void setSystemDark(bool dark);
    // An invalid colour takes the accent away again: refresh() then uses the seed even if the
    // system colour is switched on. Unlike setSystemDark() this does not compare with the old
    // value, so each call emits changed().
    void setSystemAccent(QColor accent);
    // Dark means that the palette's window colour is darker than its text; equal lightness counts
    // as light. The result is not stored, so it has to be passed to setSystemDark() to take
    // effect.
    static bool platformIsDark();
    Q_INVOKABLE void refresh();

    // With the system accent in use this is the scheme's primary. Otherwise it is the stored seed
    // with its alpha forced to opaque, so 0x00123456 becomes 0xFF123456.
    QColor seed() const { return seed_; }
// The getter's name is also the ColorScheme field it reads, so renaming one means renaming the
// other.
#define CORVANE_THEME_ROLE(name)                                                                             \
    QColor name() const {                                                                                    \
        return QColor::fromRgba(scheme_.name);                                                               \
    }
    CORVANE_THEME_ROLE(primary)
    CORVANE_THEME_ROLE(onPrimary)
    CORVANE_THEME_ROLE(primaryContainer)
    CORVANE_THEME_ROLE(onPrimaryContainer)
    CORVANE_THEME_ROLE(secondaryContainer)
    CORVANE_THEME_ROLE(onSecondaryContainer)
    CORVANE_THEME_ROLE(tertiary)
    CORVANE_THEME_ROLE(tertiaryContainer)
    CORVANE_THEME_ROLE(onTertiaryContainer)
    CORVANE_THEME_ROLE(error)
    CORVANE_THEME_ROLE(onError)
    CORVANE_THEME_ROLE(errorContainer)
    CORVANE_THEME_ROLE(onErrorContainer)
    CORVANE_THEME_ROLE(surface)
    CORVANE_THEME_ROLE(onSurface)
    CORVANE_THEME_ROLE(surfaceVariant)
    CORVANE_THEME_ROLE(onSurfaceVariant)
    CORVANE_THEME_ROLE(surfaceContainerLow)
    CORVANE_THEME_ROLE(surfaceContainer)
    CORVANE_THEME_ROLE(surfaceContainerHigh)
    CORVANE_THEME_ROLE(surfaceContainerHighest)
    CORVANE_THEME_ROLE(outline)
    CORVANE_THEME_ROLE(outlineVariant)
    CORVANE_THEME_ROLE(hint)
    CORVANE_THEME_ROLE(inverseSurface)
    CORVANE_THEME_ROLE(onInverseSurface)
#undef CORVANE_THEME_ROLE
    QColor pageBackground() const;
    QColor barBackground() const;
    QColor dialogBackground() const;
    QColor cardColor() const;
    // Outside pure black a tile has no fill and shows what lies beneath it.
    QColor tileColor() const {
        return pureBlack() ? cardColor() : QColor(Qt::transparent);
    }
    QColor sheetColor() const;
    QColor filledButton() const;

Q_SIGNALS:
    // Emitted at the end of refresh(), after the cached values are written, so a handler never
    // reads a mix of old and new colours.
    void changed();

private:
    UiSettings& settings_;
    // Modes 1 to 3 resolve without this value, but a change still runs refresh().
    bool systemDark_ = false;
    // Starts as an invalid colour, which stands for "no accent known".
    QColor systemAccent_;
    ResolvedTheme resolved_;
    ColorScheme scheme_;
    QColor seed_;
    double textFactor_ = 1.0;
};

#undef CORVANE_THEME_COLOR

} // namespace corvane::ui
