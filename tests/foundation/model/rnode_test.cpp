/*
 * Checks change notification and the provider registry. RNode calls its listeners in the order
 * they were added, either inside notify or later from the Qt event loop, and VNode adds a value
 * whose writes notify. A Provider enters a shared list on its first load and leaves it when
 * destroyed. Tests of delayed notification create the Qt application first and then run a local
 * event loop.
 */
#include "foundation/model/provider.h"
#include "foundation/model/rnode.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/qt_app.h"
#include "foundation/logger/logger.h"

using namespace corvane;

namespace {

void app() {
    corvane::test::qtApp();
}

} // namespace

TEST(RNode, ThrowingListenerIsLoggedAndTheRestStillRun) {
    std::vector<log::Record> logged;
    const auto sub = log::subscribe([&](const log::Record& r) { logged.push_back(r); });

    RNode node;
    std::vector<int> calls;
    node.addListener([&] { calls.push_back(1); });
    node.addListener([&]() -> void { throw std::runtime_error("listener broke"); });
    const auto third = node.addListener([&] { calls.push_back(3); });
    node.addListener([&] { calls.push_back(4); });

    node.notify();
    node.removeListener(third);
    node.notify();
    log::unsubscribe(sub);

    // The first round gives 1, 3, 4 and the second, without the third listener, 1, 4. The
    // exception stays inside notify and is logged once per round.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4, 1, 4}));
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].level, log::Level::Warning);
    EXPECT_EQ(logged[0].message, "RNode.notify");
    EXPECT_EQ(logged[0].error, "listener broke");
}

TEST(RNode, DelayedNotifyRunsOnTheEventLoop) {
    app();
    RNode node;
    int calls = 0;
    QEventLoop loop;
    node.addListener([&] {
        ++calls;
        loop.quit();
    });
    node.notify(true);
    // Still zero here: a delayed notify returns before any listener runs.
    EXPECT_EQ(calls, 0);
    // Ends the loop after five seconds if the notification never comes, so the test fails on the
    // count instead of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(calls, 1);
}

TEST(RNode, DelayedNotifyOfADestroyedNodeIsDropped) {
    app();
    int calls = 0;
    {
        RNode node;
        node.addListener([&] { ++calls; });
        node.notify(true);
    }
    QEventLoop loop;
    // Waits past the moment the notification was due, so a count of 0 means dropped and not merely
    // late.
    QTimer::singleShot(RNode::delayMs + 50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(calls, 0);
}

TEST(VNode, EverySetNotifies) {
    VNode<std::string> node("a");
    std::vector<std::string> seen;
    node.addListener([&] { seen.push_back(node.value()); });
    node.set("b");
    node.set("b");
    node.update([](std::string& v) { v += "c"; });
    // Setting an equal value notifies again, and update changes the value before it notifies: b,
    // b, bc.
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "b", "bc"}));
    EXPECT_EQ(&RNodes::app(), &RNodes::app());
}

namespace {

class CountingProvider : public Provider {
public:
    explicit CountingProvider(std::string name) : name_(std::move(name)) {}
    std::string typeName() const override { return name_; }
    int loads = 0;

protected:
    void onLoad() override { ++loads; }

private:
    std::string name_;
};

} // namespace

TEST(Provider, LoadRegistersOnceAndReloadReloadsAll) {
    std::vector<std::string> messages;
    const auto previous = log::rootLevel();
    log::setRootLevel(log::Level::All);
    const auto sub = log::subscribe([&](const log::Record& r) { messages.push_back(r.message); });
    {
        // The inner block destroys both providers before the final check that the list is empty.
        CountingProvider keys("PrivateKeyProvider");
        CountingProvider servers("ServerProvider");
        keys.load();
        servers.load();
        keys.load();
        ASSERT_EQ(Provider::all().size(), 2u);
        EXPECT_EQ(Provider::all()[0], &keys);
        Provider::reload();
        // Two loads and one reload make 3 for keys, one load and one reload make 2 for servers.
        // The repeated load runs onLoad again but adds no second list entry.
        EXPECT_EQ(keys.loads, 3);
        EXPECT_EQ(servers.loads, 2);
    }
    log::unsubscribe(sub);
    log::setRootLevel(previous);
    EXPECT_TRUE(Provider::all().empty());
#ifndef NDEBUG
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "PrivateKeyProvider loaded");
#endif
}
