/*
 * Tests three small helpers: call throttling by id, path joining and a comparator built up from
 * criteria. The throttle test replaces the clock, so it moves time by hand and never sleeps. The
 * other two run tables, and the comparator table sorts the same four files each time so that only
 * the criteria explain a different order.
 */
#include "foundation/utils/chain_comparator.h"
#include "foundation/utils/fns.h"
#include "foundation/utils/join_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace corvane;

TEST(Throttle, DropsWithinTheWindowAndAcceptsAfterPerId) {
    std::int64_t now = 1000;
    // The lambda refers to the local `now`, so it has to be replaced before this test returns.
    Fns::setClockForTest([&] { return now; });
    int a = 0;
    int b = 0;
    const auto runA = [&] { return Fns::throttle([&] { ++a; }, "a"); };
    const auto runB = [&] { return Fns::throttle([&] { ++b; }, "b", 100); };

    EXPECT_TRUE(runA()); // first call always runs
    EXPECT_TRUE(runB()); // other ids are independent
    now += 377;          // the window is inclusive
    EXPECT_FALSE(runA());
    // 377 ms have passed, well over the 100 ms given for "b", while "a" is still held by its
    // default window.
    EXPECT_TRUE(runB());
    now += 1;
    // 378 ms after the accepted call at 1000; the dropped call at 1377 did not extend the window.
    EXPECT_TRUE(runA());
    EXPECT_FALSE(runA()); // the window restarts at the accepted call, not at dropped ones
    Fns::setClockForTest({});
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

TEST(JoinPath, Table) {
    struct Case {
        const char* a;
        const char* b;
        const char* sep;
        const char* expected;
    };
    // The separator goes in only when both sides have text; an empty side gives the other one
    // unchanged.
    const Case cases[] = {
        {"", "b", "/", "b"},    {"a", "", "/", "a"},        {"", "", "/", ""},
        {"a", "b", "/", "a/b"}, {"C:", "x", "\\", "C:\\x"}, {"/doc", "dl", "/", "/doc/dl"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinPath(std::string_view(c.a), std::string_view(c.b), c.sep), c.expected);
        EXPECT_EQ(joinPath(QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromUtf8(c.sep)),
                  QString::fromUtf8(c.expected));
    }
    // Without a separator argument the platform decides which one is used.
    EXPECT_EQ(joinPath(std::string_view("a"), std::string_view("b")), Pfs::isWindows ? "a\\b" : "a/b");
}

namespace {

struct File {
    std::string name;
    bool isDir;
    int size;
    bool operator==(const File&) const = default;
};

// Takes the files by value, so each case sorts a fresh copy in the original order. The stable sort
// leaves ties in that order, which makes the result of a comparator without criteria predictable:
// b, a, d, c.
std::vector<std::string> sortedNames(std::vector<File> files, const ChainComparator<File>& cmp) {
    std::stable_sort(files.begin(), files.end(), cmp);
    std::vector<std::string> names;
    for (const auto& f : files)
        names.push_back(f.name);
    return names;
}

} // namespace

TEST(ChainComparator, CriteriaApplyOnTiesAndReverseOnTheirOwn) {
    const std::vector<File> files = {{"b", false, 1}, {"a", false, 2}, {"d", true, 2}, {"c", true, 1}};
    const auto bySize = [](const File& f) { return f.size; };
    const auto byName = [](const File& f) { return f.name; };
    const auto isDir = [](const File& f) { return f.isDir; };
    struct Case {
        ChainComparator<File> cmp;
        std::vector<std::string> expected;
    };
    const auto base = ChainComparator<File>::create();
    // Each chain starts from the same `base`, so adding a criterion must return a new comparator
    // and leave the old one alone. Reversing touches one criterion only: size reversed, then name,
    // puts a and d (size 2) before b and c (size 1), with names still ascending in each pair.
    const Case cases[] = {
        {base, {"b", "a", "d", "c"}},
        {base.thenCompareBy(byName), {"a", "b", "c", "d"}},
        {base.thenCompareBy(byName, true), {"d", "c", "b", "a"}},
        {base.thenTrueFirst(isDir).thenCompareBy(byName), {"c", "d", "a", "b"}},
        {base.thenTrueFirst(isDir, true).thenCompareBy(byName), {"a", "b", "c", "d"}},
        {base.thenTrueFirst(isDir).thenCompareBy(byName, true), {"d", "c", "b", "a"}},
        {base.thenCompareBy(bySize).thenCompareBy(byName), {"b", "c", "a", "d"}},
        {base.thenCompareBy(bySize, true).thenCompareBy(byName), {"a", "d", "b", "c"}},
        {base.thenCompareBy(bySize).thenWithComparator(
             [](const File& x, const File& y) { return y.name.compare(x.name); }),
         {"c", "b", "d", "a"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(sortedNames(files, cases[i].cmp), cases[i].expected) << "case " << i;
}
