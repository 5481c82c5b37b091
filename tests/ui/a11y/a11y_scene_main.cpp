// One page of the app in its own window, left open until the process is
// ended, for a11y_test.py to read through AT-SPI:
//
//   corvane_a11y_scene sftp     the file browser over the loopback sshd on a
//                               folder of awkward names, its item menu open
//   corvane_a11y_scene mission  the transfer list with a transfer in every stage
//   corvane_a11y_scene editor   the editor on a small shell script
//
// Prints "ready" on standard output once the page is up, and ends (cleaning
// up the sshd and its files) when its standard input closes.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "../quick/server_edit_fixture.h"
#include "../screenshot/sample_transfers.h"
#include "../screenshot/screenshot_checks.h"
#include "core/server/gen_client.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/debug/debug_provider.h"
#include "ssh/ssh_client.h"
#include "ui/files/sftp_mission_model.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/settings/settings_backend.h"
#include "ui/sftp/sftp_page_model.h"
#include "ui/shell/shell.h"

// Links the static Corvane QML plugin in and registers it; nothing else here refers to it, and
// without it the engine could not resolve the module's types.
Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using namespace corvane;
using namespace corvane::ui;

// A wake lock that does nothing: held() stays false even after acquire(), so the scene never keeps
// the machine awake.
class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

// Returns 1 so that main() can write `return fail(...)`. The reason goes to standard error, which
// leaves standard output to the "ready" line.
int fail(const char* why) {
    std::fprintf(stderr, "a11y scene: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded; a later
    // call has no effect.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString scene = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // A missing argument gives an empty string, which matches no scene, so a wrong call ends here
    // before any store or sshd is set up.
    if (scene != "sftp" && scene != "mission" && scene != "editor")
        return fail("usage: sftp | mission | editor");

    ServerEditFixture stores;
    stores.setUp();
    MemorySettingsBackend settings;
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    // Declared after the objects handed to it, so it is destroyed before them.
    Shell shell({settings, bio, wake, services, DebugProvider::instance(), 0, false, nullptr});

    // These live at function scope, not in the branches, because the test hooks refer to `spi`,
    // `client` and `transfers` while the event loop runs. Only the sftp scene fills `sshd` and
    // `client`, hence the null checks at the end.
    std::unique_ptr<test::SshdFixture> sshd;
    std::shared_ptr<ssh::SSHClient> client;
    QTemporaryDir tmp;
    QStandardItemModel transfers;
    QString route;
    QVariant arg;
    Spi spi;
    if (scene == "sftp") {
        sshd = std::make_unique<test::SshdFixture>();
        const auto& user = test::SshdFixture::users().password;
        const std::string folder = user.home + "/a11y-sftp";
        // Written here as root, then handed to the test user.
        QDir(QString::fromStdString(folder)).removeRecursively();
        QDir().mkpath(QString::fromStdString(folder + "/photo album"));
        for (const char* name : {"it's $HOME.tar.gz", "-rf notes.txt"}) {
            QFile f(QString::fromStdString(folder + "/" + name));
            if (!f.open(QIODevice::WriteOnly)) return fail("cannot write the sample files");
            f.write("x");
        }
        // chown() is not recursive, so the folder and each entry are named one by one. The user's
        // uid is passed as the group id too.
        for (const std::string& path :
             {folder, folder + "/photo album", folder + "/it's $HOME.tar.gz", folder + "/-rf notes.txt"})
            if (::chown(path.c_str(), user.uid, user.uid) != 0) return fail("cannot hand the files over");
        spi.id = "a11y-sftp";
        spi.name = "web-1";
        spi.ip = sshd->host();
        spi.port = sshd->port();
        spi.user = user.name;
        spi.pwd = user.password;
        GenClientOptions options;
        // The known-hosts path lies in the temporary directory, which is new on each run and
        // deleted along with `tmp`.
        options.knownHostsPath = tmp.filePath(QStringLiteral("known_hosts")).toStdString();
        client = genClient(spi, options);
        // The lookup captures locals by reference and knows one id, "a11y-sftp"; another id gets
        // nullopt. The route argument below must therefore carry the same id.
        SftpPageModel::setServerLookupForTests(
            [&](const std::string& id) -> std::optional<SftpPageModel::ServerLink> {
                if (id != spi.id) return std::nullopt;
                return SftpPageModel::ServerLink{spi, client};
            });
        route = QStringLiteral("/sftp");
        arg = QVariantMap{{"id", QString::fromStdString(spi.id)}, {"path", QString::fromStdString(folder)}};
    } else if (scene == "mission") {
        test::fillSampleTransfers(transfers);
        SftpMissionModel::setSourceForTests(&transfers);
        route = QStringLiteral("/sftp/mission");
    } else {
        // `tmp` outlives the event loop, so the script stays on disk while the editor page shows
        // it.
        const QString path = tmp.filePath(QStringLiteral("deploy.sh"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return fail("cannot write the editor's file");
        f.write("#!/bin/sh\nset -eu\necho \"deploying $1\"\n");
        f.close();
        route = QStringLiteral("/editor");
        arg = QVariantMap{{"path", path}};
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    // Loading from qrc is synchronous, so the result can be read at once. A QML error leaves no
    // root object and a root that is not a window fails the cast; both end as null.
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window) return fail("the root view failed to load");
    window->resize(1280, 900);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000)) return fail("the window never showed");
    if (!shell.router()->push(route, arg)) return fail("the route was refused");

    if (scene == "sftp") {
        // The listing, then the item menu of one file over it.
        QQuickItem* page = nullptr;
        // Runs the event loop for up to 20 seconds, looking the page up afresh on each try. The
        // row exists only once the listing has come back over SSH, and success also means `page`
        // is not null for the call below.
        const bool listed = QTest::qWaitFor(
            [&] {
                page = test::findItem(window->contentItem(), QStringLiteral("sftpPage"));
                return page && test::findItem(page, QStringLiteral("row_-rf notes.txt"));
            },
            20000);
        if (!listed) return fail("the folder was not listed");
        // Untyped parameters of a QML function are QVariants to the meta-object system, so the
        // name must be passed as one for the call to match.
        QMetaObject::invokeMethod(page, "openMenu", Q_ARG(QVariant, QStringLiteral("-rf notes.txt")));
    }
    QTest::qWait(900);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // A closed standard input also counts as readable: read() then returns 0 and the loop quits,
    // as it does on an error. Input that does arrive is discarded; 100 bytes take two reads, of 64
    // and 36.
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buf[64];
        if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) app.quit();
    });
    std::printf("ready\n");
    // Standard output is fully buffered when it is a pipe, so without the flush the reader would
    // not see the line while the loop runs.
    std::fflush(stdout);
    const int rc = app.exec();
    // The hooks are static and point at locals of main(), so they are cleared before the client
    // closes and those locals go away.
    SftpPageModel::setServerLookupForTests({});
    SftpMissionModel::setSourceForTests(nullptr);
    if (client) client->close();
    if (sshd)
        QDir(QString::fromStdString(test::SshdFixture::users().password.home + "/a11y-sftp"))
            .removeRecursively();
    stores.tearDown();
    return rc;
}
