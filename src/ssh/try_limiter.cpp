/*
 * Counts attempts per id in one process-wide map and compares the count with a limit fetched anew
 * on each check. One mutex guards both the map and the limit's source. Checking does not count:
 * callers report the outcome through inc() and reset().
 */
#include "ssh/try_limiter.h"

#include <map>
#include <mutex>

namespace corvane::ssh {

namespace {
struct State {
    std::mutex m;
    std::map<std::string, int> counts;
    std::function<int()> source;
};
State& state() {
    static State s;
    return s;
}
} // namespace

bool TryLimiter::canTry(const std::string& id) {
    auto& s = state();
    std::function<int()> source;
    {
        std::lock_guard l(s.m);
        source = s.source;
    }
    // The source reads a setting: not under our lock.
    int limit = source ? source() : 2;
    if (limit <= 0) return true;
    // The lock is taken again after the source has run, so the count is current. With limit 2,
    // counts 0 and 1 pass and 2 does not.
    std::lock_guard l(s.m);
    auto it = s.counts.find(id);
    return (it == s.counts.end() ? 0 : it->second) < limit;
}

void TryLimiter::inc(const std::string& id) {
    auto& s = state();
    std::lock_guard l(s.m);
    s.counts[id]++;
}

void TryLimiter::reset(const std::string& id) {
    auto& s = state();
    std::lock_guard l(s.m);
    s.counts[id] = 0;
}

int TryLimiter::count(const std::string& id) {
    auto& s = state();
    std::lock_guard l(s.m);
    auto it = s.counts.find(id);
    return it == s.counts.end() ? 0 : it->second;
}

void TryLimiter::setMaxRetryCountSource(std::function<int()> source) {
    auto& s = state();
    std::lock_guard l(s.m);
    s.source = std::move(source);
}

} // namespace corvane::ssh
