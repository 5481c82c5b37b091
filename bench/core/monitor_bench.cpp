// The monitoring loop at scale: 50, 100 and 200 server records pointing at
// one loopback sshd, refreshed by the provider's own timer every 3 seconds,
// and OpenSSH's client multiplexing over a ControlMaster running the same
// status script as the reference. Run through monitor_bench.sh (as root: the
// sshd fixture makes its test users), which prints the figures.
//
// Second argument 0: the real status script runs on the sshd for every
// update. On a small machine that shares its cores with the sshd, the
// scripts themselves (a few dozen processes each) saturate it long before our
// process does, so argument 1 replays: the sshd answers the status command
// with outputs of the real script captured on this machine a moment before
// (same bytes over the same channels, same parsing here), and only the
// server side is lighter.
//
// CORVANE_MONITOR_SECONDS sets the measured time per run (default 60; a
// quick run takes 9). Before it, one pass connects every server and
// CORVANE_MONITOR_WARMUP passes (default 30) back to back fill the status
// histories.
//
// Under callgrind (valgrind --tool=callgrind --instr-atstart=no), the
// instructions of the measured time alone are collected and dumped at its
// end, for every thread; divided by the updates finished, they give a per-refresh figure that,
// unlike the CPU time, does not move with the load of a shared machine.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <malloc.h>
#include <map>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// valgrind's client requests come with valgrind's own package; without it
// the bench builds and runs the same, only not under callgrind's counting.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "fixtures/future_wait.h"
#include "fixtures/qt_app.h"
#include "fixtures/registry_stores.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/logger/logger.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/worker_pool.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_client_x.h"
#include "ssh/try_limiter.h"
#include "status/metrics/time_seq.h"
#include "status/script/script_constants.h"
#include "status/script/shell_func_manager.h"
#include "status/server_status.h"

extern char** environ;

namespace {

using namespace corvane;
using corvane::test::SshdFixture;
using Clock = std::chrono::steady_clock;

constexpr int intervalSeconds = 3;

int measuredSeconds() {
    const char* text = std::getenv("CORVANE_MONITOR_SECONDS");
    const int seconds = text ? std::atoi(text) : 60;
    return std::max(seconds, 2 * intervalSeconds);
}

int warmupPasses() {
    const char* text = std::getenv("CORVANE_MONITOR_WARMUP");
    return text ? std::max(0, std::atoi(text)) : static_cast<int>(Fifo<int>::capacity);
}

double cpuSeconds(int who) {
    rusage ru{};
    ::getrusage(who, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

double cpuSeconds(const rusage& ru) {
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// The whole of a /proc file, or "" when the process is gone. Processes below
// the sshd come and go all the time; a read that races their exit fails with
// ESRCH, which an ifstream reports by throwing.
std::string readProcFile(const std::string& path) {
    std::string out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return out;
}

// user + system time of another process, from /proc/<pid>/stat.
double cpuSecondsOf(pid_t pid) {
    const std::string stat = readProcFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    // Fields 3..13 precede utime (14) and stime (15).
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

struct ProcStatus {
    double rssMib = 0;
    double hwmMib = 0;
    int threads = 0;
    double heapInUseMib = 0; // malloc'd and not freed, all arenas
};

// CPU of the sshd side: every process below the sshd (the per-connection
// processes, with their reaped children: shells, the script's commands).
// Sampled twice; the figure is the sum of the per-process deltas.
struct ProcTimes {
    pid_t ppid = 0;
    double cpu = 0; // utime + stime + cutime + cstime, seconds
};

std::map<pid_t, ProcTimes> allProcTimes() {
    std::map<pid_t, ProcTimes> out;
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        const std::string stat = readProcFile((entry.path() / "stat").string());
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 2));
        std::string field;
        ProcTimes t;
        for (int i = 3; i <= 17 && rest >> field; ++i) {
            if (i == 4) t.ppid = static_cast<pid_t>(std::stol(field));
            if (i >= 14) t.cpu += std::stod(field) / tick;
        }
        out[static_cast<pid_t>(std::stol(name))] = t;
    }
    return out;
}

std::map<pid_t, double> sshdTreeTimes() {
    const auto all = allProcTimes();
    std::map<pid_t, double> tree;
    // The fixture's sshd is our child; everything below it serves the bench.
    std::vector<pid_t> todo;
    for (const auto& [pid, t] : all)
        if (t.ppid == ::getpid()) {
            if (readProcFile("/proc/" + std::to_string(pid) + "/comm") == "sshd\n") todo.push_back(pid);
        }
    while (!todo.empty()) {
        const pid_t p = todo.back();
        todo.pop_back();
        tree[p] = all.at(p).cpu;
        for (const auto& [pid, t] : all)
            if (t.ppid == p && !tree.contains(pid)) todo.push_back(pid);
    }
    return tree;
}

double sshdCpuBetween(const std::map<pid_t, double>& before, const std::map<pid_t, double>& after) {
    double sum = 0;
    for (const auto& [pid, cpu] : after) {
        auto it = before.find(pid);
        sum += it == before.end() ? cpu : cpu - it->second;
    }
    return sum;
}

// CPU of our own threads by kind: the UI thread, the SSH event threads, and
// the rest. A thread that ends inside the measured time takes its CPU with
// it: the caller counts what is missing from the total as the rest.
enum class ThreadKind { ui, sshEvents, other };

std::map<pid_t, std::pair<ThreadKind, double>> ownThreadTimes() {
    std::map<pid_t, std::pair<ThreadKind, double>> out;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        const pid_t tid = static_cast<pid_t>(std::stol(entry.path().filename().string()));
        std::string comm = readProcFile((entry.path() / "comm").string());
        if (!comm.empty() && comm.back() == '\n') comm.pop_back();
        // The first field of schedstat is the thread's time on a CPU in
        // nanoseconds: exact, where stat's clock ticks (10 ms) spread over
        // a run's refreshes made the split move in steps of tens of µs.
        const std::string sched = readProcFile((entry.path() / "schedstat").string());
        if (sched.empty()) continue;
        const double cpu = std::strtod(sched.c_str(), nullptr) / 1e9;
        const ThreadKind kind = tid == ::getpid()      ? ThreadKind::ui
                                : comm == "ssh-events" ? ThreadKind::sshEvents
                                                       : ThreadKind::other;
        out[tid] = {kind, cpu};
    }
    return out;
}

// Seconds of CPU per kind between two scans.
std::map<ThreadKind, double> threadCpuBetween(const std::map<pid_t, std::pair<ThreadKind, double>>& before,
                                              const std::map<pid_t, std::pair<ThreadKind, double>>& after) {
    std::map<ThreadKind, double> out;
    for (const auto& [tid, t] : after) {
        auto it = before.find(tid);
        out[t.first] += it == before.end() ? t.second : t.second - it->second.second;
    }
    return out;
}

// Busy share of all cores, from /proc/stat: {busy, total} jiffies.
std::pair<double, double> machineJiffies() {
    std::ifstream in("/proc/stat");
    std::string cpu;
    in >> cpu;
    double v = 0, total = 0, idle = 0;
    for (int i = 0; i < 8 && in >> v; ++i) {
        total += v;
        if (i == 3 || i == 4) idle += v; // idle, iowait
    }
    return {total - idle, total};
}

double loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0;
    in >> one;
    return one;
}

ProcStatus procStatus() {
    ProcStatus s;
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) s.rssMib = std::stod(line.substr(6)) / 1024.0;
        if (line.rfind("VmHWM:", 0) == 0) s.hwmMib = std::stod(line.substr(6)) / 1024.0;
        if (line.rfind("Threads:", 0) == 0) s.threads = std::stoi(line.substr(8));
    }
    const struct mallinfo2 m = ::mallinfo2();
    s.heapInUseMib = static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
    return s;
}

SshdFixture& sshd() {
    // Hundreds of logins at once, and a ControlMaster's sessions side by side.
    // Stopped and removed (with the captured outputs) at exit.
    static SshdFixture d({.maxStartups = 1000, .maxSessions = 64});
    return d;
}

// Replay mode: the bench user's login shell (a small static program, see
// replay_shell.c) answers the status function from captured outputs and
// hands everything else to /bin/sh; otherwise the user's shell is /bin/sh.
constexpr int replayOutputs = 4; // as REPLAY_OUTPUTS there

const test::SshdTestUser& benchUser() {
    return SshdFixture::users().bench;
}

void setReplay(bool on) {
    const std::string dir = sshd().dir() + "/replay";
    if (!on) {
        SshdFixture::setLoginShell(benchUser(), "/bin/sh");
        return;
    }
    if (!std::filesystem::exists(dir + "/0.txt")) {
        std::filesystem::create_directories(dir);
        const std::string script = dir + "/script.sh";
        std::ofstream(script) << ShellFuncManager::allScript({}, {}, SystemType::linux);
        std::ofstream(dir + "/script-name") << ScriptPaths::unixFileName << "\n";
        ::chmod(dir.c_str(), 0755);
        ::chmod(script.c_str(), 0644);
        ::chmod((dir + "/script-name").c_str(), 0644);
        // A second apart, so that the counters move between outputs.
        for (int i = 0; i < replayOutputs; ++i) {
            if (i) std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::string out = dir + "/" + std::to_string(i) + ".txt";
            std::ofstream(out, std::ios::binary) << sshd().runAs(benchUser(), "sh " + script + " -s");
            ::chmod(out.c_str(), 0644);
        }
    }
    const std::string shell = sshd().dir() + "/bin/replay-shell";
    std::filesystem::copy_file(CORVANE_REPLAY_SHELL, shell,
                               std::filesystem::copy_options::overwrite_existing);
    ::chmod(shell.c_str(), 0755);
    SshdFixture::setLoginShell(benchUser(), shell);
}

// Warnings logged during a run: counted, the first few kept for the report.
struct WarningLog {
    std::mutex mutex;
    int count = 0;
    std::vector<std::string> first;
    log::Subscription id = log::subscribe([this](const log::Record& r) {
        if (r.level < log::Level::Warning) return;
        std::lock_guard lock(mutex);
        ++count;
        if (first.size() < 5) first.push_back(r.message + (r.error ? ": " + *r.error : std::string()));
    });
    ~WarningLog() {
        log::unsubscribe(id);
        for (const auto& line : first)
            std::fprintf(stderr, "warning: %s\n", line.c_str());
    }
};

// A script directory of the bench's own, away from the real ones.
struct ScriptDirs {
    std::string unixDefault = "/tmp/corvane-bench-" + std::to_string(::getpid());
    std::string unixAlternate = "~/.cache/corvane-bench-" + std::to_string(::getpid());
    ~ScriptDirs() {
        std::filesystem::remove_all(unixDefault);
        std::filesystem::remove_all(benchUser().home + unixAlternate.substr(1));
    }
};

void drainConnections() {
    for (int i = 0; i < 3000 && ssh::SSHClient::liveConnectionCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Runs the event loop for `ms` milliseconds.
void runLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the updates that end finished, per window between two timer ticks.
struct TickLog {
    int servers = 0;
    std::vector<char> doneInWindow;
    int doneCount = 0;
    Clock::time_point windowStart;
    Clock::time_point lastDone;

    int windows = 0;         // closed windows
    int completeWindows = 0; // every server finished an update inside it
    long finished = 0;       // updates ended finished inside closed windows
    long failed = 0;
    double maxPassMs = 0; // tick to the last finished update, worst window
    double sumPassMs = 0;

    void open(Clock::time_point now) {
        doneInWindow.assign(static_cast<std::size_t>(servers), 0);
        doneCount = 0;
        windowStart = now;
        lastDone = now;
    }
    void close() {
        ++windows;
        if (doneCount == servers) {
            ++completeWindows;
            const double ms = std::chrono::duration<double, std::milli>(lastDone - windowStart).count();
            maxPassMs = std::max(maxPassMs, ms);
            sumPassMs += ms;
        }
    }
};

void BM_Monitor(benchmark::State& state) {
    const int servers = static_cast<int>(state.range(0));
    const bool replay = state.range(1) != 0;
    const int seconds = measuredSeconds();
    const int windowsWanted = seconds / intervalSeconds;
    test::qtApp();
    setReplay(replay);

    for (auto _ : state) {
        WarningLog warnings;
        test::RegistryStores stores;
        ScriptDirs scriptDirs;
        QTemporaryDir khDir;
        SettingStore& settings = Stores::setting();
        settings.serverStatusUpdateInterval.put(intervalSeconds);
        settings.maxRetryCount.put(2);
        // Hundreds of logins at once on a small machine take longer than the
        // default 5 s; the steady figures do not depend on it.
        settings.timeout.put(60);
        const auto& user = benchUser();
        for (int i = 0; i < servers; ++i) {
            Spi spi;
            spi.id = "bench" + std::to_string(i);
            spi.name = "bench-" + std::to_string(i);
            spi.ip = sshd().host();
            spi.port = sshd().port();
            spi.user = user.name;
            spi.pwd = user.password;
            // A script of its own, as on separate machines: installs of one
            // file by concurrent logins of the same user would race.
            spi.custom = ServerCustom{};
            spi.custom->scriptDir = scriptDirs.unixDefault + "/" + std::to_string(i);
            ssh::TryLimiter::reset(spi.id);
            Stores::server().put(spi);
        }
        WorkerPool::shared().start(WorkerPool::sizeFor(servers));

        ServerProvider::Deps deps;
        deps.knownHostsPath = khDir.filePath("known_hosts").toStdString();
        auto provider = std::make_unique<ServerProvider>(deps);
        provider->scriptPaths() = ScriptPaths(scriptDirs.unixDefault, scriptDirs.unixAlternate);
        provider->load();

        TickLog ticks;
        ticks.servers = servers;
        ticks.open(Clock::now());
        bool counting = false;
        for (int i = 0; i < servers; ++i) {
            auto node = provider->pick("bench" + std::to_string(i));
            node->addListener([&ticks, &counting, node = node.get(), i] {
                if (!counting) return;
                if (node->value().conn == ServerConn::finished) {
                    auto& done = ticks.doneInWindow[static_cast<std::size_t>(i)];
                    if (!done) ++ticks.doneCount;
                    done = 1;
                    ++ticks.finished;
                    ticks.lastDone = Clock::now();
                } else if (node->value().conn == ServerConn::failed) {
                    ++ticks.failed;
                }
            });
        }

        // Connect, install and first status of every server: one pass.
        const auto connectStart = Clock::now();
        const double connectCpuStart = cpuSeconds(RUSAGE_SELF);
        test::awaitFuture(provider->refresh(), 300000);
        const double connectWall = std::chrono::duration<double>(Clock::now() - connectStart).count();
        const double connectCpu = cpuSeconds(RUSAGE_SELF) - connectCpuStart;
        int connected = 0;
        for (const auto& id : provider->ids())
            connected += provider->pick(id)->value().conn == ServerConn::finished;
        // Every status keeps bounded sample histories; passes back to back
        // fill them, so that the measured time starts at the steady size
        // (memory) and copies (CPU) of the records.
        const auto warmStart = Clock::now();
        for (int i = 0; i < warmupPasses(); ++i)
            test::awaitFuture(provider->refresh(), 300000);
        const double warmWall = std::chrono::duration<double>(Clock::now() - warmStart).count();
        const ProcStatus warm = procStatus();

        // The timer's ticks; this slot runs after the provider's own, so a
        // tick's pass has already started when its window opens.
        provider->startAutoRefresh();
        auto* timer = provider->findChild<QTimer*>();
        if (!timer) {
            state.SkipWithError("no refresh timer");
            break;
        }
        double cpuStart = 0, cpuEnd = 0;
        std::map<pid_t, std::pair<ThreadKind, double>> threadsStart, threadsEnd;
        std::future<std::pair<std::map<pid_t, double>, double>> sshdStartScan;
        std::map<pid_t, double> sshdEnd;
        double minGapMs = 1e9, maxGapMs = 0;
        Clock::time_point lastTick;
        std::pair<double, double> machineStart, machineEnd;
        Clock::time_point wallStart, wallEnd;
        ProcStatus quarter, end;
        int maxThreads = 0;
        int tickNo = 0;
        QObject::connect(timer, &QTimer::timeout, provider.get(), [&] {
            const auto now = Clock::now();
            ++tickNo;
            if (tickNo > 1 && ticks.windows < windowsWanted) {
                const double gap = std::chrono::duration<double, std::milli>(now - lastTick).count();
                minGapMs = std::min(minGapMs, gap);
                maxGapMs = std::max(maxGapMs, gap);
            }
            lastTick = now;
            if (tickNo == 1) {
                counting = true;
                machineStart = machineJiffies();
                threadsStart = ownThreadTimes();
                cpuStart = cpuSeconds(RUSAGE_SELF);
                // The scan of /proc runs beside the loop, and its own CPU is
                // taken off ours. Under callgrind its instructions would count
                // as ours: no scan there.
                if (!RUNNING_ON_VALGRIND) {
                    sshdStartScan = std::async(std::launch::async, [] {
                        auto times = sshdTreeTimes();
                        return std::pair{std::move(times), cpuSeconds(RUSAGE_THREAD)};
                    });
                }
                CALLGRIND_START_INSTRUMENTATION;
                wallStart = now;
                ticks.finished = 0;
                ticks.failed = 0;
                ticks.open(now);
                return;
            }
            if (ticks.windows >= windowsWanted) return;
            ticks.close();
            const ProcStatus s = procStatus();
            maxThreads = std::max(maxThreads, s.threads);
            if (ticks.windows == std::max(1, windowsWanted / 4)) quarter = s;
            if (ticks.windows == windowsWanted) {
                CALLGRIND_DUMP_STATS_AT("measured");
                CALLGRIND_STOP_INSTRUMENTATION;
                cpuEnd = cpuSeconds(RUSAGE_SELF);
                threadsEnd = ownThreadTimes();
                if (!RUNNING_ON_VALGRIND) sshdEnd = sshdTreeTimes();
                machineEnd = machineJiffies();
                wallEnd = now;
                end = s;
                counting = false;
                return;
            }
            ticks.open(now);
        });
        // The tick slot ends the loop; no polling of our own adds to the
        // process's CPU.
        QEventLoop measuring;
        QObject::connect(timer, &QTimer::timeout, &measuring, [&] {
            if (ticks.windows >= windowsWanted) measuring.quit();
        });
        QTimer::singleShot((windowsWanted + 3) * intervalSeconds * 1000, &measuring, &QEventLoop::quit);
        measuring.exec();
        provider->stopAutoRefresh();
        // Let the last pass end before the connections close.
        runLoop(intervalSeconds * 1000);
        // What the open, idle connections cost: their event threads wake
        // once a second.
        const double idleStart = cpuSeconds(RUSAGE_SELF);
        runLoop(2 * intervalSeconds * 1000);
        const double idleCpu = cpuSeconds(RUSAGE_SELF) - idleStart;

        const auto [sshdStart, scanCpu] =
            sshdStartScan.valid() ? sshdStartScan.get() : std::pair{std::map<pid_t, double>{}, 0.0};
        const double cpu = cpuEnd - cpuStart - scanCpu;
        const double wall = std::chrono::duration<double>(wallEnd - wallStart).count();
        state.counters["servers"] = servers;
        state.counters["connected"] = connected;
        state.counters["connect_s"] = connectWall;
        state.counters["connect_cpu_s"] = connectCpu;
        state.counters["warmup_s"] = warmWall;
        state.counters["warmup_passes"] = warmupPasses();
        state.counters["rss_warm_mib"] = warm.rssMib;
        state.counters["heap_warm_mib"] = warm.heapInUseMib;
        state.counters["heap_quarter_mib"] = quarter.heapInUseMib;
        state.counters["heap_end_mib"] = end.heapInUseMib;
        state.counters["threads_quarter"] = quarter.threads;
        state.counters["windows"] = ticks.windows;
        state.counters["complete_windows"] = ticks.completeWindows;
        state.counters["updates_finished"] = static_cast<double>(ticks.finished);
        state.counters["updates_failed"] = static_cast<double>(ticks.failed);
        state.counters["expected_updates"] = static_cast<double>(servers) * ticks.windows;
        state.counters["max_pass_ms"] = ticks.maxPassMs;
        state.counters["mean_pass_ms"] = ticks.completeWindows ? ticks.sumPassMs / ticks.completeWindows : 0;
        state.counters["measured_s"] = wall;
        state.counters["cpu_s"] = cpu;
        state.counters["cpu_pct_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
        state.counters["cpu_us_per_refresh"] =
            ticks.finished ? 1e6 * cpu / static_cast<double>(ticks.finished) : 0;
        state.counters["peak_rss_mib"] = end.hwmMib;
        state.counters["rss_quarter_mib"] = quarter.rssMib;
        state.counters["rss_end_mib"] = end.rssMib;
        state.counters["threads"] = end.threads;
        state.counters["max_threads"] = maxThreads;
        state.counters["connections"] = ssh::SSHClient::liveConnectionCount();
        state.counters["warnings"] = warnings.count;
        state.counters["idle_cpu_pct_core"] = 100.0 * idleCpu / (2 * intervalSeconds);
        // Where the CPU per refresh goes: the UI thread, the SSH event
        // threads, and the rest (mostly the parsing workers), counted as the
        // remainder: a worker that ended inside the measured time took its
        // CPU with it.
        {
            auto byKind = threadCpuBetween(threadsStart, threadsEnd);
            const double perRefresh = ticks.finished ? 1e6 / static_cast<double>(ticks.finished) : 0;
            const double ui = byKind[ThreadKind::ui], events = byKind[ThreadKind::sshEvents];
            state.counters["ui_us_per_refresh"] = perRefresh * ui;
            state.counters["ssh_us_per_refresh"] = perRefresh * events;
            state.counters["rest_us_per_refresh"] = perRefresh * std::max(0.0, cpu - ui - events);
        }
        state.counters["sshd_cpu_pct_core"] =
            wall > 0 ? 100.0 * sshdCpuBetween(sshdStart, sshdEnd) / wall : 0;
        const double machineTotal = machineEnd.second - machineStart.second;
        state.counters["machine_busy_pct"] =
            machineTotal > 0 ? 100.0 * (machineEnd.first - machineStart.first) / machineTotal : 0;
        state.counters["load_avg"] = loadAverage();
        state.counters["min_tick_gap_ms"] = minGapMs;
        state.counters["max_tick_gap_ms"] = maxGapMs;
        state.counters["replay"] = replay;

        provider.reset();
        drainConnections();
    }
}
BENCHMARK(BM_Monitor)
    ->ArgsProduct({{10, 20, 50, 100, 200}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The parsing share of one refresh: the captured outputs cut and turned into
// the next status, as the provider does (cutting on the UI thread, the rest
// on a worker), in turn so that rates are computed.
void BM_ParseCapturedStatus(benchmark::State& state) {
    setReplay(true);
    std::vector<std::string> outputs;
    for (int i = 0; i < replayOutputs; ++i) {
        std::ifstream in(sshd().dir() + "/replay/" + std::to_string(i) + ".txt");
        outputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    setReplay(false);
    ServerStatus status = InitStatus::status();
    std::size_t i = 0;
    for (auto _ : state) {
        ServerStatusUpdateReq req{status, ScriptConstants::parseScriptOutput(outputs[i++ % outputs.size()]),
                                  SystemType::linux, CustomCmds{}};
        StatusWarnings warnings;
        status = getStatus(std::move(req), &warnings);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_ParseCapturedStatus)->Unit(benchmark::kMicrosecond);

// The SSH share of one refresh: the status command (answered from the
// captured outputs) run again and again on one open connection, its output
// delivered to the event loop as the provider receives it. CPU of the whole
// process per run, event thread included.
void BM_SshExecStatus(benchmark::State& state) {
    test::qtApp();
    setReplay(true);
    QTemporaryDir dir;
    ssh::ConnectParams params;
    params.target.host = sshd().host();
    params.target.port = sshd().port();
    params.target.user = benchUser().name;
    params.target.privateKeyPem = SshdFixture::keyPem("ed25519");
    params.knownHostsPath = dir.filePath("known_hosts").toStdString();
    auto client = ssh::SSHClient::connect(params);
    test::awaitFuture(client->ready());
    QObject context;
    // Argument 0: the status command (replayed); else a command that only
    // waits that many milliseconds, to show what an open channel costs while
    // the server is slow (as the real script is on a loaded machine).
    // Argument -1: the real script run straight (its output comes command by
    // command); -2: the real script through the status command line, which
    // collects its output on the server and writes it at once. The script's
    // file name is not the replayed one, so the replaying shell passes both
    // on to sh.
    const std::string realScript = sshd().dir() + "/replay/script.sh";
    const std::string cmd =
        state.range(0) == 0
            ? ShellFuncX::exec(ShellFunc::status, "/replayed/" + std::string(ScriptPaths::unixFileName),
                               SystemType::linux)
        : state.range(0) == -1 ? "sh " + realScript + " -s"
        : state.range(0) == -2 ? ShellFuncX::exec(ShellFunc::status, realScript, SystemType::linux)
                               : "sleep " + std::to_string(static_cast<double>(state.range(0)) / 1000.0);
    const double cpuStart = cpuSeconds(RUSAGE_SELF);
    long runs = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(test::awaitFuture(ssh::SSHClientX::run(*client, cmd, &context)));
        ++runs;
    }
    state.counters["cpu_us_per_run"] = 1e6 * (cpuSeconds(RUSAGE_SELF) - cpuStart) / static_cast<double>(runs);
    // The pieces the output arrives in: each is a hand-over to this thread.
    int chunks = 0;
    bool closed = false;
    ssh::ChannelSinks sinks;
    sinks.context = &context;
    sinks.onStdout = [&](const QByteArray&, ssh::SSHChannel&) { ++chunks; };
    sinks.onClosed = [&](ssh::SSHChannel&, std::optional<int>, std::exception_ptr) { closed = true; };
    client->openExec(cmd, std::move(sinks))->closeStdin();
    test::waitUntil([&] { return closed; }, 60000);
    state.counters["output_chunks"] = chunks;
    client.reset();
    drainConnections();
    setReplay(false);
}
BENCHMARK(BM_SshExecStatus)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
BENCHMARK(BM_SshExecStatus)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SshExecStatus)->Arg(-1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_SshExecStatus)->Arg(-2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// --- OpenSSH's client over a ControlMaster, same script, same sshd ---------

pid_t spawn(const std::vector<std::string>& args, const std::string& stdinPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the child; its exit code, and its rusage added to `cpu`.
int reap(pid_t pid, double* cpu) {
    int status = 0;
    rusage ru{};
    if (::wait4(pid, &status, 0, &ru) != pid) return -1;
    if (cpu) *cpu += cpuSeconds(ru);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `runs` status runs through `ssh -S`, `parallel` at a time, like the
// servers of one tick; CPU of the short-lived mux clients (their rusage) and
// of the master that carries every session (its /proc delta).
void BM_OpenSshControlMaster(benchmark::State& state) {
    const int runs = static_cast<int>(state.range(0));
    const int parallel = static_cast<int>(state.range(1));
    setReplay(state.range(2) != 0);
    QTemporaryDir dir;
    ScriptDirs scriptDirs;
    const std::string keyFile = dir.filePath("id_ed25519").toStdString();
    std::ofstream(keyFile) << SshdFixture::keyPem("ed25519");
    ::chmod(keyFile.c_str(), 0600);
    const std::string socket = dir.filePath("cm.sock").toStdString();
    const std::string scriptFile = dir.filePath("script.sh").toStdString();
    std::ofstream(scriptFile) << ShellFuncManager::allScript({}, {}, SystemType::linux);
    const auto& user = benchUser();
    const std::vector<std::string> common{"-q",
                                          "-S",
                                          socket,
                                          "-i",
                                          keyFile,
                                          "-o",
                                          "UserKnownHostsFile=" + dir.filePath("known_hosts").toStdString(),
                                          "-o",
                                          "StrictHostKeyChecking=accept-new",
                                          "-o",
                                          "BatchMode=yes",
                                          "-o",
                                          "IdentitiesOnly=yes",
                                          "-p",
                                          std::to_string(sshd().port()),
                                          user.name + "@" + sshd().host()};
    auto ssh = [&](std::vector<std::string> before, const std::string& command) {
        std::vector<std::string> args{"ssh"};
        args.insert(args.end(), before.begin(), before.end());
        args.insert(args.end(), common.begin(), common.end());
        if (!command.empty()) args.push_back(command);
        return args;
    };

    const pid_t master = spawn(ssh({"-M", "-N", "-o", "ControlPersist=no"}, ""), "/dev/null");
    bool up = false;
    for (int i = 0; i < 500 && !up; ++i) {
        up = reap(spawn(ssh({"-O", "check"}, ""), "/dev/null"), nullptr) == 0;
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!up) {
        state.SkipWithError("control master did not start");
        ::kill(master, SIGTERM);
        reap(master, nullptr);
        return;
    }
    const std::string install =
        ShellFuncManager::installShellCmdFor(scriptDirs.unixDefault, SystemType::linux);
    const std::string path = ShellFuncManager::scriptPathIn(scriptDirs.unixDefault, SystemType::linux);
    const std::string statusCmd = ShellFuncX::exec(ShellFunc::status, path, SystemType::linux);
    if (reap(spawn(ssh({}, install), scriptFile), nullptr) != 0) state.SkipWithError("install failed");

    for (auto _ : state) {
        double clients = 0;
        int failures = 0;
        const double masterStart = cpuSecondsOf(master);
        const auto wallStart = Clock::now();
        for (int done = 0; done < runs;) {
            const int batch = std::min(parallel, runs - done);
            std::vector<pid_t> pids;
            for (int i = 0; i < batch; ++i)
                pids.push_back(spawn(ssh({}, statusCmd), "/dev/null"));
            for (pid_t pid : pids)
                failures += reap(pid, &clients) != 0;
            done += batch;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        const double masterCpu = cpuSecondsOf(master) - masterStart;
        state.counters["runs"] = runs;
        state.counters["replay"] = static_cast<double>(state.range(2));
        state.counters["failures"] = failures;
        state.counters["wall_s"] = wall;
        state.counters["client_cpu_us_per_run"] = 1e6 * clients / runs;
        state.counters["master_cpu_us_per_run"] = 1e6 * masterCpu / runs;
        state.counters["cpu_us_per_run"] = 1e6 * (clients + masterCpu) / runs;
    }
    reap(spawn(ssh({"-O", "exit"}, ""), "/dev/null"), nullptr);
    reap(master, nullptr);
}
BENCHMARK(BM_OpenSshControlMaster)
    ->Args({100, 10, 0})
    ->Args({300, 20, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
