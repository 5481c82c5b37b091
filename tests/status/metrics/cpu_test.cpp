/*
 * Tests CPU usage derived from kernel counters on Linux and from printed percentages on BSD. The
 * Linux counters only ever grow while the machine is up, so Cpus keeps the previous sample and
 * works out usage from the difference to the next one; the order of the update calls in a test
 * therefore matters. The BSD reader fills a single core with whole percentages and leaves the
 * derived values alone. Brand parsing counts equal model names.
 */
#include "status/metrics/cpu.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corvane {
namespace {

// Leaves iowait, irq and softirq unset, so the totals in the tests below are the sum of these four
// values.
SingleCpuCore core(std::string id, std::int64_t user, std::int64_t nice, std::int64_t sys,
                   std::int64_t idle) {
    SingleCpuCore c{std::move(id)};
    c.user = user;
    c.nice = nice;
    c.sys = sys;
    c.idle = idle;
    return c;
}

TEST(SingleCpuCoreTest, ParsesProcStatColumnsInOrder) {
    // The columns are user, nice, sys, idle, iowait, irq and softirq; the three 9s after them are
    // ignored.
    auto cores = SingleCpuCore::parse("cpu  55828 1 23469 123739 688 2 315 9 9 9\n"
                                      "cpu0 25974 0 11198 64532 194 0 79 0 0 0\n"
                                      "\n"
                                      "cpu1 1 1 1 1 1 1 1");
    ASSERT_EQ(cores.size(), 2u); // stops at the first empty line
    EXPECT_EQ(cores[0].id, "cpu");
    EXPECT_EQ(cores[0].user, 55828);
    EXPECT_EQ(cores[0].nice, 1);
    EXPECT_EQ(cores[0].sys, 23469);
    EXPECT_EQ(cores[0].idle, 123739);
    EXPECT_EQ(cores[0].iowait, 688);
    EXPECT_EQ(cores[0].irq, 2);
    EXPECT_EQ(cores[0].softirq, 315);
    EXPECT_EQ(cores[1].id, "cpu0");
}

class SingleCpuCoreBadTest : public testing::TestWithParam<const char*> {};

TEST_P(SingleCpuCoreBadTest, FailsTheWholeParse) {
    EXPECT_THROW(SingleCpuCore::parse(GetParam()), std::invalid_argument);
}

// In order: a column short, a word among the numbers, no columns at all, a negative count and a
// number beyond 64 bits. One such line makes the parse throw instead of being skipped.
INSTANTIATE_TEST_SUITE_P(Cases, SingleCpuCoreBadTest,
                         testing::Values("cpu 1 2 3 4 5 6", "cpu 1 2 3 x 5 6 7", "cpu", "cpu 1 2 3 4 5 6 -7",
                                         "cpu 1 2 3 4 5 6 99999999999999999999999999"));

TEST(CpusTest, FirstRefreshReadsZeroThenRealUsage) {
    Cpus cpus;
    cpus.update({core("cpu", 100, 0, 50, 800), core("cpu0", 50, 0, 25, 400), core("cpu1", 50, 0, 25, 400)});
    // The "cpu" line with the totals counts as a core as well, at index 0, so two real cores give
    // 3.
    EXPECT_EQ(cpus.coresCount, 3);
    EXPECT_DOUBLE_EQ(cpus.usedPercent(0), 0);
    ASSERT_EQ(cpus.spots.size(), 1u);
    EXPECT_EQ(cpus.spots[0].length(), 0u); // the series is created without a point

    cpus.update({core("cpu", 150, 0, 70, 880), core("cpu0", 75, 0, 35, 440), core("cpu1", 75, 0, 35, 440)});
    // The totals are 950 and then 1100, so the delta is 150. User grew by 50 (33.33%), sys by 20
    // (13.33%) and idle by 80 (53.33%), which leaves 46.67% used.
    EXPECT_EQ(cpus.totalDelta, 150);
    EXPECT_NEAR(cpus.user, 33.33, 0.01);
    EXPECT_NEAR(cpus.sys, 13.33, 0.01);
    EXPECT_DOUBLE_EQ(cpus.iowait, 0);
    EXPECT_NEAR(cpus.usedPercent(0), 46.67, 0.01);
    EXPECT_NEAR(cpus.idle, 53.33, 0.01);
    ASSERT_EQ(cpus.spots[0].length(), 1u);
    EXPECT_DOUBLE_EQ(cpus.spots[0][0].x, 0);
    EXPECT_NEAR(cpus.spots[0][0].y, 46.67, 0.01);
    EXPECT_DOUBLE_EQ(cpus.usedPercent(9), 0); // no such core
}

TEST(CpusTest, UnchangedOrBackwardCountersReadZero) {
    Cpus cpus;
    cpus.update({core("cpu", 100, 0, 50, 800)});
    cpus.update({core("cpu", 100, 0, 50, 800)});
    EXPECT_DOUBLE_EQ(cpus.usedPercent(0), 0);
    EXPECT_DOUBLE_EQ(cpus.user, 0);
    // A reboot between samples: every counter went down.
    cpus.update({core("cpu", 10, 0, 5, 80)});
    EXPECT_DOUBLE_EQ(cpus.usedPercent(0), 0);
    EXPECT_DOUBLE_EQ(cpus.user, 0);
    EXPECT_DOUBLE_EQ(cpus.sys, 0);
    // The total falls from 950 to 95, a delta of -855, and the percentages read zero instead of
    // turning negative.
    EXPECT_LT(cpus.totalDelta, 0);
    cpus.update({core("cpu", 20, 0, 5, 90)});
    // The sample after the reboot is the new base: the total grows from 95 to 115 and idle by 10
    // of those 20, hence 50%.
    EXPECT_DOUBLE_EQ(cpus.usedPercent(0), 50);
}

// Four equal lines end up as one key with the count 4; the tab and spaces around the name are not
// part of it.
TEST(CpuBrandTest, CountsModelsAfterTheLastColon) {
    auto b = CpuBrand::parse("model name\t: Intel(R) Core(TM) i7\nmodel name\t: Intel(R) Core(TM) i7\n"
                             "model name\t: Intel(R) Core(TM) i7\nmodel name\t: Intel(R) Core(TM) i7");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b.begin()->first, "Intel(R) Core(TM) i7");
    EXPECT_EQ(b.begin()->second, 4);
    EXPECT_TRUE(CpuBrand::parse("").empty());
}

struct BsdCpuCase {
    const char* text;
    std::int64_t user, sys, idle, nice, irq;
    std::size_t warnings;
};

class BsdCpuTest : public testing::TestWithParam<BsdCpuCase> {};

TEST_P(BsdCpuTest, ReadsOneCoreOfPercentages) {
    const auto& c = GetParam();
    std::vector<std::string> warnings;
    Cpus cpus = parseBsdCpu(c.text, &warnings);
    EXPECT_EQ(warnings.size(), c.warnings);
    const auto& n = cpus.now();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].user, c.user);
    EXPECT_EQ(n[0].sys, c.sys);
    EXPECT_EQ(n[0].idle, c.idle);
    EXPECT_EQ(n[0].nice, c.nice);
    EXPECT_EQ(n[0].irq, c.irq);
    EXPECT_EQ(cpus.coresCount, 0); // derived values are not computed on BSD
}

// Decimals are cut, not rounded: 84.62 reads as 84 and 1.5 as 1. Without labels the first three
// percentages are taken as user, sys and idle. Fewer than three leave zeros and add a warning,
// while 300.0 is kept as read but also adds one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BsdCpuTest,
    testing::Values(BsdCpuCase{"CPU usage: 5.12% user, 10.25% sys, 84.62% idle", 5, 10, 84, 0, 0, 0},
                    // FreeBSD's top pads with two spaces and prints "100% idle" without decimals.
                    BsdCpuCase{"CPU:  2.0% user,  0.0% nice,  1.5% system,  0.1% interrupt,  100% idle", 2, 1,
                               100, 0, 0, 0},
                    BsdCpuCase{"CPU: 2.0% user, 0.5% nice, 1.5% system, 0.1% interrupt, 96.4% idle", 2, 1, 96,
                               0, 0, 0},
                    BsdCpuCase{"load 12.5% 3.5% 80.0%", 12, 3, 80, 0, 0, 0},
                    BsdCpuCase{"only 12.5% and 3.5%", 0, 0, 0, 0, 0, 1}, BsdCpuCase{"", 0, 0, 0, 0, 0, 1},
                    BsdCpuCase{"1.0% 2.0% 300.0%", 1, 2, 300, 0, 0, 1}));

TEST(BsdCpuTest, UsedPercentComparesWithTheZeroSample) {
    Cpus cpus = parseBsdCpu("CPU usage: 5.12% user, 10.25% sys, 84.62% idle");
    // The first sample is compared with zeros: 5 + 10 + 84 is 99, so idle is 84/99 and about
    // 15.15% is used.
    EXPECT_NEAR(cpus.usedPercent(0), 100.0 - 84.0 / 99.0 * 100.0, 1e-9);
    Cpus freebsd = parseBsdCpu("CPU: 2.0% user, 0.5% nice, 1.5% system, 0.1% interrupt, 96.4% idle");
    EXPECT_EQ(freebsd.now()[0].nice, 0);
    // Taken by position, the second value, 0.5% nice, would have made sys 0; a 1 shows that the
    // labels decide.
    EXPECT_EQ(freebsd.now()[0].sys, 1);
    std::vector<std::string> w;
    Cpus two = parseBsdCpu("only 12.5% and 3.5%", &w);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0],
              "BSD CPU fallback parsing found 2 percentages (expected at least 3) in: only 12.5% and 3.5%");
    // A fresh Cpus already holds one core of zeros, which is why the table above finds a core for
    // this same text.
    EXPECT_EQ(two, Cpus());
}

} // namespace
} // namespace corvane
