#include "status/metrics/memory.h"
#include "status/metrics/size_format.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace corvane {
namespace {

TEST(MemoryTest, ParsesMeminfoLines) {
    const char* text =
        "MemTotal:        8000000 kB\nMemFree:         1000000 kB\nMemAvailable:    4000000 kB\n"
        "SwapCached:          12 kB\nSwapTotal:       2097148 kB\nSwapFree:        2000000 kB";
    Memory m = Memory::parse(text);
    EXPECT_EQ(m, (Memory{8000000, 1000000, 4000000}));
    EXPECT_DOUBLE_EQ(m.usedPercent(), 0.5);
    EXPECT_DOUBLE_EQ((Memory{8000000, 1000000, 0}).usedPercent(), 0.875);
    EXPECT_EQ(Swap::parse(text), (Swap{2097148, 2000000, 12}));
    EXPECT_EQ(Swap::parse(text).toString(), "Swap{total: 2097148, free: 2000000, cached: 12}");
}

TEST(MemoryTest, EmptyAndOddSegmentsGiveDefaults) {
    EXPECT_EQ(Memory::parse(""), (Memory{1, 0, 0}));
    EXPECT_DOUBLE_EQ(Memory::parse("").usedPercent(), 1);
    EXPECT_EQ(Swap::parse(""), (Swap{1, 1, 0}));
    EXPECT_EQ(Swap::parse("SwapTotal:             0 kB\nSwapFree: 0 kB").total, 0);
    // No number, an overflowing number, lower-case key: not matched.
    EXPECT_EQ(Memory::parse("MemTotal: kB\nMemFree: 99999999999999999999999 kB\nmemAvailable: 5 kB"),
              (Memory{1, 0, 0}));
    // The first line of a key wins.
    EXPECT_EQ(Memory::parse("MemTotal: 5 kB\nMemTotal: 7 kB").total, 5);
    EXPECT_DOUBLE_EQ((Memory{0, 0, 0}).usedPercent(), 0);
}

TEST(BsdMemoryTest, MacOsPhysMem) {
    Memory m = parseBsdMemory("PhysMem: 15G used (2048M wired, 1024M compressor), 241M unused.");
    EXPECT_EQ(m.total, 15 * 1048576 + 241 * 1024);
    EXPECT_EQ(m.free, 241 * 1024);
    EXPECT_EQ(m.avail, 241 * 1024);
}

TEST(BsdMemoryTest, FreeBsdMemLine) {
    Memory m = parseBsdMemory("Mem: 100M Active, 50M Inact, 200M Wired, 10M Buf, 640M Free");
    EXPECT_EQ(m.total, 1000 * 1024);
    EXPECT_EQ(m.free, 640 * 1024);
    EXPECT_EQ(m.avail, 640 * 1024);
    EXPECT_EQ(parseBsdMemory("Mem: 1g active, 1G free").total, 2 * 1048576);
}

TEST(BsdMemoryTest, UnknownTextThrows) {
    EXPECT_THROW(parseBsdMemory("nothing here"), std::invalid_argument);
    EXPECT_THROW(parseBsdMemory(""), std::invalid_argument);
}

TEST(ConvertToKbTest, Units) {
    EXPECT_EQ(_convertToKB("T", 1), 1024LL * 1024 * 1024);
    EXPECT_EQ(_convertToKB("g", 1.5), 1572864);
    EXPECT_EQ(_convertToKB("M", 1), 1024);
    EXPECT_EQ(_convertToKB("K", 7.6), 8);
    EXPECT_EQ(_convertToKB("", 3), 3);
    EXPECT_EQ(_convertToKB("X", 3), 3);
}

struct SizeCase {
    double bytes;
    const char* text;
};

class Bytes2StrTest : public testing::TestWithParam<SizeCase> {};

TEST_P(Bytes2StrTest, Formats) {
    EXPECT_EQ(bytes2Str(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bytes2StrTest,
                         testing::Values(SizeCase{0, "0 B"}, SizeCase{512, "512 B"}, SizeCase{1024, "1024 B"},
                                         SizeCase{1536, "1.5 KB"}, SizeCase{1048576, "1024 KB"},
                                         SizeCase{524288, "512 KB"},
                                         SizeCase{5.0 * 1024 * 1024 * 1024 * 1024 * 1024, "5120 TB"},
                                         SizeCase{-100, "-100 B"}));

TEST(Kb2StrTest, MultipliesBy1024) {
    EXPECT_EQ(kb2Str(2048), "2 MB");
}

} // namespace
} // namespace corvane
