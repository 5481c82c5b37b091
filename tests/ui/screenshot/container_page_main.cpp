// The container page over a stand-in provider holding what a Docker host
// with a few containers and images reports: the cards at phone and desktop
// widths in both palettes, a container's menu, the run preview, a command's
// live output, and the error body of a server without the engine. One more
// scene runs the real provider over the loopback sshd, where the real
// `docker` client talks to FakeDockerEngine (skipped without that client).
// Fails when a page logs a QML warning, a text draws as boxes, the body is
// not the expected one or a picture comes out empty.

#include "../container_stand_in.h"
#include "core/container/container_parse.h"
#include "core/container/container_store.h"
#include "core/server/gen_client.h"
#include "core/setting/setting_store.h"
#include "fixtures/fake_docker_engine.h"
#include "fixtures/registry_stores.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/debug/debug_provider.h"
#include "screenshot_checks.h"
#include "ssh/ssh_client.h"
#include "ui/container/container_page_model.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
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

#include <sys/stat.h>

#include <cstdio>
#include <functional>

// The QML module is linked in as a static plugin, so it has to be named here for the engine to
// find its types.
Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using corvane::test::findBoxes;
using corvane::test::findItem;
using corvane::test::looksRendered;

using namespace corvane;
using namespace corvane::ui;
using corvane::test::ContainerStandIn;
using corvane::test::dockerImg;
using corvane::test::dockerPs;

// Shell has to be given a wake lock; this one ignores requests and reports that nothing is held.
class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

// A Docker 24 host: three running containers (one healthy), two exited, and
// the images they came from, with the texts `docker ps`/`stats`/`image ls`
// print.
void dockerHost(ContainerStandIn& s) {
    s.kind = ContainerType::docker;
    s.ver = "24.0.7";
    // The order matters: the figures below are set by position, [0] for nginx-proxy and [2] for
    // home-assistant. The other rows get none here, so the pictures show containers with and
    // without them.
    s.ps = std::vector<ContainerPs>{
        dockerPs("3f9a1c2b7d4e", "nginx-proxy", "nginx:1.25-alpine", "Up 5 days (healthy)"),
        dockerPs("a81c0e55f019", "postgres", "postgres:16", "Up 5 days"),
        dockerPs("5be2d7c9a3f1", "home-assistant", "ghcr.io/home-assistant/home-assistant:stable",
                 "Up 2 hours"),
        dockerPs("c4d2e8f6a1b0", "backup-job", "restic/restic:0.16.2", "Exited (0) 3 hours ago"),
        dockerPs("0e7f3a9d2c61", "old-redis", "redis:7", "Exited (137) 2 weeks ago"),
    };
    (*s.ps)[0].cpu = "0.04%";
    (*s.ps)[0].mem = "9.3MiB / 7.634GiB";
    (*s.ps)[0].net = "1.21GB / 1.34GB";
    (*s.ps)[0].disk = "8.19kB / 4.1kB";
    (*s.ps)[2].cpu = "3.17%";
    (*s.ps)[2].mem = "412.6MiB / 7.634GiB";
    s.imgs = std::vector<ContainerImg>{
        dockerImg("nginx", "1.25-alpine", "sha256:2b70e4aaac6b", "43.2MB"),
        dockerImg("postgres", "16", "sha256:d2a0b5b3c6f1", "432MB"),
        dockerImg("ghcr.io/home-assistant/home-assistant", "stable", "sha256:9c1e5f0d7a22", "1.87GB"),
    };
}

// A file that cannot be opened gives empty bytes and no error of its own, so a wrong corpus folder
// shows up later, in what the parsers make of it.
QByteArray corpus(const char* name) {
    QFile f(QStringLiteral(CORVANE_CONTAINER_CORPUS_DIR "/podman-4.3.1/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What Podman 4.3.1 printed for two containers of a local image, read by
// the provider's own parsers.
void podmanHost(ContainerStandIn& s) {
    s.kind = ContainerType::podman;
    s.ver = ContainerX::parseVersion(corpus("version.txt").toStdString());
    s.ps = ContainerX::parsePs(ContainerType::podman, corpus("ps.txt").toStdString());
    // Has to follow parsePs, as it fills figures into the rows parsed there.
    ContainerX::applyStats(corpus("stats.txt").toStdString(), *s.ps);
    s.imgs = ContainerX::parseImages(ContainerType::podman, corpus("images.txt").toStdString());
}

// One picture to take and what the page must show in it. The table in main fills the fields by
// position, so a new field belongs at the end with a default; otherwise the existing rows shift.
struct Scene {
    QString name;
    int width;
    int height;
    // In the table in main, 1 goes with the light pictures and 2 with the dark ones.
    int themeMode;
    // May be left empty when real is set, as it is not called then.
    std::function<void(ContainerStandIn&)> fill;
    QString body;      // what the page must show
    QString open = {}; // "", "menu", "run"
    // Set: the page runs the real provider this makes instead of the stand-in.
    std::function<std::unique_ptr<ContainerSource>()> real = {};
    // Set: the containers card's subtitle the page must show.
    QString subtitle = {};
};

// Starts a complete shell and window for one scene, opens the container page, checks it and saves
// the picture. A window that does not load or show ends the run at once with false; later failures
// only clear ok, so the picture is still saved and shows what went wrong. The folder dir must
// exist.
bool run(const Scene& scene, const QString& dir) {
    MemorySettingsBackend settings;
    // Written before the shell is built, so it starts with this theme and title bar.
    settings.write("themeMode", scene.themeMode);
    // Widths of 390 keep the title bar and widths of 1400 hide it. The frameless flag below uses
    // the same bound, and the two have to agree.
    settings.write("hideTitleBar", scene.width >= 1199);
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    Shell shell({settings, bio, wake, services, DebugProvider::instance(), 0, false, nullptr});
    // Fixes the system palette and the language, so the pictures do not depend on the machine they
    // are taken on.
    shell.theme()->setSystemDark(false);
    shell.texts()->use(QStringLiteral("en"));
    // Has to be in place before the container page is pushed, since the page's model gets its
    // source from here. The string pointer is an output: it carries the server name back to the
    // caller.
    ContainerPageModel::setSourceFactoryForTests(
        [&](const std::string&, QString* name) -> std::unique_ptr<ContainerSource> {
            *name = QStringLiteral("nas-01");
            if (scene.real) return scene.real();
            auto s = std::make_unique<ContainerStandIn>();
            // Filled before it is handed over, so the model finds the complete state on its first
            // look.
            scene.fill(*s);
            *name = QStringLiteral("nas-01");
            return s;
        });

    // Declared after the shell so that it is destroyed first: the QML objects go while the shell
    // they use still exists.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList problems;
    // Connected before load, so warnings raised while the window is being built are caught too.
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
    shell.router()->push(QStringLiteral("/container"), QStringLiteral("srv1"));

    // The page appears some time after the push. qWaitFor keeps the event loop running while it
    // looks, for up to 10 seconds; its result is dropped because the pointer itself is tested
    // next.
    QQuickItem* page = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            page = findItem(window->contentItem(), QStringLiteral("containerPage"));
            return page != nullptr;
        },
        10000);
    bool ok = page != nullptr;
    auto* model = page ? page->property("model").value<ContainerPageModel*>() : nullptr;
    // The real provider answers after its remote run.
    (void)QTest::qWaitFor([&] { return model && model->body() == scene.body; }, 20000);
    if (model && !scene.subtitle.isEmpty() && model->containersSubtitle() != scene.subtitle) {
        std::fprintf(stderr, "%s: subtitle %s\n", qPrintable(scene.name),
                     qPrintable(model->containersSubtitle()));
        ok = false;
    }
    // A page without a model is reported here too, so a missing page gives a message rather than
    // just a failed picture.
    if (!model || model->body() != scene.body) {
        std::fprintf(stderr, "%s: body %s, expected %s\n", qPrintable(scene.name),
                     model ? qPrintable(model->body()) : "(no model)", qPrintable(scene.body));
        ok = false;
    }
    if (ok && scene.open == "menu") {
        // The clicked signal is invoked directly instead of sending a mouse press, so the button's
        // position and size do not matter.
        if (auto* button = findItem(window->contentItem(), QStringLiteral("containerMenuButton")))
            QMetaObject::invokeMethod(button, "clicked");
        else
            ok = false;
    } else if (ok && scene.open == "run") {
        // A dialog is a QObject but not a QQuickItem, so it has to be looked up among the page's
        // object children and not in the visual tree that findItem is given.
        auto* dialog = findItem(window->contentItem(), QStringLiteral("containerPage"));
        QObject* runDialog = nullptr;
        for (QObject* o : dialog->findChildren<QObject*>()) {
            if (o->objectName() == "runPreviewDialog") runDialog = o;
        }
        if (runDialog) {
            // The command is set before the dialog opens. It comes from the model, so the preview
            // shows what the page would build from these three inputs.
            runDialog->setProperty(
                "command",
                model->runCommand("linuxserver/jellyfin:10.8.13", "jellyfin",
                                  "-p 8096:8096 -v ~/.jellyfin/config:/config --restart unless-stopped"));
            QMetaObject::invokeMethod(runDialog, "open");
        } else {
            ok = false;
        }
    }
    // The card folds and dialog transitions settle.
    QTest::qWait(900);
    const QImage image = window->grabWindow();
    // Texts drawn as boxes join the QML warnings in problems, so one test for an empty list covers
    // both.
    QStringList boxes;
    findBoxes(window->contentItem(), 0, boxes);
    for (const QString& text : boxes)
        problems << "draws as boxes: " + text;
    ok = ok && problems.isEmpty() && looksRendered(image);
    const QString file = dir + "/" + scene.name + ".png";
    // Saved whatever the outcome, so a failed scene can be looked at.
    image.save(file);
    std::printf("%s %s %dx%d\n", ok ? "ok  " : "FAIL", qPrintable(file), image.width(), image.height());
    for (const QString& p : problems)
        std::fprintf(stderr, "  %s\n", qPrintable(p));
    window->close();
    // The factory refers to scene and must not stay installed once this function returns.
    ContainerPageModel::setSourceFactoryForTests({});
    return ok;
}

} // namespace

// The first argument is the output folder, the second an optional name prefix that narrows the
// scenes. The exit code is 1 if any scene failed.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    corvane::test::RegistryStores stores;
    // No automatic refresh: the stand-in's state is the picture.
    Stores::setting().containerAutoRefresh.put(false);

    // Only the error is set, so the page is expected to show its error body in place of the cards.
    auto notInstalled = [](ContainerStandIn& s) { s.err = ContainerErr(ContainerErrType::notInstalled); };
    // A filled host with a command's output on top: the cards stay and the log shows beside them.
    auto pulling = [](ContainerStandIn& s) {
        dockerHost(s);
        s.log = "Unable to find image 'linuxserver/jellyfin:10.8.13' locally\n"
                "10.8.13: Pulling from linuxserver/jellyfin\n"
                "a3c1f2e4b5d6: Pull complete\n"
                "7d9e0f1a2b3c: Downloading  48.2MB/112.4MB\n";
    };
    const Scene scenes[] = {
        {"container_list_phone_light_390", 390, 844, 1, dockerHost, "cards"},
        {"container_list_desktop_dark_1400", 1400, 900, 2, dockerHost, "cards"},
        {"container_list_phone_dark_390", 390, 844, 2, dockerHost, "cards"},
        {"container_list_desktop_light_1400", 1400, 900, 1, dockerHost, "cards"},
        {"container_menu_phone_light_390", 390, 844, 1, dockerHost, "cards", "menu"},
        {"container_run_preview_desktop_dark_1400", 1400, 900, 2, dockerHost, "cards", "run"},
        {"container_podman_phone_dark_390", 390, 844, 2, podmanHost, "cards"},
        {"container_running_phone_dark_390", 390, 844, 2, pulling, "cards"},
        {"container_error_phone_light_390", 390, 844, 1, notInstalled, "error"},
        {"container_error_desktop_dark_1400", 1400, 900, 2, notInstalled, "error"},
    };
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Scene& s : scenes) {
        // container_error, for example, picks the two error scenes and leaves out the rest, the
        // real one included.
        if (!s.name.startsWith(only)) continue;
        // A failure is counted and the loop goes on, so one run gives all the pictures asked for.
        if (!run(s, dir)) ++failures;
    }

    const QString realName = QStringLiteral("container_real_docker_desktop_light_1400");
    const std::string dockerClient = test::dockerClient();
    // A missing client is printed as a skip and does not count as a failure.
    if (dockerClient.empty()) {
        std::printf("skip %s: %s\n", qPrintable(realName), test::noDockerClient);
    } else if (realName.startsWith(only)) {
        test::SshdFixture sshd;
        sshd.addCommand("docker", dockerClient);
        const auto& user = test::SshdFixture::users().password;
        // QTemporaryDir makes its folder for the owner alone, hence the wider mode set on it
        // below.
        QTemporaryDir sockets; // the test user reaches the socket in here
        ::chmod(sockets.path().toLocal8Bit().constData(), 0777);
        // 12 characters plus 52 make the 64 of a full Docker id. The differing part comes first
        // because the client lists ids by their first 12.
        const std::string webId = "3f4e5d6c7b8a" + std::string(52, '1');
        const std::string dbId = "9a8b7c6d5e4f" + std::string(52, '2');
        // The closing flags make web the running container and db the stopped one, which is what
        // the subtitle expected below counts.
        test::FakeDockerEngine engine(
            sockets.filePath("d.sock").toStdString(), 0666,
            {{webId, "web", "nginx:1.27", "nginx -g 'daemon off;'", 1797560000, true},
             {dbId, "db", "postgres:16", "docker-entrypoint.sh postgres", 1797550000, false}},
            {{"b1c2d3e4f5a6" + std::string(52, '3'), {"nginx:1.27"}, 191670000, 1797000000},
             {"c1d2e3f4a5b6" + std::string(52, '4'), {"postgres:16"}, 438000000, 1796000000}});
        // The id has to be the same srv1 that run pushes and that the provider source is made
        // with; otherwise the engine's address is not found for it.
        Stores::container().put("srv1", engine.host());
        Spi spi;
        spi.id = "srv1";
        spi.name = "nas-01";
        spi.ip = sshd.host();
        spi.port = sshd.port();
        spi.user = user.name;
        spi.pwd = user.password;
        // A fresh known_hosts file keeps the user's own one out of the test.
        QTemporaryDir kh;
        GenClientOptions options;
        options.knownHostsPath = kh.filePath("known_hosts").toStdString();
        std::shared_ptr<ssh::SSHClient> client = genClient(spi, options);
        // The fill function stays empty because real, set next, takes its place.
        Scene real{realName, 1400, 900, 1, {}, "cards"};
        real.real = [&] {
            return std::make_unique<ProviderContainerSource>(client, "srv1", ContainerProvider::Deps{});
        };
        real.subtitle = QStringLiteral("1 running, 1 container stopped.");
        if (!run(real, dir)) ++failures;
        // Closed only after run has returned, as the page's provider uses this client until then.
        client->close();
    }
    return failures == 0 ? 0 : 1;
}
