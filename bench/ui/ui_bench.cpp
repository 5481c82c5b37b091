// What the server screens cost on the UI thread, with the app's own shell and
// a real ServerProvider holding 200 servers. Run through ui_bench.sh (under
// Xvfb), which runs it once per Qt Quick renderer.
//
// The provider makes no connections here: every server is marked closed by
// hand, so its refresh loop leaves it alone, and every 3 s a pass hands each
// server's node the next of five status records parsed from consecutive real
// captures of the Linux status function (tests/corpus), each server in an
// event of its own, as the provider's mailbox delivers the workers' results.
// That is the UI thread's share of a refresh; the SSH and parsing share is
// monitor_bench's.
//
//   bench_ui                         pass cost, scrolling, RSS (in this process)
//   bench_ui --cold-start APP CLI    exec of the app to its first frame, with
//                                    100 servers stored (child processes)
//
// CORVANE_UI_BENCH_PASSES: measured passes (default 10); CORVANE_UI_BENCH_SCROLL_S:
// seconds of scrolling (default 8); CORVANE_UI_BENCH_COLD_RUNS: cold starts (default 5).
#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <numeric>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "fixtures/registry_stores.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/secure_store.h"
#include "status/script/script_constants.h"
#include "status/server_status.h"
#include "ui/shell/app_launcher.h"

Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace {

using namespace corvane;
using Clock = std::chrono::steady_clock;

constexpr int listServers = 200;
constexpr int coldServers = 100;
constexpr int passIntervalMs = 3000;
constexpr double frameBudgetMs = 1000.0 / 60.0;

int envInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::max(1, std::atoi(text)) : fallback;
}

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double threadCpuMs() {
    rusage ru{};
    ::getrusage(RUSAGE_THREAD, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

double rssMib() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0;
    in >> one;
    return one;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

void runLoop(int waitMs) {
    QEventLoop loop;
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing corpus file " + path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Five consecutive refreshes of one machine, parsed in turn so that the
// rates (CPU, network, disk I/O) are real.
std::vector<ServerStatus> capturedStatuses() {
    std::vector<ServerStatus> out;
    ServerStatus status = InitStatus::status();
    for (int i = 1; i <= 5; ++i) {
        const std::string text = readFile(std::string(CORVANE_BENCH_CORPUS_DIR) +
                                          "/linux/linux_status_refresh_" + std::to_string(i) + ".txt");
        ServerStatusUpdateReq req{
            std::move(status), ScriptConstants::parseScriptOutput(text), SystemType::linux, {}};
        status = getStatus(std::move(req));
        out.push_back(status);
    }
    return out;
}

std::string serverName(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "srv-%03d.example.lan", i);
    return name;
}


// How long the UI thread is awake (not waiting for events), summed from the
// event dispatcher's own wake-ups.
class AwakeMeter {
public:
    AwakeMeter() {
        auto* d = QAbstractEventDispatcher::instance();
        QObject::connect(d, &QAbstractEventDispatcher::awake, [this] {
            if (!awake_) since_ = Clock::now();
            awake_ = true;
        });
        QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [this] {
            const auto now = Clock::now();
            if (awake_) total_ += now - since_;
            awake_ = false;
            if (armed_) firstIdle_ = now;
            armed_ = false;
        });
    }
    // Starts a window; the time awake so far ends here.
    void restart() {
        total_ = {};
        since_ = Clock::now();
    }
    double awakeMs() const { return ms(total_ + (awake_ ? Clock::now() - since_ : Clock::duration{})); }
    // The next time the thread goes back to waiting is kept.
    void armFirstIdle() {
        armed_ = true;
        firstIdle_ = {};
    }
    Clock::time_point firstIdle() const { return firstIdle_; }

private:
    bool awake_ = true;
    Clock::time_point since_ = Clock::now();
    Clock::duration total_{};
    bool armed_ = false;
    Clock::time_point firstIdle_{};
};

struct PassFigures {
    double awakeMs = 0;  // UI thread awake (not waiting for events) in the pass's 3 s window
    double cpuMs = 0;    // UI thread CPU in that window
    double settleMs = 0; // the pass's start until the loop first idled after its last node change
};

class Feeder {
public:
    Feeder(ServerProvider& provider, std::vector<ServerStatus> statuses)
        : provider_(provider), statuses_(std::move(statuses)) {}

    // Every server at once in the state of a finished update, so that the
    // cards show figures from the start.
    void fillAll() {
        for (std::size_t i = 0; i < provider_.ids().size(); ++i)
            apply(provider_.ids()[i], statuses_[0]);
    }

    // One pass: each server's result in its own queued event.
    void post(const std::function<void()>& afterLast) {
        ++pass_;
        const auto& ids = provider_.ids();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const bool last = i + 1 == ids.size();
            // Records 2..5 in turn (each has rates against the one before),
            // shifted per server so that neighbours differ.
            const ServerStatus& status = statuses_[1 + (pass_ + i) % (statuses_.size() - 1)];
            QMetaObject::invokeMethod(
                &provider_,
                [this, id = ids[i], &status, last, afterLast] {
                    apply(id, status);
                    if (last && afterLast) afterLast();
                },
                Qt::QueuedConnection);
        }
    }

private:
    void apply(const std::string& id, const ServerStatus& status) {
        auto node = provider_.pick(id);
        if (!node) return;
        Server& server = node->mutableValue();
        server.status = ServerStatus(status);
        server.conn = ServerConn::finished;
        node->notify();
    }

    ServerProvider& provider_;
    std::vector<ServerStatus> statuses_;
    std::size_t pass_ = 0;
};

// The list's first column, when the list screen is there: a Flickable (or
// ListView) of that name anywhere in the window's visual tree.
QQuickItem* findColumn(QQuickItem* item, int depth = 0) {
    if (!item || depth > 100) return nullptr;
    if (item->objectName() == QLatin1String("serverColumn0") && item->inherits("QQuickFlickable"))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findColumn(child, depth + 1)) return found;
    return nullptr;
}

struct FrameFigures {
    std::vector<double> intervalsMs;
    double seconds = 0;
};

// Scrolls the flickable up and down at a steady pace per frame and records
// the gaps between swapped frames.
FrameFigures scroll(QQuickWindow& window, QQuickItem& column, int seconds) {
    std::mutex mutex;
    std::vector<Clock::time_point> swaps;
    swaps.reserve(static_cast<std::size_t>(seconds) * 1000);
    // frameSwapped comes from the render thread in the threaded loop.
    auto swapped = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            std::lock_guard lock(mutex);
            swaps.push_back(Clock::now());
        },
        Qt::DirectConnection);
    const double step = 14; // px per frame: about 840 px/s at 60 fps
    double direction = 1;
    auto animating = QObject::connect(&window, &QQuickWindow::afterAnimating, &column, [&] {
        const double top = column.property("originY").toDouble();
        const double bottom =
            top + std::max(0.0, column.property("contentHeight").toDouble() - column.height());
        double y = column.property("contentY").toDouble() + direction * step;
        if (y >= bottom || y <= top) {
            direction = -direction;
            y = std::clamp(y, top, bottom);
        }
        column.setProperty("contentY", y);
        window.update();
    });
    window.update();
    runLoop(seconds * 1000);
    QObject::disconnect(animating);
    QObject::disconnect(swapped);
    FrameFigures out;
    std::lock_guard lock(mutex);
    for (std::size_t i = 1; i < swaps.size(); ++i)
        out.intervalsMs.push_back(ms(swaps[i] - swaps[i - 1]));
    if (swaps.size() > 1) out.seconds = ms(swaps.back() - swaps.front()) / 1000.0;
    return out;
}

QString rendererName(QQuickWindow& window) {
    const auto api = window.rendererInterface()->graphicsApi();
    QString name = api == QSGRendererInterface::Software ? QStringLiteral("software")
                   : api == QSGRendererInterface::OpenGL ? QStringLiteral("OpenGL (RHI)")
                                                         : QStringLiteral("graphics API %1").arg(int(api));
    const QString loop = qEnvironmentVariable("QSG_RENDER_LOOP");
    if (!loop.isEmpty()) name += QStringLiteral(", render loop ") + loop;
    return name;
}

int runInProcess(int argc, char** argv) {
    // The plain Unix event dispatcher: it tells reliably when the thread
    // wakes and when it goes back to waiting; the GLib one, the default,
    // reports only some of its wake-ups.
    qputenv("QT_NO_GLIB", "1");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Corvane"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const int passes = envInt("CORVANE_UI_BENCH_PASSES", 10);
    const int scrollSeconds = envInt("CORVANE_UI_BENCH_SCROLL_S", 8);

    test::RegistryStores stores;
    SettingStore& settings = Stores::setting();
    // The bench's own timer brings the statuses; the provider runs none.
    settings.serverStatusUpdateInterval.put(0);
    std::vector<std::string> order;
    for (int i = 0; i < listServers; ++i) {
        Spi spi;
        spi.id = "bench" + std::to_string(i);
        spi.name = serverName(i);
        spi.ip = "192.0.2." + std::to_string(1 + i % 250);
        spi.port = 22;
        spi.user = "admin";
        Stores::server().put(spi);
        order.push_back(spi.id);
    }
    settings.serverOrder.put(order);

    ServerProvider provider(ServerProvider::Deps{});
    provider.load();
    // Left alone by the refresh loop (the home page asks for a pass once it
    // is laid out): no connection is ever attempted.
    provider.closeServer();
    Feeder feeder(provider, capturedStatuses());

    QElapsedTimer shown;
    shown.start();
    ui::AppLauncher launcher({.initApp = {},
                              .settingStore = [&settings] { return &settings; },
                              .serverProvider = [&provider] { return &provider; },
                              .snippetProvider = {},
                              .setupDebug = {}});
    if (!launcher.launch()) {
        std::fprintf(stderr, "the root view did not load\n");
        return 1;
    }
    QQuickWindow& window = *launcher.window();
    window.resize(1400, 900);
    bool firstFrame = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { firstFrame = true; });
    for (int i = 0; i < 200 && !firstFrame; ++i)
        runLoop(50);
    const double firstFrameMs = static_cast<double>(shown.elapsed());
    feeder.fillAll();
    runLoop(2000);

    // Each 3 s period: the pass and what follows it in its first half (the
    // nodes' delayed notifications come 277 ms late), nothing in its second
    // half, which gives what the same time costs without a pass (timers,
    // animations) on a machine whose load varies.
    AwakeMeter meter;
    std::vector<PassFigures> figures;
    std::vector<double> idleAwake, idleCpu;
    for (int p = 0; p < passes; ++p) {
        PassFigures f;
        meter.restart();
        double cpu0 = threadCpuMs();
        const auto start = Clock::now();
        feeder.post([&] { meter.armFirstIdle(); });
        runLoop(passIntervalMs / 2);
        f.awakeMs = meter.awakeMs();
        f.cpuMs = threadCpuMs() - cpu0;
        if (meter.firstIdle() != Clock::time_point{}) f.settleMs = ms(meter.firstIdle() - start);
        meter.restart();
        cpu0 = threadCpuMs();
        runLoop(passIntervalMs / 2);
        idleAwake.push_back(meter.awakeMs());
        idleCpu.push_back(threadCpuMs() - cpu0);
        f.awakeMs -= idleAwake.back();
        f.cpuMs -= idleCpu.back();
        figures.push_back(f);
    }

    std::printf("Renderer: %s; window 1400x900; %d servers, statuses from captured Linux outputs "
                "fed to the provider's nodes every %d s (no SSH)\n",
                qPrintable(rendererName(window)), listServers, passIntervalMs / 1000);
    std::printf("  first frame after launch in this process: %.0f ms\n", firstFrameMs);
    std::vector<double> awake, cpu, settle;
    for (const auto& f : figures) {
        awake.push_back(std::max(0.0, f.awakeMs));
        cpu.push_back(std::max(0.0, f.cpuMs));
        settle.push_back(f.settleMs);
    }
    std::printf(
        "  refresh pass, UI thread (%d passes; the quiet half-period after each, mean %.1f ms awake / "
        "%.1f ms CPU, taken off):\n",
        passes, mean(idleAwake), mean(idleCpu));
    std::printf("    awake  mean %6.1f ms  median %6.1f ms  max %6.1f ms\n", mean(awake),
                percentile(awake, 0.5), percentile(awake, 1.0));
    std::printf("    CPU    mean %6.1f ms  median %6.1f ms  max %6.1f ms\n", mean(cpu), percentile(cpu, 0.5),
                percentile(cpu, 1.0));
    std::printf(
        "    start of the pass to the first idle after its last node change: median %.1f ms, max %.1f ms\n",
        percentile(settle, 0.5), percentile(settle, 1.0));
    // On a shared machine the awake time also holds the time the thread
    // waited for a core; its CPU time is the work itself.
    std::printf("    goal: pass UI work <= 16 ms: %s (median CPU; load average %.1f on %d cores)\n",
                verdict(percentile(cpu, 0.5) <= 16.0), loadAverage(), QThread::idealThreadCount());

    if (QQuickItem* column = findColumn(window.contentItem())) {
        // The passes go on while it scrolls, as they would.
        QTimer passes;
        QObject::connect(&passes, &QTimer::timeout, [&] { feeder.post({}); });
        passes.start(passIntervalMs);
        const FrameFigures frames = scroll(window, *column, scrollSeconds);
        passes.stop();
        const auto& v = frames.intervalsMs;
        const double over =
            v.empty() ? 0
                      : 100.0 *
                            static_cast<double>(std::count_if(v.begin(), v.end(),
                                                              [](double x) { return x > frameBudgetMs; })) /
                            static_cast<double>(v.size());
        const double fps = frames.seconds > 0 ? static_cast<double>(v.size()) / frames.seconds : 0;
        std::printf(
            "  scrolling serverColumn0 (content %.0f px, view %.0f px) for %d s, passes still arriving:\n",
            column->property("contentHeight").toDouble(), column->height(), scrollSeconds);
        std::printf(
            "    %zu frames: mean %.1f ms, p95 %.1f ms, max %.1f ms, over 16.7 ms %.1f %%, %.1f fps\n",
            v.size(), mean(v), percentile(v, 0.95), percentile(v, 1.0), over, fps);
        std::printf("    goal: scrolling >= 60 fps: %s\n",
                    verdict(fps >= 59.5 && percentile(v, 0.95) <= frameBudgetMs));
    } else {
        std::printf(
            "  scrolling: no Flickable named serverColumn0 in the window (the server list is not there "
            "yet); scroll figures skipped\n");
    }
    const double rss = rssMib();
    std::printf("  RSS (VmRSS) of the whole process: %.1f MB", rss);
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        std::printf("; goal < 120 MB with the software renderer: %s\n", verdict(rss < 120));
    else
        std::printf(" (the goal applies to the software renderer)\n");
    std::fflush(stdout);
    return 0;
}

// --- cold start: separate processes of the real app --------------------------

// Runs the command line tool on the data directory of `home`.
bool importServers(const QString& cli, const QString& home, const QProcessEnvironment& env) {
    QFile json(home + "/servers.json");
    if (!json.open(QIODevice::WriteOnly)) return false;
    json.write("[");
    for (int i = 0; i < coldServers; ++i) {
        // Not connected at start: the figure is the app's, not the network's.
        json.write(QStringLiteral(R"(%1{"id": "cold%2", "name": "%3", "ip": "192.0.2.%4", "port": 22, )"
                                  R"("user": "admin", "autoConnect": false})")
                       .arg(i ? "," : "")
                       .arg(i)
                       .arg(QString::fromStdString(serverName(i)))
                       .arg(1 + i % 250)
                       .toUtf8());
    }
    json.write("]");
    json.close();
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(cli, {QStringLiteral("servers"), QStringLiteral("import"), json.fileName()});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (p.exitCode() != 0) std::fprintf(stderr, "%s", p.readAllStandardError().constData());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Milliseconds from the start of the app to its first rendered frame, which
// the scene graph's render-loop timing log announces on standard error right
// after the swap; negative when none came within the limit.
double coldStart(const QString& appPath, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setReadChannel(QProcess::StandardError);
    QElapsedTimer timer;
    timer.start();
    p.start(appPath, {});
    double result = -1;
    QByteArray pending;
    while (timer.elapsed() < 30000 && result < 0) {
        if (!p.waitForReadyRead(200)) {
            if (p.state() == QProcess::NotRunning) break;
            continue;
        }
        pending += p.readAllStandardError();
        if (pending.contains("rendered")) result = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // Only the tail can hold the start of a line still to come.
        if (pending.size() > 4096) pending = pending.right(256);
    }
    p.terminate();
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
    }
    return result;
}

int runColdStart(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_ui --cold-start APP CLI\n");
        return 2;
    }
    const QString appPath = QString::fromLocal8Bit(argv[2]);
    const QString cli = QString::fromLocal8Bit(argv[3]);
    const int runs = envInt("CORVANE_UI_BENCH_COLD_RUNS", 5);
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + "/.config");
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + "/.cache");
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + "/.local/share");
    // No credential service: the app and the tool keep the data key in the
    // key file of the data directory, as on a desktop without one.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    if (!importServers(cli, home.path(), env)) {
        std::fprintf(stderr, "importing the servers failed\n");
        return 1;
    }
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double t = coldStart(appPath, env);
        if (t < 0) {
            std::fprintf(stderr, "run %d: no frame within 30 s\n", i + 1);
            return 1;
        }
        times.push_back(t);
    }
    std::printf("Cold start, %d servers stored, exec to the first swapped frame (%s):\n", coldServers,
                qPrintable(qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("default renderer"))));
    std::printf("  first run %.0f ms; all runs:", times.front());
    for (double t : times)
        std::printf(" %.0f", t);
    std::printf(" ms; median %.0f ms\n", percentile(times, 0.5));
    std::printf("  goal < 400 ms: %s (median)\n", verdict(percentile(times, 0.5) < 400));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--cold-start") return runColdStart(argc, argv);
    return runInProcess(argc, argv);
}
