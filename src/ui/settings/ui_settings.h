/*
 * Exposes a fixed set of shell settings to QML, one notifying property for each. A single macro,
 * defined just ahead of the class and undefined after it, declares every property. The class has
 * no members for the values themselves, only a reference to the backend it is built on.
 */
#pragma once

#include "ui/settings/settings_backend.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The settings the shell reads, as QML properties that follow the store live.
// A stored value of the wrong kind reads as the default.
namespace corvane::ui {

// Ends in `private:`, so whatever follows a use is private until the class says otherwise; the
// constructor needs its own `public:`. A new setting takes one line here plus definitions of its
// getter and setter. The signal name is pasted together: `themeMode` gives `themeModeChanged`.
#define CORVANE_UI_SETTING(Type, name, Setter)                                                               \
    Q_PROPERTY(Type name READ name WRITE Setter NOTIFY name##Changed)                                        \
public:                                                                                                      \
    Type name() const;                                                                                       \
    void Setter(const Type& value);                                                                          \
    Q_SIGNAL void name##Changed();                                                                           \
                                                                                                             \
private:

class UiSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
    CORVANE_UI_SETTING(int, themeMode, setThemeMode)
    CORVANE_UI_SETTING(qint64, colorSeed, setColorSeed)
    CORVANE_UI_SETTING(bool, useSystemPrimaryColor, setUseSystemPrimaryColor)
    CORVANE_UI_SETTING(QString, locale, setLocale)
    CORVANE_UI_SETTING(bool, hideTitleBar, setHideTitleBar)
    CORVANE_UI_SETTING(bool, fullScreen, setFullScreen)
    CORVANE_UI_SETTING(double, textFactor, setTextFactor)
    CORVANE_UI_SETTING(bool, generalWakeLock, setGeneralWakeLock)
    CORVANE_UI_SETTING(bool, useBioAuth, setUseBioAuth)
    CORVANE_UI_SETTING(bool, autoCheckAppUpdate, setAutoCheckAppUpdate)
    CORVANE_UI_SETTING(bool, bgRun, setBgRun)
    // JSON text of the window state; empty when nothing is remembered.
    CORVANE_UI_SETTING(QString, windowState, setWindowState)

public:
    // The backend is kept by reference and must outlive this object.
    explicit UiSettings(SettingsBackend& backend, QObject* parent = nullptr);

    // Equals 4287106639, beyond the range of a 32-bit int, which is why `colorSeed` is a `qint64`.
    static constexpr qint64 defaultColorSeed = 0xFF880E4F;

private:
    void emitFor(const QString& key);
    SettingsBackend& backend_;
};

#undef CORVANE_UI_SETTING

} // namespace corvane::ui
