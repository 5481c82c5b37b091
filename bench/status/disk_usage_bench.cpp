// The disk-usage totals over a listing of many devices (a storage server with
// thousands of LUNs, or a hostile lsblk): the cost must grow linearly with
// the number of devices. BigO in the output is the fitted growth.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "status/metrics/disk.h"

namespace corvane {
namespace {

// n disks, each holding one mounted partition.
std::vector<Disk> listing(std::int64_t n) {
    std::vector<Disk> disks;
    disks.reserve(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
        std::string name = "sd" + std::to_string(i);
        Disk part{"/dev/" + name + "1", "ext4",     "/srv/" + std::to_string(i), 10, 1, 10, 9,
                  name + "1",           name + "1", "uuid-" + std::to_string(i), {}};
        disks.push_back(Disk{"/dev/" + name, std::nullopt, "", 0, 0, 0, 0, name, name, std::nullopt, {part}});
    }
    return disks;
}

void BM_DiskUsage(benchmark::State& state) {
    const std::vector<Disk> disks = listing(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DiskUsage::parse(disks));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DiskUsage)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

} // namespace
} // namespace corvane
