#pragma once

#include "ui/debug/debug_log_model.h"
#include "ui/dialog/dialog_service.h"
#include "ui/home/home_controller.h"
#include "ui/l10n/translations.h"
#include "ui/nav/router.h"
#include "ui/settings/ui_settings.h"
#include "ui/theme/theme.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace corvane {
class DebugProvider;
class ServerProvider;
class SnippetProvider;
} // namespace corvane

// Everything the QML side reaches through the singleton "Shell": settings,
// theme, texts, routes, the home page's state, dialogs and the log. Made once
// by the app (or a test) before the QML engine loads anything.
namespace corvane::ui {

class BioAuth;
class HomeServices;
class SettingsBackend;
class WakeLock;

class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(UiSettings* settings READ settings CONSTANT)
    Q_PROPERTY(Theme* theme READ theme CONSTANT)
    Q_PROPERTY(Translations* texts READ texts CONSTANT)
    Q_PROPERTY(Router* router READ router CONSTANT)
    Q_PROPERTY(HomeController* home READ home CONSTANT)
    Q_PROPERTY(DialogService* dialogs READ dialogs CONSTANT)
    Q_PROPERTY(DebugLogModel* debugLog READ debugLog CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(int build READ build CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(QString startupError READ startupError NOTIFY startupErrorChanged)

public:
    struct Deps {
        SettingsBackend& settings;
        BioAuth& bioAuth;
        WakeLock& wakeLock;
        HomeServices& services;
        DebugProvider& debug;
        int initialTab = 0;
        bool mobileLifecycle = false;
        // The live servers; null when start-up failed or a test runs without.
        ServerProvider* servers = nullptr;
        // The snippet list; null when start-up failed or a test runs without.
        SnippetProvider* snippets = nullptr;
    };
    explicit Shell(Deps deps, QObject* parent = nullptr);
    ~Shell() override;

    static Shell* create(QQmlEngine* engine, QJSEngine*);
    static Shell* instance() { return instance_; }

    // Binds the engine: texts re-evaluate on a language switch.
    void attachEngine(QQmlEngine* engine);

    UiSettings* settings() { return &settings_; }
    Theme* theme() { return &theme_; }
    Translations* texts() { return &translations_; }
    Router* router() { return &router_; }
    HomeController* home() { return home_.get(); }
    DialogService* dialogs() { return &dialogs_; }
    DebugLogModel* debugLog() { return &debugLog_; }
    // For the C++ view models of the server screens; may be null.
    ServerProvider* servers() const { return servers_; }
    // For the snippet screens; may be null.
    SnippetProvider* snippets() const { return snippets_; }
    QString appName() const { return QStringLiteral("Corvane"); }
    int build() const { return 1206; }
    static bool isDesktop();
    // Why start-up stopped, set before the start-up error window loads:
    // the text textId names in the current language, with detail for its
    // "%1", or message (as the failing step put it) when there is no textId
    // or no table has it.
    QString startupError() const;
    void setStartupError(const QString& message, const QString& textId = {}, const QString& detail = {});

    // The root view's rebuild (the app node was notified): theme and language
    // from the settings again.
    Q_INVOKABLE void rebuild();
    // The language the settings and the device ask for.
    void applyLocale();
    // Device locales as the platform lists them ("de-DE", ...); tests set
    // them.
    void setDeviceLocales(QStringList locales);

Q_SIGNALS:
    void startupErrorChanged();

private:
    static inline Shell* instance_ = nullptr;
    UiSettings settings_;
    Theme theme_;
    Translations translations_;
    Router router_;
    DialogService dialogs_;
    DebugLogModel debugLog_;
    std::unique_ptr<HomeController> home_;
    ServerProvider* servers_ = nullptr;
    SnippetProvider* snippets_ = nullptr;
    QStringList deviceLocales_;
    QString startupError_;
    QString startupErrorId_;
    QString startupErrorDetail_;
    std::uint64_t appListener_ = 0;
};

} // namespace corvane::ui
