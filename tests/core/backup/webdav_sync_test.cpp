// Cloud sync against a real Apache mod_dav on loopback: the client's verbs,
// HTTPS with a CA of the test's own, and two installations syncing through
// one folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/backup/backup_error.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "core/sync/bak_syncer.h"
#include "core/sync/webdav.h"
#include "fixtures/apache_dav_fixture.h"
#include "fixtures/qt_app.h"
#include "fixtures/store_env.h"
#include "fixtures/sync_device.h"
#include "foundation/store/pref_store.h"
#include "foundation/utils/cryptor.h"
#include "foundation/utils/paths.h"

namespace corvane {
namespace {

WebdavConfig configOf(const test::ApacheDavFixture& dav) {
    WebdavConfig c;
    c.url = dav.url();
    c.user = dav.user();
    c.password = dav.password();
    c.timeoutMs = 10000;
    if (!dav.caPem().empty())
        c.extraCaCertificates = QSslCertificate::fromData(QByteArray::fromStdString(dav.caPem()));
    return c;
}

std::string remoteFile(const test::ApacheDavFixture& dav, const std::string& name) {
    QFile f(QString::fromStdString(dav.davDir() + "/vrel-apps/" + name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

std::vector<std::string> remoteNames(const test::ApacheDavFixture& dav) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dav.davDir() + "/vrel-apps"))
        names.push_back(e.path().filename().string());
    return names;
}

class WebdavTest : public ::testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
};

// The same client against both servers the tests run: they answer with
// other status codes (201 or 204 for PUT, 405 for an existing folder, ...).
class WebdavServerTest : public WebdavTest, public ::testing::WithParamInterface<bool> {
protected:
    test::ApacheDavFixture::Options server(test::ApacheDavFixture::Options o = {}) const {
        o.nginx = GetParam();
        return o;
    }
};
INSTANTIATE_TEST_SUITE_P(Servers, WebdavServerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "nginx" : "apache"; });

TEST_P(WebdavServerTest, FolderIsMadeAndFilesGoUpInOneStep) {
    test::ApacheDavFixture dav(server());
    Webdav client(configOf(dav));
    EXPECT_EQ(client.exists("corvane_bak.json"), RemoteStorage::Presence::absent);
    client.upload("corvane_bak.json", "first");
    client.upload("corvane_bak.json", "second");
    EXPECT_EQ(client.exists("corvane_bak.json"), RemoteStorage::Presence::present);
    EXPECT_EQ(client.download("corvane_bak.json"), "second");
    EXPECT_EQ(client.list(), std::vector<std::string>{"corvane_bak.json"});
    EXPECT_EQ(remoteNames(dav), std::vector<std::string>{"corvane_bak.json"}) << "no temporary file is left";
    Webdav::test(configOf(dav));

    WebdavConfig wrong = configOf(dav);
    wrong.password = "not it";
    Webdav intruder(wrong);
    EXPECT_THROW(intruder.exists("corvane_bak.json"), BackupError);
    EXPECT_THROW(Webdav::test(wrong), BackupError);

    // Credentials typed into the address never reach an error text.
    WebdavConfig typed = wrong;
    typed.url = "http://someone:leaked-secret@127.0.0.1:" + std::to_string(dav.port()) + "/";
    try {
        Webdav(typed).download("corvane_bak.json");
        ADD_FAILURE();
    } catch (const BackupError& e) {
        EXPECT_EQ(std::string(e.what()).find("leaked-secret"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("not it"), std::string::npos) << e.what();
    }
}

TEST_P(WebdavServerTest, ServerRefusingMoveGetsAPlainPut) {
    test::ApacheDavFixture dav(server({.refuseMove = true}));
    Webdav client(configOf(dav));
    client.upload("corvane_bak.json", "content");
    EXPECT_EQ(remoteFile(dav, "corvane_bak.json"), "content");
    EXPECT_EQ(remoteNames(dav), std::vector<std::string>{"corvane_bak.json"});
}

TEST_F(WebdavTest, HttpsWithTheTestCaAndNotWithout) {
    test::ApacheDavFixture dav({.https = true});
    Webdav trusted(configOf(dav));
    trusted.upload("corvane_bak.json", "over tls");
    EXPECT_EQ(trusted.download("corvane_bak.json"), "over tls");

    WebdavConfig untrusted = configOf(dav);
    untrusted.extraCaCertificates.clear();
    Webdav client(untrusted);
    try {
        client.exists("corvane_bak.json");
        ADD_FAILURE() << "an unknown CA was accepted";
    } catch (const BackupError& e) {
        EXPECT_EQ(std::string(e.what()).find(dav.password()), std::string::npos);
    }
}

using Device = test::SyncDevice;

std::vector<std::string> snippetNames() {
    std::vector<std::string> names;
    for (const auto& s : Stores::snippet().fetch())
        names.push_back(s.name);
    std::sort(names.begin(), names.end());
    return names;
}

class TwoDeviceSyncTest : public WebdavTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override { Paths::resetForTest(); }
    test::ApacheDavFixture dav{{.nginx = GetParam()}};
    Device a, b;

    SyncOutcome sync() {
        Webdav client(configOf(dav));
        return BakSyncer::runOnce(&client);
    }
};

TEST_P(TwoDeviceSyncTest, ChangesOnBothSidesMeetAndNewerWins) {
    a.open();
    ASSERT_TRUE(Stores::setting().backupasswd.write("shared secret"));
    ASSERT_TRUE(Stores::snippet().put(Snippet{"from-a", "ls", {}, {}, {}}));
    ASSERT_TRUE(Stores::setting().set<std::string>("editorTheme", "a-old"));
    ASSERT_TRUE(Stores::setting().updateLastUpdateTs("editorTheme", 1000));
    SyncOutcome first = sync();
    ASSERT_TRUE(first.ok) << first.message;
    EXPECT_FALSE(first.merged);
    a.close();

    // B changed before it ever synced: its own snippet and a newer theme.
    b.open();
    ASSERT_TRUE(Stores::setting().backupasswd.write("shared secret"));
    ASSERT_TRUE(Stores::snippet().put(Snippet{"from-b", "df", {}, {}, {}}));
    ASSERT_TRUE(Stores::setting().set<std::string>("editorTheme", "b-new"));
    ASSERT_TRUE(Stores::setting().updateLastUpdateTs("editorTheme", 2000));
    SyncOutcome second = sync();
    ASSERT_TRUE(second.ok) << second.message;
    EXPECT_TRUE(second.merged);
    EXPECT_EQ(snippetNames(), (std::vector<std::string>{"from-a", "from-b"}));
    EXPECT_EQ(Stores::setting().getRaw("editorTheme"), store::Value("b-new"));
    // A deletion on B travels too.
    Stores::snippet().del(Snippet{"from-a", "ls", {}, {}, {}});
    ASSERT_TRUE(sync().ok);
    b.close();

    a.open();
    ASSERT_TRUE(sync().ok);
    EXPECT_EQ(snippetNames(), std::vector<std::string>{"from-b"});
    EXPECT_EQ(Stores::setting().getRaw("editorTheme"), store::Value("b-new"));
    a.close();
    EXPECT_TRUE(Cryptor::isEncrypted(remoteFile(dav, "corvane_bak.json"))) << "the upload is the envelope";
}

TEST_P(TwoDeviceSyncTest, AnotherPasswordStopsTheRunAndLeavesTheRemoteFile) {
    a.open();
    ASSERT_TRUE(Stores::setting().backupasswd.write("password one"));
    ASSERT_TRUE(sync().ok);
    a.close();
    const std::string remote = remoteFile(dav, "corvane_bak.json");
    ASSERT_FALSE(remote.empty());

    b.open();
    ASSERT_TRUE(Stores::setting().backupasswd.write("password two"));
    ASSERT_TRUE(Stores::snippet().put(Snippet{"mine", "ls", {}, {}, {}}));
    test::LogCapture log;
    const SyncOutcome outcome = sync();
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.uploaded);
    EXPECT_EQ(outcome.textId, "syncRemoteUnreadable");
    EXPECT_TRUE(log.contains("Merge backup"));
    EXPECT_EQ(remoteFile(dav, "corvane_bak.json"), remote);

    // A damaged remote file stops it the same way.
    std::ofstream(dav.davDir() + "/vrel-apps/corvane_bak.json") << "{\"version\": 2, \"da";
    EXPECT_EQ(sync().textId, "syncRemoteUnreadable");
    EXPECT_EQ(remoteFile(dav, "corvane_bak.json"), "{\"version\": 2, \"da");
    b.close();
}

// The service's own thread drives the network client through its own event
// loop; a change requested later goes up in a second run.
TEST_P(TwoDeviceSyncTest, ServiceSyncsOnItsOwnThread) {
    a.open();
    SyncService service([this] { return std::make_unique<Webdav>(configOf(dav)); });
    const SyncOutcome first = service.syncNow();
    ASSERT_TRUE(first.ok) << first.message;
    ASSERT_TRUE(Stores::snippet().put(Snippet{"later", "ls", {}, {}, {}}));
    service.requestSync(50);
    while (service.busy() || service.runsStarted() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(service.lastOutcome()->ok);
    EXPECT_NE(remoteFile(dav, "corvane_bak.json").find("later"), std::string::npos)
        << "no password: clear JSON";
    EXPECT_TRUE(BakSyncer::uploadsInClear());
    a.close();
}

INSTANTIATE_TEST_SUITE_P(Servers, TwoDeviceSyncTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "nginx" : "apache"; });

// A store whose existence check waits for the test, to hold a run open.
class GatedStorage : public RemoteStorage {
public:
    struct Gate {
        std::mutex mutex;
        std::condition_variable cv;
        bool open = false;
        std::atomic<int> entered{0};
    };
    explicit GatedStorage(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    Presence exists(const std::string&) override {
        ++gate_->entered;
        std::unique_lock lock(gate_->mutex);
        gate_->cv.wait(lock, [&] { return gate_->open; });
        throw BackupError("stopped here", "syncDownloadFailed");
    }
    std::string download(const std::string&) override { return {}; }
    void upload(const std::string&, const std::string&) override {}
    std::vector<std::string> list() override { return {}; }

private:
    std::shared_ptr<Gate> gate_;
};

TEST(SyncServiceTest, RequestsDuringARunCauseOneRunAfterIt) {
    auto gate = std::make_shared<GatedStorage::Gate>();
    SyncService service([gate] { return std::make_unique<GatedStorage>(gate); });
    service.requestSync(0);
    service.requestSync(0);
    while (gate->entered == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (int i = 0; i < 3; ++i)
        service.requestSync(0);
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->cv.notify_all();
    while (service.busy())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(service.runsStarted(), 2);
    EXPECT_EQ(service.lastOutcome()->textId, "syncDownloadFailed");
}

TEST(SyncServiceTest, WithoutAStoreNothingIsTouched) {
    test::LogCapture log;
    SyncService service([] { return std::unique_ptr<RemoteStorage>(); });
    const SyncOutcome outcome = service.syncNow();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "No remote storage available");
    EXPECT_TRUE(log.contains("No remote storage available"));
}

} // namespace
} // namespace corvane
