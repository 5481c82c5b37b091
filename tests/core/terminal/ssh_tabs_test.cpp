#include "core/terminal/ssh_tabs.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct NameCase {
    const char* server;
    std::vector<std::string> tabs;
    const char* expected;
};

class TabNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TabNameTest, NextName) {
    const auto& c = GetParam();
    EXPECT_EQ(SshTabs::nextName(c.server, c.tabs), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabNameTest,
    ::testing::Values(NameCase{"web", {"Add"}, "web"}, NameCase{"web", {"Add", "web"}, "web(1)"},
                      NameCase{"web", {"Add", "web", "web(1)"}, "web(2)"},
                      // A closed tab in the middle is not reused: the largest number counts.
                      NameCase{"web", {"Add", "web", "web(2)"}, "web(3)"},
                      NameCase{"web", {"Add", "web(1)"}, "web"}, NameCase{"a(b)", {"Add", "a(b)"}, "a(b)(1)"},
                      NameCase{"a(b)", {"Add", "a(b)", "a(b)(1)"}, "a(b)(2)"},
                      // Only the exact name(digits) counts.
                      NameCase{"web", {"web", "web(x)", "web2(9)", "web(7", "web()"}, "web(1)"},
                      NameCase{"web", {"web", "web(99999999999999999999999)"}, "web(1)"}));

TEST(SshTabs, PickerColumns) {
    struct Case {
        double width;
        int cols;
    };
    for (const auto& c : {Case{400, 2}, Case{100, 1}, Case{0, 1}, Case{-50, 1}, Case{1200, 7}, Case{320, 2}})
        EXPECT_EQ(SshTabs::pickerColumns(c.width), c.cols) << c.width;
}

} // namespace
} // namespace corvane
