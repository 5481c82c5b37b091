/*
 * Pins the text form of short ids and how a generator builds them from a clock and a sequence
 * number. Most tests pass in their own clock, which makes exact ids predictable; the shared
 * generator can only be checked for distinct results.
 */
#include "foundation/utils/short_id.h"

#include <set>

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct EncodeCase {
    std::uint64_t value;
    const char* text;
};

class ShortIdEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(ShortIdEncode, WritesBase64MostSignificantFirst) {
    EXPECT_EQ(ShortId::encode(GetParam().value), GetParam().text);
}

// The digits run 0-9, a-z, A-Z, then - and +. 4096 * 5 + 3 is 5 * 64 * 64 + 0 * 64 + 3, hence
// "503"; the sequence therefore fills the last two digits.
INSTANTIATE_TEST_SUITE_P(Table, ShortIdEncode,
                         ::testing::Values(EncodeCase{0, "0"}, EncodeCase{9, "9"}, EncodeCase{10, "a"},
                                           EncodeCase{36, "A"}, EncodeCase{62, "-"}, EncodeCase{63, "+"},
                                           EncodeCase{64, "10"}, EncodeCase{4096, "100"},
                                           EncodeCase{4096 * 5 + 3, "503"}));

TEST(ShortId, ValueIsMillisecondTimes4096PlusSequence) {
    ShortId gen([] { return std::int64_t{1}; });
    EXPECT_EQ(gen.next(), "100"); // 1 * 4096 + 0
    EXPECT_EQ(gen.next(), "101");
}

TEST(ShortId, NewMillisecondResetsSequence) {
    std::int64_t now = 1;
    ShortId gen([&] { return now; });
    gen.next();
    gen.next();
    now = 2;
    EXPECT_EQ(gen.next(), ShortId::encode(2 * 4096));
}

TEST(ShortId, IdsWithinOneMillisecondAreDistinctAndWrapWaitsForNextMillisecond) {
    // The clock stands still for the first 4096 ids; the 4097th must wait
    // until the clock moves on and takes sequence 0 of the new millisecond.
    std::int64_t calls = 0;
    // Time depends on the number of reads: 4096 ids at one read each leave four more reads at 1000
    // for the wait. Reading the clock twice per id would end the millisecond before sequence 4095.
    ShortId gen([&] { return ++calls <= 4100 ? std::int64_t{1000} : std::int64_t{1001}; });
    std::set<std::string> ids;
    for (int i = 0; i < 4097; ++i)
        ids.insert(gen.next());
    EXPECT_EQ(ids.size(), 4097u);
    EXPECT_TRUE(ids.count(ShortId::encode(1001 * 4096)));
    EXPECT_TRUE(ids.count(ShortId::encode(1000 * 4096 + 4095)));
}

TEST(ShortId, SharedGeneratorGivesDistinctIds) {
    std::set<std::string> ids;
    for (int i = 0; i < 4097; ++i)
        ids.insert(ShortId::generate());
    EXPECT_EQ(ids.size(), 4097u);
}

} // namespace
} // namespace corvane
