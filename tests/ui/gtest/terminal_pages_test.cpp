/*
 * Checks how a font family is taken from a path and how terminal tabs are named, numbered and
 * removed. Row 0 of the tabs model is the add tab, so server tabs start at row 1.
 */
#include "ui/terminal/ssh_page_model.h"
#include "ui/terminal/ssh_tabs_model.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

TEST(SshPageModelTest, FontFamilyIsThePathsLastPart) {
    struct Case {
        const char* path;
        const char* family;
    };
    // Without a slash there is no family, and the extension is kept when there is one.
    for (const auto& c : {Case{"", ""}, Case{"FiraCode", ""},
                          Case{"/data/fonts/FiraCode.ttf", "FiraCode.ttf"}, Case{"fonts/", ""}})
        EXPECT_EQ(SshPageModel::fontFamilyOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.family))
            << c.path;
}

QStringList names(const SshTabsModel& tabs) {
    QStringList out;
    for (int i = 1; i < tabs.count(); ++i)
        out << tabs.nameAt(i);
    return out;
}

TEST(SshTabsModelTest, TabsOnOneServerAreNumberedAfterTheLargest) {
    SshTabsModel tabs;
    ASSERT_EQ(tabs.count(), 1); // the add tab
    EXPECT_TRUE(tabs.data(tabs.index(0), SshTabsModel::IsAddRole).toBool());
    EXPECT_EQ(tabs.open("s1", "web"), 1);
    tabs.open("s1", "web");
    tabs.open("s1", "web");
    EXPECT_EQ(names(tabs), (QStringList{"web", "web(1)", "web(2)"}));
    // The result is the row the tab held: add tab 0, "web" 1, "web(1)" 2.
    EXPECT_EQ(tabs.remove("web(1)"), 2);
    EXPECT_EQ(tabs.remove("web(1)"), -1);
    EXPECT_EQ(tabs.remove(tabs.nameAt(0)), -1) << "the add tab stays";
    tabs.open("s1", "web");
    // Numbering goes one past the largest in use, 2 + 1 = 3; the gap at 1 is not refilled.
    EXPECT_EQ(names(tabs), (QStringList{"web", "web(2)", "web(3)"}));
    tabs.open("s2", "a(b)");
    tabs.open("s2", "a(b)");
    // "(b)" is part of the name, not a counter, so the second tab gets its own "(1)".
    EXPECT_EQ(names(tabs).mid(3), (QStringList{"a(b)", "a(b)(1)"}));
    EXPECT_EQ(tabs.data(tabs.index(4), SshTabsModel::ServerIdRole).toString(), "s2");
}

} // namespace
} // namespace corvane::ui
