/*
 * Checks the pool's size rule, its refusal of bad sizes, and the way of a result or a failure from
 * a worker back to the caller. Results return through a continuation bound to an object on the
 * calling thread, while failures are both logged and stored in the future.
 */
#include "foundation/utils/worker_pool.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <mutex>
#include <stdexcept>
#include <vector>

#include "fixtures/qt_app.h"
#include "foundation/logger/logger.h"
#include "foundation/model/argument_error.h"

using namespace corvane;

TEST(WorkerPool, SizeForServerCount) {
    // The table fits 1 + servers / 3 rounded to the nearest whole number: 7 gives 3.33, so 3, and
    // 8 gives 3.67, so 4.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2},
                                         {5, 3}, {6, 3}, {7, 3}, {8, 4}, {30, 11}};
    for (const auto& [servers, workers] : cases)
        EXPECT_EQ(WorkerPool::sizeFor(servers), workers) << servers;
}

TEST(WorkerPool, StartBelowOneIsAnArgumentError) {
    WorkerPool pool;
    for (int n : {0, -1}) {
        try {
            pool.start(n);
            FAIL() << n;
        } catch (const ArgumentError& e) {
            EXPECT_EQ(e.name(), "workersCount");
            EXPECT_EQ(e.message(), "should be greater than 0");
        }
    }
    // The same pool object is used again, so a refused start must leave it able to start properly.
    pool.start(3);
    EXPECT_EQ(pool.workersCount(), 3);
}

TEST(WorkerPool, ResultsComeBackOnTheCallersThread) {
    test::qtApp();
    WorkerPool pool;
    pool.start(2);
    const std::vector<int> input = {1, 2, 3};
    QObject context;
    QEventLoop loop;
    int result = 0;
    bool onCallerThread = false;
    bool ranElsewhere = false;
    pool.run(
            [&ranElsewhere, caller = QThread::currentThread()](const std::vector<int>& v) {
                ranElsewhere = QThread::currentThread() != caller;
                int sum = 0;
                for (int x : v)
                    sum += x;
                return sum;
            },
            input, "Sum")
        .then(&context, [&](int sum) {
            result = sum;
            onCallerThread = QThread::currentThread() == context.thread();
            loop.quit();
        });
    // Ends the loop if no result arrives, so the checks below fail instead of the test hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(result, 6);
    EXPECT_TRUE(ranElsewhere);
    EXPECT_TRUE(onCallerThread);
}

TEST(WorkerPool, FailureIsLoggedAndCarriedByTheFuture) {
    std::vector<log::Record> logged;
    std::mutex mutex;
    const auto sub = log::subscribe([&](const log::Record& r) {
        // The record may come from a worker thread, hence the lock.
        std::lock_guard lock(mutex);
        logged.push_back(r);
    });
    WorkerPool pool;
    auto future = pool.run([](const int&) -> int { throw std::runtime_error("bad segment"); }, 1, "Fail");
    // Waiting rethrows the stored exception. The failure has to be logged before the future
    // finishes, because the test unsubscribes and counts the records right after this.
    EXPECT_THROW(future.waitForFinished(), std::exception);
    log::unsubscribe(sub);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message, "WorkerPool.run(Fail)");
    EXPECT_EQ(logged[0].error, "bad segment");
}
