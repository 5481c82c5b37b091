#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <mutex>
#include <utility>

namespace corvane {

// Lets any thread queue calls to a QObject's thread for as long as that
// object lives, one posted event per call. The object closes its mailbox
// first thing in its destructor; a call posted after that is dropped, and
// calls still queued are discarded with the object's other events. Unlike a
// QPointer check, a post cannot race with the deletion.
class Mailbox {
public:
    explicit Mailbox(QObject* target) : target_(target) {}
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    // False when the target is gone (fn is dropped unrun).
    bool post(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        if (!target_) return false;
        QMetaObject::invokeMethod(target_, std::move(fn), Qt::QueuedConnection);
        return true;
    }

    // Called on the target's thread before it is destroyed.
    void close() {
        std::lock_guard lock(mutex_);
        target_ = nullptr;
    }

private:
    std::mutex mutex_;
    QObject* target_;
};

} // namespace corvane
