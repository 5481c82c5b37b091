// The process page and the throughput test page. The process page lists
// over the loopback sshd: its list command prints captured tables
// (tests/corpus/process/) so the pictures are the same on every machine;
// the procps table gets one broken row so the error button shows. Checks
// that the rows arrive in the chosen order and that the sort menu offers
// only what the table supports, then renders the list, the sort menu, the
// stop question and the iperf page at phone and desktop widths in both
// palettes. Fails when a page logs a QML warning, a picture comes out empty
// or a text draws as boxes.

#include "../quick/server_edit_fixture.h"
#include "core/server/gen_client.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/debug/debug_provider.h"
#include "screenshot_checks.h"
#include "ssh/ssh_client.h"
#include "status/script/shell_quote.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/process/process_page_model.h"
#include "ui/settings/settings_backend.h"
#include "ui/shell/shell.h"

#include <QDir>
#include <QFile>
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
#include <memory>

// Feeds the process page from a real SSH session whose list command merely prints a stored table,
// and fills in the iperf page by hand. main starts the loopback server, opens one client to it and
// installs a lookup that turns a server id into that client plus the command to run. run then
// opens a scene by pushing the route with the id, waits for the page, drives its model by name,
// checks the outcome and saves a picture. The lookup refers to locals of main, so it is removed
// before the client is closed and the stores are torn down.
Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using corvane::test::findBoxes;
using corvane::test::findItem;
using corvane::test::looksRendered;

using namespace corvane;
using namespace corvane::ui;

// Stands in for the platform's wake lock: requests are ignored, and held() reports false whatever
// was acquired.
class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

// Reads a stored table from a folder fixed at build time; the macro must be a string literal, as
// it is joined to the text beside it. A file that cannot be opened gives an empty string and no
// message here, so the trouble surfaces later in the checks on the listed rows.
QString corpus(const char* name) {
    QFile f(QStringLiteral(CORVANE_TEST_CORPUS_DIR "/process/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Filled by position in main. wantModes comes last with a default because the iperf scenes have no
// sort modes to compare.
struct Scene {
    QString name;
    int width;
    int height;
    int themeMode;
    QString route;  // "/process" or "/iperf"
    QString server; // which table the process page lists: "procps" or "busybox"
    QString open;   // "", "sort", "stop", "select"; iperf: "", "typed", "badHost"
    QStringList wantModes = {};
};

// Reads the process ids in row order through the model's procs property, so the first element is
// the top row. Without a model the loop does not start and the list is empty; callers use
// value(0), which then yields an empty string and fails their comparison without a crash.
QStringList pidsShown(QObject* model) {
    QStringList out;
    auto* procs = model->property("procs").value<QAbstractItemModel*>();
    for (int i = 0; procs && i < procs->rowCount(); ++i)
        out << procs->data(procs->index(i, 0), ProcListModel::PidRole).toString();
    return out;
}

// Renders one scene with its own settings, shell and engine. A window that does not load or show
// ends it at once, while a failed check only clears ok, so the picture is still saved and shows
// the state that went wrong.
bool run(const Scene& scene, const QString& dir) {
    MemorySettingsBackend settings;
    settings.write("themeMode", scene.themeMode);
    // The same limit sets the frameless flag below: 390 keeps the title bar, 1400 goes without it.
    // Change both together.
    settings.write("hideTitleBar", scene.width >= 1199);
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    Shell shell({settings, bio, wake, services, DebugProvider::instance(), 0, false, nullptr});
    shell.theme()->setSystemDark(false);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList problems;
    // Connected before load() so that warnings from creating the window count as well.
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            problems << w.toString();
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window) return false;
    window->setFlag(Qt::FramelessWindowHint, scene.width >= 1199);
    window->resize(scene.width, scene.height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000)) return false;
    // The result of the push is not read; a refused route shows up below as a page that never
    // appears. The id travels as the route argument and comes back in the lookup installed by
    // main.
    shell.router()->push(scene.route, QVariantMap{{"id", scene.server}});

    bool ok = true;
    QQuickItem* page = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            // Polled, since the page is created some time after the push. The wait ends as soon as
            // the item is found, and page keeps the result, which is why the return value is
            // dropped.
            page = findItem(window->contentItem(), scene.route == "/process" ? QStringLiteral("processPage")
                                                                             : QStringLiteral("iperfPage"));
            return page != nullptr;
        },
        10000);
    if (!page) {
        std::fprintf(stderr, "%s: no page\n", qPrintable(scene.name));
        ok = false;
    }
    if (page && scene.route == "/process") {
        auto* model = page->property("model").value<QObject*>();
        // Gets twice the time of the page wait, because the list command has to run over the SSH
        // connection first.
        const bool listed = QTest::qWaitFor([&] { return model->property("loaded").toBool(); }, 20000);
        const QStringList modes = model->property("sortModes").toStringList();
        // Compares the whole list including its order, so a mode too many, one missing or two
        // swapped each fail the scene.
        if (!listed || modes != scene.wantModes) {
            std::fprintf(stderr, "%s: listed %d, modes [%s]\n", qPrintable(scene.name), listed,
                         qPrintable(modes.join(",")));
            ok = false;
        }
        if (scene.server == "procps") {
            // cpu first: the busy awk loop (42.3 %) on top; pid: 1 first.
            if (pidsShown(model).value(0) != "6") ok = false;
            // The order is read straight after the call with no wait between, so chooseSort has to
            // have re-sorted the rows by the time it returns.
            QMetaObject::invokeMethod(model, "chooseSort", Q_ARG(QString, QStringLiteral("pid")));
            if (pidsShown(model).value(0) != "1") ok = false;
            // Puts the cpu order back, so the picture shows the list as it first opened.
            QMetaObject::invokeMethod(model, "chooseSort", Q_ARG(QString, QStringLiteral("cpu")));
            // The text follows from the extra row main appends. In "x9 root broken" the first word
            // falls into the user column and "root" into the PID column, where a number is
            // expected.
            if (model->property("errorText").toString() != "x9 root broken: PID is not a number: root")
                ok = false;
        }
        if (scene.open == "select" || scene.open == "stop") {
            // The selection also comes before the stop question, which asks about the same number
            // 3. A selectedRow below zero counts as nothing selected.
            QMetaObject::invokeMethod(model, "select", Q_ARG(int, 3));
            if (model->property("selectedRow").toInt() < 0) ok = false;
        }
        if (scene.open == "stop") QMetaObject::invokeMethod(model, "askStop", Q_ARG(int, 3));
        if (scene.open == "sort") {
            if (auto* button = findItem(page, QStringLiteral("sortButton")))
                QMetaObject::invokeMethod(button, "clicked");
        }
        if (!ok)
            std::fprintf(stderr, "%s: shown [%s]\n", qPrintable(scene.name),
                         qPrintable(pidsShown(model).join(",")));
    }
    if (page && scene.route == "/iperf") {
        auto* host = findItem(page, QStringLiteral("hostField"));
        auto* port = findItem(page, QStringLiteral("portField"));
        if (!host || !port) {
            ok = false;
        } else if (scene.open == "typed" || scene.open == "badHost") {
            // Both variants fill the fields, but only badHost presses on to start(). Its host
            // holds a semicolon, a space and a second word, so the picture shows how the page
            // answers a text that is not a plain host.
            host->setProperty("text", scene.open == "typed" ? "10.0.0.2" : "10.0.0.2; reboot");
            port->setProperty("text", "5201");
            if (scene.open == "badHost") QMetaObject::invokeMethod(page, "start");
        }
    }
    // Transitions and the list's first layout settle.
    QTest::qWait(900);
    const QImage image = window->grabWindow();
    QStringList boxes;
    // Texts with missing glyphs join the QML warnings in problems, so one emptiness test covers
    // both and both are printed.
    findBoxes(window->contentItem(), 0, boxes);
    for (const QString& text : boxes)
        problems << "draws as boxes: " + text;
    ok = ok && problems.isEmpty() && looksRendered(image);
    const QString file = dir + "/" + scene.name + ".png";
    // Saved whether or not the scene passed, so a failure can be looked at.
    image.save(file);
    std::printf("%s %s %dx%d\n", ok ? "ok  " : "FAIL", qPrintable(file), image.width(), image.height());
    for (const QString& p : problems)
        std::fprintf(stderr, "  %s\n", qPrintable(p));
    window->close();
    return ok;
}

} // namespace

// The first argument is the output folder, the second a prefix of scene names; "iperf_" runs just
// the four iperf scenes.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);

    ServerEditFixture stores;
    // Set up before a shell is created and torn down last, after the client has been closed.
    stores.setUp();
    test::SshdFixture sshd;
    const auto& user = test::SshdFixture::users().password;
    Spi spi;
    spi.id = "procps";
    spi.name = "web-1";
    spi.ip = sshd.host();
    spi.port = sshd.port();
    spi.user = user.name;
    spi.pwd = user.password;
    // Host keys of this run go to a file in a temporary folder, which keeps the loopback server
    // out of the user's own known hosts.
    QTemporaryDir kh;
    GenClientOptions options;
    options.knownHostsPath = kh.filePath("known_hosts").toStdString();
    std::shared_ptr<ssh::SSHClient> client = genClient(spi, options);

    // The table is passed as an argument to a fixed '%s' format. A percent sign in it, as in a
    // %CPU heading, is therefore printed as it stands, and the quoting keeps spaces, quotes and
    // line breaks together as one shell word.
    auto printing = [](const QString& text) {
        return "printf '%s' " + ShellQuote::singleQuoted(text.toStdString());
    };
    // The appended row is a line of its own only if the stored table ends with a line break.
    const std::string procps = printing(corpus("linux_ps_aux.txt") + "x9 root broken\n");
    const std::string busybox = printing(corpus("synthetic_openwrt_busybox_ps_w.txt"));
    ProcessPageModel::setTargetLookupForTests(
        [&](const std::string& id) -> std::optional<ProcessOps::Target> {
            // Each id gets its own command, but both share one client and so one connection. An
            // unknown id gives no target.
            if (id == "procps") return ProcessOps::Target{spi, client, SystemType::linux, procps};
            if (id == "busybox") {
                // A copy, so the new id and name do not change the entry used for procps.
                Spi router = spi;
                router.id = "busybox";
                router.name = "router";
                return ProcessOps::Target{router, client, SystemType::linux, busybox};
            }
            return std::nullopt;
        });

    const QStringList all = {"cpu", "mem", "pid", "user", "name"};
    // The same names in the same order as the full list, without cpu and mem, which the BusyBox
    // table gives no basis for.
    const QStringList few = {"pid", "user", "name"};
    const Scene scenes[] = {
        {"process_list_phone_light_390", 390, 844, 1, "/process", "procps", "select", all},
        {"process_list_phone_dark_390", 390, 844, 2, "/process", "procps", "", all},
        {"process_list_desktop_light_1400", 1400, 900, 1, "/process", "procps", "", all},
        {"process_list_desktop_dark_1400", 1400, 900, 2, "/process", "procps", "select", all},
        {"process_sort_busybox_phone_dark_390", 390, 844, 2, "/process", "busybox", "sort", few},
        {"process_sort_busybox_desktop_light_1400", 1400, 900, 1, "/process", "busybox", "sort", few},
        {"process_stop_phone_light_390", 390, 844, 1, "/process", "procps", "stop", all},
        {"process_stop_desktop_dark_1400", 1400, 900, 2, "/process", "procps", "stop", all},
        {"iperf_phone_light_390", 390, 844, 1, "/iperf", "procps", "typed"},
        {"iperf_phone_dark_390", 390, 844, 2, "/iperf", "procps", ""},
        {"iperf_desktop_light_1400", 1400, 900, 1, "/iperf", "procps", ""},
        {"iperf_bad_host_desktop_dark_1400", 1400, 900, 2, "/iperf", "procps", "badHost"},
    };
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Scene& s : scenes) {
        if (!s.name.startsWith(only)) continue;
        if (!run(s, dir)) ++failures;
    }
    // Removed first, because the lookup refers to spi, client and the two commands above.
    ProcessPageModel::setTargetLookupForTests({});
    client->close();
    stores.tearDown();
    return failures == 0 ? 0 : 1;
}
