#pragma once

#include <QString>

#include <memory>

// Keeps the screen from blanking while held.
namespace corvane::ui {

class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void acquire(const QString& reason) = 0;
    virtual void release() = 0;
    virtual bool held() const = 0;
};

// The platform's wake lock: on Linux the freedesktop ScreenSaver inhibit on
// the session bus; nothing where there is no such service.
std::unique_ptr<WakeLock> makePlatformWakeLock();

} // namespace corvane::ui
