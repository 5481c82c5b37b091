// Renders the home screen (and routed pages and a dialog) at phone, tablet
// and desktop widths in the light, dark and pure-black themes and several
// languages, and the window of a failed start-up, to PNG files, and fails
// when a page does not load, comes out empty or shows a text with a
// character that no installed font has (drawn as a box).

#include "../detail_servers.h"
#include "../quick/server_edit_fixture.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/debug/debug_provider.h"
#include "screenshot_checks.h"
#include "server_list_scene.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/server_detail/detail_source.h"
#include "ui/settings/settings_backend.h"
#include "ui/shell/shell.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using corvane::test::findBoxes;
using corvane::test::findItem;
using corvane::test::looksRendered;

using namespace corvane::ui;

class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

struct Shot {
    QString name;
    int width;
    int height;
    int themeMode;
    QString route; // empty: the home screen
    QString locale;
    QString passwordAsker = {}; // non-empty: the password dialog asked by it is open
    // Set: the window of a failed start-up, with this message (what() of
    // the error), the id of its text and the detail that text takes.
    QString startupError = {};
    QString startupErrorId = {};
    QString startupErrorDetail = {};
    // Real servers in the provider (the server list's shots).
    bool serverList = false;
    QVariant routeArg = {};
    // Sample servers and keys in real stores behind the server screens.
    bool servers = false;
    // A property of the routed page set true before the picture (a folded
    // section opened).
    QString unfold = {};
    QString unfoldPage = QStringLiteral("serverEditPage");
    // Sample snippets (and servers) in real stores, there before the home
    // page loads; the home page opens on this tab.
    bool snippets = false;
    int tab = 0;
    // Longer wait before the picture (work on a worker thread settles).
    int settleMs = 0;
    // QML of a popup opened over the window (a dialog of a page).
    QByteArray overlay = {};
};

// Servers and keys as a user might have them, for the server screens.
void addSampleServers(ServerEditFixture& fixture) {
    fixture.addKey("laptop",
                   "-----BEGIN OPENSSH PRIVATE KEY-----\nb3Blbn\n-----END OPENSSH PRIVATE KEY-----");
    fixture.addKey("deploy-ci", "-----BEGIN RSA PRIVATE KEY-----\nMIIEow\n-----END RSA PRIVATE KEY-----");
    fixture.addKey("pasted", "one line");
    fixture.addServer(R"({"name":"gateway","ip":"gw.example.net","port":22,"user":"admin","pwd":"x",)"
                      R"("tags":["edge"],"autoConnect":false,"id":"gw1"})");
    fixture.addServer(
        R"({"name":"web-1","ip":"10.0.4.21","port":2222,"user":"deploy","pubKeyId":"deploy-ci",)"
        R"("tags":["prod","web"],"alterUrl":"deploy@203.0.113.7:2222","autoConnect":false,)"
        R"("jumpId":"gw1","custom":{"pveIgnoreCert":false,"cmds":{"nginx":"systemctl is-active nginx",)"
        R"("certs":"ls /etc/ssl/certs | wc -l"},"preferTempDev":"nvme-pci-0400","netDev":"eth0"},)"
        R"("wolCfg":{"mac":"00:11:22:33:44:55","ip":"10.0.4.255"},"envs":{"LANG":"C.UTF-8"},)"
        R"("id":"web1","customSystemType":"linux","disabledCmdTypes":["nvidia","amd"]})");
    fixture.addServer(R"({"name":"db-primary","ip":"10.0.4.30","port":22,"user":"root","pwd":"x",)"
                      R"("tags":["prod","db"],"autoConnect":false,"id":"db1"})");
    corvane::Stores::setting().detailCardOrder.put(
        {"about", "cpu", "mem", "disk", "net", "temp", "custom", "swap", "sensor", "pve"});
    fixture.addServer(R"({"name":"backup-nas","ip":"nas.lan","port":22,"user":"backup","pwd":"x",)"
                      R"("autoConnect":false,"id":"nas1","customSystemType":"bsd"})");
}

// Snippets as a user might keep them, for the snippet screens.
void addSampleSnippets(ServerEditFixture& fixture) {
    addSampleServers(fixture);
    fixture.addSnippet(R"({"name":"Disk usage","script":"df -h | sort -k5 -r | head","tags":["mon"],)"
                       R"("note":null,"autoRunOn":null})");
    fixture.addSnippet(R"({"name":"Tail nginx errors","script":"tail -f /var/log/nginx/error.log",)"
                       R"("tags":["web","logs"],"note":"Follow the error log of the web front end",)"
                       R"("autoRunOn":["web1"]})");
    fixture.addSnippet(R"({"name":"Attach tmux","script":"tmux attach -t ${user} || tmux new -s ${user}",)"
                       R"("tags":null,"note":null,"autoRunOn":["web1","db1"]})");
    fixture.addSnippet(R"({"name":"Detach","script":"${ctrl+b}d","tags":null,"note":null,"autoRunOn":null})");
    fixture.addSnippet(
        R"({"name":"Restart app","script":"sudo systemctl restart app${enter}${sleep:2})"
        R"(systemctl status app --no-pager${enter}","tags":["web"],"note":null,"autoRunOn":null})");
}

bool takeShot(const Shot& shot, const QString& dir) {
    MemorySettingsBackend settings;
    settings.write("themeMode", shot.themeMode);
    settings.write("hideTitleBar", shot.width >= 1199);
    if (!shot.locale.isEmpty()) settings.write("locale", shot.locale);
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    if (shot.route == "/debug") {
        corvane::DebugProvider::instance().addString(QStringLiteral("Screenshot of the diagnostics log"));
    }
    static bool heldRecordAdded = false;
    if (!shot.startupError.isEmpty() && !std::exchange(heldRecordAdded, true)) {
        corvane::log::Record held;
        held.level = corvane::log::Level::Warning;
        held.loggerName = "SecureStore";
        held.message = "The credential store did not answer; trying the key file";
        corvane::DebugProvider::instance().addLog(held);
    }
    std::unique_ptr<ServerListScene> scene;
    if (shot.serverList) scene = std::make_unique<ServerListScene>();
    // Outlives the engine: the pages hold on to its provider.
    ServerEditFixture fixture;
    if (shot.snippets) {
        fixture.setUp();
        addSampleSnippets(fixture);
    }
    Shell shell({settings, bio, wake, services, corvane::DebugProvider::instance(), shot.tab, false,
                 scene ? scene->provider() : nullptr});
    shell.theme()->setSystemDark(false);
    shell.setStartupError(shot.startupError, shot.startupErrorId, shot.startupErrorDetail);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList problems;
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            problems << w.toString();
    });
    engine.load(shot.startupError.isEmpty()
                    ? QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml"))
                    : QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/startup/StartupErrorWindow.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window) {
        std::fprintf(stderr, "%s: the root view failed to load\n", qPrintable(shot.name));
        return false;
    }
    window->setFlag(Qt::FramelessWindowHint, shot.width >= 1199);
    window->resize(shot.width, shot.height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000)) {
        std::fprintf(stderr, "%s: window never exposed\n", qPrintable(shot.name));
        return false;
    }
    if (shot.servers) {
        fixture.setUp();
        addSampleServers(fixture);
    }
    if (!shot.route.isEmpty() && !shell.router()->push(shot.route, shot.routeArg)) {
        std::fprintf(stderr, "%s: route %s refused\n", qPrintable(shot.name), qPrintable(shot.route));
        return false;
    }
    if (!shot.passwordAsker.isEmpty())
        shell.dialogs()->askPassword(shot.passwordAsker, {}, shot.passwordAsker);
    // Page transitions and colour animations settle.
    QTest::qWait(900);
    if (!shot.unfold.isEmpty()) {
        if (QQuickItem* page = findItem(window->contentItem(), shot.unfoldPage, 0))
            page->setProperty(qPrintable(shot.unfold), true);
        QTest::qWait(300);
    }
    if (!shot.overlay.isEmpty()) {
        QQmlComponent component(&engine);
        component.setData(shot.overlay,
                          QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/ScreenshotOverlay.qml")));
        QObject* popup = component.create();
        if (!popup) {
            for (const QQmlError& e : component.errors())
                problems << e.toString();
        } else {
            popup->setParent(window);
            popup->setProperty("parent", QVariant::fromValue(window->contentItem()));
            QMetaObject::invokeMethod(popup, "open");
        }
        QTest::qWait(400);
    }
    if (shot.settleMs > 0) QTest::qWait(shot.settleMs);
    const QImage image = window->grabWindow();
    QString why;
    QStringList boxes;
    findBoxes(window->contentItem(), 0, boxes);
    if (!boxes.isEmpty())
        why = QStringLiteral("no glyph for some character of: ") + boxes.join(QStringLiteral(" | "));
    const bool ok = problems.isEmpty() && boxes.isEmpty() && looksRendered(image, &why);
    const QString file = dir + "/" + shot.name + ".png";
    image.save(file);
    std::printf("%s %s %dx%d\n", ok ? "ok  " : "FAIL", qPrintable(file), image.width(), image.height());
    for (const QString& p : problems)
        std::fprintf(stderr, "  %s\n", qPrintable(p));
    if (!why.isEmpty()) std::fprintf(stderr, "  %s\n", qPrintable(why));
    window->close();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);

    const struct {
        const char* name;
        int mode;
    } themes[] = {{"light", 1}, {"dark", 2}, {"black", 3}};
    const struct {
        const char* name;
        int width;
        int height;
    } sizes[] = {{"phone", 390, 844}, {"tablet", 900, 1100}, {"desktop", 1400, 900}};

    QList<Shot> shots;
    for (const auto& t : themes) {
        for (const auto& s : sizes) {
            shots.append({QStringLiteral("home_%1_%2_%3").arg(s.name, t.name).arg(s.width),
                          s.width,
                          s.height,
                          t.mode,
                          {},
                          {},
                          {}});
        }
    }
    shots.append({"settings_phone_dark_390", 390, 844, 2, "/settings", {}, {}});
    for (const auto& t : {themes[0], themes[1]})
        for (const auto& s : {sizes[0], sizes[2]})
            shots.append({QStringLiteral("servers_%1_%2_%3").arg(s.name, t.name).arg(s.width),
                          s.width,
                          s.height,
                          t.mode,
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          true});
    shots.append({"debug_tablet_light_900", 900, 1100, 1, "/debug", {}, {}});
    shots.append({"home_desktop_light_ja_1400", 1400, 900, 1, {}, "ja", {}});
    shots.append({"home_phone_dark_ja_390", 390, 844, 2, {}, "ja", {}});
    shots.append({"home_tablet_light_zh_900", 900, 1100, 1, {}, "zh", {}});
    shots.append({"settings_phone_dark_zh_TW_390", 390, 844, 2, "/settings", "zh_TW", {}});
    shots.append({"home_phone_black_uk_390", 390, 844, 3, {}, "uk", {}});
    shots.append({"password_phone_light_de_390", 390, 844, 1, {}, "de", "web-1.example.org"});
    shots.append({"password_phone_dark_ja_390", 390, 844, 2, {}, "ja", "db-2"});
    const QString reason = QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown");
    const QString unreachable =
        QStringLiteral("The secure store that holds Corvane's key is not reachable: ") + reason;
    const QString unreachableId = QStringLiteral("startupKeyStoreUnreachable");
    shots.append(
        {"startup_error_phone_dark_390", 390, 844, 2, {}, {}, {}, unreachable, unreachableId, reason});
    shots.append({"startup_error_desktop_light_de_1400",
                  1400,
                  900,
                  1,
                  {},
                  "de",
                  {},
                  unreachable,
                  unreachableId,
                  reason});
    shots.append(
        {"startup_error_phone_light_ja_390", 390, 844, 1, {}, "ja", {}, unreachable, unreachableId, reason});

    const struct {
        const char* name;
        const char* route;
        const char* arg;
        const char* unfold;
    } serverPages[] = {{"server_edit", "/servers/edit", "web1", ""},
                       {"server_edit_more", "/servers/edit", "web1", "moreOpen"},
                       {"server_add", "/servers/edit", "", ""},
                       {"server_order", "/settings/order/server", "", ""},
                       {"detail_card_order", "/settings/order/server_detail", "", ""},
                       // The sample keys are short fakes: no real key text is ever drawn.
                       {"key_list", "/private_key", "", ""},
                       {"key_edit", "/private_key/edit", "deploy-ci", ""}};
    for (const auto& p : serverPages) {
        for (const auto& t : {themes[0], themes[1]}) {
            for (const auto& s : {sizes[0], sizes[2]}) {
                Shot shot{QStringLiteral("%1_%2_%3_%4").arg(p.name, s.name, t.name).arg(s.width),
                          s.width,
                          s.height,
                          t.mode,
                          p.route,
                          {},
                          {}};
                if (*p.arg) shot.routeArg = QString::fromLatin1(p.arg);
                shot.servers = true;
                shot.unfold = QString::fromLatin1(p.unfold);
                shots.append(shot);
            }
        }
    }
    shots.append({"server_edit_more_phone_light_de_390", 390, 844, 1, "/servers/edit", "de", {}});
    shots.back().routeArg = QStringLiteral("web1");
    shots.back().servers = true;
    shots.back().unfold = QStringLiteral("moreOpen");
    for (const auto& t : {themes[0], themes[1]}) {
        for (const auto& s : {sizes[0], sizes[2]}) {
            Shot list{QStringLiteral("snippets_%1_%2_%3").arg(s.name, t.name).arg(s.width),
                      s.width,
                      s.height,
                      t.mode,
                      {},
                      {},
                      {}};
            list.snippets = true;
            list.tab = 3;
            shots.append(list);
            Shot edit{QStringLiteral("snippet_edit_%1_%2_%3").arg(s.name, t.name).arg(s.width),
                      s.width,
                      s.height,
                      t.mode,
                      QStringLiteral("/snippets/edit"),
                      {},
                      {}};
            edit.routeArg = QStringLiteral("Tail nginx errors");
            edit.snippets = true;
            shots.append(edit);
        }
    }
    // The terminal page as it first opens (the help dialog over it; no
    // connection is made before the dialog closes), with the key bar of a
    // phone, and the key settings screen.
    for (const auto& [theme, size] : {std::pair{themes[1], sizes[0]}, std::pair{themes[0], sizes[2]}}) {
        Shot term{QStringLiteral("terminal_%1_%2_%3").arg(size.name, theme.name).arg(size.width),
                  size.width,
                  size.height,
                  theme.mode,
                  QStringLiteral("/ssh/page"),
                  {},
                  {}};
        term.routeArg = QVariantMap{{QStringLiteral("id"), QStringLiteral("web1")}};
        term.servers = true;
        if (size.width < 600) {
            term.unfold = QStringLiteral("mobileLayout");
            term.unfoldPage = QStringLiteral("sshPage");
        }
        shots.append(term);
        Shot keys{QStringLiteral("virt_keys_%1_%2_%3").arg(size.name, theme.name).arg(size.width),
                  size.width,
                  size.height,
                  theme.mode,
                  QStringLiteral("/settings/ssh_virt_key"),
                  {},
                  {}};
        keys.servers = true;
        shots.append(keys);
    }
    // The backup screen, and its WebDAV settings dialog.
    for (const auto& t : {themes[0], themes[1]}) {
        for (const auto& s : {sizes[0], sizes[2]}) {
            for (const char* unfold : {"", "webdavDialogOpen"}) {
                Shot shot{QStringLiteral("backup%1_%2_%3_%4")
                              .arg(*unfold ? "_webdav" : "", s.name, t.name)
                              .arg(s.width),
                          s.width,
                          s.height,
                          t.mode,
                          QStringLiteral("/backup"),
                          {},
                          {}};
                shot.servers = true;
                shot.unfold = QString::fromLatin1(unfold);
                shot.unfoldPage = QStringLiteral("backupPage");
                shots.append(shot);
            }
        }
    }
    shots.append({"backup_phone_light_de_390", 390, 844, 1, "/backup", "de", {}});
    shots.back().servers = true;
    // The terminal tab's server picker.
    for (const auto& s : {sizes[0], sizes[2]}) {
        Shot tab{
            QStringLiteral("ssh_tab_%1_light_%2").arg(s.name).arg(s.width), s.width, s.height, 1, {}, {}, {}};
        tab.serverList = true;
        tab.tab = 1;
        shots.append(tab);
    }
    // The detail page of a large GPU server parsed from the corpus.
    corvane::ui::FixedDetailSource detailSource;
    detailSource.put(corvane::test::busyDetailServer("busy"));
    corvane::ui::DetailSource::setForTests(&detailSource);
    for (const auto& t : {std::pair{"light", 1}, std::pair{"dark", 2}}) {
        for (const auto& s : {std::pair{"phone", 390}, std::pair{"desktop", 1400}}) {
            Shot shot{QStringLiteral("detail_%1_%2_%3").arg(s.first, t.first).arg(s.second),
                      s.second,
                      s.second == 390 ? 844 : 1150,
                      t.second,
                      QStringLiteral("/servers/detail"),
                      {}};
            shot.routeArg = QStringLiteral("busy");
            shots.append(shot);
        }
    }
    // Tall enough for every card, so all of the page's texts can be read in
    // one language other than English.
    shots.append({"detail_phone_light_de_390", 390, 2900, 1, "/servers/detail", "de", {}});
    shots.back().routeArg = QStringLiteral("busy");

    // The text editor over a real file (a deploy script, coloured as bash),
    // with the find panel open, and the permission switches in a dialog.
    QTemporaryDir editorFiles;
    const QString script = editorFiles.filePath(QStringLiteral("deploy.sh"));
    {
        QFile file(script);
        if (file.open(QIODevice::WriteOnly))
            file.write(
                "#!/bin/bash\n"
                "# Rolls the web app out to one host, keeping the last release.\n"
                "set -euo pipefail\n"
                "\n"
                "HOST=\"${1:-web-1.example.org}\"\n"
                "RELEASE=$(date +%Y%m%d%H%M%S)\n"
                "TARGET=\"/srv/app/releases/$RELEASE\"\n"
                "\n"
                "deploy() {\n"
                "  local archive=\"$1\"\n"
                "  echo \"Uploading $archive to $HOST\"\n"
                "  scp \"$archive\" \"deploy@$HOST:/tmp/\" || return 1\n"
                "  ssh \"deploy@$HOST\" \"mkdir -p $TARGET && tar -xzf /tmp/$(basename \"$archive\") -C "
                "$TARGET\"\n"
                "}\n"
                "\n"
                "for archive in build/*.tar.gz; do\n"
                "  if [ -f \"$archive\" ]; then\n"
                "    deploy \"$archive\" && echo \"done: $archive\"\n"
                "  else\n"
                "    echo \"nothing to deploy\" >&2\n"
                "    exit 2\n"
                "  fi\n"
                "done\n"
                "ssh \"deploy@$HOST\" \"ln -sfn $TARGET /srv/app/current && systemctl reload nginx\"\n");
    }
    for (const auto& t : {themes[0], themes[1]}) {
        for (const auto& s : {sizes[0], sizes[2]}) {
            for (const bool find : {false, true}) {
                Shot shot{QStringLiteral("editor%1_%2_%3_%4")
                              .arg(find ? QStringLiteral("_find") : QString(), s.name, t.name)
                              .arg(s.width),
                          s.width,
                          s.height,
                          t.mode,
                          QStringLiteral("/editor"),
                          {},
                          {}};
                shot.routeArg = QVariantMap{{QStringLiteral("path"), script},
                                            {QStringLiteral("softWrap"), s.width < 600}};
                if (find) {
                    shot.unfold = QStringLiteral("findOpen");
                    shot.unfoldPage = QStringLiteral("editorPage");
                }
                shot.settleMs = 2500;
                shots.append(shot);
            }
        }
    }
    for (const auto& t : {themes[0], themes[1]}) {
        Shot perm{QStringLiteral("unix_perm_phone_%1_390").arg(t.name), 390, 844, t.mode, {}, {}, {}};
        perm.overlay = "import QtQuick\n"
                       "import Corvane\n"
                       "BaseDialog {\n"
                       "    title: \"deploy.sh\"\n"
                       "    footer: DialogButtons {}\n"
                       "    UnixPermEditor { mode: 0o755 }\n"
                       "}\n";
        shots.append(perm);
    }
    shots.append({"unix_perm_phone_light_de_390", 390, 844, 1, {}, "de", {}});
    shots.back().overlay = shots[shots.size() - 2].overlay;

    // A second argument takes only the shots whose names start with it.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Shot& shot : shots) {
        if (!shot.name.startsWith(only)) continue;
        if (!takeShot(shot, dir)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
