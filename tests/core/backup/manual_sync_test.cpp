// The backup screen's WebDAV work without the screen: the sync switches'
// answers, the dated file names, manual transfers against a real Apache
// mod_dav, and the app's sync wiring bringing another installation's change
// into a live provider.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <filesystem>

#include "core/backup/backup_error.h"
#include "core/backup/backup_service.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/snippet/snippet_store.h"
#include "core/store/stores.h"
#include "core/sync/app_sync.h"
#include "core/sync/manual_sync.h"
#include "core/sync/sync_requester.h"
#include "core/sync/webdav.h"
#include "fixtures/apache_dav_fixture.h"
#include "fixtures/qt_app.h"
#include "fixtures/sync_device.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/cryptor.h"
#include "foundation/utils/paths.h"

namespace corvane {
namespace {

WebdavConfig configOf(const test::ApacheDavFixture& dav) {
    WebdavConfig c;
    c.url = dav.url();
    c.user = dav.user();
    c.password = dav.password();
    // Ten seconds, so that a server that does not answer fails the test instead of holding it up.
    c.timeoutMs = 10000;
    return c;
}

// Gives each test an opened device with its own stores. The device is a member, so a test can
// close it and open another in its place.
class ManualSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Qt application has to exist before the device opens and before events are processed
        // in the tests below.
        test::qtApp();
        device.open();
    }
    void TearDown() override {
        device.close();
        // Comes after the device is closed, so that no path set for one test carries over into the
        // next.
        Paths::resetForTest();
    }
    test::SyncDevice device;
};

TEST_F(ManualSyncTest, BackupNameIsTheLocalTimeThenTheDefaultName) {
    // Single digits in month, day and time show the zero padding: 9:05:03 becomes 09-05-03.
    // Without it, the names would not sort in the order of time.
    const QDateTime at(QDate(2025, 2, 1), QTime(9, 5, 3));
    EXPECT_EQ(ManualSync::backupName(at), "2025-02-01-09-05-03-corvane_bak.json");
    EXPECT_EQ(ManualSync::backupName(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))),
              "2024-12-31-23-59-59-corvane_bak.json");
}

// A name from the server also becomes the name of a local file, so whatever could lead out of the
// directory is refused: both kinds of slash, the dot names, an empty name and an embedded NUL. The
// NUL case passes its length of 3, because a plain literal would end at "a".
TEST_F(ManualSyncTest, OnlyPlainNamesAreDownloaded) {
    struct Case {
        std::string name;
        bool plain;
    };
    for (const Case& c : std::vector<Case>{{"2025-02-01-09-05-03-corvane_bak.json", true},
                                           {"corvane_bak.json", true},
                                           {"", false},
                                           {".", false},
                                           {"..", false},
                                           {"../prefs.ini", false},
                                           {"a/b.json", false},
                                           {"a\\b.json", false},
                                           {std::string("a\0b", 3), false}})
        EXPECT_EQ(ManualSync::isPlainFileName(c.name), c.plain) << c.name;
}

// A line counts only if splitting at the colons gives two parts with a name that is not empty. "a:
// b: c" gives three and is dropped, while the line after it is still read. Trimming also removes
// the carriage return of Windows line ends.
TEST(ImportHeadersTest, LinesOfExactlyTwoPartsTrimmed) {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string text;
        Headers headers;
    };
    for (const Case& c : std::vector<Case>{
             {"key1: value1\nkey2: value2", {{"key1", "value1"}, {"key2", "value2"}}},
             {"  Authorization :  Bearer abc \r\n", {{"Authorization", "Bearer abc"}}},
             {"no colon\nX-A: 1", {{"X-A", "1"}}},
             {"a: b: c\nX-B:2", {{"X-B", "2"}}},
             {": empty name\n\n", {}},
             {"", {}},
         })
        EXPECT_EQ(BackupService::importHeaders(c.text), c.headers) << c.text;
}

TEST_F(ManualSyncTest, SwitchAnswers) {
    auto& prefs = store::PrefStore::shared();
    // The password lives in the secure store, apart from the address and user name in the
    // preferences, so it is written separately for each case.
    store::SecureProp pwd(store::pref_keys::webdavPwd);
    struct Case {
        const char* what;
        bool webdavOn, icloudOn;
        std::string url, user, password;
        SyncSwitchAnswer webdav, icloud; // answers for turning each on
    };
    // Turning one switch on conflicts with the other being on already. Missing WebDAV settings
    // hold back only the WebDAV switch, so the other column stays at syncThenAccept in those rows.
    const std::vector<Case> cases{
        {"all set", false, false, "https://dav/", "me", "pw", SyncSwitchAnswer::syncThenAccept,
         SyncSwitchAnswer::syncThenAccept},
        {"empty password", false, false, "https://dav/", "me", "", SyncSwitchAnswer::settingEmpty,
         SyncSwitchAnswer::syncThenAccept},
        {"empty user", false, false, "https://dav/", "", "pw", SyncSwitchAnswer::settingEmpty,
         SyncSwitchAnswer::syncThenAccept},
        {"no address", false, false, "", "me", "pw", SyncSwitchAnswer::settingEmpty,
         SyncSwitchAnswer::syncThenAccept},
        {"cloud drive on", false, true, "https://dav/", "me", "pw", SyncSwitchAnswer::conflict,
         SyncSwitchAnswer::syncThenAccept},
        {"webdav on", true, false, "https://dav/", "me", "pw", SyncSwitchAnswer::syncThenAccept,
         SyncSwitchAnswer::conflict},
    };
    // Every case writes all five values, so nothing from the row before affects its answers.
    for (const Case& c : cases) {
        ASSERT_TRUE(prefs.set<bool>(store::pref_keys::webdavSync, c.webdavOn));
        ASSERT_TRUE(prefs.set<bool>(store::pref_keys::icloudSync, c.icloudOn));
        ASSERT_TRUE(prefs.set<std::string>(store::pref_keys::webdavUrl, c.url));
        ASSERT_TRUE(prefs.set<std::string>(store::pref_keys::webdavUser, c.user));
        ASSERT_TRUE(pwd.write(c.password));
        // The questions must not change the switches themselves. In the "all set" row, if this
        // call turned WebDAV on, the next one would answer conflict.
        EXPECT_EQ(ManualSync::webdavSwitch(true), c.webdav) << c.what;
        EXPECT_EQ(ManualSync::icloudSwitch(true), c.icloud) << c.what;
        // Turning off is always accepted.
        EXPECT_EQ(ManualSync::webdavSwitch(false), SyncSwitchAnswer::accept) << c.what;
        EXPECT_EQ(ManualSync::icloudSwitch(false), SyncSwitchAnswer::accept) << c.what;
    }
}

TEST_F(ManualSyncTest, ManualUploadListAndDownloadThroughApache) {
    test::ApacheDavFixture dav;
    // Set before the uploads, because the stored password is what makes the uploaded text
    // encrypted, as checked after the download.
    ASSERT_TRUE(Stores::setting().backupasswd.write("bak secret"));
    ASSERT_TRUE(Stores::snippet().put(Snippet{"kept", "uptime", {}, {}, {}}));
    Webdav client(configOf(dav));
    const QDateTime first(QDate(2025, 2, 1), QTime(9, 5, 3));
    const QDateTime second(QDate(2025, 3, 1), QTime(10, 0, 0));
    EXPECT_EQ(ManualSync::upload(client, first), "2025-02-01-09-05-03-corvane_bak.json");
    ManualSync::upload(client, second);
    // The local copy sits in the documents directory under the same name.
    EXPECT_TRUE(QFile::exists(QDir(Paths::doc()).filePath("2025-02-01-09-05-03-corvane_bak.json")));

    const auto names = ManualSync::list(client);
    // Newest first, the reverse of the upload order, so names.back() below is the February file.
    EXPECT_EQ(names, (std::vector<std::string>{"2025-03-01-10-00-00-corvane_bak.json",
                                               "2025-02-01-09-05-03-corvane_bak.json"}));
    // The upload left a local copy. Deleting it makes the later existence check prove that the
    // download wrote the file again.
    QFile::remove(QDir(Paths::doc()).filePath(QString::fromStdString(names.back())));
    const std::string text = ManualSync::download(client, names.back());
    EXPECT_TRUE(Cryptor::isEncrypted(text)) << "the stored backup password encrypts it";
    EXPECT_TRUE(QFile::exists(QDir(Paths::doc()).filePath(QString::fromStdString(names.back()))));
    // Refused for its path, while the next name is plain but absent from the server. Both reach
    // the caller as BackupError.
    EXPECT_THROW(ManualSync::download(client, "../escape.json"), BackupError);
    EXPECT_THROW(ManualSync::download(client, "missing.json"), BackupError);
}

TEST_F(ManualSyncTest, ConnectionTestRefusesAWrongPassword) {
    test::ApacheDavFixture dav;
    WebdavConfig wrong = configOf(dav);
    wrong.password = "not the password";
    // The second check differs only in the password, so the refusal here cannot come from the
    // address or the user.
    EXPECT_THROW(Webdav::test(wrong), BackupError);
    EXPECT_NO_THROW(Webdav::test(configOf(dav)));
}

// The app's wiring: the sync service as the app's requester, and a merge it
// brings in reloads the providers on the UI thread.
TEST_F(ManualSyncTest, AnotherInstallationsChangeReachesTheLiveProvider) {
    test::ApacheDavFixture dav;
    // The store accessors are global, so only one device is open at a time. The first is closed
    // while the other plays the second installation.
    device.close();
    test::SyncDevice other;
    other.open();
    ASSERT_TRUE(Stores::snippet().put(Snippet{"from-other", "df -h", {}, {}, {}}));
    {
        Webdav client(configOf(dav));
        // Puts the other installation's state on the server, where the first device finds it
        // later.
        ASSERT_TRUE(BakSyncer::runOnce(&client).ok);
    }
    other.close();

    device.open();
    ASSERT_TRUE(Stores::snippet().put(Snippet{"mine", "ls", {}, {}, {}}));
    SnippetProvider snippets(SnippetProvider::Deps{});
    snippets.load();
    // Sorted, so that the comparisons do not depend on the order in which the provider keeps its
    // snippets.
    auto names = [&snippets] {
        std::vector<std::string> out;
        for (const Snippet& s : snippets.snippets.value())
            out.push_back(s.name);
        std::sort(out.begin(), out.end());
        return out;
    };
    // Shows that the device does not have the other's snippet yet, so it can only arrive through
    // the sync.
    ASSERT_EQ(names(), std::vector<std::string>{"mine"});

    // Declared outside the block because the slot writes to it by reference and it is read after
    // the sync object is gone.
    bool reloadedOnUiThread = false;
    {
        AppSync sync(
            [&dav]() -> std::unique_ptr<RemoteStorage> { return std::make_unique<Webdav>(configOf(dav)); });
        // Connected without a context object, so the slot runs in the thread that emits the
        // signal. That is what makes the thread comparison meaningful: a queued call would hide a
        // signal sent from a worker thread.
        QObject::connect(&sync, &AppSync::reloaded, [&] {
            reloadedOnUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
        // As start-up asks once the providers are loaded.
        SyncRequester::shared()->requestSync();
        QElapsedTimer waited;
        waited.start();
        // The lists reload right after the merge, while the run goes on to
        // upload: wait for both.
        const auto done = [&] {
            return reloadedOnUiThread && sync.service().lastOutcome().has_value() && !sync.service().busy();
        };
        // Events have to be processed by hand, as no event loop is running and work queued for the
        // UI thread would never be delivered. After 20 seconds the loop gives up and the checks
        // below report what did not happen.
        while (!done() && waited.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        // Must hold before the outcome is dereferenced on the next line, for instance after a
        // timeout.
        ASSERT_TRUE(sync.service().lastOutcome().has_value());
        EXPECT_TRUE(sync.service().lastOutcome()->ok) << sync.service().lastOutcome()->message;
    }
    EXPECT_TRUE(reloadedOnUiThread);
    // The provider was loaded once by hand and shows both names now, so the merge kept the local
    // snippet and the reload reached the existing object.
    EXPECT_EQ(names(), (std::vector<std::string>{"from-other", "mine"}));
    // The service is gone with the app's wiring: requests are only logged.
    EXPECT_EQ(dynamic_cast<SyncService*>(SyncRequester::shared().get()), nullptr);
}

} // namespace
} // namespace corvane
