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
    // Monitoring hands the pool a burst of parses every refresh period (at
    // most 10 s). Workers that outlive the gap between two bursts are reused;
    // with a shorter expiry every burst started its threads anew, and
    // creating and ending them cost several times the parsing itself. Once
    // monitoring stops, the idle workers end after the expiry.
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
