#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Memory and swap of a server, in kibibytes (1 kB = 1024 bytes as printed by
// /proc/meminfo).
namespace corvane {

struct Memory {
    std::int64_t total = 1;
    std::int64_t free = 1;
    // Memory available to new programs; 0 when the system does not report it.
    std::int64_t avail = 1;

    // Used share from 0 to 1 (not a percentage); 0 when total is not positive.
    double usedPercent() const;
    bool operator==(const Memory&) const = default;

    // The Linux `mem` segment (meminfo lines). Never throws; missing keys give
    // total 1, free 0, avail 0.
    static Memory parse(std::string_view text);
};

struct Swap {
    std::int64_t total = 0;
    std::int64_t free = 0;
    std::int64_t cached = 0;

    // "Swap{total: 0, free: 0, cached: 0}".
    std::string toString() const;
    bool operator==(const Swap&) const = default;

    // The same Linux `mem` segment. Missing keys give total 1, free 1, cached 0.
    static Swap parse(std::string_view text);
};

// The BSD/macOS `mem` segment (a top "PhysMem:" or "Mem:" line). Throws
// std::invalid_argument("Unrecognized BSD/macOS memory format: ...") when the
// text has neither form.
Memory parseBsdMemory(std::string_view text);

// value in `unit` (T, G, M, K or empty, any case; anything else is kB) as
// whole kB, rounded.
std::int64_t _convertToKB(std::string_view unit, double value);

} // namespace corvane
