#include "status/metrics/time_seq.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

struct Rec {
    std::string name;
    int v = 0;
    bool operator==(const Rec&) const = default;
};
std::string_view seqName(const Rec& r) {
    return r.name;
}

class CountingSeq : public TimeSeq<Rec> {
public:
    CountingSeq() : TimeSeq<Rec>({}, {}) {}
    int updates = 0;

protected:
    void onUpdate() override { ++updates; }
};

TEST(FifoTest, KeepsThirtyAndCountsEveryAdd) {
    Fifo<int> f;
    for (int i = 0; i < 45; ++i)
        f.add(i);
    EXPECT_EQ(f.length(), 30u);
    EXPECT_EQ(f.count(), 45);
    EXPECT_EQ(f[0], 15);
    EXPECT_EQ(f[29], 44);
}

TEST(TimeSeqTest, RebuildsPreWhenItemsComeAndGo) {
    CountingSeq s;
    s.update({{"a", 1}, {"b", 2}});
    // pre was empty: now's records stand in pre as well, so rates read zero.
    EXPECT_EQ(s.pre(), (std::vector<Rec>{{"a", 1}, {"b", 2}}));
    s.update({{"b", 3}, {"c", 4}, {"d", 5}});
    // "a" vanished and stays in pre; b, c, d come from now.
    EXPECT_EQ(s.pre(), (std::vector<Rec>{{"a", 1}, {"b", 3}, {"c", 4}, {"d", 5}}));
    s.update({{"b", 6}, {"c", 7}, {"d", 8}});
    EXPECT_EQ(s.pre(), (std::vector<Rec>{{"b", 3}, {"c", 4}, {"d", 5}}));
    EXPECT_EQ(s.updates, 3);
    EXPECT_EQ(s.count(), 5);
}

TEST(CounterRateTest, NeverNegativeOrInfinite) {
    EXPECT_DOUBLE_EQ(counterRate(3048, 1000, 2), 1024);
    EXPECT_DOUBLE_EQ(counterRate(3048, 1000, 0), 0);
    EXPECT_DOUBLE_EQ(counterRate(3048, 1000, -3), 0);
    EXPECT_DOUBLE_EQ(counterRate(10, 1000, 2), 0);
    EXPECT_DOUBLE_EQ(safeDiv(1, 0), 0);
    EXPECT_DOUBLE_EQ(safeDiv(1, -2), 0);
    EXPECT_DOUBLE_EQ(safeDiv(1, 4), 0.25);
}

} // namespace
} // namespace corvane
