/*
 * Checks that a callback on a future runs exactly once for each way the future can end, and on the
 * right thread. One table of outcomes drives both forms: whenDone, which delivers to the thread of
 * a context object, and whenDoneHere, which runs where the promise finishes. In each round the
 * callback is attached first, then the promise is ended on another thread, then the recorded call
 * is checked.
 */
#include "foundation/utils/when_done.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <QThread>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "fixtures/future_wait.h"
#include "fixtures/qt_app.h"

using namespace corvane;

namespace {

enum class End { result, failure, cancel, abandoned };

// Ends a started promise on another thread, the way each outcome happens.
void endOnThread(std::shared_ptr<QPromise<int>> promise, End end) {
    // The lambda takes over the pointer, and callers move theirs in, so in the abandoned case
    // reset() destroys the last reference. A copy kept elsewhere would leave the promise pending.
    std::thread([promise = std::move(promise), end]() mutable {
        switch (end) {
        case End::result:
            promise->addResult(7);
            promise->finish();
            break;
        case End::failure:
            promise->setException(std::make_exception_ptr(std::runtime_error("boom")));
            promise->finish();
            break;
        case End::cancel:
            promise->future().cancel();
            promise->finish();
            break;
        case End::abandoned: // dropped unfinished: Qt cancels it
            promise.reset();
            break;
        }
    }).join();
}

// What fn saw: the result, or the text of the failure.
std::string seen(const QFuture<int>& done, const std::exception_ptr& error) {
    // The result may be read only without an error; a cancelled future has none to give.
    if (!error) return std::to_string(done.result());
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

struct Case {
    End end;
    const char* expected;
};
// Cancelling and abandoning carry no exception of their own, yet the callback must still get an
// error, with the text "Canceled".
const Case cases[] = {
    {End::result, "7"}, {End::failure, "boom"}, {End::cancel, "Canceled"}, {End::abandoned, "Canceled"}};

} // namespace

TEST(WhenDone, EveryOutcomeReachesTheContextThreadOnce) {
    test::qtApp();
    for (const auto& c : cases) {
        QObject context;
        auto promise = std::make_shared<QPromise<int>>();
        promise->start();
        int calls = 0;
        std::string what;
        QThread* thread = nullptr;
        whenDone(promise->future(), &context, [&](QFuture<int> done, std::exception_ptr error) {
            ++calls;
            what = seen(done, error);
            thread = QThread::currentThread();
        });
        endOnThread(std::move(promise), c.end);
        // The callback is delivered through the event loop of this thread, so it can run only
        // while the test waits here.
        EXPECT_TRUE(test::waitUntil([&] { return calls > 0; }, 5000)) << c.expected;
        test::waitUntil([] { return false; }, 50); // a second call would come now
        EXPECT_EQ(calls, 1) << c.expected;
        EXPECT_EQ(what, c.expected);
        EXPECT_EQ(thread, QThread::currentThread()) << c.expected;
    }
}

TEST(WhenDone, HereRunsOnTheFinishingThreadOnceForEveryOutcome) {
    for (const auto& c : cases) {
        auto promise = std::make_shared<QPromise<int>>();
        promise->start();
        // The callback runs on the other thread. The join inside endOnThread also makes the plain
        // variables below safe to read afterwards.
        std::atomic<int> calls = 0;
        std::string what;
        std::thread::id thread;
        whenDoneHere(promise->future(), [&](QFuture<int> done, std::exception_ptr error) {
            ++calls;
            what = seen(done, error);
            thread = std::this_thread::get_id();
        });
        EXPECT_EQ(calls, 0);
        endOnThread(std::move(promise), c.end); // joined: fn has run by now
        EXPECT_EQ(calls, 1) << c.expected;
        EXPECT_EQ(what, c.expected);
        EXPECT_NE(thread, std::this_thread::get_id()) << c.expected;
    }
}

TEST(WhenDone, HereOnAFinishedFutureRunsAtOnce) {
    // Starts out empty, so a callback that had not run by the check would show up as a mismatch.
    std::optional<std::string> what;
    whenDoneHere(QtFuture::makeReadyFuture(3),
                 [&](QFuture<int> done, std::exception_ptr error) { what = seen(done, error); });
    EXPECT_EQ(what, "3");
}
