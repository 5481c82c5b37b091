#pragma once

#include "ui/shell/app_main.h"

#include <QString>

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace corvane::ui {

class BioAuth;
class DialogPasswordAsker;
class HomeServices;
class SettingsBackend;
class Shell;
class WakeLock;
class WindowStateListener;

// One run of the app inside an existing application object: start-up, the
// shell and the root view.
//
// When anything escapes start-up, the root view is the start-up error window
// (the message, "Copy" and the diagnostics log) and nothing start-up opened
// is used: the settings stay in memory, no server provider is asked for and
// the window's geometry is not kept, so the data directory is left exactly as
// start-up found it.
class AppLauncher {
public:
    explicit AppLauncher(AppMainConfig config);
    ~AppLauncher();
    AppLauncher(const AppLauncher&) = delete;
    AppLauncher& operator=(const AppLauncher&) = delete;

    // Runs start-up and loads and shows the root view; false when the root
    // view did not load.
    bool launch();

    bool startupFailed() const { return startupFailed_; }
    Shell* shell() const { return shell_.get(); }
    QQuickWindow* window() const { return window_; }

private:
    void runStartup();

    AppMainConfig config_;
    bool startupFailed_ = false;
    QString startupError_;
    // Set when start-up stopped with a StartupError that names its text.
    QString startupErrorId_;
    QString startupErrorDetail_;
    // Declared in the order they are made; they go in reverse.
    std::unique_ptr<SettingsBackend> settings_;
    std::unique_ptr<BioAuth> bioAuth_;
    std::unique_ptr<WakeLock> wakeLock_;
    std::unique_ptr<HomeServices> services_;
    std::unique_ptr<Shell> shell_;
    std::shared_ptr<DialogPasswordAsker> passwordAsker_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<WindowStateListener> windowStateListener_;
};

} // namespace corvane::ui
