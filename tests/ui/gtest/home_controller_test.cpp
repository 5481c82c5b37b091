/*
 * Checks how HomeController handles tabs, the lock page, background refreshing and the wake lock.
 * The fixture owns the settings, the router and the fakes, and each controller is given references
 * to them. A test calls the controller or changes a setting, then reads the effect from the
 * router's depth, a fake's flag or the recorded calls. Unlocking takes three steps in order:
 * _goAuth shows the lock page, authenticate asks, and bio.answer delivers the reply.
 */
#include "fakes.h"

#include "ui/home/home_controller.h"
#include "ui/nav/router.h"
#include "ui/settings/ui_settings.h"

#include <gtest/gtest.h>

#include <memory>

namespace corvane::ui {
namespace {

using testing::FakeBioAuth;
using testing::FakeHomeServices;
using testing::FakeWakeLock;

// settings refers to backend and must follow it. The controllers are locals of the tests, so they
// are destroyed before the members they refer to.
struct HomeFixture : ::testing::Test {
    MemorySettingsBackend backend;
    UiSettings settings{backend};
    Router router;
    FakeBioAuth bio;
    FakeWakeLock wake;
    FakeHomeServices services;

    std::unique_ptr<HomeController> make(int tab = 0, bool mobile = false) {
        return std::make_unique<HomeController>(HomeController::Deps{settings, router, bio, wake, services},
                                                tab, mobile);
    }
};

TEST_F(HomeFixture, AStoredTabOutsideTheTabsStartsOnTheServerTab) {
    // Each pair holds the stored tab and the expected one. Valid tabs run from 0 to 3, so 4 is the
    // first value too high.
    const std::pair<int, int> cases[] = {{5, 0}, {-1, 0}, {4, 0}, {0, 0}, {3, 3}, {2, 2}};
    for (auto [stored, want] : cases)
        EXPECT_EQ(make(stored)->currentIndex(), want) << stored;
}

TEST_F(HomeFixture, TheIndexIgnoresThePagerWhileATabChangeAnimates) {
    auto home = make();
    home->_onDestinationSelected(2);
    EXPECT_EQ(home->currentIndex(), 2);
    EXPECT_TRUE(home->switching());
    home->onPageChanged(1); // the pager passing page 1 on its way
    EXPECT_EQ(home->currentIndex(), 2);
    // After this the pager leads again, and its page 3 becomes the index.
    home->finishSwitch();
    home->onPageChanged(3);
    EXPECT_EQ(home->currentIndex(), 3);
    home->_onDestinationSelected(3); // the current tab: nothing
    EXPECT_FALSE(home->switching());
}

TEST_F(HomeFixture, LockGateShowsTheLockOnceAndSuccessClosesIt) {
    auto home = make();
    home->_goAuth();
    EXPECT_EQ(router.depth(), 0); // useBioAuth off
    settings.setUseBioAuth(true);
    home->_goAuth();
    home->_goAuth();
    EXPECT_EQ(router.observer()->paths(), QStringList{"/local_auth"});
    EXPECT_FALSE(router.pop()); // the user cannot leave it
    home->authenticate("r");
    // A refusal leaves the lock page up and uses up the callback, so authenticate has to be called
    // again before the next answer can count.
    bio.answer(false);
    EXPECT_EQ(router.depth(), 1);
    home->authenticate("r");
    bio.answer(true);
    EXPECT_EQ(router.depth(), 0);
}

TEST_F(HomeFixture, WithoutAnAuthenticatorTheLockIsSkipped) {
    // A lock page closes on a successful answer, which cannot come without an authenticator, so
    // none is shown.
    bio.available = false;
    settings.setUseBioAuth(true);
    auto home = make();
    home->_goAuth();
    EXPECT_EQ(router.depth(), 0);
}

TEST_F(HomeFixture, PhonesLockAgainAfterTheBackgroundAndPauseRefreshing) {
    settings.setUseBioAuth(true);
    auto home = make(0, true);
    // Set by hand so that the suspension has a refresh to stop.
    services.running = true;
    home->onApplicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_TRUE(home->relockPending());
    EXPECT_FALSE(services.running);
    home->onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(router.observer()->alreadyIn("/local_auth"));
    EXPECT_TRUE(services.running);
    bio.answer(true); // nobody asked yet: the lock page asks
    home->authenticate("r");
    bio.answer(true);
    EXPECT_FALSE(home->relockPending());
    EXPECT_EQ(router.depth(), 0);
}

TEST_F(HomeFixture, DesktopsIgnoreTheLifeCycle) {
    settings.setUseBioAuth(true);
    auto home = make(0, false);
    home->onApplicationStateChanged(Qt::ApplicationHidden);
    home->onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(home->relockPending());
    EXPECT_TRUE(services.calls.isEmpty());
}

TEST_F(HomeFixture, FirstLayoutRunsOnceAndDisposalClosesEveryServer) {
    auto home = make();
    home->afterFirstLayout();
    home->afterFirstLayout();
    EXPECT_EQ(services.calls, (QStringList{"checkAppUpdate", "updateHomeWidget", "refreshAll"}));
    settings.setAutoCheckAppUpdate(false);
    services.calls.clear();
    // This controller is a temporary and dies at the end of the statement, which puts
    // closeAllServers last. The older one is still alive and adds nothing.
    make()->afterFirstLayout();
    EXPECT_EQ(services.calls, (QStringList{"updateHomeWidget", "refreshAll", "closeAllServers"}));
}

TEST_F(HomeFixture, TheScreenStaysAwakeWhileAskedAndTheHomePageLives) {
    settings.setGeneralWakeLock(true);
    auto home = make();
    EXPECT_TRUE(wake.on);
    settings.setGeneralWakeLock(false);
    EXPECT_FALSE(wake.on);
    settings.setGeneralWakeLock(true);
    EXPECT_TRUE(wake.on);
    // The setting is still on, so it is the end of the controller that releases the lock.
    home.reset();
    EXPECT_FALSE(wake.on);
}

TEST(UiSettingsTest, KeysDefaultsAndWrongKinds) {
    MemorySettingsBackend backend;
    UiSettings settings(backend);
    EXPECT_EQ(settings.colorSeed(), 0xFF880E4F);
    EXPECT_EQ(settings.themeMode(), 0);
    EXPECT_DOUBLE_EQ(settings.textFactor(), 1.0);
    settings.setColorSeed(0xFF2196F3);
    // The value 0xFF2196F3 is 4280391411, which is beyond a 32-bit int, so it is read back as a
    // 64-bit number.
    EXPECT_EQ(backend.read("primaryColor").toLongLong(), 0xFF2196F3);
    backend.write("themeMode", QStringLiteral("dark")); // wrong kind
    EXPECT_EQ(settings.themeMode(), 0);
    backend.write("textFactor", 2); // an int for a double is fine
    EXPECT_DOUBLE_EQ(settings.textFactor(), 2.0);
    int changes = 0;
    QObject::connect(&settings, &UiSettings::localeChanged, [&] { ++changes; });
    backend.write("locale", QStringLiteral("de"));
    // The write went to the backend and not through a setter, so the settings object has to follow
    // changes made underneath it.
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace corvane::ui
