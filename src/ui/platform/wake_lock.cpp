/*
 * Asks the desktop's screen saver service over D-Bus to hold off while a lock is held. acquire()
 * stores the cookie the service returns, and release() hands it back to end the inhibit. Builds
 * without D-Bus get an implementation that does nothing, so callers use the same interface either
 * way.
 */
#include "ui/platform/wake_lock.h"

#include "foundation/logger/logger.h"

#include <QCoreApplication>

#include <optional>

#ifdef CORVANE_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#endif

namespace corvane::ui {
namespace {

#ifdef CORVANE_HAVE_DBUS
class ScreenSaverWakeLock : public WakeLock {
public:
    ~ScreenSaverWakeLock() override { release(); }

    void acquire(const QString& reason) override {
        // Calls are not counted: a second acquire() keeps the first inhibit and its reason, and
        // one release() ends it.
        if (cookie_) return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Without a session bus or the service this returns quietly, and held() stays false.
        if (!bus.isConnected()) return;
        QDBusInterface screenSaver(QStringLiteral("org.freedesktop.ScreenSaver"),
                                   QStringLiteral("/org/freedesktop/ScreenSaver"),
                                   QStringLiteral("org.freedesktop.ScreenSaver"), bus);
        if (!screenSaver.isValid()) return;
        QDBusReply<uint> reply =
            screenSaver.call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(), reason);
        if (reply.isValid()) {
            cookie_ = reply.value();
        } else {
            log::Logger::app().warning("WakeLock.acquire", reply.error().message().toStdString());
        }
    }

    void release() override {
        if (!cookie_) return;
        QDBusInterface screenSaver(
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QDBusConnection::sessionBus());
        if (screenSaver.isValid()) screenSaver.call(QStringLiteral("UnInhibit"), *cookie_);
        // Dropped even when the service is no longer reachable, so held() turns false and a later
        // acquire() can ask anew.
        cookie_.reset();
    }

    bool held() const override { return cookie_.has_value(); }

private:
    // Optional, so that no number the service might return, zero included, is mistaken for "not
    // held".
    std::optional<uint> cookie_;
};
#endif

class NoWakeLock : public WakeLock {
public:
    void acquire(const QString&) override {}
    void release() override {}
    bool held() const override { return false; }
};

} // namespace

std::unique_ptr<WakeLock> makePlatformWakeLock() {
#ifdef CORVANE_HAVE_DBUS
    return std::make_unique<ScreenSaverWakeLock>();
#else
    return std::make_unique<NoWakeLock>();
#endif
}

} // namespace corvane::ui
