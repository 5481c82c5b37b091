#include "ui/shell/app_launcher.h"

#include "core/app/app_init.h"
#include "foundation/debug/debug_provider.h"
#include "ui/shell/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace corvane::ui {
namespace {

enum class Outcome { Starts, ThrowsStd, ThrowsStartupError, ThrowsOther };

struct Case {
    const char* name;
    Outcome outcome;
    const char* window;
    QString message;
    int storeAndProviderCalls;
    int setupDebugCalls;
    // ThrowsStartupError: message is what() of the error; shown is the text
    // the window shows in the device language.
    const char* textId = "";
    const char* detail = "";
    const char* deviceLocale = nullptr;
    QString shown = {};
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class AppLauncherTest : public ::testing::TestWithParam<Case> {};

// A failed start-up shows why, and asks start-up for nothing it may have
// half opened: settings the shell would write to, a provider that would
// refresh servers. A start-up that went through gets both.
TEST_P(AppLauncherTest, ShowsTheStartupErrorOrTheAppAndUsesTheStoresOnlyAfterASuccess) {
    const Case& c = GetParam();
    // Once per process, before the first Qt Quick Controls import.
    static const bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return true;
    }();
    (void)styled;
    int storeCalls = 0;
    int providerCalls = 0;
    int snippetCalls = 0;
    int setupDebugCalls = 0;
    AppMainConfig config{.initApp =
                             [&c] {
                                 if (c.outcome == Outcome::ThrowsStd)
                                     throw std::runtime_error(c.message.toStdString());
                                 if (c.outcome == Outcome::ThrowsStartupError)
                                     throw StartupError(c.message.toStdString(), c.textId, c.detail);
                                 if (c.outcome == Outcome::ThrowsOther) throw 42;
                             },
                         .settingStore = [&]() -> SettingStore* {
                             ++storeCalls;
                             return nullptr;
                         },
                         .serverProvider = [&]() -> ServerProvider* {
                             ++providerCalls;
                             return nullptr;
                         },
                         .snippetProvider = [&]() -> SnippetProvider* {
                             ++snippetCalls;
                             return nullptr;
                         },
                         .setupDebug = [&] { ++setupDebugCalls; }};
    AppLauncher launcher(config);
    ASSERT_TRUE(launcher.launch());
    ASSERT_NE(launcher.window(), nullptr);
    // The language may change under the open window.
    if (c.deviceLocale) launcher.shell()->setDeviceLocales({QString::fromLatin1(c.deviceLocale)});
    const QString shown = c.shown.isEmpty() ? c.message : c.shown;
    EXPECT_EQ(launcher.window()->objectName(), QString::fromLatin1(c.window));
    EXPECT_EQ(launcher.startupFailed(), c.outcome != Outcome::Starts);
    EXPECT_EQ(launcher.shell()->startupError(), shown);
    EXPECT_EQ(storeCalls, c.storeAndProviderCalls);
    EXPECT_EQ(providerCalls, c.storeAndProviderCalls);
    EXPECT_EQ(snippetCalls, c.storeAndProviderCalls);
    EXPECT_EQ(setupDebugCalls, c.setupDebugCalls);
    if (c.outcome == Outcome::Starts) return;

    QObject* message = launcher.window()->findChild<QObject*>(QStringLiteral("startupErrorMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), shown);
    EXPECT_NE(launcher.window()->findChild<QObject*>(QStringLiteral("startupErrorLog")), nullptr);

    // "Copy" puts the heading, the message and the log on the clipboard.
    DebugProvider::instance().addString(QStringLiteral("what start-up logged"));
    QObject* copy = launcher.window()->findChild<QObject*>(QStringLiteral("copyStartupErrorButton"));
    ASSERT_NE(copy, nullptr);
    QMetaObject::invokeMethod(copy, "clicked");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(qtTrId("startupFailed"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(shown)) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("what start-up logged"))) << copied.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AppLauncherTest,
    ::testing::Values(Case{"Starts", Outcome::Starts, "appWindow", {}, 1, 0},
                      Case{"SecureStoreUnreachable", Outcome::ThrowsStd, "startupErrorWindow",
                           QStringLiteral("The secure store that holds Corvane's key is not reachable: "
                                          "no session bus"),
                           0, 1},
                      Case{"StartupErrorInTheDeviceLanguage", Outcome::ThrowsStartupError,
                           "startupErrorWindow",
                           QStringLiteral("The secure store that holds Corvane's key is not reachable: "
                                          "no session bus"),
                           0, 1, "startupKeyStoreUnreachable", "no session bus", "de",
                           QStringLiteral("Der sichere Speicher mit dem Schlüssel von Corvane ist nicht "
                                          "erreichbar: no session bus")},
                      Case{"StartupErrorWithoutATableText", Outcome::ThrowsStartupError, "startupErrorWindow",
                           QStringLiteral("Corvane's data directory cannot be used: disk full"), 0, 1,
                           "noSuchStartupText", "disk full", "de"},
                      Case{"NotAStandardException", Outcome::ThrowsOther, "startupErrorWindow", {}, 0, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvane::ui
