#include "foundation/utils/worker_pool.h"

#include <cmath>
#include <stdexcept>

#include "foundation/logger/logger.h"
#include "foundation/model/argument_error.h"

namespace corvane {

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::WorkerPool() : pool_(std::make_unique<QThreadPool>()) {
    pool_->setMaxThreadCount(1);
    // A task goes to the worker that has waited longest, so every worker a
    // burst once needed stays in rotation, each with cold caches, for as long
    // as it is not idle for the whole expiry. With a short expiry, the short
    // bursts of a refresh run on the few workers they need, and the others
    // end between refreshes.
    pool_->setExpiryTimeout(idleExpiryMs);
}

WorkerPool::~WorkerPool() {
    pool_->waitForDone();
}

void WorkerPool::start(int workersCount) {
    if (workersCount < 1) throw ArgumentError("workersCount", "should be greater than 0");
    pool_->setMaxThreadCount(workersCount);
}

int WorkerPool::workersCount() const {
    return pool_->maxThreadCount();
}

int WorkerPool::sizeFor(int serverCount) {
    // std::lround rounds halves away from zero.
    return static_cast<int>(std::lround(serverCount / 3.0)) + 1;
}

void WorkerPool::logFailure(const QString& taskName, std::exception_ptr error) {
    std::string message = "unknown error";
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    log::Logger::app().warning("WorkerPool.run(" + taskName.toStdString() + ")", message);
}

} // namespace corvane
