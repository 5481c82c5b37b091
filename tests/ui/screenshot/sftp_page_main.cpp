// The file browser page against the loopback sshd: opens a folder of sample
// files through the real page and connection, checks that the listing shows
// them in display order (folders first, ".." on top, no "."), then renders
// the listing, the item menu and the permission dialog at phone and desktop
// widths in both palettes. Fails when the listing is wrong, a page logs a
// QML warning or a picture comes out empty.

#include "../quick/server_edit_fixture.h"
#include "core/server/gen_client.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/debug/debug_provider.h"
#include "screenshot_checks.h"
#include "ssh/ssh_client.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/settings/settings_backend.h"
#include "ui/sftp/sftp_page_model.h"
#include "ui/shell/shell.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>

// Main prepares a sample folder on the sshd and one client for it, registers a lookup that hands
// both to the page model, and calls run for each chosen scene. A run builds its own settings,
// shell, QML engine and window, so scenes share just the connection, the folder and the expected
// names. It pushes the route, polls the list's model until the names match, tries sorting where
// asked, opens a menu or dialog and then grabs the window. The lookup has to be registered before
// the first run and is withdrawn before the client closes.
Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using corvane::test::findBoxes;
using corvane::test::findItem;
using corvane::test::looksRendered;

using namespace corvane;
using namespace corvane::ui;

// Fills the WakeLock slot the shell's constructor asks for without touching the platform; held()
// stays false even after acquire().
class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

// The rows' names as the list shows them, top to bottom.
QStringList shownNames(QQuickItem* list) {
    QStringList out;
    // Reading the model instead of the delegates includes rows scrolled out of view. An absent
    // model gives an empty list, which cannot equal the expected names, so the caller's polling
    // goes on.
    auto* model = qobject_cast<QAbstractItemModel*>(list->property("model").value<QObject*>());
    if (!model) return out;
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->data(model->index(i, 0), SftpFileListModel::NameRole).toString();
    return out;
}

struct Scene {
    QString name;
    int width;
    int height;
    // The scenes use 1 for the pictures named light and 2 for those named dark.
    int themeMode;
    QString open; // "", "menu" or "perm"
    // Scene rows may leave this out; one scene sets it, as the sort order needs no repeat per size
    // or palette.
    bool checkSort = false;
};

bool run(const Scene& scene, const QString& dir, const QString& folder, const QStringList& expected) {
    MemorySettingsBackend settings;
    settings.write("themeMode", scene.themeMode);
    // The same width test sets the window flag below and must stay in step with it: 390 gives a
    // framed window, 1400 a frameless one.
    settings.write("hideTitleBar", scene.width >= 1199);
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    Shell shell({settings, bio, wake, services, DebugProvider::instance(), 0, false, nullptr});
    // Pins the system's palette so that pictures do not depend on the machine's own setting.
    shell.theme()->setSystemDark(false);

    // Declared after the shell and its services, so the engine and the QML objects it owns are
    // destroyed before them.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList problems;
    // Connected before load(), otherwise warnings raised while the window is being created would
    // be missed.
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            problems << w.toString();
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    // load() returns nothing; a failure shows as an empty rootObjects(), on which front() must not
    // be called.
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window) return false;
    window->setFlag(Qt::FramelessWindowHint, scene.width >= 1199);
    window->resize(scene.width, scene.height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000)) return false;
    // The terminal's argument form: {id, path}.
    shell.router()->push(QStringLiteral("/sftp"), QVariantMap{{"id", "sftp1"}, {"path", folder}});

    QQuickItem* list = nullptr;
    QStringList names;
    (void)QTest::qWaitFor(
        [&] {
            // The page appears some time after the push, so the search repeats until the item
            // exists and the pointer is then kept.
            if (!list) list = findItem(window->contentItem(), QStringLiteral("sftpList"));
            if (list) names = shownNames(list);
            return names == expected;
        },
        20000);
    bool ok = names == expected;
    if (!ok)
        std::fprintf(stderr, "%s: listed [%s], expected [%s]\n", qPrintable(scene.name),
                     qPrintable(names.join("|")), qPrintable(expected.join("|")));
    QQuickItem* page = findItem(window->contentItem(), QStringLiteral("sftpPage"));
    if (ok && page && scene.checkSort) {
        // Size twice: ascending, then reversed; folders stay on top.
        auto* model = page->property("model").value<QObject*>();
        // The first three expected names are "..", "nginx" and "photo album", so everything from
        // index 3 on is a file.
        const QStringList folders = expected.mid(0, 3);
        // Follows the sizes main creates: 6 bytes, 10 bytes, 900 bytes and 3355443 bytes.
        const QStringList bySize = {"notes.txt", "deploy.sh", ".bashrc", "release-2024.tar.gz"};
        QStringList reversed = bySize;
        std::reverse(reversed.begin(), reversed.end());
        for (const QStringList& files : {bySize, reversed}) {
            // The first pass selects the size order, the second repeats the same choice, which
            // flips the direction.
            QMetaObject::invokeMethod(model, "chooseSort", Q_ARG(int, 2));
            const QStringList shown = shownNames(list);
            QStringList top = shown.mid(0, 3);
            // Both sides are sorted by name before comparing, so the folders must fill the top
            // three rows but may stand in any order there.
            top.sort();
            QStringList want = folders;
            want.sort();
            if (top != want || shown.mid(3) != files) {
                std::fprintf(stderr, "%s: sorted by size [%s]\n", qPrintable(scene.name),
                             qPrintable(shown.join("|")));
                ok = false;
            }
        }
        // The size passes end in descending order and a new key keeps the direction, so the first
        // call lists names backwards. The second flips it and brings back the expected order,
        // which the picture then shows.
        QMetaObject::invokeMethod(model, "chooseSort", Q_ARG(int, 0));
        if (shownNames(list) == expected) ok = false; // name, reversed (the direction was kept)
        QMetaObject::invokeMethod(model, "chooseSort", Q_ARG(int, 0));
        if (shownNames(list) != expected) ok = false;
    }
    if (page && scene.open == "menu") {
        // Functions written in QML with untyped parameters take QVariant through the meta-object
        // system, hence Q_ARG(QVariant, ...); a plain QString argument would not match.
        QMetaObject::invokeMethod(page, "openMenu", Q_ARG(QVariant, QStringLiteral("release-2024.tar.gz")));
    } else if (page && scene.open == "perm") {
        // act() is given just the action's name, so the file has to be set through "current"
        // beforehand.
        page->setProperty("current", QStringLiteral("deploy.sh"));
        QMetaObject::invokeMethod(page, "act", Q_ARG(QVariant, QStringLiteral("permissions")));
    }
    // The fade-in and dialog transitions settle.
    QTest::qWait(900);
    const QImage image = window->grabWindow();
    QStringList boxes;
    findBoxes(window->contentItem(), 0, boxes);
    for (const QString& text : boxes)
        problems << "draws as boxes: " + text;
    ok = ok && problems.isEmpty() && looksRendered(image);
    const QString file = dir + "/" + scene.name + ".png";
    // Saved for failed checks too, so the picture can be looked at next to the messages.
    image.save(file);
    std::printf("%s %s %dx%d\n", ok ? "ok  " : "FAIL", qPrintable(file), image.width(), image.height());
    for (const QString& p : problems)
        std::fprintf(stderr, "  %s\n", qPrintable(p));
    window->close();
    return ok;
}

} // namespace

// The first argument is the output directory, the second a prefix of scene names; the exit status
// is 1 if a scene failed.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Has to come before any QML that imports Qt Quick Controls is loaded; the style cannot be
    // changed afterwards.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);

    ServerEditFixture stores;
    stores.setUp();
    test::SshdFixture sshd;
    const auto& user = test::SshdFixture::users().password;
    const std::string folder = user.home + "/sftp-page";
    // Sample entries with fixed times, sizes and modes; "." and ".." come
    // from the server.
    sshd.runAs(user, "rm -rf '" + folder + "' && mkdir -p '" + folder + "' && cd '" + folder +
                         "' && mkdir nginx 'photo album' && truncate -s 3355443 release-2024.tar.gz"
                         " && printf 'hello\\n' > notes.txt && printf '#!/bin/sh\\n' > deploy.sh"
                         " && chmod 755 deploy.sh && chmod 700 nginx && truncate -s 900 .bashrc"
                         " && touch -d '2024-01-31 12:34:56' * .bashrc");

    Spi spi;
    spi.id = "sftp1";
    spi.name = "web-1";
    spi.ip = sshd.host();
    spi.port = sshd.port();
    spi.user = user.name;
    spi.pwd = user.password;
    QTemporaryDir kh;
    GenClientOptions options;
    options.knownHostsPath = kh.filePath("known_hosts").toStdString();
    std::shared_ptr<ssh::SSHClient> client = genClient(spi, options);
    // The lambda holds spi and client by reference, so it may stay registered only while both are
    // alive.
    SftpPageModel::setServerLookupForTests(
        [&](const std::string& id) -> std::optional<SftpPageModel::ServerLink> {
            if (id != spi.id) return std::nullopt;
            return SftpPageModel::ServerLink{spi, client};
        });

    const QStringList expected = {"..",        "nginx",     "photo album",        ".bashrc",
                                  "deploy.sh", "notes.txt", "release-2024.tar.gz"};
    const Scene scenes[] = {
        {"sftp_list_phone_light_390", 390, 844, 1, "", true},
        {"sftp_list_desktop_dark_1400", 1400, 900, 2, ""},
        {"sftp_list_phone_dark_390", 390, 844, 2, ""},
        {"sftp_list_desktop_light_1400", 1400, 900, 1, ""},
        {"sftp_menu_phone_light_390", 390, 844, 1, "menu"},
        {"sftp_menu_desktop_dark_1400", 1400, 900, 2, "menu"},
        {"sftp_perm_phone_dark_390", 390, 844, 2, "perm"},
        {"sftp_perm_desktop_light_1400", 1400, 900, 1, "perm"},
    };
    // Without a second argument the prefix is empty and matches each name; "sftp_menu" picks the
    // two menu scenes.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Scene& s : scenes) {
        if (!s.name.startsWith(only)) continue;
        if (!run(s, dir, QString::fromStdString(folder), expected)) ++failures;
    }
    SftpPageModel::setServerLookupForTests({});
    client->close();
    // Goes through the fixture and not the client, so it does not need the connection closed
    // above.
    sshd.runAs(user, "rm -rf '" + folder + "'");
    stores.tearDown();
    return failures == 0 ? 0 : 1;
}
