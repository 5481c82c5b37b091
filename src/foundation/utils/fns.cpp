/*
 * Rate-limits actions by id, using one process-wide table of last accepted times guarded by a
 * mutex.
 */
#include "foundation/utils/fns.h"

#include <chrono>
#include <map>
#include <mutex>

namespace corvane {

namespace {

struct ThrottleState {
    std::mutex mutex;
    std::map<std::string, std::int64_t, std::less<>> lastAccepted;
    Fns::Clock clock;
};

ThrottleState& state() {
    static ThrottleState instance;
    return instance;
}

std::int64_t steadyNowMs() {
    // A steady clock: a wall-clock jump must not block or unblock a window.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

bool Fns::throttle(const std::function<void()>& action, std::string_view id, int durationMs) {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        const std::int64_t now = s.clock ? s.clock() : steadyNowMs();
        auto it = s.lastAccepted.find(id);
        // Dropped calls do not move the stored time. After a call accepted at 1000 with a 377 ms
        // window, one at 1377 is dropped and one at 1378 runs.
        if (it != s.lastAccepted.end() && now - it->second <= durationMs) return false;
        if (it == s.lastAccepted.end())
            s.lastAccepted.emplace(std::string(id), now);
        else
            it->second = now;
    }
    // The time is stored and the lock released by now, so the action may itself call throttle
    // without deadlock.
    if (action) action();
    return true;
}

void Fns::setClockForTest(Clock clock) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
    // Times taken from two different clocks cannot be compared.
    s.lastAccepted.clear();
}

} // namespace corvane
