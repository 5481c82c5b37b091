/*
 * Times three operations in memory: a server record encoded to store bytes and back, the same
 * record through JSON text and back, and the making of one short id.
 */
#include <benchmark/benchmark.h>

#include "core/server/spi.h"
#include "core/store/hive_registrar.h"
#include "foundation/utils/short_id.h"

namespace {

using namespace corvane;

Spi sample() {
    Spi s = Spi::example();
    // Adds a nested record, a map and an enum, so both round trips carry them.
    s.wolCfg = WakeOnLanCfg{"00:11:22:33:44:55", "192.168.1.255", std::nullopt};
    s.envs = StrMap{{"LANG", "C.UTF-8"}, {"TERM", "xterm-256color"}};
    s.customSystemType = SystemType::linux;
    return s;
}

void BM_SpiStoreRoundTrip(benchmark::State& state) {
    // Registration stays outside the loop, so only encoding and decoding are timed.
    HiveRegistrar::registerAdapters();
    const store::Value v = store::Value::of(sample());
    for (auto _ : state) {
        std::string bytes = store::encodeValue(v);
        benchmark::DoNotOptimize(store::decodeValue(bytes));
    }
}
BENCHMARK(BM_SpiStoreRoundTrip);

void BM_SpiJsonRoundTrip(benchmark::State& state) {
    const Spi s = sample();
    for (auto _ : state)
        benchmark::DoNotOptimize(Spi::fromJson(Json::parse(s.toJsonString())));
}
BENCHMARK(BM_SpiJsonRoundTrip);

void BM_ShortIdGenerate(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ShortId::generate());
}
BENCHMARK(BM_ShortIdGenerate);

} // namespace
