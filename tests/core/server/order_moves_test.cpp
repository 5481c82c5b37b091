/*
 * Pins down how an ordered list of texts is rearranged, and how a server's detail cards are
 * ordered, switched on and off, and moved. The move functions edit the list they are given and
 * return a bool, while setDetailCardEnabled hands back a new setting that the caller has to store.
 * The two parameterized tests build a fresh list for each case, so a case does not depend on the
 * ones before it.
 */
#include "core/server/order_moves.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Texts = std::vector<std::string>;

struct GapCase {
    std::size_t from;
    // A gap index in the list as it was before the removal, so four entries have gaps 0 to 4.
    // Moving 0 to gap 2 first removes "a", which shifts the gap down by one, and "a" ends at index
    // 1.
    std::size_t to;
    Texts expected;
};

class MoveToGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(MoveToGapTest, RemovesAtFromAndInsertsBeforeTo) {
    Texts list{"a", "b", "c", "d"};
    const bool changed = moveToGap(list, GetParam().from, GetParam().to);
    EXPECT_EQ(list, GetParam().expected);
    // The expected result is worked out from the list itself: both no-op gaps and out-of-range
    // indexes must return false.
    EXPECT_EQ(changed, list != (Texts{"a", "b", "c", "d"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveToGapTest,
                         ::testing::Values(GapCase{0, 2, {"b", "a", "c", "d"}}, // down: lands at to − 1
                                           GapCase{0, 4, {"b", "c", "d", "a"}}, // to the end
                                           GapCase{3, 0, {"d", "a", "b", "c"}}, // up: lands at to
                                           GapCase{2, 1, {"a", "c", "b", "d"}},
                                           GapCase{1, 1, {"a", "b", "c", "d"}}, // its own gap
                                           GapCase{1, 2, {"a", "b", "c", "d"}}, // the gap after itself
                                           GapCase{4, 0, {"a", "b", "c", "d"}}, // out of range
                                           GapCase{0, 5, {"a", "b", "c", "d"}}));

TEST(DetailCardOrderTest, EnabledFirstInSettingOrderThenTheRestInEnumOrder) {
    // "bogus" names no card and the second "net" is a repeat. Both are dropped, so two enabled
    // rows come first and each card still has exactly one row.
    const auto rows = detailCardRows({"net", "bogus", "cpu", "net"});
    ASSERT_EQ(rows.size(), serverDetailCardNames.size());
    EXPECT_EQ(rows[0], (DetailCardRow{ServerDetailCards::net, true}));
    EXPECT_EQ(rows[1], (DetailCardRow{ServerDetailCards::cpu, true}));
    EXPECT_EQ(rows[2], (DetailCardRow{ServerDetailCards::about, false}));
    EXPECT_EQ(rows[3], (DetailCardRow{ServerDetailCards::mem, false}));
    EXPECT_EQ(rows.back(), (DetailCardRow{ServerDetailCards::custom, false}));
}

TEST(DetailCardOrderTest, UncheckRemovesAndCheckAppends) {
    Texts setting{"about", "cpu", "mem"};
    setting = setDetailCardEnabled(setting, ServerDetailCards::cpu, false);
    EXPECT_EQ(setting, (Texts{"about", "mem"}));
    setting = setDetailCardEnabled(setting, ServerDetailCards::cpu, true);
    EXPECT_EQ(setting, (Texts{"about", "mem", "cpu"}));
    // Enabling a card that is already on moves it to the end instead of listing it twice.
    setting = setDetailCardEnabled(setting, ServerDetailCards::mem, true);
    EXPECT_EQ(setting, (Texts{"about", "cpu", "mem"}));
}

struct CardMoveCase {
    std::size_t from;
    // Unlike the gap above, this is the index where the card ends up: 0 to 2 puts "about" at index
    // 2. Index 4 is therefore refused for four cards.
    std::size_t to;
    // Not the same as "changed": moving 1 to 1 is allowed although the order stays as it was.
    bool allowed;
    Texts expected;
};

class DetailCardMoveTest : public ::testing::TestWithParam<CardMoveCase> {};

TEST_P(DetailCardMoveTest, MovesOnlyAmongEnabledCards) {
    Texts setting{"about", "cpu", "mem", "disk"};
    EXPECT_EQ(moveDetailCard(setting, GetParam().from, GetParam().to), GetParam().allowed);
    EXPECT_EQ(setting, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailCardMoveTest,
    ::testing::Values(CardMoveCase{0, 2, true, {"cpu", "mem", "about", "disk"}}, // after mem
                      CardMoveCase{3, 1, true, {"about", "disk", "cpu", "mem"}}, // before cpu
                      CardMoveCase{1, 1, true, {"about", "cpu", "mem", "disk"}},
                      CardMoveCase{0, 4, false, {"about", "cpu", "mem", "disk"}},
                      CardMoveCase{5, 0, false, {"about", "cpu", "mem", "disk"}}));

} // namespace
} // namespace corvane
