#pragma once

#include <QFuture>
#include <QString>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace corvane {

// The pool of background workers for pure computations (status parsing, key
// and backup parsing). A task gets a copy of its input and returns its result
// by value: workers share no state with the caller and need no locks. Callers
// continue on their own thread with QFuture::then(context, ...).
class WorkerPool {
public:
    static WorkerPool& shared();

    WorkerPool();
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Sets the number of workers. Throws ArgumentError ("workersCount",
    // "should be greater than 0") when below 1. Until started the pool runs
    // one worker.
    void start(int workersCount);
    int workersCount() const;

    // The pool size for a number of servers: round(n / 3) half away from
    // zero, plus one.
    static int sizeFor(int serverCount);

    // A worker idle this long ends (a later task starts another): longer
    // than the longest refresh period.
    static constexpr int idleExpiryMs = 15000;

    // Runs function(input) on a worker under taskName. An exception from the
    // function is logged with the task name and carried by the future.
    template <class Fn, class In>
    auto run(Fn function, In input, QString taskName) -> QFuture<std::invoke_result_t<Fn, const In&>> {
        static_assert(std::is_copy_constructible_v<In>, "worker input is copied to the worker");
        using Out = std::invoke_result_t<Fn, const In&>;
        return QtConcurrent::run(pool_.get(),
                                 [function = std::move(function), input = std::move(input),
                                  taskName = std::move(taskName)]() -> Out {
                                     try {
                                         return function(input);
                                     } catch (...) {
                                         logFailure(taskName, std::current_exception());
                                         throw;
                                     }
                                 });
    }

private:
    static void logFailure(const QString& taskName, std::exception_ptr error);

    std::unique_ptr<QThreadPool> pool_;
};

} // namespace corvane
