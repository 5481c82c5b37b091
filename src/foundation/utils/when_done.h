#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corvane {

// What a cancelled future is reported as.
class FutureCanceled : public std::runtime_error {
public:
    FutureCanceled() : std::runtime_error("Canceled") {}
};

// Calls fn(future, error) on context's thread once `future` has finished,
// however it ended: error is null when it has its result, the failure it
// carries, or FutureCanceled when it was cancelled without one. Unlike
// QFuture::then, a failure or cancel still reaches fn. Nothing is called when
// context goes away first.
template <class T, class Fn> void whenDone(QFuture<T> future, QObject* context, Fn fn) {
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context, [watcher, fn = std::move(fn)]() mutable {
        watcher->deleteLater();
        QFuture<T> done = watcher->future();
        std::exception_ptr error;
        try {
            done.waitForFinished(); // rethrows the stored failure
            if (done.isCanceled()) throw FutureCanceled();
        } catch (...) {
            error = std::current_exception();
        }
        fn(std::move(done), error);
    });
    watcher->setFuture(std::move(future));
}

// Finishes once every future has finished, however each ended.
inline QFuture<void> allDone(const std::vector<QFuture<void>>& futures, QObject* context) {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> all = promise->future();
    if (futures.empty()) {
        promise->finish();
        return all;
    }
    auto left = std::make_shared<std::size_t>(futures.size());
    for (const auto& f : futures)
        whenDone(f, context, [promise, left](QFuture<void>, std::exception_ptr) {
            if (--*left == 0) promise->finish();
        });
    return all;
}

} // namespace corvane
