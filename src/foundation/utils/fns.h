#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

struct Fns {
    static constexpr int defaultThrottleMs = 377;

    // Runs action only when more than durationMs have passed since the last
    // accepted call with the same id; calls inside the window are dropped
    // (no trailing call). Returns whether the action ran. Thread-safe; the
    // action runs on the calling thread, outside the lock.
    static bool throttle(const std::function<void()>& action, std::string_view id,
                         int durationMs = defaultThrottleMs);

    using Clock = std::function<std::int64_t()>;
    // Tests replace the millisecond clock; an empty clock restores the
    // steady clock. Also forgets every id seen so far.
    static void setClockForTest(Clock clock);
};

} // namespace corvane
