// The app and corvane-cli on one data directory at the same time, as the
// README allows: a second process of this test binary plays the running app
// (start-up as the app does it, then waits), corvane-cli imports a server
// meanwhile.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/app/app_init.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "fixtures/cli_run.h"
#include "fixtures/qt_app.h"
#include "foundation/store/box_database.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/crypto.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* peerEnv = "CORVANE_SHARED_DATA_PEER";

// Runs the event loop until done() holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

TEST(SharedDataDirectory, AppSeesTheCliImportAndKeepsItsStamps) {
    qtApp();
    QTemporaryDir home;
    const QString ready = home.filePath("app-ready");
    const QString imported = home.filePath("cli-done");

    QProcess app;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert(peerEnv, home.path());
    // No credential service, as for the CLI runs: both use the key file.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
              {"--gtest_filter=SharedDataPeer.RunningApp"});
    ASSERT_TRUE(
        waitFor([&] { return QFileInfo::exists(ready) || app.state() == QProcess::NotRunning; }, 60000));
    ASSERT_TRUE(QFileInfo::exists(ready)) << app.readAll().toStdString();

    const std::string servers = home.filePath("servers.json").toStdString();
    std::ofstream(servers)
        << R"([{"id": "web1", "name": "web1", "ip": "127.0.0.1", "port": 22, "user": "u"}])";
    CliOptions options;
    options.home = home.path().toStdString();
    const CliRun r = runCli({"servers", "import", QString::fromStdString(servers)}, options);
    ASSERT_EQ(r.code, 0) << r.err;
    QFile(imported).open(QIODevice::WriteOnly);

    if (!app.waitForFinished(90000)) {
        app.kill();
        app.waitForFinished();
    }
    const std::string out = app.readAll().toStdString();
    EXPECT_EQ(app.exitCode(), 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;

    // Each process stamped its own keys in the shared records; none was
    // dropped by the other's writes.
    const std::string data = home.path().toStdString() + "/.config/Corvane";
    const auto keyText =
        store::KeyFileBackend(data + "/" + store::SecureStore::fallbackFileName).read("hive_key");
    ASSERT_EQ(keyText.status, store::SecureBackend::Status::Ok);
    store::BoxDatabase db(data);
    const auto key = *crypto::base64Decode(keyText.value);
    const auto stampsOf = [&](const std::string& box) {
        auto raw = db.openBox(box, key)->get("__vrel_lastUpdateTs");
        return raw ? store::Store::parseStamps(*raw).value_or(store::Timestamps{}) : store::Timestamps{};
    };
    const auto settingStamps = stampsOf("setting");
    for (const char* k : {"serverOrder", "appBefore", "appAfter"})
        EXPECT_TRUE(settingStamps.contains(k)) << k;
    EXPECT_TRUE(stampsOf("server").contains("web1"));
}

TEST(SharedDataPeer, RunningApp) {
    const QString dir = qEnvironmentVariable(peerEnv);
    if (dir.isEmpty()) GTEST_SKIP() << "runs inside SharedDataDirectory.AppSeesTheCliImportAndKeepsItsStamps";
    qtApp();
    Startup()._initData();
    std::vector<std::string> changed;
    Stores::server().watch([&](const std::string& key) { changed.push_back(key); });
    ASSERT_TRUE(Stores::setting().set<std::int64_t>("appBefore", 1));
    QFile(dir + "/app-ready").open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(dir + "/cli-done"); }, 60000));

    // Nothing here reads the server box: the change comes to its listeners.
    EXPECT_TRUE(
        waitFor([&] { return std::find(changed.begin(), changed.end(), "web1") != changed.end(); }, 20000));
    EXPECT_TRUE(Stores::server().getRaw("web1").has_value());
    const auto order = Stores::setting().serverOrder.fetch();
    EXPECT_NE(std::find(order.begin(), order.end(), "web1"), order.end());
    ASSERT_TRUE(Stores::setting().set<std::int64_t>("appAfter", 2));
}

} // namespace
} // namespace corvane::test
