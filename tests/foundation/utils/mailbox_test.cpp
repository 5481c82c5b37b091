/*
 * Checks that calls posted from other threads run in order on the thread of the target object, and
 * that closing the mailbox stops them. Each posting thread is joined before the test waits, so the
 * calls are already queued when the test thread begins to run them.
 */
#include "foundation/utils/mailbox.h"

#include <gtest/gtest.h>

#include <QThread>

#include <memory>
#include <thread>
#include <vector>

#include "fixtures/future_wait.h"
#include "fixtures/qt_app.h"

using namespace corvane;

TEST(Mailbox, CallsFromOtherThreadsRunOnTheTargetsThreadUntilItCloses) {
    test::qtApp();
    auto target = std::make_unique<QObject>();
    auto box = std::make_shared<Mailbox>(target.get());
    int ran = 0;
    QThread* where = nullptr;
    std::thread([box, &ran, &where] {
        EXPECT_TRUE(box->post([&] {
            ++ran;
            where = QThread::currentThread();
        }));
    }).join();
    EXPECT_EQ(ran, 0); // queued, not run on the posting thread
    EXPECT_TRUE(test::waitUntil([&] { return ran == 1; }, 5000));
    EXPECT_EQ(where, QThread::currentThread());

    // Queued before the target goes: discarded with it. Posted after close:
    // refused.
    std::thread([box, &ran] { box->post([&] { ++ran; }); }).join();
    // Closing comes before the target is destroyed, so a later post is refused instead of reaching
    // for a dead object.
    box->close();
    target.reset();
    std::thread([box, &ran] { EXPECT_FALSE(box->post([&] { ++ran; })); }).join();
    // The condition never holds, so this waits the full time and gives a stray call the chance to
    // run.
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(ran, 1);
}

TEST(Mailbox, ABurstRunsInOrderAndACallThatClosesItStopsTheRest) {
    test::qtApp();
    auto target = std::make_unique<QObject>();
    auto box = std::make_shared<Mailbox>(target.get());
    std::vector<int> ran;
    std::thread([box, &ran] {
        for (int i = 0; i < 100; ++i)
            box->post([&ran, i] { ran.push_back(i); });
    }).join();
    // ASSERT rather than EXPECT, because the loop below indexes 100 elements.
    ASSERT_TRUE(test::waitUntil([&] { return ran.size() == 100; }, 5000));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ran[static_cast<size_t>(i)], i);

    // Queued behind a call that closes the mailbox: never run.
    ran.clear();
    std::thread([box, &ran] {
        box->post([&ran, box] {
            ran.push_back(1);
            box->close();
        });
        // Accepted while the mailbox is still open, as the closing call cannot run until the test
        // thread waits. Refusing new posts is therefore not enough; queued ones must be dropped
        // too.
        box->post([&ran] { ran.push_back(2); });
    }).join();
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(ran, std::vector<int>{1});
}
