#pragma once

#include <functional>
#include <string>

// Consecutive failed attempts per server, so that a server that keeps
// failing is not hammered by every refresh. Process-wide; thread-safe.
namespace corvane::ssh {

class TryLimiter {
public:
    // True when `id` may be tried: no limit (setting 0 or less), or fewer
    // failures than the limit.
    static bool canTry(const std::string& id);
    static void inc(const std::string& id);
    static void reset(const std::string& id);
    static int count(const std::string& id);

    // Where the limit comes from: the domain layer installs the setting
    // `maxRetryCount` here. Without a source the limit is 2.
    static void setMaxRetryCountSource(std::function<int()> source);
};

} // namespace corvane::ssh
