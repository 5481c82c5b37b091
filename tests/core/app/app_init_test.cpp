/*
 * Runs start-up inside the test process over temporary home directories and checks the files,
 * stores and process settings it leaves. Paths, stores and the box key are process-wide, so a test
 * resets them before a start, or that start would go on with the state of the one before. A
 * `StartupConfig` then supplies HOME and the credential store, `_initApp` or `_initData` runs, and
 * the results are read through `Stores` and the file system. The last test needs none of this and
 * checks just how `runInZone` handles an exception.
 */
#include "core/app/app_init.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "core/sync/sync_requester.h"
#include "fixtures/qt_app.h"
#include "fixtures/store_env.h"
#include "foundation/debug/debug_provider.h"
#include "foundation/store/box_database.h"
#include "foundation/utils/worker_pool.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Counts the requests instead of syncing, and ignores the argument.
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
    // A plain box at version 0 with two cards, so that both the move into the data directory and
    // the migration of its contents have something to work on.
    store::plain_box::write(
        oldSettings, "setting",
        {{"lastVer", store::Value(std::int64_t{0})},
         {"detailCardOrder",
          store::Value(store::List{store::Value(std::string("cpu")), store::Value(std::string("mem"))})}});
    // Has the same suffix as the settings box, so a move that went by suffix alone would take it
    // as well.
    const QString foreign = QDir(documents.path()).filePath("other.hive");
    QFile(foreign).open(QIODevice::WriteOnly);

    StartupConfig config;
    // Knows HOME and reports other variables as unset, which keeps the environment of the person
    // running the tests out of the start.
    config.env.variable = [home = home.path()](const char* name) -> std::optional<QString> {
        if (std::string(name) == "HOME") return home;
        return std::nullopt;
    };
    config.env.documentsDir = documents.path();
    config.secureBackend = [] { return std::make_unique<store::FakeSecureBackend>(); };
    std::vector<std::string> loaded;
    // The loaders just note their names, so that the list shows both which ones ran and in what
    // order.
    config.providerLoaders = {[&] { loaded.push_back("keys"); }, [&] { loaded.push_back("snippets"); },
                              [&] { loaded.push_back("servers"); }, [&] { loaded.push_back("transfers"); }};
    bool beta = false;
    config.switchToBetaChannel = [&] { beta = true; };
    auto sync = std::make_shared<CountingSync>();
    // Must be set before the start, which makes its first request during `_initApp`.
    SyncRequester::setShared(sync);

    // `runInZone` returns false when an exception escapes, so this also checks that start-up ended
    // normally.
    ASSERT_TRUE(runInZone([&] { Startup(config)._initApp(); }));
    // Gives work that was queued on the event loop a chance to run before the checks.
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
    // Raised from the 0 in the old box.
    EXPECT_EQ(setting.get<std::int64_t>("lastVer"), 1206);
    // The stored cpu and mem keep their places in front; pve and custom are added behind them.
    EXPECT_EQ(setting.get<std::vector<std::string>>("detailCardOrder"),
              (std::vector<std::string>{"cpu", "mem", "pve", "custom"}));

    EXPECT_EQ(loaded, (std::vector<std::string>{"keys", "snippets", "servers", "transfers"}));
    EXPECT_FALSE(beta);
    EXPECT_EQ(log::rootLevel(), log::Level::All);
    // With no server records yet the pool has one worker.
    EXPECT_EQ(WorkerPool::shared().workersCount(), 1);
    EXPECT_EQ(sync->requests, 1);

    log::Logger::app().warning("after start-up");
    ASSERT_FALSE(DebugProvider::instance().lines().isEmpty());
    // Only the end is compared, as the text in front of it is not fixed.
    EXPECT_TRUE(DebugProvider::instance().lines().back().endsWith("[App][WARNING]\nafter start-up"));

    // The pool is sized from the server records; the stamp record is an
    // internal key and does not count (4 servers: 2 workers, 5 would be 3).
    auto& servers = Stores::server();
    for (const char* id : {"a", "b", "c", "d"})
        ASSERT_TRUE(servers.set<std::string>(id, "record"));
    // Passing true includes the internal key: four records and the stamp record make 5.
    ASSERT_EQ(servers.keys(true).size(), 5u);
    // Called by itself to size the pool again without a second start. It also asks for a sync,
    // which takes the count from 1 to 2.
    Startup::_doPlatformRelated();
    EXPECT_EQ(WorkerPool::shared().workersCount(), 2);
    EXPECT_EQ(sync->requests, 2);
    // The requester is process-wide, so it is taken out again for the tests that follow.
    SyncRequester::setShared(nullptr);
}

namespace {

// Start-up over a temporary home, with the credential store given.
StartupConfig configFor(const QString& home, store::SecureBackend& keyring) {
    StartupConfig config;
    config.env.variable = [home](const char* name) -> std::optional<QString> {
        if (std::string(name) == "HOME") return home;
        return std::nullopt;
    };
    // Each start gets a new backend that forwards to the same `keyring`, so a key stored by one
    // start is there for the next. The keyring is held by reference and must outlive the config.
    config.secureBackend = [&keyring] { return std::make_unique<test::ForwardingBackend>(keyring); };
    return config;
}

// Makes the next `Startup` in this process begin like a new one. Files on disk and the test's
// keyring are left alone.
void forgetTheLastStart() {
    Paths::resetForTest();
    Stores::resetForTests();
    store::HiveEnc::resetForTests();
}

// Does not follow links, so a link is judged by itself and not by its target.
fs::perms modeOf(const QString& path) {
    return fs::symlink_status(path.toStdString()).permissions();
}

} // namespace

// Starts over a directory with open permissions and expects 0700 for directories and 0600 for
// files, both for what was there and for what is created later.
TEST(Startup, DataDirectoryAndItsFilesArePrivate) {
    test::qtApp();
    forgetTheLastStart();
    QTemporaryDir home;
    const QString data = home.path() + "/.config/Corvane";
    // As an earlier version left it.
    ASSERT_TRUE(QDir().mkpath(data + "/dl/deeper"));
    const auto write = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    for (const char* name : {"/prefs.ini", "/corvane_bak.json", "/dl/deeper/file.txt"})
        write(data + name);
    // Lies outside the data directory but is linked from inside it, to catch a permission change
    // that goes through the link.
    const QString outside = home.path() + "/elsewhere.txt";
    write(outside);
    ASSERT_TRUE(QFile::link(outside, data + "/link"));
    // Modes are set explicitly, because those given at creation depend on the umask of the test
    // run.
    for (const QString& path : {data, data + "/dl", data + "/dl/deeper"})
        fs::permissions(path.toStdString(), fs::perms(0755));
    for (const QString& path :
         {data + "/prefs.ini", data + "/corvane_bak.json", data + "/dl/deeper/file.txt", outside})
        fs::permissions(path.toStdString(), fs::perms(0644));

    store::FakeSecureBackend keyring;
    // Under mask 022 new files would normally come out as 0644, so the 0600 expected below cannot
    // be owed to a strict mask of the caller. The old mask is put back afterwards, as it belongs
    // to the whole process.
    const auto oldMask = ::umask(022);
    Startup(configFor(home.path(), keyring))._initData();
    // A write after the start, so that the database has its -wal and -shm files when the modes are
    // checked.
    ASSERT_TRUE(Stores::setting().set<std::int64_t>("timeOut", 3));
    QFile(data + "/known_hosts").open(QIODevice::Append); // as libssh adds a host
    ::umask(oldMask);

    for (const QString& dir : {data, data + "/dl", data + "/dl/deeper", data + "/cache"})
        EXPECT_EQ(modeOf(dir), fs::perms(0700)) << dir.toStdString();
    for (const char* name : {"/prefs.ini", "/corvane_bak.json", "/dl/deeper/file.txt", "/known_hosts",
                             "/corvane_boxes.db", "/corvane_boxes.db-wal", "/corvane_boxes.db-shm"})
        EXPECT_EQ(modeOf(data + name), fs::perms(0600)) << name;
    EXPECT_EQ(modeOf(outside), fs::perms(0644)) << "a link is not followed";
}

// Three starts share one home and one keyring: the first creates the key and a record, the second
// cannot reach the keyring, the third can again.
TEST(Startup, KeyThatCannotBeHadStopsStartUpBeforeAnythingIsWritten) {
    test::qtApp();
    forgetTheLastStart();
    QTemporaryDir home;
    store::FakeSecureBackend keyring;
    Startup(configFor(home.path(), keyring))._initData();
    ASSERT_TRUE(Stores::server().set<std::string>("s1", "record"));
    // Kept for comparison with what the third start reads.
    const auto before = Stores::server().getAllMap();

    // The next start finds no credential store (a login without a session
    // bus); the key is in the one it cannot reach.
    forgetTheLastStart();
    keyring.unavailable = true;
    try {
        Startup(configFor(home.path(), keyring))._initData();
        // Reached only if no exception came; one of another type is not caught here and fails the
        // test as well.
        FAIL() << "started";
    } catch (const StartupError& e) {
        EXPECT_STREQ(e.what(), "The secure store that holds Corvane's key is not reachable: no backend");
        EXPECT_EQ(e.textId(), "startupKeyStoreUnreachable");
        EXPECT_EQ(e.detail(), "no backend");
    }
    const QString data = home.path() + "/.config/Corvane";
    // A new key in the fallback file could not open boxes encrypted with the old one, so the
    // failed start must not create it.
    EXPECT_FALSE(QFileInfo::exists(data + "/" + store::SecureStore::fallbackFileName));

    forgetTheLastStart();
    keyring.unavailable = false;
    Startup(configFor(home.path(), keyring))._initData();
    // Equal contents show that the old key is still in use and that the failed start changed no
    // record.
    EXPECT_EQ(Stores::server().getAllMap(), before);
}

// The exception must end inside `runInZone`: its text goes to stdout after the [ZONE] mark, and
// the caller gets false.
TEST(Startup, ZonePrintsWhatEscapes) {
    testing::internal::CaptureStdout();
    const bool finished = runInZone([] { throw std::runtime_error("Failed to init SecureStore"); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(finished);
    EXPECT_EQ(out, "[ZONE] Failed to init SecureStore\n");
}
