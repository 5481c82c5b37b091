#include "foundation/logger/logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corvane::log;

namespace {

// Subscribes for the lifetime of a test and restores the root level.
class Capture {
public:
    Capture() : previous_(rootLevel()) {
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
    EXPECT_TRUE(capture.records.empty());
#else
    ASSERT_EQ(capture.records.size(), 1u);
    EXPECT_EQ(levelName(capture.records[0].level), "DEBUG");
#endif
}

TEST(Logger, ListenersRunInOrderAndMayLogOrUnsubscribe) {
    setRootLevel(Level::All);
    std::vector<std::string> seen;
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
    EXPECT_EQ(seen, (std::vector<std::string>{"1:outer", "2:inner", "2:outer"}));
}
