// The view models of the local file page and the transfer list: the texts
// a card shows per stage, a real transfer against the loopback sshd, and the
// local folder's listing and actions on real files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "core/sftp/sftp_provider.h"
#include "core/sftp/sftp_test_support.h"
#include "ui/files/local_file_model.h"
#include "ui/files/sftp_mission_model.h"
#include "ui/l10n/translations.h"
#include "ui/platform/file_opener.h"

namespace corvane::ui {
namespace {

using test::waitUntil;

// The table is created on first use and never deleted, so it outlives the tests. They call this
// for its effect and drop the reference; without it the English texts they expect would not be
// selected.
Translations& english() {
    static Translations* texts = [] {
        auto* t = new Translations;
        t->use(QStringLiteral("en"));
        return t;
    }();
    return *texts;
}

// Finds the role by its name. An unknown name makes key return 0, which is Qt::DisplayRole, so a
// misspelt role reads other data and raises no error of its own.
QString text(const QAbstractItemModel& m, int row, const char* role) {
    return m.data(m.index(row, 0), m.roleNames().key(role)).toString();
}

// The roles of the app's transfer list, filled by hand.
std::unique_ptr<QStandardItemModel> transfers() {
    // Taking the role names from a real SftpProvider gives the hand-filled rows the same role
    // numbers as the app's list. The provider may go at the end of the function because the model
    // keeps its own copy of the names.
    auto model = std::make_unique<QStandardItemModel>();
    SftpProvider provider;
    model->setItemRoleNames(provider.roleNames());
    return model;
}

TEST(SftpMissionModel, EachStageHasItsStatusLineAndControl) {
    english();
    // In the three numbers -1 means not known yet. It is shown as 0.00% for progress, 0 B for size
    // and Unknown for the time spent.
    struct Case {
        const char* state;
        const char* error;
        double progress;
        qint64 size;
        qint64 spentMs;
        const char* kind;
        const char* status;
    };
    // An error text wins over the state: the second row is still loading at 40 percent but counts
    // as an error. A size of 5 << 20 is 5242880 bytes and reads 5 MB, and 3400 ms reads 0:00:03.
    // The position in this table is also the row in the model, so the checks below use one index
    // for both.
    const Case cases[] = {
        {"error", "sftp worker event: denied", -1, -1, -1, "error", "Error"},
        {"loading", "sftp worker event: gone", 40, 100, -1, "error", "Error"},
        {"finished", "", 100, 10, 3400, "finished", "Spent time: 0:00:03"},
        {"finished", "", 100, 10, -1, "finished", "Spent time: Unknown"},
        {"loading", "", 12.5, 5 << 20, -1, "active", "12.50% of 5 MB"},
        {"loading", "", -1, -1, -1, "active", "0.00% of 0 B"},
        {"sshConnectted", "", -1, -1, -1, "active", "SFTP Connected"},
        {"preparing", "", -1, -1, -1, "active", "Preparing to connect..."},
        {"", "", -1, -1, -1, "unknown", "Unknown"},
    };
    auto source = transfers();
    const auto roles = source->roleNames();
    for (const Case& c : cases) {
        auto* item = new QStandardItem;
        item->setData(QString::fromLatin1(c.state), roles.key("state"));
        item->setData(QString::fromLatin1(c.error), roles.key("error"));
        item->setData(c.progress, roles.key("progress"));
        item->setData(c.size, roles.key("size"));
        item->setData(c.spentMs, roles.key("spentTime"));
        item->setData(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), roles.key("created"));
        item->setData(QStringLiteral("/files/srv/etc/hosts"), roles.key("localPath"));
        source->appendRow(item);
    }
    // The model takes its source while it is being constructed. The static pointer is therefore
    // set just before and cleared right after, so that no later model picks up this local object.
    SftpMissionModel::setSourceForTests(source.get());
    SftpMissionModel model;
    SftpMissionModel::setSourceForTests(nullptr);
    ASSERT_EQ(model.count(), int(std::size(cases)));
    for (int i = 0; i < model.count(); ++i) {
        EXPECT_EQ(text(model, i, "kind"), cases[i].kind) << i;
        EXPECT_EQ(text(model, i, "statusText"), cases[i].status) << i;
        EXPECT_EQ(text(model, i, "timeText"), "07:08") << i;
        EXPECT_EQ(text(model, i, "folder"), "/files/srv/etc") << i;
    }
    EXPECT_EQ(text(model, 0, "errorText"), "sftp worker event: denied");
    // Row 8 has no error text, but its stage is unknown, so the card falls back to a word of its
    // own.
    EXPECT_EQ(text(model, 8, "errorText"), "Unknown");
    EXPECT_EQ(model.deleteQuestion(QStringLiteral("hosts")), "Delete Mission(hosts). Continue?");

    // No row was given the id 7. What counts is that cancel passes the id on through the signal.
    QSignalSpy asked(&model, &SftpMissionModel::cancelRequested);
    model.cancel(7);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toLongLong(), 7);
}

TEST(SftpMissionModel, SpentTimeDropsTheFraction) {
    // Fractions are cut and not rounded, so 3999 ms is still 3 seconds. Hours have no leading zero
    // while minutes and seconds have two digits: the last case adds up to 43499000 ms and reads
    // 12:04:59.
    const std::pair<qint64, const char*> cases[] = {{0, "0:00:00"},
                                                    {3999, "0:00:03"},
                                                    {61000, "0:01:01"},
                                                    {3600000 * 12 + 4 * 60000 + 59000, "12:04:59"}};
    for (const auto& [ms, want] : cases)
        EXPECT_EQ(SftpMissionModel::spentTimeText(ms), want) << ms;
}

// Sends requests through a real SftpProvider to the SSH server that the base class supplies,
// together with its remote directory and local paths.
class SftpMissionLiveTest : public test::RemoteDirTest {
protected:
    // This must stay above provider, which is initialised from it, because members are built in
    // the order of their declaration.
    std::function<GenClientOptions()> options = [this] {
        GenClientOptions o;
        o.knownHostsPath = kh.path();
        return o;
    };
    SftpProvider provider{options};

    SftpReq req(SftpReqType type, std::string remote, std::string local) {
        SftpReq r;
        r.spi = server();
        r.type = type;
        r.remotePath = std::move(remote);
        r.localPath = std::move(local);
        return r;
    }
};

TEST_F(SftpMissionLiveTest, ARealTransferGoesFromItsStagesToFinishedAndCanBeDeleted) {
    english();
    SftpMissionModel::setSourceForTests(&provider);
    SftpMissionModel model;
    SftpMissionModel::setSourceForTests(nullptr);
    QStringList seen;
    // Collects each new status line of row 0 as it appears, so a stage that passes between two
    // polls of waitUntil is still recorded. Repeats in a row, such as an unchanged percentage, are
    // dropped.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] {
        const QString s = text(model, 0, "statusText");
        if (seen.isEmpty() || seen.back() != s) seen << s;
    });

    test::writeFile(localPath("up.bin"), test::randomBytes(3 << 20));
    provider.add(req(SftpReqType::upload, dir + "/up.bin", localPath("up.bin")));
    ASSERT_EQ(model.count(), 1);
    // Waiting for the end of the active stage, and not for success, lets a failed transfer stop
    // the wait early. The next check then prints its error text.
    ASSERT_TRUE(waitUntil([&] { return text(model, 0, "kind") != "active"; }, 60000))
        << seen.join(" | ").toStdString();
    EXPECT_EQ(text(model, 0, "kind"), "finished") << text(model, 0, "errorText").toStdString();
    // The seconds depend on the machine, so the comparison stops after the minutes.
    EXPECT_TRUE(text(model, 0, "statusText").startsWith("Spent time: 0:00:"))
        << seen.join(" | ").toStdString();
    EXPECT_TRUE(seen.contains("SFTP Connected")) << seen.join(" | ").toStdString();
    EXPECT_EQ(text(model, 0, "folder"),
              QFileInfo(QString::fromStdString(localPath("up.bin"))).absolutePath());

    // A missing local file fails after connecting; its card says "Error".
    provider.add(req(SftpReqType::upload, dir + "/none.bin", localPath("none.bin")));
    // The finished transfer keeps row 0, and the new one is appended as row 1.
    ASSERT_TRUE(waitUntil([&] { return text(model, 1, "kind") == "error"; }, 60000));
    EXPECT_EQ(text(model, 1, "statusText"), "Error");
    EXPECT_TRUE(text(model, 1, "errorText").startsWith("sftp worker event: "));

    // Deleting takes the card off the list.
    model.cancel(model.data(model.index(1, 0), SftpMissionModel::MissionIdRole).toLongLong());
    // There is no wait here, so the row must be gone by the time cancel returns.
    EXPECT_EQ(model.count(), 1);
}

class LocalFileModelTest : public ::testing::Test {
protected:
    QTemporaryDir root;

    // Creates missing parent folders below root. A failed ASSERT leaves just this helper, and the
    // test that called it goes on.
    void write(const QString& rel, qint64 size) {
        const QString path = root.filePath(rel);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    // Navigation and file actions list the folder again in the background, so the rows are read
    // once loading is over. Some tests call this for the wait alone and drop the list.
    QStringList names(LocalFileModel& m) {
        EXPECT_TRUE(waitUntil([&] { return !m.loading(); }, 10000));
        QStringList out;
        for (int i = 0; i < m.rowCount(); ++i)
            out << text(m, i, "name");
        return out;
    }
};

TEST_F(LocalFileModelTest, BrowsesBelowItsRootOnly) {
    write("etc/hosts", 12);
    write("notes.txt", 2000);
    LocalFileModel m;
    m.setRoot(root.path());
    m.refresh();
    EXPECT_EQ(names(m), (QStringList{"etc", "notes.txt"}));
    EXPECT_FALSE(m.canBack());
    EXPECT_EQ(text(m, 1, "sizeText"), "2 KB");
    EXPECT_EQ(text(m, 0, "sizeText"), "");
    // The text depends on when the file was written, so its length is checked and not its value.
    EXPECT_EQ(text(m, 1, "timeText").size(), 19);
    m.update(QStringLiteral("etc"));
    EXPECT_EQ(names(m), QStringList{"hosts"});
    EXPECT_TRUE(m.canBack());
    EXPECT_EQ(m.name(), "etc");
    // The first step leads from etc back to the root. The second starts at the root and must
    // change nothing, or browsing would leave the folder.
    m.update(QStringLiteral(".."));
    m.update(QStringLiteral(".."));
    EXPECT_EQ(names(m), (QStringList{"etc", "notes.txt"}));
    EXPECT_FALSE(m.canBack());
    m.setSortType(1);
    EXPECT_EQ(names(m), (QStringList{"etc", "notes.txt"}));
}

TEST_F(LocalFileModelTest, RenameDeleteAndImportListTheFolderAgain) {
    write("a.txt", 1);
    write("dir/inner/deep.txt", 1);
    QTemporaryDir elsewhere;
    QFile picked(elsewhere.filePath("picked.log"));
    ASSERT_TRUE(picked.open(QIODevice::WriteOnly));
    picked.write("log");
    // Closing writes the buffered bytes out, so the import finds them when it reads the file by
    // its path.
    picked.close();

    LocalFileModel m;
    m.setRoot(root.path());
    m.refresh();
    names(m);
    // The counts 1, 2 and 3 below belong to the rename, the removal and the import. The refused
    // rename in between must not add to them.
    QSignalSpy changed(&m, &LocalFileModel::changed);
    m.rename(root.filePath("a.txt"), QStringLiteral("b.txt"));
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    EXPECT_EQ(names(m), (QStringList{"b.txt", "dir"}));
    // This name would move the file out of its folder, so it is refused and b.txt stays in place.
    m.rename(root.filePath("b.txt"), QStringLiteral("../c.txt"));
    names(m);
    EXPECT_TRUE(QFile::exists(root.filePath("b.txt")));
    // The folder is not empty: inner and deep.txt have to go with it.
    m.remove(root.filePath("dir"));
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 2; }));
    EXPECT_EQ(names(m), QStringList{"b.txt"});
    m.importFile(QUrl::fromLocalFile(elsewhere.filePath("picked.log")));
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 3; }));
    EXPECT_EQ(names(m), (QStringList{"b.txt", "picked.log"}));
}

// A file of exactly 1 << 20, or 1048576, bytes is still accepted and gives an empty text. One of 2
// << 20 bytes is refused, with its size of 2097152 in the message. The full path is enough, so no
// root is set.
TEST_F(LocalFileModelTest, ATwoMebibyteFileIsTooLargeForTheEditor) {
    english();
    write("big.log", 2 << 20);
    write("small.txt", 1 << 20);
    LocalFileModel m;
    EXPECT_EQ(m.tooLargeText(root.filePath("big.log")), "File 'big.log' too large 2097152, max 1m");
    EXPECT_EQ(m.tooLargeText(root.filePath("small.txt")), "");
}

TEST(FileOpener, HandsThePathToItsBackend) {
    QStringList opened;
    // The opener is shared by the whole process and this function refers to the local list, so it
    // has to be replaced before the test ends.
    FileOpener::instance()->setBackend([&](const QString& path) {
        opened << path;
        return true;
    });
    EXPECT_TRUE(FileOpener::instance()->open(QStringLiteral("/files/a.txt")));
    FileOpener::instance()->setBackend({});
    EXPECT_EQ(opened, QStringList{"/files/a.txt"});
    EXPECT_EQ(FileOpener::instance()->lastPath(), "/files/a.txt");
}

} // namespace
} // namespace corvane::ui
