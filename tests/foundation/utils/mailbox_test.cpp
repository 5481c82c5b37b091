#include "foundation/utils/mailbox.h"

#include <gtest/gtest.h>

#include <QThread>

#include <memory>
#include <thread>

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
    box->close();
    target.reset();
    std::thread([box, &ran] { EXPECT_FALSE(box->post([&] { ++ran; })); }).join();
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(ran, 1);
}
