// The systemd page against the loopback sshd, whose sessions run a
// systemctl printing captured output: a root login with system and user
// units, checked in display order, and a login without any units; then
// pictures of the list, the empty page, a unit's menu and the confirmation
// (while it counts down and once it may be pressed), phone and desktop
// widths, both palettes. Fails when the list or the command is wrong, a
// page logs a QML warning or a picture comes out empty.

#include "../quick/server_edit_fixture.h"
#include "core/server/gen_client.h"
#include "fixtures/fake_systemctl.h"
#include "fixtures/remove_tree.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/debug/debug_provider.h"
#include "screenshot_checks.h"
#include "ssh/ssh_client.h"
#include "ui/nav/router.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/settings/settings_backend.h"
#include "ui/shell/shell.h"
#include "ui/systemd/systemd_page_model.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <map>
#include <memory>

// Main starts an sshd with a substitute systemctl and unit files, keeps two logins in a map, and
// registers a lookup that turns a server id into its Spi and client. For each chosen scene run
// builds a fresh shell, engine and window, pushes the route with the id and waits until the model
// is idle and shows the expected units. It then opens a menu or dialog, checks the dialog's
// command and button, and grabs the picture. The confirm scene goes on to press OK and checks the
// route that follows. The lookup is withdrawn before the clients close.
Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using corvane::test::findBoxes;
using corvane::test::findItem;
using corvane::test::looksRendered;

using namespace corvane;
using namespace corvane::ui;

// The shell takes a WakeLock by its constructor; this one ignores requests, so held() is false at
// any time.
class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

// "scope id" of each card, top to bottom.
QStringList shownUnits(QQuickItem* list) {
    QStringList out;
    auto* model = qobject_cast<QAbstractItemModel*>(list->property("model").value<QObject*>());
    if (!model) return out;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex at = model->index(i, 0);
        // The scope is part of the text, so a unit listed under the wrong scope fails the
        // comparison even when its id is right.
        out << model->data(at, SystemdUnitListModel::ScopeRole).toString() + " " +
                   model->data(at, SystemdUnitListModel::UnitIdRole).toString();
    }
    return out;
}

struct Scene {
    QString name;
    int width;
    int height;
    int themeMode;
    // An id that main registered: "sd1" expects the units, "sd2" an empty page.
    QString server;
    // The last two values open the same dialog and differ in how long run waits before checking
    // and photographing it.
    QString open; // "", "menu", "countdown" or "confirm"
};

bool run(const Scene& scene, const QString& dir, const QStringList& expected) {
    MemorySettingsBackend settings;
    settings.write("themeMode", scene.themeMode);
    settings.write("hideTitleBar", scene.width >= 1199);
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    // Built from references to the locals above, which therefore come first and are destroyed
    // after it.
    Shell shell({settings, bio, wake, services, DebugProvider::instance(), 0, false, nullptr});
    shell.theme()->setSystemDark(false);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList problems;
    // The handler has to be in place before load(), since QML can warn while the window is still
    // being built; each entry fails the scene.
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            problems << w.toString();
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    // Returning here prints no result line, but main still counts the scene as failed.
    if (!window) return false;
    window->setFlag(Qt::FramelessWindowHint, scene.width >= 1199);
    window->resize(scene.width, scene.height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000)) return false;
    // The route's argument is just the id; the lookup registered in main supplies the connection
    // for it.
    shell.router()->push(QStringLiteral("/systemd"), scene.server);

    QQuickItem* list = nullptr;
    QQuickItem* page = nullptr;
    QStringList units;
    const bool settled = QTest::qWaitFor(
        [&] {
            if (!page) page = findItem(window->contentItem(), QStringLiteral("systemdPage"));
            if (!list) list = findItem(window->contentItem(), QStringLiteral("systemdList"));
            if (list) units = shownUnits(list);
            auto* model = page ? page->property("model").value<QObject*>() : nullptr;
            // For "sd2" the expected list is empty and would match before a query had finished, so
            // the page's model must also exist and report that it is not busy.
            return model && !model->property("busy").toBool() && units == expected;
        },
        20000);
    bool ok = settled;
    if (!ok)
        std::fprintf(stderr, "%s: listed [%s], expected [%s]\n", qPrintable(scene.name),
                     qPrintable(units.join("|")), qPrintable(expected.join("|")));
    if (ok && scene.open == "menu") {
        // The card's name joins scope and id with underscores, dots included: "system
        // broken.service" becomes unit_system_broken_service. The button is searched inside that
        // card because its own name does not tell which unit it belongs to.
        auto* button = findItem(findItem(list, QStringLiteral("unit_system_broken_service")),
                                QStringLiteral("unitMenuButton"));
        if (button)
            QMetaObject::invokeMethod(button, "clicked");
        else
            ok = false;
    } else if (ok && (scene.open == "countdown" || scene.open == "confirm")) {
        // The wait above proved that the shown list equals the expected one, so the index there is
        // also the model's row: 5 for broken.service.
        const int row = int(expected.indexOf("system broken.service"));
        QMetaObject::invokeMethod(page, "ask", Q_ARG(QVariant, row),
                                  Q_ARG(QVariant, QStringLiteral("restart")));
        // These times bracket the countdown: the button must still be disabled after 350 ms and
        // enabled after 1300 ms. A changed countdown in the dialog needs both numbers checked.
        QTest::qWait(scene.open == "confirm" ? 1300 : 350);
        auto* text = findItem(window->contentItem(), QStringLiteral("commandText"));
        auto* okButton = findItem(window->contentItem(), QStringLiteral("okButton"));
        const QString command = text ? text->property("text").toString() : QString();
        // The command must match exactly, and the button's state must fit the scene: enabled for
        // "confirm", disabled for "countdown". A missing button fails as well and is printed as
        // -1.
        if (command != "systemctl restart broken.service" || !okButton ||
            okButton->property("enabled").toBool() != (scene.open == "confirm")) {
            std::fprintf(stderr, "%s: dialog shows [%s], button enabled %d\n", qPrintable(scene.name),
                         qPrintable(command), okButton ? okButton->property("enabled").toBool() : -1);
            ok = false;
        }
    }
    // Menus and dialogs finish their transitions.
    QTest::qWait(scene.open == "countdown" ? 0 : 500);
    const QImage image = window->grabWindow();
    QStringList boxes;
    findBoxes(window->contentItem(), 0, boxes);
    for (const QString& text : boxes)
        problems << "draws as boxes: " + text;
    ok = ok && problems.isEmpty() && looksRendered(image);
    // Runs after the grab because pressing OK leaves the page that the picture is meant to show.
    if (ok && scene.open == "confirm") {
        // OK opens the terminal page on its own, with the command typed in.
        QVariantMap pushedArg;
        // Connected before the click so that the push it causes is not missed.
        QObject::connect(shell.router(), &Router::pushed, [&](const QUrl&, const QVariantMap& props) {
            pushedArg = props.value(QStringLiteral("routeArg")).toMap();
        });
        if (auto* okButton = findItem(window->contentItem(), QStringLiteral("okButton")))
            QMetaObject::invokeMethod(okButton, "clicked");
        // Maps compare by all keys and values, so an additional, absent or different entry fails.
        // The command has to be the one the dialog displayed.
        const QVariantMap want{{"id", scene.server},
                               {"initialCommand", "systemctl restart broken.service"},
                               {"standalone", true}};
        // The arguments are compared after the route has arrived; on a timeout the first condition
        // already fails the scene.
        if (!QTest::qWaitFor([&] { return shell.router()->top() == "/ssh/page"; }, 5000) ||
            pushedArg != want) {
            std::fprintf(stderr, "%s: OK opened %s\n", qPrintable(scene.name),
                         qPrintable(shell.router()->top()));
            ok = false;
        }
    }
    const QString file = dir + "/" + scene.name + ".png";
    image.save(file);
    std::printf("%s %s %dx%d\n", ok ? "ok  " : "FAIL", qPrintable(file), image.width(), image.height());
    for (const QString& p : problems)
        std::fprintf(stderr, "  %s\n", qPrintable(p));
    window->close();
    return ok;
}

} // namespace

// Takes an output directory and a scene name prefix, both optional, and returns 1 when at least
// one scene failed.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);

    ServerEditFixture stores;
    stores.setUp();
    QTemporaryDir systemDir;
    // Filled before the sshd is constructed, because the options below mount this directory as its
    // /etc/systemd/system.
    test::writeUnitFiles(systemDir.path().toStdString(),
                         {"nginx.service", "backup.timer", "broken.service", "srv-data.mount", "app.socket",
                          "slow-start.service", "slow-stop.service", "reloader.service"});
    test::SshdFixture::Options o;
    o.fakeCommands = {test::fakeSystemctl()};
    o.dirMounts = {{systemDir.path().toStdString(), "/etc/systemd/system"}};
    // Needed by "sd1", which signs in as root.
    o.rootLogin = true;
    test::SshdFixture sshd(o);
    // The root home's path comes from the running fixture, so these user units can be written only
    // after it, but before a scene asks for the list.
    test::writeUnitFiles(sshd.rootHome() + "/.config/systemd/user", {"foo.bar.service", "backup.service"});

    QTemporaryDir kh;
    std::map<std::string, std::pair<Spi, std::shared_ptr<ssh::SSHClient>>> servers;
    // Works for "root", which signs in with a key, and for the fixture's sudo user; any other name
    // would be given the sudo user's password and not its own.
    auto add = [&](const std::string& id, const std::string& name, const std::string& user) {
        Spi spi;
        spi.id = id;
        spi.name = name;
        spi.ip = sshd.host();
        spi.port = sshd.port();
        spi.user = user;
        GenClientOptions options;
        options.knownHostsPath = kh.filePath("known_hosts").toStdString();
        if (user == "root") {
            spi.pubKeyId = "k";
            options.privateKey = test::SshdFixture::keyPem("ed25519");
        } else {
            spi.pwd = test::SshdFixture::users().sudo.password;
        }
        servers[id] = {spi, genClient(spi, options)};
    };
    add("sd1", "web-1", "root");
    add("sd2", "build-box", test::SshdFixture::users().sudo.name);
    SystemdPageModel::setServerLookupForTests(
        [&](const std::string& id) -> std::optional<SystemdPageModel::ServerLink> {
            // find() keeps an unknown id from adding an empty entry, as operator[] would.
            auto it = servers.find(id);
            if (it == servers.end()) return std::nullopt;
            return SystemdPageModel::ServerLink{it->second.first, it->second.second};
        });

    // Written in the order the page must show, user units first. reloader.service has a file above
    // but no row here, so showing it would fail the scene.
    const QStringList units = {
        "user foo.bar.service",      "user backup.service",      "system app.socket",
        "system backup.timer",       "system nginx.service",     "system broken.service",
        "system slow-start.service", "system slow-stop.service", "system srv-data.mount"};
    // Scenes that open a menu or dialog use "sd1", the server whose list holds broken.service.
    const Scene scenes[] = {
        {"systemd_list_phone_light_390", 390, 844, 1, "sd1", ""},
        {"systemd_list_desktop_dark_1400", 1400, 900, 2, "sd1", ""},
        {"systemd_list_phone_dark_390", 390, 844, 2, "sd1", ""},
        {"systemd_list_desktop_light_1400", 1400, 900, 1, "sd1", ""},
        {"systemd_empty_phone_light_390", 390, 844, 1, "sd2", ""},
        {"systemd_empty_desktop_dark_1400", 1400, 900, 2, "sd2", ""},
        {"systemd_menu_phone_dark_390", 390, 844, 2, "sd1", "menu"},
        {"systemd_menu_desktop_light_1400", 1400, 900, 1, "sd1", "menu"},
        {"systemd_countdown_phone_light_390", 390, 844, 1, "sd1", "countdown"},
        {"systemd_confirm_desktop_dark_1400", 1400, 900, 2, "sd1", "confirm"},
    };
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Scene& s : scenes) {
        // startsWith() accepts an empty prefix, so all scenes run by default; "systemd_empty"
        // picks two.
        if (!s.name.startsWith(only)) continue;
        if (!run(s, dir, s.server == "sd1" ? units : QStringList{})) ++failures;
    }
    SystemdPageModel::setServerLookupForTests({});
    for (auto& [id, server] : servers)
        server.second->close();
    test::removeTree(sshd.rootHome() + "/.config");
    // The result is ignored, so it does not matter whether the file exists.
    std::remove((test::SshdFixture::users().sudo.home + "/systemctl-calls").c_str());
    stores.tearDown();
    return failures == 0 ? 0 : 1;
}
