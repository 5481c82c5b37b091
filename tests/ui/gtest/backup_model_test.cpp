// The backup screen's model against a real Apache mod_dav on loopback: the
// WebDAV settings are kept only when the connection test passes, and the
// WebDAV busy flag covers a manual transfer from start to end.

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

#include <filesystem>

#include "core/sync/webdav.h"
#include "fixtures/apache_dav_fixture.h"
#include "fixtures/sync_device.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/paths.h"
#include "ui/backup/backup_model.h"
#include "ui/dialog/dialog_service.h"
#include "ui/l10n/translations.h"

namespace corvane::ui {
namespace {

class BackupModelTest : public ::testing::Test {
protected:
    void SetUp() override { device.open(); }
    void TearDown() override {
        device.close();
        Paths::resetForTest();
    }
    test::SyncDevice device;
    test::ApacheDavFixture dav;
};

std::optional<std::string> storedPwd() {
    return store::SecureProp(store::pref_keys::webdavPwd).read();
}

TEST_F(BackupModelTest, SettingsAreKeptOnlyWhenTheServerAnswers200) {
    BackupModel model;
    model.setDialogs(nullptr);
    QSignalSpy tested(&model, &BackupModel::webdavTested);
    const QString url = QString::fromStdString(dav.url());
    const QString user = QString::fromStdString(dav.user());

    model.saveWebdavSettings(url, user, QStringLiteral("wrong password"));
    ASSERT_TRUE(tested.wait(20000));
    EXPECT_FALSE(tested.takeFirst().at(0).toBool());
    EXPECT_FALSE(store::PrefStore::shared().get<std::string>(store::pref_keys::webdavUrl).has_value());
    EXPECT_FALSE(store::PrefStore::shared().get<std::string>(store::pref_keys::webdavUser).has_value());
    EXPECT_FALSE(storedPwd().has_value());

    model.saveWebdavSettings(url, user, QString::fromStdString(dav.password()));
    ASSERT_TRUE(tested.wait(20000));
    EXPECT_TRUE(tested.takeFirst().at(0).toBool());
    EXPECT_EQ(store::PrefStore::shared().get<std::string>(store::pref_keys::webdavUrl), dav.url());
    EXPECT_EQ(storedPwd(), dav.password());
    // The password lives in the secure store only.
    EXPECT_FALSE(store::PrefStore::shared().get<std::string>(store::pref_keys::webdavPwd).has_value());
    const QVariantMap shown = model.webdavSettings();
    EXPECT_EQ(shown.value("user").toString(), user);
}

TEST_F(BackupModelTest, ManualBackupIsBusyUntilTheUploadEnds) {
    WebdavConfig config{dav.url(), dav.user(), dav.password(), 10000, {}};
    ASSERT_TRUE(Webdav::saveConfig(config));
    BackupModel model;
    model.setDialogs(nullptr);
    QSignalSpy busy(&model, &BackupModel::webdavBusyChanged);
    model.manualBackup();
    EXPECT_TRUE(model.webdavBusy());
    // A second tap while busy starts nothing.
    model.manualBackup();
    ASSERT_TRUE(busy.wait(20000));
    EXPECT_FALSE(model.webdavBusy());
    EXPECT_EQ(busy.count(), 2);

    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dav.davDir() + "/vrel-apps"))
        names.push_back(e.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].ends_with("-corvane_bak.json")) << names[0];
    EXPECT_EQ(names[0].size(), std::string("2025-02-01-09-05-03-corvane_bak.json").size()) << names[0];

    // The listing offers it for a restore, with the flag still up.
    QSignalSpy choices(&model, &BackupModel::restoreChoices);
    model.manualRestoreList();
    EXPECT_TRUE(model.webdavBusy());
    ASSERT_TRUE(choices.wait(20000));
    EXPECT_EQ(choices.takeFirst().at(0).toStringList(), QStringList{QString::fromStdString(names[0])});
    EXPECT_TRUE(model.webdavBusy());
    model.manualRestore(QString());
    EXPECT_FALSE(model.webdavBusy());
}

TEST_F(BackupModelTest, SwitchRefusalsGoToTheSnackBar) {
    Translations texts; // English
    DialogService dialogs;
    dialogs.attachHost(true);
    QSignalSpy snacks(&dialogs, &DialogService::snackRequested);
    BackupModel model;
    model.setDialogs(&dialogs);
    // An address and a user, but no password.
    ASSERT_TRUE(store::PrefStore::shared().set<std::string>(store::pref_keys::webdavUrl, dav.url()));
    ASSERT_TRUE(store::PrefStore::shared().set<std::string>(store::pref_keys::webdavUser, dav.user()));
    EXPECT_EQ(model.checkSwitch("webdav", true), "refused");
    ASSERT_EQ(snacks.count(), 1);
    EXPECT_EQ(snacks.takeFirst().at(0).toString(), QStringLiteral("WebDav setting is empty"));

    ASSERT_TRUE(store::PrefStore::shared().set<bool>(store::pref_keys::webdavSync, true));
    EXPECT_EQ(model.checkSwitch("icloud", true), "refused");
    ASSERT_EQ(snacks.count(), 1);
    EXPECT_EQ(snacks.takeFirst().at(0).toString(),
              QStringLiteral("Only one automatic backup can be turned on at the same time."));
    EXPECT_EQ(model.checkSwitch("webdav", false), "accept");
    dialogs.attachHost(false);
}

} // namespace
} // namespace corvane::ui
