#include "status/metrics/time_seq.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A copy of a history (the parser's input every refresh) is a value of its
// own: what either side adds or rebuilds never shows in the other.
TEST(TimeSeqTest, CopiesAreIndependentValues) {
    CountingSeq original;
    original.update({{"a", 1}, {"b", 2}});
    CountingSeq copy = original;
    EXPECT_EQ(copy, original);
    copy.update({{"b", 3}, {"c", 4}, {"d", 5}}); // rebuilds the copy's pre
    EXPECT_EQ(original.pre(), (std::vector<Rec>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(original.now(), (std::vector<Rec>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(original.length(), 3u);
    EXPECT_EQ(copy.pre(), (std::vector<Rec>{{"a", 1}, {"b", 3}, {"c", 4}, {"d", 5}}));
    EXPECT_NE(copy, original);
    // Equal items make equal histories, whether or not they are shared.
    CountingSeq rebuilt;
    rebuilt.update({{"a", 1}, {"b", 2}});
    EXPECT_EQ(rebuilt, original);
    std::vector<std::vector<Rec>> seen(original.begin(), original.end());
    EXPECT_EQ(seen.size(), original.length());
    EXPECT_EQ(seen.back(), original.now());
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
