/*
 * Checks the trimming, splitting and number parsing helpers on edge cases. The parsers share one
 * rule: the whole text must be a number that fits the type, otherwise the result is nullopt and
 * not a clamped or partial value.
 */
#include "status/text_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::text {
namespace {

TEST(TextUtilsTest, TrimAndSplit) {
    EXPECT_EQ(trim("  a b\t\r\n"), "a b");
    EXPECT_EQ(trim(" \n "), "");
    // split keeps empty fields, so even "" gives one piece, whereas splitWs below drops them.
    EXPECT_EQ(split("a,,b", ',').size(), 3u);
    EXPECT_EQ(split("", ',').size(), 1u);
    EXPECT_EQ(split("x, y, z", ", ")[2], "z");
    auto ws = splitWs("  sda   1 2\t3 ");
    ASSERT_EQ(ws.size(), 4u);
    EXPECT_EQ(ws[0], "sda");
    EXPECT_EQ(ws[3], "3");
    EXPECT_TRUE(splitWs("   ").empty());
}

// A want of nullopt means the text must be refused.
struct IntCase {
    const char* text;
    std::optional<std::int64_t> want;
};

class ParseIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(ParseIntTest, StrictWholeText) {
    EXPECT_EQ(parseInt(GetParam().text), GetParam().want);
}

// Surrounding whitespace and one sign are allowed. One above INT64_MAX is refused.
INSTANTIATE_TEST_SUITE_P(Cases, ParseIntTest,
                         testing::Values(IntCase{"42", 42}, IntCase{" -7\n", -7}, IntCase{"+5", 5},
                                         IntCase{"", std::nullopt}, IntCase{"12a", std::nullopt},
                                         IntCase{"+-1", std::nullopt}, IntCase{"1.5", std::nullopt},
                                         IntCase{"9223372036854775807", INT64_MAX},
                                         IntCase{"9223372036854775808", std::nullopt},
                                         IntCase{"99999999999999999999999999999999999", std::nullopt}));

TEST(TextUtilsTest, ParseUintAndDouble) {
    EXPECT_EQ(parseUint("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(parseUint("18446744073709551616"), std::nullopt);
    // A minus sign is refused rather than wrapped to a huge value.
    EXPECT_EQ(parseUint("-1"), std::nullopt);
    EXPECT_EQ(parseDouble("27800"), 27800.0);
    EXPECT_EQ(parseDouble("5.12"), 5.12);
    EXPECT_EQ(parseDouble("1e999"), std::nullopt);
    EXPECT_EQ(parseDouble("nan"), std::nullopt);
    EXPECT_EQ(parseDouble("inf"), std::nullopt);
    // About 1.1e199 would fit in a double, so this text is refused for its length.
    EXPECT_EQ(parseDouble(std::string(200, '1')), std::nullopt);
    EXPECT_EQ(parseDouble("4x"), std::nullopt);
}

} // namespace
} // namespace corvane::text
