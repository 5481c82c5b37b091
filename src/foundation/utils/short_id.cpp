#include "foundation/utils/short_id.h"

#include <algorithm>
#include <chrono>

namespace corvane {

namespace {

std::int64_t systemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

ShortId::ShortId(Clock clock) : clock_(clock ? std::move(clock) : Clock(systemMillis)) {}

std::string ShortId::generate() {
    static ShortId shared;
    return shared.next();
}

std::string ShortId::next() {
    // Records are made on the UI thread, but stores open concurrently at start
    // and may migrate records then: the lock keeps the sequence consistent.
    std::lock_guard lock(mutex_);
    std::int64_t millis = clock_();
    if (millis == lastMillis_) {
        sequence_ = (sequence_ + 1) % sequenceSize;
        if (sequence_ == 0) {
            while (millis <= lastMillis_)
                millis = clock_();
            lastMillis_ = millis;
        }
    } else {
        sequence_ = 0;
        lastMillis_ = millis;
    }
    return encode(static_cast<std::uint64_t>(lastMillis_) * sequenceSize + sequence_);
}

std::string ShortId::encode(std::uint64_t value) {
    if (value == 0) return "0";
    std::string out;
    while (value > 0) {
        out.push_back(alphabet[value % 64]);
        value /= 64;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace corvane
