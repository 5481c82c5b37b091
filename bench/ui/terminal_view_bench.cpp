// The terminal view while a program floods it: 100 MB of text
// (CORVANE_TERM_BENCH_MB) fed to a bare emulator in 64 KiB chunks, one chunk
// per event-loop turn, as an SSH channel's reads would arrive, with the view
// on screen at 1280x800. Prints the frame intervals (goal: 95th percentile
// under 16 ms, so input stays responsive), the rows painted, the feeding
// throughput and the resident memory before and after (bounded by the
// scrollback, not by what went through). Build the release preset and run
// it under Xvfb:
//   xvfb-run -a -s "-screen 0 1600x1200x24" build/bench/bench_terminal_view
#include "ui/terminal/terminal_source.h"
#include "ui/terminal/terminal_view.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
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

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const char* mbEnv = std::getenv("CORVANE_TERM_BENCH_MB");
    const double totalMb = mbEnv ? std::atof(mbEnv) : 100.0;
    const auto total = static_cast<std::size_t>(totalMb * 1024 * 1024);

    QQuickWindow window;
    window.resize(1280, 800);
    auto* view = new corvane::ui::TerminalView(window.contentItem());
    auto* source = new corvane::ui::LocalTerminalSource(80, 24, 10000, &window);
    view->setSource(source);
    view->setFontPixelSize(14);
    view->setSize(QSizeF(1280, 800));
    window.show();

    const std::string chunk = chunkOfText(64 * 1024);
    std::vector<double> frames;
    QElapsedTimer sinceFrame;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (sinceFrame.isValid()) frames.push_back(static_cast<double>(sinceFrame.nsecsElapsed()) / 1e6);
        sinceFrame.restart();
    });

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
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    std::printf("fed %.0f MB in %.1f s (%.1f MB/s), %zu frames, %d rows painted\n",
                static_cast<double>(fed) / 1048576.0, seconds, static_cast<double>(fed) / 1048576.0 / seconds,
                frames.size(), view->paintedRows());
    std::printf("frame interval ms: median %.2f  p95 %.2f  max %.2f   (goal p95 < 16)\n",
                percentile(frames, 0.5), percentile(frames, 0.95), percentile(frames, 1.0));
    std::printf("RSS MiB: before %.1f  after %.1f  (scrollback 10000 rows)\n", rssBefore, rssMib());
    return 0;
}
