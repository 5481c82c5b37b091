/*
 * Gives the shell typed settings over a backend that stores plain QVariants by key. Getters read
 * the backend each time and fall back to a default when the value is absent or of the wrong kind;
 * nothing is cached here. Setters only write: the change signal comes back through the backend's
 * `onChanged` and `emitFor`, so a change made elsewhere takes the same path as one made here.
 */
#include "ui/settings/ui_settings.h"

#include "foundation/platform/pfs.h"

#include <QMetaType>

namespace corvane::ui {
namespace {

// The fallback is returned but never written, so a key that was not set stays absent.
template <class T> T readAs(const SettingsBackend& backend, const QString& key, const T& fallback) {
    const QVariant v = backend.read(key);
    if (!v.isValid()) return fallback;
    const QMetaType want = QMetaType::fromType<T>();
    // Numbers are interchangeable (a stored int for a double setting), other
    // kinds must match: a text is no bool.
    const bool numeric = [](int id) {
        return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Double ||
               id == QMetaType::UInt || id == QMetaType::ULongLong;
    }(v.metaType().id());
    // Bool is left out on purpose of the numeric kinds: a stored 1 does not turn on `fullScreen`,
    // which then reads as its default. A stored integer 1 for `textFactor` does read as 1.0.
    const bool wantNumeric =
        want.id() == QMetaType::Int || want.id() == QMetaType::LongLong || want.id() == QMetaType::Double;
    if (v.metaType() == want || (numeric && wantNumeric)) {
        QVariant copy = v;
        if (copy.convert(want)) return copy.value<T>();
    }
    return fallback;
}

} // namespace

// `onChanged` is a single slot, so this replaces any handler the backend had before.
UiSettings::UiSettings(SettingsBackend& backend, QObject* parent) : QObject(parent), backend_(backend) {
    backend_.onChanged = [this](const QString& key) { emitFor(key); };
}

// The setter skips a write that would change nothing, which also stops a binding from looping.
// With nothing stored, `read` gives an invalid QVariant that differs from any value, so even the
// default is written.
#define CORVANE_UI_SETTING_IMPL(Type, name, Setter, key, fallback)                                           \
    Type UiSettings::name() const {                                                                          \
        return readAs<Type>(backend_, QStringLiteral(key), fallback);                                        \
    }                                                                                                        \
    void UiSettings::Setter(const Type& value) {                                                             \
        if (backend_.read(QStringLiteral(key)) == QVariant::fromValue(value)) return;                        \
        backend_.write(QStringLiteral(key), QVariant::fromValue(value));                                     \
    }

// The quoted key is the stored one and may differ from the property, as "primaryColor" does for
// `colorSeed`. A new row also needs its entry in `emitFor`, or its changes send no signal.
CORVANE_UI_SETTING_IMPL(int, themeMode, setThemeMode, "themeMode", 0)
CORVANE_UI_SETTING_IMPL(qint64, colorSeed, setColorSeed, "primaryColor", defaultColorSeed)
CORVANE_UI_SETTING_IMPL(bool, useSystemPrimaryColor, setUseSystemPrimaryColor, "useSystemPrimaryColor", false)
CORVANE_UI_SETTING_IMPL(QString, locale, setLocale, "locale", QString())
CORVANE_UI_SETTING_IMPL(bool, hideTitleBar, setHideTitleBar, "hideTitleBar", Pfs::isDesktop)
CORVANE_UI_SETTING_IMPL(bool, fullScreen, setFullScreen, "fullScreen", false)
CORVANE_UI_SETTING_IMPL(double, textFactor, setTextFactor, "textFactor", 1.0)
CORVANE_UI_SETTING_IMPL(bool, generalWakeLock, setGeneralWakeLock, "generalWakeLock", false)
CORVANE_UI_SETTING_IMPL(bool, useBioAuth, setUseBioAuth, "useBioAuth", false)
CORVANE_UI_SETTING_IMPL(bool, autoCheckAppUpdate, setAutoCheckAppUpdate, "autoCheckAppUpdate", true)
CORVANE_UI_SETTING_IMPL(bool, bgRun, setBgRun, "bgRun", Pfs::isAndroid)
CORVANE_UI_SETTING_IMPL(QString, windowState, setWindowState, "windowState", QString())

#undef CORVANE_UI_SETTING_IMPL

void UiSettings::emitFor(const QString& key) {
    // Built once, on the first change; the keys must equal those of the rows above.
    static const QHash<QString, void (UiSettings::*)()> signalOf = {
        {QStringLiteral("themeMode"), &UiSettings::themeModeChanged},
        {QStringLiteral("primaryColor"), &UiSettings::colorSeedChanged},
        {QStringLiteral("useSystemPrimaryColor"), &UiSettings::useSystemPrimaryColorChanged},
        {QStringLiteral("locale"), &UiSettings::localeChanged},
        {QStringLiteral("hideTitleBar"), &UiSettings::hideTitleBarChanged},
        {QStringLiteral("fullScreen"), &UiSettings::fullScreenChanged},
        {QStringLiteral("textFactor"), &UiSettings::textFactorChanged},
        {QStringLiteral("generalWakeLock"), &UiSettings::generalWakeLockChanged},
        {QStringLiteral("useBioAuth"), &UiSettings::useBioAuthChanged},
        {QStringLiteral("autoCheckAppUpdate"), &UiSettings::autoCheckAppUpdateChanged},
        {QStringLiteral("bgRun"), &UiSettings::bgRunChanged},
        {QStringLiteral("windowState"), &UiSettings::windowStateChanged},
    };
    // The backend may report keys that are no setting of the shell; these are ignored.
    if (auto it = signalOf.find(key); it != signalOf.end()) Q_EMIT(this->*it.value())();
}

} // namespace corvane::ui
