#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace corvane {

// Lets any thread queue calls to a QObject's thread for as long as that
// object lives. The object closes its mailbox first thing in its destructor;
// a call posted after that is dropped, and calls still queued are discarded.
// Unlike a QPointer check, a post cannot race with the deletion.
//
// Calls that arrive while earlier ones still wait share one posted event:
// a burst of results from many threads wakes the target's thread once, not
// once per call. They run in the order they were posted.
//
// Always owned by a shared_ptr (the posted event holds one).
class Mailbox : public std::enable_shared_from_this<Mailbox> {
public:
    explicit Mailbox(QObject* target) : target_(target) {}
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    // False when the target is gone (fn is dropped unrun).
    bool post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        if (!target_) return false;
        queue_.push_back(std::move(fn));
        if (queue_.size() == 1)
            QMetaObject::invokeMethod(
                target_, [self = shared_from_this()] { self->drain(); }, Qt::QueuedConnection);
        return true;
    }

    // Called on the target's thread before it is destroyed.
    void close() {
        std::vector<std::function<void()>> dropped;
        std::lock_guard lock(mutex_);
        target_ = nullptr;
        dropped.swap(queue_); // destroyed after the lock is released
    }

private:
    void drain() {
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard lock(mutex_);
            if (!target_) return;
            calls.swap(queue_);
        }
        for (auto& fn : calls) {
            if (!isOpen()) return; // an earlier call closed it
            fn();
        }
    }

    bool isOpen() {
        std::lock_guard lock(mutex_);
        return target_ != nullptr;
    }

    std::mutex mutex_;
    QObject* target_;
    std::vector<std::function<void()>> queue_;
};

} // namespace corvane
