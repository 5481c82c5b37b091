#include "ui/shell/app_launcher.h"

#include "core/app/app_init.h"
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
#include <QQuickWindow>

#include <exception>

namespace corvane::ui {

AppLauncher::AppLauncher(AppMainConfig config) : config_(std::move(config)) {}

AppLauncher::~AppLauncher() = default;

void AppLauncher::runStartup() {
    try {
        if (config_.initApp) config_.initApp();
        return;
    } catch (const StartupError& e) {
        startupError_ = QString::fromUtf8(e.what());
        startupErrorId_ = QString::fromStdString(e.textId());
        startupErrorDetail_ = QString::fromUtf8(e.detail());
    } catch (const std::exception& e) {
        startupError_ = QString::fromUtf8(e.what());
    } catch (...) {
        // Nothing to say beyond the window's own heading.
    }
    startupFailed_ = true;
    printZoneError(startupError_.isEmpty() ? "unknown error" : startupError_.toStdString(),
                   "(no stack trace)");
    // Start-up stopped before it wired the log to the diagnostics log; the
    // records it held until then come through once it is.
    if (config_.setupDebug) config_.setupDebug();
}

bool AppLauncher::launch() {
    runStartup();

    DebugProvider::instance().setClipboard(std::make_shared<QtClipboard>());
    SettingStore* store = nullptr;
    if (!startupFailed_ && config_.settingStore) store = config_.settingStore();
    if (store)
        settings_ = std::make_unique<SettingStoreBackend>(*store);
    else
        settings_ = std::make_unique<MemorySettingsBackend>();
    bioAuth_ = std::make_unique<UnavailableBioAuth>();
    wakeLock_ = makePlatformWakeLock();
    ServerProvider* servers = nullptr;
    if (!startupFailed_ && config_.serverProvider) servers = config_.serverProvider();
    SnippetProvider* snippets = nullptr;
    if (!startupFailed_ && config_.snippetProvider) snippets = config_.snippetProvider();
    if (servers)
        services_ = std::make_unique<ServerHomeServices>(*servers);
    else
        services_ = std::make_unique<HomeServices>();
    shell_ =
        std::make_unique<Shell>(Shell::Deps{*settings_, *bioAuth_, *wakeLock_, *services_,
                                            DebugProvider::instance(), 0, Pfs::isMobile, servers, snippets});
    shell_->setStartupError(startupError_, startupErrorId_, startupErrorDetail_);
    // Keyboard-interactive logins of the refresh loop ask through the dialog.
    passwordAsker_ = std::make_shared<DialogPasswordAsker>(shell_->dialogs());
    if (servers) servers->setPasswordAsker(passwordAsker_);

    // Desktops get hinted native glyphs: crisper at the usual sizes, and far
    // cheaper to draw with a software OpenGL, where distance-field text made
    // scrolling the server list miss its frames. Phones keep distance-field
    // text, which stays smooth while it scales.
    if (!Pfs::isMobile) QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    shell_->attachEngine(engine_.get());
    QObject::connect(engine_.get(), &QQmlApplicationEngine::warnings, engine_.get(),
                     [](const QList<QQmlError>& warnings) {
                         for (const QQmlError& w : warnings)
                             log::Logger::app().warning("QML", w.toString().toStdString());
                     });
    engine_->load(startupFailed_
                      ? QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/startup/StartupErrorWindow.qml"))
                      : QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    window_ = engine_->rootObjects().isEmpty() ? nullptr
                                               : qobject_cast<QQuickWindow*>(engine_->rootObjects().front());
    if (!window_) {
        printZoneError("the root view failed to load", "(no stack trace)");
        return false;
    }

    if (startupFailed_) {
        // The system frame, the default size, and no remembered geometry.
        initDesktopWindow(*window_, false, nullptr, std::nullopt);
        return true;
    }
    UiSettings& uiSettings = *shell_->settings();
    windowStateListener_ = std::make_unique<WindowStateListener>(
        [&uiSettings](const QString& json) { uiSettings.setWindowState(json); });
    initDesktopWindow(*window_, Pfs::isDesktop && uiSettings.hideTitleBar(), windowStateListener_.get(),
                      parseWindowState(uiSettings.windowState()));
    return true;
}

} // namespace corvane::ui
