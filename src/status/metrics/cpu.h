#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "status/metrics/time_seq.h"

// CPU usage: per-core counters, their history and the derived percentages.
namespace corvane {

// Counters of one /proc/stat line (percentages on BSD). `id` is "cpu" for the
// aggregate line, then "cpu0", "cpu1", ...
struct SingleCpuCore {
    std::string id;
    std::int64_t user = 0;
    std::int64_t sys = 0;
    std::int64_t nice = 0;
    std::int64_t idle = 0;
    std::int64_t iowait = 0;
    std::int64_t irq = 0;
    std::int64_t softirq = 0;

    std::int64_t total() const { return user + sys + nice + idle + iowait + irq + softirq; }
    bool operator==(const SingleCpuCore&) const = default;

    // Lines of "cat /proc/stat | grep cpu". Throws std::invalid_argument on a
    // line with fewer than seven numbers or a piece that is not a number.
    static std::vector<SingleCpuCore> parse(std::string_view text);
};

inline std::string_view seqName(const SingleCpuCore& c) {
    return c.id;
}

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint&) const = default;
};

// CPU model name -> number of logical CPUs reporting it, in first-seen order.
using CpuBrandMap = nlohmann::ordered_map<std::string, int>;

struct CpuBrand {
    // Lines of "cat /proc/cpuinfo | grep "model name"".
    static CpuBrandMap parse(std::string_view text);
};

// The CPU history. Index 0 of a sample is the aggregate line.
class Cpus : public TimeSeq<SingleCpuCore> {
public:
    // The initial history: two samples of one all-zero core named "cpu".
    Cpus();
    Cpus(Sample first, Sample second);

    CpuBrandMap brand;
    std::int64_t coresCount = 0;
    std::int64_t totalDelta = 0;
    double user = 0;
    double sys = 0;
    double iowait = 0;
    double idle = 0;
    // Usage history of the aggregate line for the chart (one series).
    std::vector<Fifo<ChartPoint>> spots;

    // Used percentage of one record of the newest sample (0 is the whole CPU);
    // 0 whenever it cannot be computed (mismatched samples, no such core,
    // counters that did not move or went backwards).
    double usedPercent(std::size_t coreIdx = 0) const;

    bool operator==(const Cpus& o) const;

protected:
    void onUpdate() override;
};

// The BSD/macOS `cpu` segment ("top -l 1 | grep "CPU usage""): a fresh
// two-sample history whose newest sample is one core "cpu0" holding the
// reported percentages. `warnings` receives what the fallback could not read.
Cpus parseBsdCpu(std::string_view text, std::vector<std::string>* warnings = nullptr);

} // namespace corvane
