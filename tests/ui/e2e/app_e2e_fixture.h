#pragma once

// The real start-up and the app's own window over an empty data directory,
// with the loopback sshd, for tests that drive the screens as a user does.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <unistd.h>

#include <memory>
#include <random>
#include <string>

#include "core/app/app_init.h"
#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "fixtures/remove_tree.h"
#include "fixtures/sshd_fixture.h"
#include "fixtures/store_env.h"
#include "foundation/store/secure_store.h"
#include "quick_driver.h"
#include "ui/nav/router.h"
#include "ui/shell/app_launcher.h"
#include "ui/shell/shell.h"

namespace corvane::test {

inline QString text(QObject* object, const char* property = "text") {
    return object ? object->property(property).toString() : QString();
}

class AppE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The app's start-up sets process-wide state once (paths, style):
        // one case per process, as ctest runs them.
        static int startups = 0;
        if (startups++ > 0) GTEST_SKIP() << "one app start-up per process: run each case alone (ctest does)";
        QQuickStyle::setStyle(QStringLiteral("Material"));
        ASSERT_TRUE(home.isValid());
        std::random_device rd;
        scriptDir = "/tmp/corvane-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(rd() % 100000);

        StartupConfig config;
        config.env.variable = [dir = home.path()](const char* name) -> std::optional<QString> {
            if (std::string(name) == "HOME") return dir;
            return std::nullopt;
        };
        config.env.documentsDir = home.path() + QStringLiteral("/Documents");
        config.secureBackend = [] { return std::make_unique<store::FakeSecureBackend>(); };
        config.providerLoaders = {[this] {
            servers = std::make_unique<ServerProvider>(ServerProvider::Deps{});
            // The test user's files stay where the test can remove them.
            servers->scriptPaths() = ScriptPaths(scriptDir, "~/.cache/corvane-e2e");
            servers->load();
        }};
        startup = std::make_unique<Startup>(std::move(config));
        launcher = std::make_unique<ui::AppLauncher>(
            ui::AppMainConfig{.initApp = [this] { startup->_initApp(); },
                              .settingStore = [] { return &Stores::setting(); },
                              .serverProvider = [this] { return servers.get(); },
                              .snippetProvider = nullptr,
                              .setupDebug = &Startup::_setupDebug});
        ASSERT_TRUE(launcher->launch());
        ASSERT_FALSE(launcher->startupFailed()) << launcher->shell()->startupError().toStdString();
        window = launcher->window();
        ASSERT_NE(window, nullptr);
        // A desktop window large enough for the edit page's three columns.
        window->resize(1280, 960);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 10000));
        driver = std::make_unique<QuickDriver>(*window);
    }

    void TearDown() override {
        if (!launcher) return;
        driver.reset();
        launcher.reset();
        servers.reset();
        startup.reset();
        removeTree(scriptDir);
    }

    ui::Router& router() { return *launcher->shell()->router(); }

    // Waits until the route stack shows `path` ("" for the home page) and
    // its page has stopped moving in.
    bool settledOn(const QString& path) {
        QQuickItem* stack = driver->item(QStringLiteral("routeStack"));
        return stack && QuickDriver::waitFor(
                            [&] { return router().top() == path && !stack->property("busy").toBool(); });
    }

    LogCapture log;
    QTemporaryDir home;
    std::string scriptDir;
    SshdFixture sshd;
    const SshdTestUser& user = SshdFixture::users().password;
    std::unique_ptr<ServerProvider> servers;
    std::unique_ptr<Startup> startup;
    std::unique_ptr<ui::AppLauncher> launcher;
    QQuickWindow* window = nullptr;
    std::unique_ptr<QuickDriver> driver;
};

} // namespace corvane::test
