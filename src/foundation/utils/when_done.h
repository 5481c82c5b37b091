#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace corvane {

// What a cancelled future is reported as.
class FutureCanceled : public std::runtime_error {
public:
    FutureCanceled() : std::runtime_error("Canceled") {}
};

// How a finished future ended: null with its result, the failure it carries,
// or FutureCanceled when it was cancelled without one.
template <class T> std::exception_ptr failureOf(const QFuture<T>& done) {
    try {
        QFuture<T> copy = done;
        copy.waitForFinished(); // rethrows the stored failure
        if (copy.isCanceled()) throw FutureCanceled();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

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
        const std::exception_ptr error = failureOf(done);
        fn(std::move(done), error);
    });
    watcher->setFuture(std::move(future));
}

// Calls fn(future, error) as whenDone does, but right where `future`
// finishes: on the thread that finishes it, or at once when it already has.
// For hand-offs between background threads that should not pass through an
// event loop; fn must be quick and must not block.
//
// This is a QFuture continuation, and a future keeps only one: `future` must
// have no other (then, onFailed, onCanceled, or a second whenDoneHere), or
// one of them is silently dropped. whenDone has no such limit.
template <class T, class Fn> void whenDoneHere(QFuture<T> future, Fn fn) {
    auto call = std::make_shared<Fn>(std::move(fn));
    auto run = [call](QFuture<T> done) {
        const std::exception_ptr error = failureOf(done);
        (*call)(std::move(done), error);
    };
    // A continuation that takes the future runs on success and on failure; a
    // cancel without a failure skips it and reaches onCanceled instead.
    QFuture<T> parent = future;
    future.then(QtFuture::Launch::Sync, run).onCanceled([run, parent] {
        // A replaced continuation is cancelled while `future` still runs.
        if (parent.isFinished()) run(parent);
    });
}

// QFuture::then(context, fn) that never runs once context is gone (Qt 6.4's
// then asserts on a deleted context): a future of fn's result, or of the
// failure of `future` or of fn. When context goes first the future is
// cancelled.
template <class T, class Fn> auto thenOn(QFuture<T> future, QObject* context, Fn fn) {
    using R = std::conditional_t<std::is_void_v<T>, std::invoke_result<Fn>, std::invoke_result<Fn, T>>::type;
    auto promise = std::make_shared<QPromise<R>>();
    promise->start();
    QFuture<R> out = promise->future();
    whenDone(std::move(future), context,
             [promise, fn = std::move(fn)](QFuture<T> done, std::exception_ptr error) mutable {
                 try {
                     if (error) std::rethrow_exception(error);
                     if constexpr (std::is_void_v<T> && std::is_void_v<R>)
                         fn();
                     else if constexpr (std::is_void_v<T>)
                         promise->addResult(fn());
                     else if constexpr (std::is_void_v<R>)
                         fn(done.result());
                     else
                         promise->addResult(fn(done.result()));
                 } catch (...) {
                     promise->setException(std::current_exception());
                 }
                 promise->finish();
             });
    return out;
}

} // namespace corvane
