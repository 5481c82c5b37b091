/*
 * Stands in for the device around the shell. TestHooks is authenticator and home services in one:
 * authentication requests are parked until the test answers them, and service calls are written
 * down by name without doing anything. NoWakeLock keeps a flag and leaves the screen alone.
 */
#pragma once

#include "foundation/debug/debug_provider.h"
#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

// What the QML tests steer: the fake authenticator's answers and the calls the
// home page made to the server side.
class TestHooks : public QObject, public corvane::ui::BioAuth, public corvane::ui::HomeServices {
    Q_OBJECT
    Q_PROPERTY(bool bioAvailable MEMBER bioAvailable_ NOTIFY changed)
    Q_PROPERTY(int waitingAuth READ waitingAuth NOTIFY changed)
    Q_PROPERTY(QStringList serviceCalls READ serviceCalls NOTIFY changed)

public:
    bool isAvailable() const override { return bioAvailable_; }
    // Keeping the callback instead of calling it leaves the page in its waiting state, which a
    // test can then inspect through waitingAuth.
    void authenticate(const QString&, std::function<void(bool)> done) override {
        waiting_.push_back(std::move(done));
        Q_EMIT changed();
    }
    Q_INVOKABLE void answerAuth(bool ok) {
        // The list is emptied before the callbacks run because one of them may ask again: that
        // request then waits for the next answer instead of growing the vector being looped over.
        auto all = std::exchange(waiting_, {});
        for (auto& done : all)
            done(ok);
        Q_EMIT changed();
    }
    int waitingAuth() const { return static_cast<int>(waiting_.size()); }

    void refreshAll() override { record("refreshAll"); }
    void startAutoRefresh() override { record("startAutoRefresh"); }
    void stopAutoRefresh() override { record("stopAutoRefresh"); }
    void closeAllServers() override { record("closeAllServers"); }
    void checkAppUpdate() override { record("checkAppUpdate"); }
    void updateHomeWidget() override { record("updateHomeWidget"); }
    QStringList serviceCalls() const { return calls_; }

    Q_INVOKABLE void addLog(const QString& text) { corvane::DebugProvider::instance().addString(text); }

    // The application going to the background and back (phones).
    std::function<void(Qt::ApplicationState)> setState;
    // setState has to be filled in first; calling an empty std::function throws.
    Q_INVOKABLE void background() { setState(Qt::ApplicationSuspended); }
    Q_INVOKABLE void foreground() { setState(Qt::ApplicationActive); }

Q_SIGNALS:
    void changed();

private:
    // Calls are kept in order with repeats, so a test can check both sequence and count.
    void record(const QString& call) {
        calls_ << call;
        Q_EMIT changed();
    }
    bool bioAvailable_ = true;
    std::vector<std::function<void(bool)>> waiting_;
    QStringList calls_;
};

// held_ is a flag, not a counter: two acquires followed by one release leave held() false.
class NoWakeLock : public corvane::ui::WakeLock {
public:
    void acquire(const QString&) override { held_ = true; }
    void release() override { held_ = false; }
    bool held() const override { return held_; }

private:
    bool held_ = false;
};
