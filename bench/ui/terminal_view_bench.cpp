// The terminal view while a program floods it, with the view on screen at
// 1280x800: 100 MB of text (CORVANE_TERM_BENCH_MB), either fed to a bare
// emulator in 64 KiB chunks, one chunk per event-loop turn, or (argument
// "sshd") written by `cat` in a real shell on the tests' loopback sshd and
// read through a terminal session as the app does. Prints the frame
// intervals (goal: 95th percentile under 16 ms, so input stays responsive),
// the rows painted, the throughput and the resident memory before and after
// (bounded by the scrollback, not by what went through). Build the release
// preset and run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/bench_terminal_view [sshd]
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "core/terminal/terminal_session.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/secure_store.h"
#include "ui/terminal/terminal_source.h"
#include "ui/terminal/terminal_view.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

double rssMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Text like a log file: lines of varying length, some coloured.
std::string chunkOfText(std::size_t bytes) {
    std::string out;
    out.reserve(bytes + 200);
    for (int i = 0; out.size() < bytes; ++i) {
        if (i % 7 == 0) out += "\x1b[32m";
        out += "2026-12-17T12:00:00Z worker-" + std::to_string(i % 13) + " request " + std::to_string(i) +
               " served in " + std::to_string(i % 97) + " ms";
        out.append(static_cast<std::size_t>(i % 40), '.');
        if (i % 7 == 0) out += "\x1b[0m";
        out += "\r\n";
    }
    return out;
}

struct Frames {
    std::vector<double> intervals;
    QElapsedTimer sinceFrame;
    void watch(QQuickWindow& window) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            if (sinceFrame.isValid())
                intervals.push_back(static_cast<double>(sinceFrame.nsecsElapsed()) / 1e6);
            sinceFrame.restart();
        });
    }
};

void report(const char* what, std::size_t bytes, double seconds, const Frames& frames,
            const corvane::ui::TerminalView& view, double rssBefore) {
    std::printf("%s: %.0f MB in %.1f s (%.1f MB/s), %zu frames, %d rows painted\n", what,
                static_cast<double>(bytes) / 1048576.0, seconds,
                static_cast<double>(bytes) / 1048576.0 / seconds, frames.intervals.size(),
                view.paintedRows());
    std::printf("frame interval ms: median %.2f  p95 %.2f  max %.2f   (goal p95 < 16)\n",
                percentile(frames.intervals, 0.5), percentile(frames.intervals, 0.95),
                percentile(frames.intervals, 1.0));
    std::printf("RSS MiB: before %.1f  after %.1f  (scrollback 10000 rows)\n", rssBefore, rssMib());
}

// The bare emulator fed from this process.
int feedBare(QGuiApplication& app, std::size_t total) {
    QQuickWindow window;
    window.resize(1280, 800);
    auto* view = new corvane::ui::TerminalView(window.contentItem());
    auto* source = new corvane::ui::LocalTerminalSource(80, 24, 10000, &window);
    view->setSource(source);
    view->setFontPixelSize(14);
    view->setSize(QSizeF(1280, 800));
    window.show();

    const std::string chunk = chunkOfText(64 * 1024);
    Frames frames;
    frames.watch(window);
    const double rssBefore = rssMib();
    std::size_t fed = 0;
    QElapsedTimer wall;
    wall.start();
    QTimer feeder;
    feeder.setInterval(0);
    QObject::connect(&feeder, &QTimer::timeout, &app, [&] {
        source->feed(chunk);
        fed += chunk.size();
        if (fed >= total) {
            feeder.stop();
            QTimer::singleShot(200, &app, &QGuiApplication::quit);
        }
    });
    feeder.start();
    app.exec();
    report("bare emulator", fed, static_cast<double>(wall.elapsed()) / 1000.0, frames, *view, rssBefore);
    return 0;
}

// `cat` of a file in a real login shell on the loopback sshd, read through a
// terminal session like the app's terminal page.
int catThroughSshd(QGuiApplication& app, std::size_t total) {
    using namespace corvane;
    QTemporaryDir data;
    HiveRegistrar::registerAdapters();
    store::SecureStore::shared().init(
        std::make_unique<store::FakeSecureBackend>(),
        data.filePath(QString::fromStdString(store::SecureStore::fallbackFileName)).toStdString());
    store::HiveEnc::resetForTests();
    auto db = std::make_shared<store::BoxDatabase>(data.path().toStdString());
    Stores::init(db);

    // Readable by the daemon's test user: a directory of its own under /tmp.
    QTemporaryDir files(QStringLiteral("/tmp/corvane-term-bench-XXXXXX"));
    QFile::setPermissions(files.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                            QFile::ExeGroup);
    const QString file = files.filePath(QStringLiteral("flood.log"));
    {
        std::string chunk = chunkOfText(1024 * 1024);
        // The pty turns line feeds into CR LF itself.
        for (std::size_t at; (at = chunk.find("\r\n")) != std::string::npos;)
            chunk.erase(at, 1);
        std::ofstream out(file.toStdString(), std::ios::binary);
        for (std::size_t written = 0; written < total; written += chunk.size())
            out << chunk;
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);

    test::SshdFixture sshd;
    Spi spi;
    spi.id = "bench";
    spi.name = "bench";
    spi.ip = sshd.host();
    spi.port = sshd.port();
    spi.user = test::SshdFixture::users().password.name;
    spi.pwd = test::SshdFixture::users().password.password;
    SshPageArgs args;
    args.server = spi;
    TerminalSession::Deps deps;
    const std::string knownHosts = data.filePath(QStringLiteral("known_hosts")).toStdString();
    deps.genClient = [knownHosts](const Spi& s, GenClientOptions o) {
        o.knownHostsPath = knownHosts;
        return genClient(s, std::move(o));
    };
    TerminalSession session(args, std::move(deps));

    QQuickWindow window;
    window.resize(1280, 800);
    auto* view = new ui::TerminalView(window.contentItem());
    auto* source = new ui::SessionTerminalSource(&session, &window);
    view->setSource(source);
    view->setFontPixelSize(14);
    view->setSize(QSizeF(1280, 800));
    window.show();
    session.start();

    // The marker is computed by the shell, so only its output shows it.
    const std::string marker = "4242-flood-done";
    auto screenHas = [&](const std::string& text) {
        const term::Terminal& t = session.terminal();
        for (int row = 0; row < t.rows(); ++row)
            if (t.text({row, 0}, {row + 1, 0}).find(text) != std::string::npos) return true;
        return false;
    };
    Frames frames;
    double rssBefore = 0;
    QElapsedTimer wall;
    bool started = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!started && session.state() == TerminalSession::State::open && screenHas("$")) {
            started = true;
            frames.watch(window);
            rssBefore = rssMib();
            wall.start();
            session.keySink()->typeText("cat " + file.toStdString() + "; echo $((4000+242))-flood-done");
            session.keySink()->sendKey(TermKey::enter);
        } else if (started && screenHas(marker)) {
            poll.stop();
            QTimer::singleShot(200, &app, &QGuiApplication::quit);
        } else if (session.state() == TerminalSession::State::failed ||
                   session.state() == TerminalSession::State::lost) {
            std::fprintf(stderr, "the session failed:\n%s\n",
                         session.terminal().text({0, 0}, {24, 0}).c_str());
            app.exit(1);
        }
    });
    poll.start();
    if (app.exec() != 0) return 1;
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0 - 0.2;
    report("cat through sshd", static_cast<std::size_t>(QFile(file).size()), seconds, frames, *view,
           rssBefore);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const char* mbEnv = std::getenv("CORVANE_TERM_BENCH_MB");
    const double totalMb = mbEnv ? std::atof(mbEnv) : 100.0;
    const auto total = static_cast<std::size_t>(totalMb * 1024 * 1024);
    if (argc > 1 && std::string(argv[1]) == "sshd") return catThroughSshd(app, total);
    return feedBare(app, total);
}
