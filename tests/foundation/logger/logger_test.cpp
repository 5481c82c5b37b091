/*
 * Checks named loggers, the root level filter, delivery to subscribers and the holding of records
 * logged before anyone subscribes. The root level and the subscriptions belong to the process, so
 * Capture takes its subscription and the level back when it goes out of scope. The last test needs
 * a process without earlier subscribers and therefore works in a child process that reports
 * through its exit code.
 */
#include "foundation/logger/logger.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace corvane::log;

namespace {

// Subscribes for the lifetime of a test and restores the root level.
class Capture {
public:
    Capture() : previous_(rootLevel()) {
        // The listener holds this, so the object must stay where it is, and the destructor
        // unsubscribes before records is destroyed.
        id_ = subscribe([this](const Record& r) { records.push_back(r); });
    }
    ~Capture() {
        unsubscribe(id_);
        setRootLevel(previous_);
    }
    std::vector<Record> records;

private:
    Level previous_;
    Subscription id_ = 0;
};

} // namespace

TEST(Logger, NamedLoggersAreProcessWide) {
    // Comparing addresses, not names, shows that a name stands for one shared instance.
    EXPECT_EQ(&Logger::get("App"), &Logger::app());
    EXPECT_EQ(&Logger::get("Root"), &Logger::root());
    EXPECT_EQ(Logger::get("ServerStore").name(), "ServerStore");
}

TEST(Logger, RootLevelFiltersAndRecordsCarryTheirParts) {
    Capture capture;
    setRootLevel(Level::Warning);
    Logger::app().info("dropped");
    Logger::app().warning("kept", "boom");
    Logger::get("X").log(Level::Error, "err", std::nullopt, "#0 frame");
    // Three calls leave two records: the info call lies below Warning and never reaches the
    // listener.
    ASSERT_EQ(capture.records.size(), 2u);
    EXPECT_EQ(capture.records[0].loggerName, "App");
    EXPECT_EQ(capture.records[0].level, Level::Warning);
    EXPECT_EQ(capture.records[0].error, "boom");
    EXPECT_EQ(capture.records[1].loggerName, "X");
    EXPECT_EQ(capture.records[1].stackTrace, "#0 frame");
}

TEST(Logger, DebugRecordsOnlyInDebugBuilds) {
    Capture capture;
    setRootLevel(Level::All);
    Logger::app().debug("dbg");
#ifdef NDEBUG
    // With NDEBUG defined, debug() delivers nothing even at Level::All, so the level alone does
    // not decide.
    EXPECT_TRUE(capture.records.empty());
#else
    ASSERT_EQ(capture.records.size(), 1u);
    EXPECT_EQ(levelName(capture.records[0].level), "DEBUG");
#endif
}

TEST(Logger, ListenersRunInOrderAndMayLogOrUnsubscribe) {
    setRootLevel(Level::All);
    std::vector<std::string> seen;
    // Declared before the subscribe call because the listener needs its own id; captured by
    // reference, it holds the real id by the time "outer" is logged.
    Subscription first = 0;
    first = subscribe([&](const Record& r) {
        seen.push_back("1:" + r.message);
        if (r.message == "outer") {
            unsubscribe(first);
            Logger::app().info("inner");
        }
    });
    const Subscription second = subscribe([&](const Record& r) { seen.push_back("2:" + r.message); });
    Logger::app().info("outer");
    unsubscribe(second);
    setRootLevel(Level::Info);
    // The first listener removes itself and logs "inner" while "outer" is still being delivered.
    // The nested call delivers at once, so the second listener hears "inner" before "outer", and
    // the first does not hear "inner" at all.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:outer", "2:inner", "2:outer"}));
}

// What start-up logs before the diagnostics log subscribes reaches it. The
// held records belong to a process in which nobody has subscribed yet, so the
// check runs in a fresh run of this binary (the threadsafe death-test style
// starts one); it exits 0 when every expectation holds.
TEST(LoggerDeathTest, RecordsBeforeTheFirstSubscriberReachItInOrder) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first subscriber receives the held records and uses them up, so the second one sees only
    // "late". The debug record is not held, which the exact size check confirms.
    EXPECT_EXIT(
        {
            constexpr int extra = 5;
            for (int i = 0; i < static_cast<int>(maxEarlyRecords) + extra; ++i)
                Logger::app().warning("early " + std::to_string(i));
            Logger::app().debug("below the root level");
            std::vector<Record> first;
            std::vector<Record> second;
            subscribe([&](const Record& r) { first.push_back(r); });
            subscribe([&](const Record& r) { second.push_back(r); });
            Logger::app().error("late");

            std::vector<std::string> problems;
            const auto expect = [&](bool ok, const std::string& what) {
                if (!ok) problems.push_back(what);
            };
            expect(first.size() == maxEarlyRecords + 2, "first got " + std::to_string(first.size()));
            if (first.size() == maxEarlyRecords + 2) {
                // Five records more than the limit are logged, so "early 0" to "early 4" give way
                // and one gap record stands in front. With "late" at the end that makes
                // maxEarlyRecords + 2.
                expect(first[0].level == Level::Warning && first[0].loggerName == "Root" &&
                           first[0].message == "5 earlier records were dropped",
                       "gap: " + first[0].message);
                expect(first[1].message == "early 5", "oldest kept: " + first[1].message);
                // The gap record is at index 0 and "early 5" at 1, so index n holds "early n+4";
                // the text "early 1004" thus ties the limit to 1000.
                expect(first[maxEarlyRecords].message == "early 1004",
                       "newest kept: " + first[maxEarlyRecords].message);
                expect(first.back().message == "late", "live: " + first.back().message);
            }
            expect(second.size() == 1 && second[0].message == "late",
                   "second got " + std::to_string(second.size()));
            for (const auto& p : problems)
                std::fprintf(stderr, "%s\n", p.c_str());
            std::exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
