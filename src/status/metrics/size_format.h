#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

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
    // Fixed notation with one decimal, as "%.1f" prints it but without the
    // locale's decimal comma; wide enough for any finite double.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    std::string out = res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0");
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
