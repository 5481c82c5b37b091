/*
 * Test doubles for three platform interfaces, which do their work at once on the calling thread
 * and keep it in public fields that a test can set or read.
 */
#pragma once

#include "ui/platform/bio_auth.h"
#include "ui/platform/home_services.h"
#include "ui/platform/wake_lock.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace corvane::ui::testing {

// Answers when the test says so.
class FakeBioAuth : public BioAuth {
public:
    bool available = true;
    std::vector<std::function<void(bool)>> waiting;
    bool isAvailable() const override { return available; }
    void authenticate(const QString&, std::function<void(bool)> done) override {
        waiting.push_back(std::move(done));
    }
    void answer(bool ok) {
        // The list is emptied before the callbacks run. One that calls authenticate again joins a
        // new list and waits for the next answer, and the loop's own vector stays unchanged.
        auto all = std::exchange(waiting, {});
        for (auto& done : all)
            done(ok);
    }
};

class FakeWakeLock : public WakeLock {
public:
    // A flag and not a count: one release ends several acquires.
    bool on = false;
    void acquire(const QString&) override { on = true; }
    void release() override { on = false; }
    bool held() const override { return on; }
};

// Records the calls in order.
class FakeHomeServices : public HomeServices {
public:
    QStringList calls;
    // Tests may set this directly, which leaves calls untouched.
    bool running = false;
    void refreshAll() override { calls << "refreshAll"; }
    void startAutoRefresh() override {
        calls << "startAutoRefresh";
        running = true;
    }
    void stopAutoRefresh() override {
        calls << "stopAutoRefresh";
        running = false;
    }
    bool autoRefreshRunning() const override { return running; }
    void closeAllServers() override { calls << "closeAllServers"; }
    void checkAppUpdate() override { calls << "checkAppUpdate"; }
    void updateHomeWidget() override { calls << "updateHomeWidget"; }
};

} // namespace corvane::ui::testing
