// corvane-cli vt: bytes on standard input through the app's own terminal
// emulator, printed as the screen they leave (or, with --bench, how fast they
// went through it).
#include <time.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/subcommand.h"
#include "term/terminal.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli vt --cols C --rows R [--scrollback N] [--bench] < BYTES\n"
    "  feeds standard input to a terminal of C columns and R rows (1-4096) with\n"
    "  N rows of scrollback (default 10000) and prints the visible screen as\n"
    "  text, one line per row with trailing blanks dropped, then the line\n"
    "  \"cursor ROW COL\" (counted from 0). Answers to the program's queries\n"
    "  are dropped. --bench reads all input first and prints the throughput\n"
    "  (CPU time of feeding, MB = 10^6 bytes) instead of the screen.\n";

// Used for reading and for the --bench feeding alike, so both modes hand the terminal blocks of
// the same size.
constexpr std::size_t readSize = 4096;
// --bench holds all input in memory.
constexpr std::size_t maxBenchBytes = std::size_t{2} * 1024 * 1024 * 1024;

// Accepts v only if all of it is a number within lo to hi: "80x" fails because parsing stops
// before the end, and a value too big for int fails through ec. outValue is written on success
// alone, so a default survives a failure.
bool parseInt(std::string_view v, int lo, int hi, int& outValue) {
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || p != v.data() + v.size() || n < lo || n > hi) return false;
    outValue = n;
    return true;
}

// CPU time of the calling thread, so time spent blocked or preempted does not count.
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

int runVt(Args args, std::ostream& out, std::ostream& err) {
    int cols = 0;
    int rows = 0;
    int scrollback = 10000;
    bool bench = false;
    // Returns the usage exit code so that a caller can report and leave in one statement.
    auto fail = [&err](std::string_view msg) {
        err << "corvane-cli vt: " << msg << "\n" << usage;
        return usageExitCode;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        }
        if (a == "--bench") {
            bench = true;
            continue;
        }
        if (a != "--cols" && a != "--rows" && a != "--scrollback")
            return fail("unknown option '" + std::string(a) + "'");
        if (i + 1 >= args.size()) return fail(std::string(a) + " needs a value");
        // Taking the value here moves i past it, so it is not read as an option: in "--cols --rows
        // 24" the text "--rows" is the value and is refused.
        std::string_view v = args[++i];
        const bool ok = a == "--cols"   ? parseInt(v, 1, 4096, cols)
                        : a == "--rows" ? parseInt(v, 1, 4096, rows)
                                        : parseInt(v, 0, 1000000, scrollback);
        if (!ok) return fail(std::string(a) + ": '" + std::string(v) + "' is out of range");
    }
    // parseInt refuses 0 for both, so 0 can only mean that the option was not given.
    if (cols == 0 || rows == 0) return fail("--cols and --rows are required");

    term::Terminal t(cols, rows, scrollback);
    bool wellFormed = true;
    char buf[readSize];
    if (bench) {
        std::string input;
        // The last read usually comes up short and fails, yet gcount still holds its bytes. For
        // 5000 bytes the blocks are 4096 and 904; the next read gives 0 and ends the loop.
        while (std::cin.read(buf, sizeof buf) || std::cin.gcount() > 0) {
            input.append(buf, static_cast<std::size_t>(std::cin.gcount()));
            // Checked after each block, so the string passes the limit by at most one block before
            // the run stops.
            if (input.size() > maxBenchBytes) {
                err << "corvane-cli vt: --bench input larger than 2 GiB\n";
                return 1;
            }
        }
        // Started once all input is in memory, so reading is not timed.
        const double start = cpuSeconds();
        // feed stands left of && so that blocks after a malformed one are still fed; with the
        // operands swapped they would be skipped.
        for (std::size_t at = 0; at < input.size(); at += readSize)
            wellFormed = t.feed(std::string_view(input).substr(at, readSize)) && wellFormed;
        (void)t.takeDamage();
        const double took = cpuSeconds() - start;
        char line[128];
        // A run too short for the clock gives took 0 and prints 0.0 instead of dividing by zero.
        // 50,000,000 bytes in 0.5 s print as 100.0 MB/s.
        std::snprintf(line, sizeof line, "%zu bytes in %.3f s: %.1f MB/s\n", input.size(), took,
                      took > 0 ? static_cast<double>(input.size()) / 1e6 / took : 0.0);
        out << line;
    } else {
        while (std::cin.read(buf, sizeof buf) || std::cin.gcount() > 0)
            wellFormed =
                t.feed(std::string_view(buf, static_cast<std::size_t>(std::cin.gcount()))) && wellFormed;
        for (int row = 0; row < t.rows(); ++row)
            out << t.text({row, 0}, {row, t.cols()}) << "\n";
        out << "cursor " << t.cursor().row << " " << t.cursor().col << "\n";
    }
    // Malformed input is only a warning on err; the exit code stays 0.
    if (!wellFormed) err << "corvane-cli vt: warning: the input holds malformed UTF-8 (drawn as U+FFFD)\n";
    return 0;
}

const SubcommandRegistration reg{{"vt", "show the screen a byte stream leaves in the terminal", &runVt}};

} // namespace
} // namespace corvane::cli
