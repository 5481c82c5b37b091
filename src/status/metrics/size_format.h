#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

// The one size formatter of the project: every screen prints byte counts with
// it (memory, swap, disks, network traffic, transfers).
namespace corvane {

// Divides by 1024 while the quotient stays above 1, up to TB; one decimal with
// a trailing ".0" dropped: 512 -> "512 B", 1024 -> "1024 B", 1536 -> "1.5 KB".
inline std::string bytes2Str(double n) {
    static constexpr std::array<std::string_view, 5> units = {"B", "KB", "MB", "GB", "TB"};
    if (!std::isfinite(n)) n = 0;
    double v = n;
    std::size_t i = 0;
    while (v / 1024 > 1 && i < 4) {
        v /= 1024;
        ++i;
    }
    // Wide enough for any finite double in %.1f form.
    char buf[512];
    int len = std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string out =
        len > 0 ? std::string(buf, static_cast<std::size_t>(len) < sizeof buf ? len : sizeof buf - 1)
                : std::string("0");
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
    out += ' ';
    out += units[i];
    return out;
}

// A size in kB (as the status records hold them).
inline std::string kb2Str(double kb) {
    return bytes2Str(kb * 1024);
}

} // namespace corvane
