// The status update over the captured Linux outputs: the cutting step, each
// parser, the whole update in steady state (histories full), and two
// references on the same bytes: a plain memchr line scan and the bare JSON
// parse of the JSON segments. BM_Ratio prints
// whole update / (line scan + bare JSON parse).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "status/server_status.h"

namespace corvane {
namespace {

std::string corpusFile(const std::string& name, const char* folder = "linux") {
    auto path = std::filesystem::path(__FILE__).parent_path() / "../../tests/corpus" / folder / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Corpus {
    std::vector<std::string> outputs;
    std::vector<ParsedOutput> parsed;
    std::size_t bytes = 0;

    Corpus() {
        for (int i = 1; i <= 5; ++i) {
            outputs.push_back(corpusFile("linux_status_refresh_" + std::to_string(i) + ".txt"));
            parsed.push_back(ScriptConstants::parseScriptOutput(outputs.back()));
            bytes += outputs.back().size();
        }
    }
};

const Corpus& corpus() {
    static const Corpus c;
    return c;
}

// A status whose histories are full, as after a long session.
ServerStatus steadyStatus() {
    ServerStatus st = InitStatus::status();
    const Corpus& c = corpus();
    for (int i = 0; i < 40; ++i)
        st = getStatus({std::move(st), c.parsed[i % c.parsed.size()], SystemType::linux, {}}, nullptr, 0);
    return st;
}

std::size_t lineScan(const std::string& s) {
    std::size_t lines = 0;
    const char* p = s.data();
    const char* end = p + s.size();
    while (const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
        p = static_cast<const char*>(nl) + 1;
        ++lines;
    }
    return lines;
}

// The JSON segments of a Linux output (lsblk; SMART and AMD when present).
std::vector<std::string> jsonSegments(const ParsedOutput& p) {
    std::vector<std::string> out;
    for (StatusCmdType t : {StatusCmdType::disk, StatusCmdType::diskSmart, StatusCmdType::amd}) {
        std::string_view s = findInMap(t, p);
        if (!s.empty() && (s.front() == '{' || s.front() == '[')) out.emplace_back(s);
    }
    return out;
}

std::size_t bareJson(const std::vector<std::string>& segs) {
    std::size_t n = 0;
    for (const auto& s : segs)
        n += nlohmann::json::parse(s).size();
    return n;
}

void BM_Cut(benchmark::State& state) {
    const Corpus& c = corpus();
    for (auto _ : state)
        for (const auto& o : c.outputs)
            benchmark::DoNotOptimize(ScriptConstants::parseScriptOutput(o));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bytes));
}
BENCHMARK(BM_Cut);

template <class F> void segmentBench(benchmark::State& state, StatusCmdType type, F&& parse) {
    const Corpus& c = corpus();
    std::size_t bytes = 0;
    for (const auto& p : c.parsed)
        bytes += findInMap(type, p).size();
    for (auto _ : state)
        for (const auto& p : c.parsed)
            parse(findInMap(type, p));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_Cpu(benchmark::State& s) {
    segmentBench(s, StatusCmdType::cpu,
                 [](std::string_view t) { benchmark::DoNotOptimize(SingleCpuCore::parse(t)); });
}
void BM_CpuBrand(benchmark::State& s) {
    segmentBench(s, StatusCmdType::cpuBrand,
                 [](std::string_view t) { benchmark::DoNotOptimize(CpuBrand::parse(t)); });
}
void BM_Memory(benchmark::State& s) {
    segmentBench(s, StatusCmdType::mem, [](std::string_view t) {
        benchmark::DoNotOptimize(Memory::parse(t));
        benchmark::DoNotOptimize(Swap::parse(t));
    });
}
void BM_Disk(benchmark::State& s) {
    segmentBench(s, StatusCmdType::disk, [](std::string_view t) {
        auto d = Disk::parse(t);
        benchmark::DoNotOptimize(DiskUsage::parse(d));
    });
}
void BM_DiskIO(benchmark::State& s) {
    segmentBench(s, StatusCmdType::diskio,
                 [](std::string_view t) { benchmark::DoNotOptimize(DiskIO::parse(t, 1)); });
}
void BM_Net(benchmark::State& s) {
    segmentBench(s, StatusCmdType::net,
                 [](std::string_view t) { benchmark::DoNotOptimize(NetSpeed::parse(t, 1)); });
}
void BM_Conn(benchmark::State& s) {
    segmentBench(s, StatusCmdType::conn,
                 [](std::string_view t) { benchmark::DoNotOptimize(Conn::parse(t)); });
}
void BM_Uptime(benchmark::State& s) {
    segmentBench(s, StatusCmdType::uptime,
                 [](std::string_view t) { benchmark::DoNotOptimize(_parseUpTime(t)); });
}
BENCHMARK(BM_Cpu);
BENCHMARK(BM_CpuBrand);
BENCHMARK(BM_Memory);
BENCHMARK(BM_Disk);
BENCHMARK(BM_DiskIO);
BENCHMARK(BM_Net);
BENCHMARK(BM_Conn);
BENCHMARK(BM_Uptime);

// Cutting plus every step, on a status with full histories; the request is
// built from a copy of the status as the app hands it to a worker.
void BM_WholeUpdate(benchmark::State& state) {
    const Corpus& c = corpus();
    ServerStatus st = steadyStatus();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& out = c.outputs[i++ % c.outputs.size()];
        st = getStatus({st, ScriptConstants::parseScriptOutput(out), SystemType::linux, {}}, nullptr, 0);
        benchmark::DoNotOptimize(st);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (c.bytes / c.outputs.size())));
}
BENCHMARK(BM_WholeUpdate);

// The same with the previous record moved into the request: the parse cost
// without the copy of the histories.
void BM_WholeUpdateMoved(benchmark::State& state) {
    const Corpus& c = corpus();
    ServerStatus st = steadyStatus();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& out = c.outputs[i++ % c.outputs.size()];
        st = getStatus({std::move(st), ScriptConstants::parseScriptOutput(out), SystemType::linux, {}},
                       nullptr, 0);
        benchmark::DoNotOptimize(st);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (c.bytes / c.outputs.size())));
}
BENCHMARK(BM_WholeUpdateMoved);

void BM_StatusCopy(benchmark::State& state) {
    ServerStatus st = steadyStatus();
    for (auto _ : state) {
        ServerStatus copy = st;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_StatusCopy);

void BM_RefLineScan(benchmark::State& state) {
    const Corpus& c = corpus();
    for (auto _ : state)
        for (const auto& o : c.outputs)
            benchmark::DoNotOptimize(lineScan(o));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.bytes));
}
BENCHMARK(BM_RefLineScan);

void BM_RefBareJson(benchmark::State& state) {
    const Corpus& c = corpus();
    std::vector<std::vector<std::string>> segs;
    std::size_t bytes = 0;
    for (const auto& p : c.parsed) {
        segs.push_back(jsonSegments(p));
        for (const auto& s : segs.back())
            bytes += s.size();
    }
    for (auto _ : state)
        for (const auto& s : segs)
            benchmark::DoNotOptimize(bareJson(s));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_RefBareJson);

// A big GPU server (synthetic: 64 cores, 30 interfaces, 8 disks, 4 NVIDIA
// GPUs with processes, 8 SMART reports), two refreshes in turn, on a record
// whose histories are full. us_per_update is the figure to quote.
void BM_BusyServerUpdate(benchmark::State& state) {
    std::vector<std::string> outputs;
    for (int i = 1; i <= 2; ++i)
        outputs.push_back(
            corpusFile("synthetic_linux_status_busy_server_" + std::to_string(i) + ".txt", "synthetic"));
    ServerStatus st = InitStatus::status();
    for (int i = 0; i < 40; ++i)
        st = getStatus(
            {std::move(st), ScriptConstants::parseScriptOutput(outputs[i % 2]), SystemType::linux, {}},
            nullptr, 0);
    std::size_t i = 0;
    double micros = 0;
    for (auto _ : state) {
        const std::string& out = outputs[i++ % outputs.size()];
        auto t0 = std::chrono::steady_clock::now();
        st = getStatus({std::move(st), ScriptConstants::parseScriptOutput(out), SystemType::linux, {}},
                       nullptr, 0);
        benchmark::DoNotOptimize(st);
        micros += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * (outputs[0].size() + outputs[1].size()) / 2));
    state.counters["us_per_update"] = micros / static_cast<double>(state.iterations());
    state.counters["bytes_per_output"] = static_cast<double>(outputs[0].size());
}
BENCHMARK(BM_BusyServerUpdate)->Unit(benchmark::kMicrosecond);

// One number for the goal: per output, whole update ÷ (line scan + bare JSON
// parse of its JSON segments). The previous record is moved into the request,
// as the command-line tool does; a caller that keeps its own record pays for
// one copy as well (copy_us, ratio_with_copy). The three are timed in short
// alternating blocks on the same bytes, so a busy machine slows all alike.
void BM_Ratio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Corpus& c = corpus();
    std::vector<std::vector<std::string>> segs;
    for (const auto& p : c.parsed)
        segs.push_back(jsonSegments(p));
    ServerStatus st = steadyStatus();
    constexpr int blocks = 40;
    constexpr int rounds = 50;
    double update = 0, ref = 0, copy = 0;
    auto micros = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    for (auto _ : state) {
        for (int b = 0; b < blocks; ++b) {
            auto t0 = Clock::now();
            for (int r = 0; r < rounds; ++r) {
                const std::string& out = c.outputs[static_cast<std::size_t>(r) % c.outputs.size()];
                st =
                    getStatus({std::move(st), ScriptConstants::parseScriptOutput(out), SystemType::linux, {}},
                              nullptr, 0);
                benchmark::DoNotOptimize(st);
            }
            auto t1 = Clock::now();
            for (int r = 0; r < rounds; ++r) {
                std::size_t k = static_cast<std::size_t>(r) % c.outputs.size();
                benchmark::DoNotOptimize(lineScan(c.outputs[k]));
                benchmark::DoNotOptimize(bareJson(segs[k]));
            }
            auto t2 = Clock::now();
            for (int r = 0; r < rounds; ++r) {
                ServerStatus kept = st;
                benchmark::DoNotOptimize(kept);
            }
            auto t3 = Clock::now();
            update += micros(t0, t1) / rounds;
            ref += micros(t1, t2) / rounds;
            copy += micros(t2, t3) / rounds;
        }
    }
    double n = static_cast<double>(state.iterations()) * blocks;
    state.counters["update_us"] = update / n;
    state.counters["reference_us"] = ref / n;
    state.counters["copy_us"] = copy / n;
    state.counters["ratio"] = ref > 0 ? update / ref : 0;
    state.counters["ratio_with_copy"] = ref > 0 ? (update + copy) / ref : 0;
}
BENCHMARK(BM_Ratio)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane
