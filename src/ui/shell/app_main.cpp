#include "ui/shell/app_main.h"

#include "core/server/server_provider.h"
#include "foundation/debug/debug_provider.h"
#include "foundation/logger/logger.h"
#include "foundation/platform/pfs.h"
#include "ui/dialog/dialog_password_asker.h"
#include "ui/home/server_home_services.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/qt_clipboard.h"
#include "ui/platform/wake_lock.h"
#include "ui/settings/setting_store_backend.h"
#include "ui/settings/settings_backend.h"
#include "ui/shell/shell.h"
#include "ui/shell/zone.h"
#include "ui/window/window_state_listener.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <exception>

namespace corvane::ui {

int runApp(int& argc, char** argv, const AppMainConfig& config) {
    GuardedApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Corvane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Corvane"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    try {
        if (config.initApp) config.initApp();
    } catch (const std::exception& e) {
        printZoneError(e.what(), "(no stack trace)");
    }

    DebugProvider::instance().setClipboard(std::make_shared<QtClipboard>());
    std::unique_ptr<SettingsBackend> settingsBackend;
    if (SettingStore* store = config.settingStore ? config.settingStore() : nullptr) {
        settingsBackend = std::make_unique<SettingStoreBackend>(*store);
    } else {
        settingsBackend = std::make_unique<MemorySettingsBackend>();
    }
    UnavailableBioAuth bioAuth;
    auto wakeLock = makePlatformWakeLock();
    ServerProvider* servers = config.serverProvider ? config.serverProvider() : nullptr;
    std::unique_ptr<HomeServices> services =
        servers ? std::make_unique<ServerHomeServices>(*servers) : std::make_unique<HomeServices>();
    Shell shell(
        {*settingsBackend, bioAuth, *wakeLock, *services, DebugProvider::instance(), 0, Pfs::isMobile});
    // Keyboard-interactive logins of the refresh loop ask through the dialog.
    auto passwordAsker = std::make_shared<DialogPasswordAsker>(shell.dialogs());
    if (servers) servers->setPasswordAsker(passwordAsker);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    shell.attachEngine(&engine);
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, &engine,
                     [](const QList<QQmlError>& warnings) {
                         for (const QQmlError& w : warnings)
                             log::Logger::app().warning("QML", w.toString().toStdString());
                     });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window) {
        printZoneError("the root view failed to load", "(no stack trace)");
        return 1;
    }

    UiSettings& settings = *shell.settings();
    WindowStateListener listener([&settings](const QString& json) { settings.setWindowState(json); });
    initDesktopWindow(*window, Pfs::isDesktop && settings.hideTitleBar(), &listener,
                      parseWindowState(settings.windowState()));
    return QGuiApplication::exec();
}

} // namespace corvane::ui
