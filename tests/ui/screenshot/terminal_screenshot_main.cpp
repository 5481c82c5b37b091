// Renders the terminal view over a bare emulator at phone and desktop sizes
// in both palettes, to PNG files: a colour `ls`, a process monitor drawn in
// 256 colours with bold and reverse bars (synthetic), and the full-screen
// pager and editor captured in tests/corpus/terminal. Fails when a picture
// comes out empty or a character on screen has no glyph in any font.

#include "ui/terminal/terminal_source.h"
#include "ui/terminal/terminal_view.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using corvane::ui::LocalTerminalSource;
using corvane::ui::TerminalView;

// Feeds recorded or generated bytes to a local emulator and photographs the view that shows it.
// Main combines four scenes with two window sizes and two palettes; a scene is a function from a
// grid size to bytes. The order inside shoot matters: the view gets its font and size and is
// shown, then its columns and rows are read, and only then are the bytes requested and fed. The
// checks use both ends, the emulator's text for missing glyphs and the grabbed image for its
// colours.
std::string readCorpus(const QString& name) {
    QFile f(QStringLiteral(CORVANE_TERMINAL_CORPUS_DIR "/") + name);
    // A file that cannot be opened gives an empty string, which shoot reports as a failed scene.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// Builds the escape sequence that sets text attributes: "1;32" gives bold green and "0" resets
// everything.
std::string sgr(const std::string& params) {
    return "\x1b[" + params + "m";
}

// Returns exactly width bytes, filling with spaces or cutting: "root" at 6 gains two spaces,
// "postgres" at 5 becomes "postg". It counts bytes, not cells, so it suits ASCII text only.
std::string pad(std::string s, int width) {
    if (static_cast<int>(s.size()) < width)
        s.append(static_cast<std::size_t>(width - static_cast<int>(s.size())), ' ');
    return s.substr(0, static_cast<std::size_t>(width));
}

// A process monitor's screen for cols x rows, written by hand: meters with
// coloured bars, a 256-colour strip, a reverse-video table header, one
// highlighted row and the function-key bar.
std::string monitorScreen(int cols, int rows) {
    // No auto-wrap: rows wider than the screen are cut, as such programs do.
    std::string s = "\x1b[?1049h\x1b[?7l\x1b[H\x1b[2J";
    // Each part is a percentage of the bar and its colour; value is printed right-aligned inside
    // the brackets.
    const auto meter = [&](const std::string& label, const std::vector<std::pair<int, const char*>>& parts,
                           const std::string& value) {
        // With 80 columns and a three-character label this is 73; label, brackets and bar then
        // take 78 columns. Very narrow screens still get 10.
        const int inner = std::max(10, cols - static_cast<int>(label.size()) - 4);
        std::string line = sgr("36") + label + sgr("0") + sgr("1") + "[" + sgr("0");
        int used = 0;
        for (const auto& [n, colour] : parts) {
            // Integer division rounds down, and the minimum keeps the parts from overrunning the
            // bar. At 73 wide, 55 and 20 percent give 40 and 14 characters, leaving a gap of 14
            // before "74.2%".
            const int len = std::min(inner - used, n * inner / 100);
            line += sgr(colour) + std::string(static_cast<std::size_t>(len), '|');
            used += len;
        }
        // Clamped because the value can be longer than what is left: in a bar of 10, "52.0M/2.00G"
        // with its 11 characters gives no gap instead of a negative count.
        const int gap = std::max(0, inner - used - static_cast<int>(value.size()));
        line += sgr("0") + std::string(static_cast<std::size_t>(gap), ' ') + sgr("90") + value + sgr("0") +
                sgr("1") + "]" + sgr("0") + "\r\n";
        s += line;
    };
    meter("  0", {{20, "32"}, {8, "31"}, {4, "34"}}, "31.9%");
    meter("  1", {{55, "32"}, {20, "31"}}, "74.2%");
    meter("Mem", {{30, "32"}, {6, "34"}, {25, "33"}}, "3.41G/7.63G");
    meter("Swp", {{3, "31"}}, "52.0M/2.00G");
    s += sgr("1") + "Tasks: " + sgr("0;1;36") + "112" + sgr("0") + ", " + sgr("1;32") + "348 thr" + sgr("0") +
         "; " + sgr("1;32") + "2 running" + sgr("0") + "\r\n";
    s +=
        sgr("1") + "Load average: " + sgr("0;1;36") + "1.42 " + sgr("0;36") + "0.97 0.63" + sgr("0") + "\r\n";
    // The 256 colours: cube and grey ramp as one strip of backgrounds.
    std::string strip;
    for (int c = 0; c < cols; ++c) {
        // Spreads indexes 16 to 255 over the width, skipping the first 16 colours. At 80 columns
        // the step is 3, from 16 up to 253; c stays below cols, so 255 is never passed.
        const int index = 16 + c * 240 / std::max(1, cols);
        strip += "\x1b[48;5;" + std::to_string(index) + "m ";
    }
    s += strip + sgr("0") + "\r\n";
    // Padded to the full width so that the background reaches the right edge.
    s += "\x1b[30;42m" + pad("  PID USER      PRI  NI  VIRT   RES S CPU% MEM%   TIME+  Command", cols) +
         sgr("0") + "\r\n";
    const char* procs[][4] = {{"1", "root", "0.0", "/sbin/init"},
                              {"412", "www-data", "12.5", "nginx: worker process"},
                              {"413", "www-data", "9.8", "nginx: worker process"},
                              {"877", "postgres", "31.0", "postgres: checkpointer"},
                              {"1021", "deploy", "3.2", "node /srv/app/server.js --port 8080"},
                              {"2231", "root", "0.7", "sshd: deploy@pts/0"},
                              {"2240", "deploy", "0.0", "-bash"},
                              {"2290", "deploy", "1.3", "htop"}};
    int row = 0;
    for (const auto& p : procs) {
        const bool selected = row == 3;
        // The id is right-aligned in five columns plus a space, so "412" becomes "  412 ". The row
        // number supplies one digit of the time, which keeps the columns aligned for up to ten
        // rows.
        std::string line =
            pad(std::string(5 - std::min<std::size_t>(5, std::string(p[0]).size()), ' ') + p[0], 6) +
            pad(p[1], 9) + " 20   0  " + "412M  38.2M S " + pad(p[2], 5) + " 0.5  0:0" + std::to_string(row) +
            ".41  ";
        if (selected) {
            // Written without colours inside the line, since a reset in the middle would end the
            // highlight there.
            s += "\x1b[30;46m" + pad(line + p[3], cols) + sgr("0") + "\r\n";
        } else {
            const std::string cmd = std::string(p[3]);
            const auto space = cmd.find(' ');
            // The cuts at 6 and 15 follow the padded widths 6 and 9 above and must change with
            // them. A command without a space, such as "htop", is bold as a whole; the npos test
            // is needed because substr(npos) would throw.
            s += line.substr(0, 6) + sgr(row % 2 ? "1;35" : "0") + line.substr(6, 9) + sgr("0") +
                 line.substr(15) + sgr("1") + cmd.substr(0, space) + sgr("0;32") +
                 (space == std::string::npos ? "" : cmd.substr(space)) + sgr("0") + "\r\n";
        }
        ++row;
    }
    // Besides the text attributes this line holds two double-width characters, an e with a
    // combining accent and a 24-bit colour, which exercise cell widths and glyph lookup.
    s += sgr("2") + "faint " + sgr("0") + sgr("3") + "italic " + sgr("0") + sgr("4") + "underline" +
         sgr("0") + " " + sgr("9") + "struck" + sgr("0") + " " + sgr("1;4;33") + "bold" + sgr("0") + " " +
         "\u4e2d\u6587 e\u0301 " + sgr("38;2;255;128;0") + "truecolor" + sgr("0") + "\r\n";
    // The function-key bar on the last row.
    s += "\x1b[" + std::to_string(rows) + ";1H";
    const char* keys[][2] = {{"F1", "Help  "}, {"F2", "Setup "}, {"F3", "Search"}, {"F4", "Filter"},
                             {"F5", "Tree  "}, {"F6", "SortBy"}, {"F9", "Kill  "}, {"F10", "Quit  "}};
    int used = 0;
    for (const auto& k : keys) {
        const int len = static_cast<int>(std::string(k[0]).size() + std::string(k[1]).size());
        // Stops at the first key that does not fit whole. At 50 columns six keys of 8 take 48, the
        // seventh would reach 56, and two blanks fill the rest.
        if (used + len > cols) break;
        s += sgr("0") + k[0] + "\x1b[30;46m" + k[1];
        used += len;
    }
    // No line break follows, as one on the last row would scroll the screen up.
    s += "\x1b[30;46m" + std::string(static_cast<std::size_t>(std::max(0, cols - used)), ' ') + sgr("0");
    s += "\x1b[" + std::to_string(rows) + ";1H";
    return s;
}

// Shapes the text with Qt's font fallback, so a character counts as missing only if no font
// provides it.
bool hasBoxes(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    // The loop body is empty on purpose: createLine() does the work, and a layout without lines
    // has no glyph runs to inspect.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        // Glyph index 0 is the font's placeholder for a character it lacks.
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) return true;
    }
    return false;
}

struct Scene {
    // Becomes part of the picture's file name and is what the command line's prefix is matched
    // against.
    const char* name;
    // Bytes for a terminal of cols x rows.
    std::function<std::string(int, int)> bytes;
};

bool shoot(const Scene& scene, const char* sizeName, QSize size, bool dark, const QString& dir) {
    QQuickWindow window;
    window.resize(size);
    window.setColor(dark ? Qt::black : Qt::white);
    // The view and the source are given parents inside the window, which deletes them; the window
    // lives until the end of this call.
    auto* view = new TerminalView(window.contentItem());
    auto* source = new LocalTerminalSource(80, 24, 1000, &window);
    view->setSource(source);
    view->setDark(dark);
    view->setPrimaryColor(QColor(0x67, 0x50, 0xA4));
    view->setFontPixelSize(14);
    view->setFontFamily(QStringLiteral("DejaVu Sans Mono"));
    // The page's insets.
    view->setPosition(QPointF(7, 0));
    // 7 pixels on the left and as many on the right.
    view->setSize(QSizeF(size.width() - 14, size.height()));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 10000)) return false;
    const std::string bytes = scene.bytes(view->cols(), view->rows());
    // Also reached when a capture is missing for this grid, for instance after a font change
    // alters columns or rows; the printed size tells which one is wanted.
    if (bytes.empty()) {
        std::fprintf(stderr, "%s: no bytes for %dx%d\n", scene.name, view->cols(), view->rows());
        return false;
    }
    source->feed(bytes);
    QTest::qWait(100);
    const QImage image = window.grabWindow();
    const QString file = QStringLiteral("%1/terminal_%2_%3_%4.png")
                             .arg(dir, QString::fromLatin1(scene.name), QString::fromLatin1(sizeName),
                                  dark ? QStringLiteral("dark") : QStringLiteral("light"));
    image.save(file);
    QStringList boxes;
    const corvane::term::Terminal& t = *source->terminal();
    // Has to match the family and pixel size given to the view, or the check would judge other
    // glyphs than those drawn.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(14);
    for (int r = 0; r < t.rows(); ++r) {
        const QString line = QString::fromStdString(t.text({r, 0}, {r, t.cols()}));
        if (hasBoxes(line, font)) boxes << line;
    }
    QSet<QRgb> colours;
    // Every third pixel in both directions is enough to tell a drawn screen from a blank one,
    // which has far fewer than the nine colours required below.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    const bool ok = boxes.isEmpty() && colours.size() > 8;
    std::printf("%s %s %dx%d, %dx%d cells, %lld colours\n", ok ? "ok  " : "FAIL", qPrintable(file),
                image.width(), image.height(), view->cols(), view->rows(),
                static_cast<long long>(colours.size()));
    for (const QString& b : boxes)
        std::fprintf(stderr, "  no glyph in: %s\n", qPrintable(b));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    const auto corpus = [](const char* name) {
        // The recording is the same for any grid, so the size is ignored. The name is copied into
        // the lambda, which outlives this call.
        return [file = QString::fromLatin1(name)](int, int) { return readCorpus(file); };
    };
    // Full-screen programs were captured at each screenshot's grid.
    const auto atGrid = [](const char* name) {
        return [base = QString::fromLatin1(name)](int cols, int rows) {
            // "less" on a grid of 80 by 24 reads less_80x24.raw.
            return readCorpus(QStringLiteral("%1_%2x%3.raw").arg(base).arg(cols).arg(rows));
        };
    };
    const Scene scenes[] = {
        {"ls", corpus("ls.raw")}, {"monitor", monitorScreen}, {"less", atGrid("less")}, {"vi", atGrid("vi")}};
    const struct {
        const char* name;
        QSize size;
    } sizes[] = {{"phone", {400, 800}}, {"desktop", {1280, 800}}};
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int failures = 0;
    for (const Scene& scene : scenes)
        for (const auto& s : sizes)
            for (bool dark : {false, true}) {
                // Compares the scene's name alone, without size or palette: "l" selects both ls
                // and less, each in four pictures.
                if (!QString::fromLatin1(scene.name).startsWith(only)) continue;
                if (!shoot(scene, s.name, s.size, dark, dir)) ++failures;
            }
    return failures == 0 ? 0 : 1;
}
