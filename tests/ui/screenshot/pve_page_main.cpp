// The Proxmox VE page against a stand-in API reached through the loopback
// sshd, as the app reaches a real host: checks the list (a heading before
// each kind, in order; node names in guest titles only with several nodes),
// the question before an action and the call it makes, then renders the
// list, the question and a changed-certificate error at phone and desktop
// widths in both palettes. Fails when a check fails, a page logs a QML
// warning or a picture comes out empty.

#include "../quick/server_edit_fixture.h"
#include "core/pve/pve_provider.h"
#include "core/server/gen_client.h"
#include "fixtures/pve_stand_in.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/debug/debug_provider.h"
#include "screenshot_checks.h"
#include "ssh/ssh_client.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/pve/pve_page_model.h"
#include "ui/settings/settings_backend.h"
#include "ui/shell/shell.h"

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

// Runs the real PveProvider against a local API double through an SSH client, and checks the page
// before and after taking its picture. main starts both servers and installs a factory, so that a
// page opened for this server gets a provider with in-memory pins and the test CA. For each scene
// run sets the listing and the certificate, opens the page and waits for either the list or the
// certificate error. The API double, the pins and the ignoreCert flag are shared between scenes,
// so each scene must set what it relies on. The factory refers to locals of main and is removed
// before they go.
Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using corvane::test::findBoxes;
using corvane::test::findItem;
using corvane::test::looksRendered;
using corvane::test::PveStandIn;

using namespace corvane;
using namespace corvane::ui;

// Takes the wake lock's place in the shell without any effect; held() is false even between
// acquire() and release().
class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

// Keeps certificate fingerprints in a map for the length of the run. The map is public so that
// main can empty it and see whether a connection pinned something.
class MemoryPins : public PveCertPins {
public:
    // The key joins server id and address with a space, so one server reached at two addresses has
    // two separate pins. No entry gives nullopt, which is different from an entry with an empty
    // fingerprint.
    std::optional<std::string> fetch(const std::string& id, const std::string& hostPort) const override {
        auto it = pins.find(id + " " + hostPort);
        return it == pins.end() ? std::nullopt : std::optional(it->second);
    }
    // A second put for the same id and address replaces the first fingerprint.
    void put(const std::string& id, const std::string& hostPort, const std::string& fp) override {
        pins[id + " " + hostPort] = fp;
    }
    std::map<std::string, std::string> pins;
};

// Kinds and titles of the list's rows, top to bottom.
QStringList shownRows(QQuickItem* list) {
    QStringList out;
    // Gives null both when the property is empty and when it holds an object that is not an item
    // model; the result is then an empty list, which the caller goes on polling.
    auto* model = qobject_cast<QAbstractItemModel*>(list->property("model").value<QObject*>());
    if (!model) return out;
    // Each row becomes "kind:title", so a guest reads "qemu:pve1 / qemu/100" and a heading
    // "heading:QEMU". Comparing these strings checks order, kind and title at once.
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->data(model->index(i, 0), PveRowModel::KindRole).toString() + ":" +
                   model->data(model->index(i, 0), PveRowModel::TitleRole).toString();
    return out;
}

// Filled by position in main, so the order of the fields matters.
struct Scene {
    QString name;
    int width;
    int height;
    int themeMode;
    QString resources;    // corpus file of the listing
    QStringList expected; // rows; empty: not checked
    QString open;         // "", "ask" or "certChanged"
};

// Shows one scene and returns whether its checks held. The API double is passed in because it
// outlives the scene, and its request log keeps growing from scene to scene.
bool run(const Scene& scene, const QString& dir, PveStandIn& pve) {
    MemorySettingsBackend settings;
    settings.write("themeMode", scene.themeMode);
    settings.write("hideTitleBar", scene.width >= 1199);
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    Shell shell({settings, bio, wake, services, DebugProvider::instance(), 0, false, nullptr});
    shell.theme()->setSystemDark(false);
    // Listing and certificate are set before the page is opened, since its provider may connect as
    // soon as it exists.
    pve.setResources(PveStandIn::corpus(scene.resources.toStdString()));
    // For certChanged main has already pinned the fingerprint of selfSignedA, so showing
    // selfSignedB is what makes the change. The other scenes use the certificate signed by the CA
    // that the factory hands to the provider.
    pve.useCert(scene.open == "certChanged" ? PveStandIn::Cert::selfSignedB : PveStandIn::Cert::caSigned);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList problems;
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            problems << w.toString();
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
    if (!window) return false;
    // Uses the same width limit as hideTitleBar above; the two should stay equal.
    window->setFlag(Qt::FramelessWindowHint, scene.width >= 1199);
    window->resize(scene.width, scene.height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000)) return false;
    shell.router()->push(QStringLiteral("/pve"), QStringLiteral("pve1"));

    bool ok = true;
    QQuickItem* page = nullptr;
    (void)QTest::qWaitFor(
        [&] { return (page = findItem(window->contentItem(), QStringLiteral("pvePage"))) != nullptr; },
        10000);
    // Without a page or a model of the right type there is nothing to check, so the scene fails
    // here without a picture.
    auto* vm = page ? page->property("model").value<PvePageModel*>() : nullptr;
    if (!vm) return false;
    if (scene.open == "certChanged") {
        // The page has to end in the error state, name the fingerprint the host shows now, and
        // have its refresh timer stopped.
        ok = QTest::qWaitFor([&] { return vm->certChanged() && vm->body() == "error"; }, 20000) &&
             vm->errorText().contains(vm->presentedFingerprint()) && !vm->timerRunning();
        if (!ok)
            std::fprintf(stderr, "%s: no certificate question: %s\n", qPrintable(scene.name),
                         qPrintable(vm->errorText()));
    } else {
        QQuickItem* list = findItem(window->contentItem(), QStringLiteral("pveList"));
        QStringList rows;
        // rows keeps the value from the last poll, so the comparison below uses the same rows that
        // ended the wait. The body has to be "list" as well, so rows seen in another state do not
        // count.
        ok = list && QTest::qWaitFor(
                         [&] {
                             rows = shownRows(list);
                             return vm->body() == "list" && !rows.isEmpty();
                         },
                         20000);
        if (ok && !scene.expected.isEmpty() && rows != scene.expected) {
            std::fprintf(stderr, "%s: rows [%s]\n  expected [%s]\n", qPrintable(scene.name),
                         qPrintable(rows.join("|")), qPrintable(scene.expected.join("|")));
            ok = false;
        }
        if (!ok)
            std::fprintf(stderr, "%s: no list (%s)\n", qPrintable(scene.name), qPrintable(vm->errorText()));
    }
    if (ok && scene.open == "ask") {
        // The question, then the call it makes on "Okay".
        QMetaObject::invokeMethod(page, "ask", Q_ARG(QVariant, QStringLiteral("stop")),
                                  Q_ARG(QVariant, QStringLiteral("pve1")),
                                  Q_ARG(QVariant, QStringLiteral("qemu/100")));
        // Asks the model for the text directly, next to the dialog opened above, which the picture
        // shows.
        if (vm->question("stop", "qemu/100") != QStringLiteral("Stop qemu/100. Continue?")) {
            std::fprintf(stderr, "question: %s\n", qPrintable(vm->question("stop", "qemu/100")));
            ok = false;
        }
    }
    // Transitions settle.
    QTest::qWait(900);
    // Grabbed before the question is answered, since pressing "Okay" would take the dialog out of
    // the picture.
    const QImage image = window->grabWindow();
    QStringList boxes;
    findBoxes(window->contentItem(), 0, boxes);
    for (const QString& text : boxes)
        problems << "draws as boxes: " + text;
    ok = ok && problems.isEmpty() && looksRendered(image);
    const QString file = dir + "/" + scene.name + ".png";
    image.save(file);
    std::printf("%s %s %dx%d\n", ok ? "ok  " : "FAIL", qPrintable(file), image.width(), image.height());
    for (const QString& p : problems)
        std::fprintf(stderr, "  %s\n", qPrintable(p));
    if (ok && scene.open == "ask") {
        // Remembers how many requests were logged so far, so that a stop call can count only if it
        // came after the click.
        const std::size_t before = pve.requests().size();
        if (QQuickItem* okay = findItem(window->contentItem(), QStringLiteral("okayButton"))) {
            // Without the button nothing is clicked, no call follows, and the wait below runs out
            // and fails the scene.
            QMetaObject::invokeMethod(okay, "clicked");
        }
        const bool called = QTest::qWaitFor(
            [&] {
                // The path is built from the node and guest given to ask: pve1 and qemu/100 become
                // nodes/pve1/qemu/100, followed by status/stop. Other requests, such as a refresh
                // in between, are passed over.
                const auto all = pve.requests();
                for (std::size_t i = before; i < all.size(); ++i)
                    if (all[i].method == "POST" &&
                        all[i].path == "/api2/json/nodes/pve1/qemu/100/status/stop")
                        return true;
                return false;
            },
            15000);
        if (!called) {
            std::fprintf(stderr, "%s: Okay made no stop call\n", qPrintable(scene.name));
            ok = false;
        }
    }
    window->close();
    return ok;
}

} // namespace

// The first argument names the output folder, the second a prefix that picks scenes, for example
// "pve_cert".
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);

    ServerEditFixture stores;
    stores.setUp();
    test::SshdFixture sshd;
    const auto& user = test::SshdFixture::users().password;
    // Uses the same login as the SSH server, because one server entry supplies the user and
    // password for both.
    PveStandIn pve({.user = user.name, .password = user.password});
    pve.setRelease("8.2");

    Spi spi;
    spi.id = "pve1";
    spi.name = "pve-host";
    spi.ip = sshd.host();
    spi.port = sshd.port();
    spi.user = user.name;
    spi.pwd = user.password;
    // The custom part has to exist before pveAddr can be set through it.
    spi.custom = ServerCustom{};
    spi.custom->pveAddr = pve.addr();
    QTemporaryDir kh;
    GenClientOptions options;
    options.knownHostsPath = kh.filePath("known_hosts").toStdString();
    std::shared_ptr<ssh::SSHClient> client = genClient(spi, options);
    MemoryPins pins;
    // The factory reads this through a reference each time it is called, so a change applies to
    // the next page opened and not to a provider already made.
    bool ignoreCert = false;
    // Called with the id that the route carries. An id other than this server's throws, and
    // otherwise the display name is returned through the pointer.
    PvePageModel::setProviderFactoryForTests([&](const std::string& id, QString* name) {
        if (id != spi.id) throw std::invalid_argument("Server client is null");
        *name = QString::fromStdString(spi.name);
        // Works on a copy, so the flag of one scene does not stay behind in the shared entry.
        Spi s = spi;
        s.custom->pveIgnoreCert = ignoreCert;
        PveProvider::Options o;
        // The provider gets a bare pointer, so pins has to outlive every provider made here.
        o.pins = &pins;
        o.extraCaCertificates = {pve.ca()};
        return std::make_unique<PveProvider>(s, client, o);
    });

    // Headings only for the kinds present; node names in titles only with
    // several nodes; the pool entry and the entry without an id left out.
    const QStringList cluster = {"heading:Node",
                                 "node:pve1",
                                 "node:pve2",
                                 "heading:QEMU",
                                 "qemu:pve1 / qemu/100",
                                 "qemu:pve1 / qemu/101",
                                 "qemu:pve2 / qemu/102",
                                 "heading:LXC",
                                 "lxc:pve1 / lxc/200",
                                 "lxc:pve1 / lxc/201",
                                 "heading:Storage",
                                 "storage:pve1 / storage/pve1/local",
                                 "storage:pve1 / storage/pve1/local-lvm",
                                 "storage:pve2 / storage/pve2/local",
                                 "heading:SDN",
                                 "sdn:pve1 / sdn/pve1/localnetwork"};
    // The counterpart to the list above: with a single node the guest is "qemu:qemu/100", without
    // the "pve / " in front.
    const QStringList oneNode = {"heading:Node",  "node:pve",        "heading:QEMU",
                                 "qemu:qemu/100", "heading:Storage", "storage:storage/pve/local"};
    // The expected rows are given once per listing, on the phone scene; the desktop scene of the
    // same listing leaves them empty and just has to show some rows.
    const Scene scenes[] = {
        {"pve_list_phone_light_390", 390, 844, 1, "synthetic_pve_resources_cluster.json", cluster, ""},
        {"pve_list_desktop_dark_1400", 1400, 900, 2, "synthetic_pve_resources_cluster.json", {}, ""},
        {"pve_one_node_phone_dark_390", 390, 844, 2, "synthetic_pve_resources_one_node.json", oneNode, ""},
        {"pve_one_node_desktop_light_1400", 1400, 900, 1, "synthetic_pve_resources_one_node.json", {}, ""},
        {"pve_ask_phone_light_390", 390, 844, 1, "synthetic_pve_resources_cluster.json", {}, "ask"},
        {"pve_cert_phone_dark_390", 390, 844, 2, "synthetic_pve_resources_cluster.json", {}, "certChanged"},
    };
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Scene& s : scenes) {
        if (!s.name.startsWith(only)) continue;
        // Prepares the state run needs: the pins are emptied, the host shows certificate A, and a
        // first provider connects and pins it. run then switches the host to B, so the page's
        // provider finds A stored and B presented.
        if (s.open == "certChanged") {
            // A certificate pinned on first use that the host no longer shows.
            ignoreCert = true;
            pins.pins.clear();
            pve.useCert(PveStandIn::Cert::selfSignedA);
            Spi s1 = spi;
            // Lets the first provider accept the self-signed certificate. Id and address stay
            // those of spi, so the pin lands under the key that the page's provider will look up.
            s1.custom->pveIgnoreCert = true;
            PveProvider::Options o;
            o.pins = &pins;
            PveProvider first(s1, client, o);
            (void)QTest::qWaitFor([&] { return first.initialized(); }, 20000);
            // Prints the cause but does not end the scene; the certificate checks in run decide
            // whether it passes.
            if (pins.pins.empty())
                std::fprintf(stderr, "nothing pinned: %s\n", first.error().value_or("no error").c_str());
            // Ends the helper provider before the page opens its own against the changed
            // certificate.
            first.dispose();
        }
        if (!run(s, dir, pve)) ++failures;
        // Set back so that a scene after this one has its certificate checked against the CA
        // again.
        ignoreCert = false;
    }
    // The factory goes first, then the client it hands out, and the stores last.
    PvePageModel::setProviderFactoryForTests({});
    client->close();
    stores.tearDown();
    return failures == 0 ? 0 : 1;
}
