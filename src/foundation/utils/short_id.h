#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

// Short time-based ids for new records: (millisecond × 4096 + sequence) in
// base 64. Ids made in the same millisecond differ by their sequence; when
// 4096 ids were made within one millisecond the generator waits for the next.
namespace corvane {

class ShortId {
public:
    // One id from the process-wide generator.
    static std::string generate();

    // `value` in base 64, most significant digit first; 0 is "0".
    static std::string encode(std::uint64_t value);

    static constexpr std::string_view alphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-+";
    static constexpr std::uint64_t sequenceSize = 4096;

    using Clock = std::function<std::int64_t()>; // milliseconds since the epoch

    // A generator of its own; `clock` replaces the system clock (tests).
    explicit ShortId(Clock clock = {});
    std::string next();

private:
    Clock clock_;
    std::mutex mutex_;
    std::int64_t lastMillis_ = -1;
    std::uint64_t sequence_ = 0;
};

} // namespace corvane
