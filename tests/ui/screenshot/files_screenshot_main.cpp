// Renders the local file page over a folder made here (a few folders and
// files of different sizes and times), its file actions, and the transfer
// list with finished, failed and running transfers, at phone and desktop
// widths in both palettes, to PNG files. Fails when a page does not load,
// comes out empty, logs a QML warning or shows a character no font has.

#include "foundation/debug/debug_provider.h"
#include "foundation/utils/paths.h"
#include "sample_transfers.h"
#include "screenshot_checks.h"
#include "ui/files/sftp_mission_model.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/file_opener.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"
#include "ui/settings/settings_backend.h"
#include "ui/shell/shell.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

// Builds a list of pictures to take and renders each one through its own settings, shell and QML
// engine, so one picture cannot affect the next. main first prepares what the pages will show: a
// sample folder, a temporary home that the app's paths are pointed at, and a ready-made transfer
// model hooked into SftpMissionModel. takeShot then loads the app window, brings it to the wanted
// page and state, grabs it and judges the result. The paths must be set before the home folder is
// filled, and both hooks are undone before the objects behind them go away. The exit code is 1
// when at least one picture fails.
Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using corvane::test::findBoxes;
using corvane::test::findItem;
using corvane::test::looksRendered;

using namespace corvane::ui;

// Fills the shell's wake lock slot without asking the platform for anything. held() stays false
// even after acquire(), so code must not wait here for it to turn true.
class IdleWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

// Folders and files as downloads leave them, with fixed times.
void makeFolder(const QString& root) {
    // Sizes are in bytes: 48 << 20 is 48 MiB and 15 << 10 is 15 KiB. Ages count back from the
    // moment of the run, so the age of a file stays the same from run to run while its date does
    // not.
    const struct {
        const char* path;
        qint64 size;
        int hoursAgo;
    } files[] = {
        {"web-1/etc/nginx/nginx.conf", 2400, 30},
        {"db-primary/var/backups/dump-2024-05-06.sql.gz", 48 << 20, 5},
        {"notes.md", 812, 2},
        {"access.log", 3 << 20, 1},
        {"id_ed25519.pub", 96, 400},
        {"a very long file name that does not fit on one phone row at all.tar.gz", 15 << 10, 50},
    };
    // Read once, so the ages of the entries are exact relative to each other.
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& f : files) {
        const QString path = root + "/" + QString::fromUtf8(f.path);
        // QFile creates a missing file but not its missing parent folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        // Growing the file gives it the listed length without building 48 MiB of content in
        // memory.
        if (out.open(QIODevice::WriteOnly)) out.resize(f.size);
        out.close();
        // Comes after close(), since resizing sets a new time. This overload throws when the path
        // does not exist, so a file that could not be created ends the run here.
        std::filesystem::last_write_time(path.toStdString(), now - std::chrono::hours(f.hoursAgo));
    }
    // Done after the loop, because creating an entry inside a folder refreshes that folder's own
    // time.
    for (const char* dir : {"web-1", "db-primary"})
        std::filesystem::last_write_time((root + "/" + dir).toStdString(), now - std::chrono::hours(24));
}

// main fills this by position, so the field order matters. The fields with defaults come last,
// which lets most entries stop after arg; a new field belongs at the end.
struct Shot {
    QString name;
    int width;
    int height;
    // main passes 1 for the light pictures and 2 for the dark ones.
    int themeMode;
    QString route;
    QVariant arg;
    // Set: the first file row is long-pressed (its actions open).
    bool actions = false;
    QString locale = {};
    // Set: the page goes into this folder first.
    QString enter = {};
    // The home page on this tab instead of a route.
    int tab = 0;
};

// Returns true when no QML warning came in, no text lacked a glyph and the picture looks rendered.
// A step that cannot be carried out returns false early with a message and leaves no picture; a
// failed check at the end still saves one.
bool takeShot(const Shot& shot, const QString& dir) {
    MemorySettingsBackend settings;
    // Settings are written before the shell is built, so it can start with them. The objects
    // handed to the shell are declared before it and therefore outlive it.
    settings.write("themeMode", shot.themeMode);
    // Splits the two widths in use: 390 keeps the title bar setting off, 1400 turns it on. The
    // frameless window flag below uses the same limit and has to change with it.
    settings.write("hideTitleBar", shot.width >= 1199);
    if (!shot.locale.isEmpty()) settings.write("locale", shot.locale);
    UnavailableBioAuth bio;
    IdleWakeLock wake;
    HomeServices services;
    Shell shell(
        {settings, bio, wake, services, corvane::DebugProvider::instance(), shot.tab, false, nullptr});
    // Pins the system palette so that the machine's own setting cannot leak into the picture.
    shell.theme()->setSystemDark(false);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QStringList problems;
    // Connected before load(), so warnings raised while the window is being created are collected
    // too.
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            problems << w.toString();
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Corvane/qml/app/AppWindow.qml")));
    // A failed load leaves no root objects, and front() on an empty list is undefined, hence the
    // test first. The cast also gives null when the root is not a window.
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
    // With an empty route the push is skipped and the home page stays, on the tab given to the
    // shell.
    if (!shot.route.isEmpty() && !shell.router()->push(shot.route, shot.arg)) {
        std::fprintf(stderr, "%s: route %s refused\n", qPrintable(shot.name), qPrintable(shot.route));
        return false;
    }
    // Keeps the event loop running so that the page can be created and its transition can end; the
    // lookups below need the page to exist.
    QTest::qWait(900);
    if (!shot.enter.isEmpty()) {
        QQuickItem* page = findItem(window->contentItem(), QStringLiteral("localFilePage"), 0);
        auto* model = page ? page->property("model").value<QObject*>() : nullptr;
        // Called by name, so a missing or renamed update method shows up as a failed shot at run
        // time and not as a build error.
        if (!model || !QMetaObject::invokeMethod(model, "update", Q_ARG(QString, shot.enter))) {
            std::fprintf(stderr, "%s: cannot enter %s\n", qPrintable(shot.name), qPrintable(shot.enter));
            return false;
        }
        QTest::qWait(400);
    }
    if (shot.actions) {
        QQuickItem* page = findItem(window->contentItem(), QStringLiteral("localFilePage"), 0);
        // The entry is made up and handed straight to openActions. The sheet therefore does not
        // depend on which rows are listed or on how they are sorted, and no press is simulated.
        const QVariant entry = QVariantMap{{"name", "notes.md"}, {"path", "/x/notes.md"}, {"isDir", false}};
        if (!page || !QMetaObject::invokeMethod(page, "openActions", Q_ARG(QVariant, entry))) {
            std::fprintf(stderr, "%s: no file actions\n", qPrintable(shot.name));
            return false;
        }
        QTest::qWait(400);
    }
    const QImage image = window->grabWindow();
    QString why;
    QStringList boxes;
    findBoxes(window->contentItem(), 0, boxes);
    if (!boxes.isEmpty())
        why = QStringLiteral("no glyph for some character of: ") + boxes.join(QStringLiteral(" | "));
    // looksRendered runs last and is skipped once a warning or a missing glyph is known, so the
    // reason already stored in why is not replaced.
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

// Takes the output folder as first argument and a name prefix as second. For example,
// "transfers_phone" picks the light, dark and Japanese phone pictures of the transfer list.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The style has to be chosen before the first QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    // Nothing is handed to the desktop from here.
    FileOpener::instance()->setBackend([](const QString&) { return true; });

    QTemporaryDir files;
    makeFolder(files.path());
    // The home page's tab shows the app's files folder: one of this run.
    QTemporaryDir home;
    corvane::Paths::Env env;
    // Answers for HOME alone and reports other variables as unset, so the environment of the
    // machine does not steer the paths. It refers to home, which must live until the paths are
    // reset.
    env.variable = [&](const char* name) -> std::optional<QString> {
        if (qstrcmp(name, "HOME") == 0) return home.path();
        return std::nullopt;
    };
    env.documentsDir = home.filePath(QStringLiteral("Documents"));
    corvane::Paths::init(env);
    // Needs the init above, as Paths::file() gives the folder inside this run's home.
    makeFolder(corvane::Paths::file());
    QStandardItemModel transfers;
    corvane::test::fillSampleTransfers(transfers);
    // Hands over a pointer to a local model, so it has to be cleared before main returns.
    SftpMissionModel::setSourceForTests(&transfers);

    const QVariantMap root{{"initDir", files.path()}};
    QList<Shot> shots;
    // Two palettes times two sizes times two pages make eight pictures, such as
    // local_files_phone_light_390.
    for (const auto& [theme, mode] : {std::pair{"light", 1}, std::pair{"dark", 2}}) {
        for (const auto& [size, width, height] :
             {std::tuple{"phone", 390, 844}, std::tuple{"desktop", 1400, 900}}) {
            const QString suffix = QStringLiteral("%1_%2_%3").arg(size, theme).arg(width);
            shots.append({"local_files_" + suffix, width, height, mode, "/files/local", root});
            shots.append({"transfers_" + suffix, width, height, mode, "/sftp/mission", {}});
        }
    }
    shots.append({"local_files_actions_phone_light_390", 390, 844, 1, "/files/local", root, true});
    shots.append({"local_files_phone_dark_de_390", 390, 844, 2, "/files/local", root, false, "de"});
    shots.append(
        {"local_files_folder_phone_light_390", 390, 844, 1, "/files/local", root, false, {}, "web-1"});
    shots.append(
        {"local_files_folder_desktop_dark_1400", 1400, 900, 2, "/files/local", root, false, {}, "web-1"});
    for (const auto& [name, width, height, mode] :
         {std::tuple{"home_files_phone_light_390", 390, 844, 1},
          std::tuple{"home_files_desktop_dark_1400", 1400, 900, 2}}) {
        Shot tab{name, width, height, mode, {}, {}};
        // tab is the last field, so setting it by name avoids spelling out the defaults before it.
        tab.tab = 2;
        shots.append(tab);
    }
    shots.append({"transfers_phone_light_ja_390", 390, 844, 1, "/sftp/mission", {}, false, "ja"});

    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Shot& shot : shots) {
        if (!shot.name.startsWith(only)) continue;
        if (!takeShot(shot, dir)) ++failures;
    }
    // Both hooks are removed while transfers and home still exist.
    SftpMissionModel::setSourceForTests(nullptr);
    corvane::Paths::resetForTest();
    return failures == 0 ? 0 : 1;
}
