// Headless throughput of the terminal emulator: 50 MB of mixed output fed in
// reads of 4 KiB (as an SSH channel hands them over) at 80x24 and 200x50,
// and libvterm's own screen layer on the same bytes in the same run.
//
// Usage: bench_term [megabytes] [runs] [ours|screen]
//   default 50 MB, best of 3 runs, both emulators; naming one runs only it
//   (for a profiler).
// MB here is 10^6 bytes; times are CPU time of the feeding thread.

#include <vterm.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "mixed_output.h"
#include "term/terminal.h"

namespace {

constexpr std::size_t readSize = 4096;

// CPU time of this thread: the machines this runs on are often shared, and
// time spent waiting for a core is not the emulator's.
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double bestSeconds(int runs, const std::function<void()>& run) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuSeconds();
        run();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

void feedOurs(const std::string& bytes, int cols, int rows) {
    corvane::term::Terminal t(cols, rows);
    for (std::size_t at = 0; at < bytes.size(); at += readSize)
        t.feed(std::string_view(bytes).substr(at, readSize));
    // A view takes the damage once a frame; here once at the end.
    (void)t.takeDamage();
}

void feedVTermScreen(const std::string& bytes, int cols, int rows) {
    VTerm* vt = vterm_new(rows, cols);
    vterm_set_utf8(vt, 1);
    VTermScreen* screen = vterm_obtain_screen(vt);
    vterm_screen_reset(screen, 1);
    for (std::size_t at = 0; at < bytes.size(); at += readSize)
        vterm_input_write(vt, bytes.data() + at, std::min(readSize, bytes.size() - at));
    vterm_screen_flush_damage(screen);
    vterm_free(vt);
}

// libvterm's state layer with callbacks that do nothing: the parsing alone,
// the most any emulator on top of it can reach.
void feedVTermStateOnly(const std::string& bytes, int cols, int rows) {
    static const VTermStateCallbacks none = {
        [](VTermGlyphInfo*, VTermPos, void*) { return 1; },
        [](VTermPos, VTermPos, int, void*) { return 1; },
        [](VTermRect, int, int, void*) { return 1; },
        nullptr,
        [](VTermRect, int, void*) { return 1; },
        [](void*) { return 1; },
        [](VTermAttr, VTermValue*, void*) { return 1; },
        [](VTermProp, VTermValue*, void*) { return 1; },
        [](void*) { return 1; },
        [](int, int, VTermPos*, void*) { return 1; },
        [](int, const VTermLineInfo*, const VTermLineInfo*, void*) { return 1; },
    };
    VTerm* vt = vterm_new(rows, cols);
    vterm_set_utf8(vt, 1);
    VTermState* state = vterm_obtain_state(vt);
    vterm_state_set_callbacks(state, &none, nullptr);
    vterm_state_reset(state, 1);
    for (std::size_t at = 0; at < bytes.size(); at += readSize)
        vterm_input_write(vt, bytes.data() + at, std::min(readSize, bytes.size() - at));
    vterm_free(vt);
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 50;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string_view only = argc > 3 ? argv[3] : "";
    const std::string bytes = corvane::term::bench::MixedOutput().generate(megabytes * 1000 * 1000);
    const double mb = static_cast<double>(bytes.size()) / 1e6;
    std::printf("%.0f MB of mixed output (text, SGR colours, cursor movement, scrolling, wide characters),"
                " best of %d runs\n",
                mb, runs);
    for (auto [cols, rows] : {std::pair{80, 24}, std::pair{200, 50}}) {
        const double ours =
            only == "screen" ? 0 : mb / bestSeconds(runs, [&] { feedOurs(bytes, cols, rows); });
        const double screen =
            only == "ours" ? 0 : mb / bestSeconds(runs, [&] { feedVTermScreen(bytes, cols, rows); });
        const double state =
            only.empty() ? mb / bestSeconds(runs, [&] { feedVTermStateOnly(bytes, cols, rows); }) : 0;
        std::printf("%3dx%-3d  Terminal %6.1f MB/s   libvterm screen %6.1f MB/s   ratio %.2f"
                    "   (libvterm state alone %.1f MB/s)\n",
                    cols, rows, ours, screen, screen > 0 ? ours / screen : 0, state);
    }
    return 0;
}
