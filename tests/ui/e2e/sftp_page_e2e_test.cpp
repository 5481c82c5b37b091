// The file browser page as a user drives it, on the real start-up and the
// loopback sshd: a download from the item menu, an upload picked on the
// local file page, an edit that goes through the editor and back, archives
// unpacked through the terminal page, and the search. The names carry
// quotes, "$", spaces, a line feed and a leading dash, so that a command or
// a path built from one without quoting shows up as a wrong file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app_e2e_fixture.h"
#include "core/sftp/local_paths.h"
#include "foundation/utils/paths.h"

namespace corvane::test {
namespace {

constexpr int waitLimitMs = 60000;

// Every shell-meaningful character a file name may hold.
const std::string hostile = "-rf 'it''s' \"$HOME\" $(id)\nnext";

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SftpPageE2eTest : public AppE2eTest {
protected:
    void SetUp() override {
        AppE2eTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        folder = user.home + "/e2e-sftp-" + std::to_string(::getpid());
        ASSERT_TRUE(QDir().mkpath(q(folder)));
        ASSERT_EQ(::chown(folder.c_str(), user.uid, user.uid), 0);
    }

    void TearDown() override {
        AppE2eTest::TearDown();
        QDir(q(folder)).removeRecursively();
        for (const std::string& path : leftovers)
            if (!QFile::remove(q(path))) QDir(q(path)).removeRecursively();
    }

    static QString q(const std::string& s) { return QString::fromStdString(s); }

    // A file on the server, owned by the test user.
    void putRemote(const std::string& path, const QByteArray& body) {
        QFile f(q(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path;
        ASSERT_EQ(f.write(body), body.size());
        f.close();
        ASSERT_EQ(::chown(path.c_str(), user.uid, user.uid), 0);
    }

    static QByteArray randomBytes(qsizetype size) {
        QByteArray out(size, Qt::Uninitialized);
        for (char& c : out)
            c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        return out;
    }

    // The server added and connected, and the page open on `path`.
    void openPage(const std::string& path) {
        ASSERT_TRUE(settledOn(QString()));
        spi.id = "sftp-e2e";
        spi.name = "filebox";
        spi.ip = sshd.host();
        spi.port = sshd.port();
        spi.user = user.name;
        spi.pwd = user.password;
        servers->addServer(spi);
        ASSERT_TRUE(QuickDriver::waitFor(
            [&] {
                auto node = servers->pick(spi.id);
                return node && node->value().client && node->value().conn == ServerConn::finished;
            },
            waitLimitMs))
            << "the server did not connect\n"
            << sshd.logText();
        router().push(QStringLiteral("/sftp"), QVariantMap{{"id", q(spi.id)}, {"path", q(path)}});
        ASSERT_TRUE(settledOn(QStringLiteral("/sftp")));
        ASSERT_TRUE(QuickDriver::waitFor([&] { return text(pathLabel()) == q(path); }, waitLimitMs))
            << "listed " << text(pathLabel()).toStdString();
    }

    QQuickItem* page() { return driver->item(QStringLiteral("sftpPage")); }
    QQuickItem* pathLabel() { return driver->item(QStringLiteral("sftpPathLabel")); }
    QQuickItem* row(const std::string& name) {
        return driver->item(QStringLiteral("row_") + q(name), page());
    }

    // Waits for a shown item named `name` under `root`, then clicks it (a
    // dialog still moving in, or the loading dialog over a listing, takes
    // the click until it is done).
    void clickWhenShown(const QString& name, QObject* root = nullptr) {
        ASSERT_TRUE(QuickDriver::waitFor(
            [&] {
                QQuickItem* target = driver->item(name, root);
                if (!target || !target->isVisible()) return false;
                if (driver->click(*target)) return true;
                QTest::qWait(200);
                return false;
            },
            waitLimitMs))
            << name.toStdString() << " never took a click (" << driver->why() << "); route \""
            << router().top().toStdString() << "\"";
    }

    // Taps the row once it is listed, then an action of its menu.
    void rowAction(const std::string& name, const char* action) {
        ASSERT_TRUE(QuickDriver::waitFor([&] { return row(name) != nullptr; }, waitLimitMs))
            << "no row for " << name;
        ASSERT_NO_FATAL_FAILURE(clickWhenShown(QStringLiteral("row_") + q(name), page()));
        QObject* menu = driver->find(QStringLiteral("sftpItemMenu"));
        ASSERT_TRUE(menu && QuickDriver::waitFor([&] { return menu->property("opened").toBool(); }, 10000));
        EXPECT_EQ(menu->property("title").toString(), q(name));
        clickWhenShown(QStringLiteral("choice_") + QLatin1String(action), menu);
    }

    // The first terminal explains itself once; the shell starts after it.
    void passTerminalHelp() {
        QObject* help = driver->find(QStringLiteral("termHelpDialog"));
        if (!help || !QuickDriver::waitFor([&] { return help->property("opened").toBool(); }, 3000)) return;
        clickWhenShown(QStringLiteral("notPromptAgainButton"));
    }

    Spi spi;
    std::string folder;
    // Made outside `folder` (in the home): removed at the end.
    std::vector<std::string> leftovers;
};

TEST_F(SftpPageE2eTest, DownloadFromTheItemMenu) {
    const std::string remote = folder + "/" + hostile + ".bin";
    const QByteArray body = randomBytes(3 * 1024 * 1024 + 17);
    putRemote(remote, body);
    ASSERT_NO_FATAL_FAILURE(openPage(folder));

    ASSERT_NO_FATAL_FAILURE(rowAction(hostile + ".bin", "download"));
    QObject* ask = driver->find(QStringLiteral("sftpDownloadDialog"));
    ASSERT_NE(ask, nullptr);
    clickWhenShown(QStringLiteral("downloadButton"), ask);

    // Lands under the files folder at the server's path, whole.
    const auto local = SftpLocalPaths::forRemote(Paths::file(), spi.oldId(), remote);
    ASSERT_TRUE(local);
    EXPECT_TRUE(QuickDriver::waitFor([&] { return readAll(*local) == body; }, waitLimitMs))
        << local->toStdString() << " holds " << readAll(*local).size() << " bytes";
    EXPECT_FALSE(QFileInfo::exists(*local + QStringLiteral(".part")));
    EXPECT_FALSE(driver->find(QStringLiteral("sftpItemMenu"))->property("visible").toBool())
        << "the download closes the item menu with its question";
}

TEST_F(SftpPageE2eTest, UploadAFilePickedOnTheLocalFilePage) {
    const QByteArray body = randomBytes(700 * 1024);
    ASSERT_NO_FATAL_FAILURE(openPage(folder));
    const QString local = Paths::file() + QLatin1Char('/') + q(hostile);
    {
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }

    clickWhenShown(QStringLiteral("uploadButton"), page());
    clickWhenShown(QStringLiteral("choice_inner"), driver->find(QStringLiteral("sftpUploadDialog")));
    ASSERT_TRUE(settledOn(QStringLiteral("/files/local")));
    clickWhenShown(QStringLiteral("fileRow_") + q(hostile), driver->item(QStringLiteral("localFilePage")));
    clickWhenShown(QStringLiteral("okayButton"), driver->find(QStringLiteral("pickDialog")));
    ASSERT_TRUE(settledOn(QStringLiteral("/sftp")));

    const std::string remote = folder + "/" + hostile;
    EXPECT_TRUE(QuickDriver::waitFor([&] { return readAll(q(remote)) == body; }, waitLimitMs))
        << remote << " holds " << readAll(q(remote)).size() << " bytes";
    struct stat st {};
    ASSERT_EQ(::stat(remote.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user.uid);
    // Nothing but the file: its temporary copy took the name.
    EXPECT_EQ(QDir(q(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{q(hostile)});
}

TEST_F(SftpPageE2eTest, EditDownloadsOpensTheEditorAndSavesBack) {
    const std::string name = "notes $USER 'draft'.txt";
    const std::string remote = folder + "/" + name;
    putRemote(remote, "first line\n");
    ASSERT_NO_FATAL_FAILURE(openPage(folder));

    ASSERT_NO_FATAL_FAILURE(rowAction(name, "edit"));
    ASSERT_TRUE(settledOn(QStringLiteral("/editor")));
    QQuickItem* editor = driver->item(QStringLiteral("editorPage"));
    QQuickItem* area = driver->item(QStringLiteral("editorArea"), editor);
    ASSERT_TRUE(area);
    ASSERT_TRUE(QuickDriver::waitFor([&] { return text(area) == QStringLiteral("first line\n"); }, 10000))
        << text(area).toStdString();

    // Typed at the end, saved with the page's button: the server's file
    // follows.
    area->forceActiveFocus();
    driver->key(Qt::Key_End, Qt::ControlModifier);
    for (const char c : std::string("second $(line)"))
        QTest::keyClick(window, c);
    clickWhenShown(QStringLiteral("saveButton"), editor);
    EXPECT_TRUE(QuickDriver::waitFor(
        [&] { return readAll(q(remote)) == QByteArray("first line\nsecond $(line)"); }, waitLimitMs))
        << readAll(q(remote)).toStdString();

    // Saved and unchanged since: Esc leaves without asking.
    driver->key(Qt::Key_Escape);
    EXPECT_TRUE(settledOn(QStringLiteral("/sftp")));
}

TEST_F(SftpPageE2eTest, DecompressUnpacksTarGzAndZipThroughTheTerminal) {
    // The command runs in the shell's starting folder (the home): the
    // archives are listed there.
    const struct {
        const char* kind;
        const char* pack; // run in the folder that holds dir/
    } archives[] = {
        {"tar.gz", "tar czf"},
        {"zip", "zip -qr"},
    };
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    std::vector<std::string> names;
    std::vector<std::string> dirs;
    for (const auto& a : archives) {
        const std::string dir = "unpacked-" + std::string(a.kind) + "-" + std::to_string(::getpid());
        const std::string name = hostile + "." + a.kind;
        ASSERT_TRUE(QDir().mkpath(work.filePath(q(dir))));
        QFile member(work.filePath(q(dir + "/hello.txt")));
        ASSERT_TRUE(member.open(QIODevice::WriteOnly));
        member.write(QByteArray("hello from ") + a.kind);
        member.close();
        const std::string archive = work.filePath(QStringLiteral("a.") + QLatin1String(a.kind)).toStdString();
        const std::string pack =
            "cd '" + work.path().toStdString() + "' && " + a.pack + " '" + archive + "' " + dir;
        ASSERT_EQ(std::system(pack.c_str()), 0) << pack;
        leftovers.push_back(user.home + "/" + name);
        leftovers.push_back(user.home + "/" + dir);
        putRemote(user.home + "/" + name, readAll(q(archive)));
        names.push_back(name);
        dirs.push_back(user.home + "/" + dir);
    }
    ASSERT_NO_FATAL_FAILURE(openPage(user.home));

    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(archives[i].kind);
        ASSERT_NO_FATAL_FAILURE(rowAction(names[i], "decompress"));
        QObject* ask = driver->find(QStringLiteral("sftpDecompressDialog"));
        ASSERT_NE(ask, nullptr);
        clickWhenShown(QStringLiteral("okayButton"), ask);
        ASSERT_TRUE(settledOn(QStringLiteral("/ssh/page")));
        passTerminalHelp();
        const std::string& dir = dirs[i];
        const QByteArray want = QByteArray("hello from ") + archives[i].kind;
        EXPECT_TRUE(QuickDriver::waitFor([&] { return readAll(q(dir + "/hello.txt")) == want; }, waitLimitMs))
            << dir;
        // Closing the terminal lists the folder again: the new folder shows.
        clickWhenShown(QStringLiteral("backButton"), driver->item(QStringLiteral("sshPage")));
        ASSERT_TRUE(settledOn(QStringLiteral("/sftp")));
        const std::string shownDir = dir.substr(dir.rfind('/') + 1);
        EXPECT_TRUE(QuickDriver::waitFor([&] { return row(shownDir) != nullptr; }, waitLimitMs)) << shownDir;
    }
    // The archives themselves are untouched.
    for (const std::string& name : names)
        EXPECT_TRUE(QFileInfo::exists(q(user.home + "/" + name))) << name;
}

TEST_F(SftpPageE2eTest, SearchFindsByPartOfTheNameAndOpensWhatIsTapped) {
    const std::string sub = "sub 'dir' $x";
    ASSERT_TRUE(QDir().mkpath(q(folder + "/" + sub)));
    ASSERT_EQ(::chown((folder + "/" + sub).c_str(), user.uid, user.uid), 0);
    putRemote(folder + "/" + hostile, "x");
    putRemote(folder + "/plain.txt", "y");
    ASSERT_NO_FATAL_FAILURE(openPage(folder));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return row("plain.txt") != nullptr; }, waitLimitMs));

    const struct {
        QString query;
        std::vector<std::string> found;
    } cases[] = {
        {QStringLiteral("$"), {hostile, sub}},
        {QStringLiteral("\"$HOME\""), {hostile}},
        {QStringLiteral("PLAIN"), {}}, // case counts
        {QStringLiteral("'dir'"), {sub}},
    };
    QObject* popup = driver->find(QStringLiteral("sftpSearch"));
    ASSERT_NE(popup, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        clickWhenShown(QStringLiteral("searchButton"), page());
        ASSERT_TRUE(QuickDriver::waitFor([&] { return popup->property("opened").toBool(); }, 10000));
        QQuickItem* field = driver->item(QStringLiteral("sftpSearchField"), popup);
        ASSERT_TRUE(field && driver->typeInto(*field, c.query)) << driver->why();
        QStringList shown;
        const auto want = [&] {
            QStringList out;
            for (const std::string& n : c.found)
                out << q(n);
            out.sort();
            return out;
        }();
        EXPECT_TRUE(QuickDriver::waitFor(
            [&] {
                shown.clear();
                for (QObject* r : driver->findAll(QStringLiteral("searchRow"), popup))
                    if (auto* item = qobject_cast<QQuickItem*>(r); item && item->isVisible())
                        shown << text(r, "fileName");
                shown.sort();
                return shown == want;
            },
            10000))
            << shown.join(QLatin1Char('|')).toStdString();
        if (&c != &cases[std::size(cases) - 1]) {
            clickWhenShown(QStringLiteral("searchBackButton"), popup);
            ASSERT_TRUE(QuickDriver::waitFor([&] { return !popup->property("visible").toBool(); }, 10000));
        }
    }
    // The folder found last opens when tapped.
    QQuickItem* hit = nullptr;
    for (QObject* r : driver->findAll(QStringLiteral("searchRow"), popup))
        if (text(r, "fileName") == q(sub)) hit = qobject_cast<QQuickItem*>(r);
    ASSERT_TRUE(hit && driver->click(*hit)) << driver->why();
    EXPECT_TRUE(QuickDriver::waitFor([&] { return text(pathLabel()) == q(folder + "/" + sub); }, waitLimitMs))
        << text(pathLabel()).toStdString();
}

} // namespace
} // namespace corvane::test
