#include <benchmark/benchmark.h>

#include "foundation/debug/debug_provider.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/fns.h"

using namespace corvane;

// Every refresh of every server logs; the capped log must stay cheap once
// full (trimming the oldest entry on each add).
static void BM_DebugProviderAddLogWhenFull(benchmark::State& state) {
    DebugProvider provider;
    log::Record record;
    record.level = log::Level::Warning;
    record.loggerName = "ServerProvider";
    record.message = "refresh failed";
    record.error = "SSHErr<Connect>: timed out";
    for (int i = 0; i < DebugProvider::maxCount; ++i)
        provider.addLog(record);
    for (auto _ : state)
        provider.addLog(record);
}
BENCHMARK(BM_DebugProviderAddLogWhenFull);

// A record through a logger to one subscriber.
static void BM_LoggerToSubscriber(benchmark::State& state) {
    std::size_t seen = 0;
    const auto sub = log::subscribe([&](const log::Record& r) { seen += r.message.size(); });
    for (auto _ : state)
        log::Logger::app().info("refresh done");
    log::unsubscribe(sub);
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_LoggerToSubscriber);

static void BM_ThrottleDropped(benchmark::State& state) {
    Fns::throttle([] {}, "bench", 1'000'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Fns::throttle([] {}, "bench", 1'000'000));
}
BENCHMARK(BM_ThrottleDropped);
