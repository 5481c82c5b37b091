#include "core/app/app_init.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "core/sync/sync_requester.h"
#include "fixtures/qt_app.h"
#include "foundation/debug/debug_provider.h"
#include "foundation/store/box_database.h"
#include "foundation/utils/worker_pool.h"

using namespace corvane;

namespace {

struct CountingSync : SyncRequester {
    void requestSync(int) override { ++requests; }
    int requests = 0;
};

} // namespace

// One start per process: paths, stores and the box key are process-wide.
TEST(Startup, FirstStartOnLinuxWithOldBoxFilesInTheDocumentsDirectory) {
    test::qtApp();
    Paths::resetForTest();
    Stores::resetForTests();
    store::HiveEnc::resetForTests();
    QTemporaryDir home;
    QTemporaryDir documents;
    ASSERT_TRUE(home.isValid() && documents.isValid());

    // An earlier version left its settings box in the documents directory,
    // next to another program's box file.
    const std::string oldSettings = QDir(documents.path()).filePath("setting.hive").toStdString();
    store::plain_box::write(
        oldSettings, "setting",
        {{"lastVer", store::Value(std::int64_t{0})},
         {"detailCardOrder",
          store::Value(store::List{store::Value(std::string("cpu")), store::Value(std::string("mem"))})}});
    const QString foreign = QDir(documents.path()).filePath("other.hive");
    QFile(foreign).open(QIODevice::WriteOnly);

    StartupConfig config;
    config.env.variable = [home = home.path()](const char* name) -> std::optional<QString> {
        if (std::string(name) == "HOME") return home;
        return std::nullopt;
    };
    config.env.documentsDir = documents.path();
    config.secureBackend = [] { return std::make_unique<store::FakeSecureBackend>(); };
    std::vector<std::string> loaded;
    config.providerLoaders = {[&] { loaded.push_back("keys"); }, [&] { loaded.push_back("snippets"); },
                              [&] { loaded.push_back("servers"); }, [&] { loaded.push_back("transfers"); }};
    bool beta = false;
    config.switchToBetaChannel = [&] { beta = true; };
    auto sync = std::make_shared<CountingSync>();
    SyncRequester::setShared(sync);

    ASSERT_TRUE(runInZone([&] { Startup(config)._initApp(); }));
    QCoreApplication::processEvents();

    const QString data = home.path() + "/.config/Corvane";
    EXPECT_EQ(Paths::doc(), data);
    EXPECT_TRUE(QFileInfo(data + "/cache").isDir());
    EXPECT_TRUE(QFileInfo::exists(data + "/" + store::BoxDatabase::fileName));
    // Moved, migrated into the encrypted box, then removed; the foreign file
    // stays where it was.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(oldSettings)));
    EXPECT_FALSE(QFileInfo::exists(data + "/setting.hive"));
    EXPECT_TRUE(QFileInfo::exists(foreign));

    auto& setting = Stores::setting();
    EXPECT_EQ(setting.get<std::int64_t>("lastVer"), 1206);
    EXPECT_EQ(setting.get<std::vector<std::string>>("detailCardOrder"),
              (std::vector<std::string>{"cpu", "mem", "pve", "custom"}));

    EXPECT_EQ(loaded, (std::vector<std::string>{"keys", "snippets", "servers", "transfers"}));
    EXPECT_FALSE(beta);
    EXPECT_EQ(log::rootLevel(), log::Level::All);
    EXPECT_EQ(WorkerPool::shared().workersCount(), 1);
    EXPECT_EQ(sync->requests, 1);

    log::Logger::app().warning("after start-up");
    ASSERT_FALSE(DebugProvider::instance().lines().isEmpty());
    EXPECT_TRUE(DebugProvider::instance().lines().back().endsWith("[App][WARNING]\nafter start-up"));

    // The pool is sized from the server records; the stamp record is an
    // internal key and does not count (4 servers: 2 workers, 5 would be 3).
    auto& servers = Stores::server();
    for (const char* id : {"a", "b", "c", "d"})
        ASSERT_TRUE(servers.set<std::string>(id, "record"));
    ASSERT_EQ(servers.keys(true).size(), 5u);
    Startup::_doPlatformRelated();
    EXPECT_EQ(WorkerPool::shared().workersCount(), 2);
    EXPECT_EQ(sync->requests, 2);
    SyncRequester::setShared(nullptr);
}

TEST(Startup, ZonePrintsWhatEscapes) {
    testing::internal::CaptureStdout();
    const bool finished = runInZone([] { throw std::runtime_error("Failed to init SecureStore"); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(finished);
    EXPECT_EQ(out, "[ZONE] Failed to init SecureStore\n");
}
