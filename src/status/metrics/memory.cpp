/*
 * Extracts memory and swap amounts in kB from the text a server prints. Linux text goes through
 * meminfo(), which collects the wanted keys in one pass and leaves missing ones to the defaults of
 * each parse(). BSD and macOS text is matched by the pattern helpers, scaled by _convertToKB() and
 * summed, and throws when neither form fits.
 */
#include "status/metrics/memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "status/metrics/pattern.h"
#include "status/text_utils.h"

namespace corvane {

namespace {

// One meminfo line "Key:   123 kB": the key with its colon and the number.
// Hand-written form of "([A-Z].+:)\s+([0-9]+) kB": the key starts at the first
// capital letter and runs to the last colon that is followed by the number.
std::optional<std::pair<std::string_view, std::int64_t>> meminfoLine(std::string_view line) {
    // Colons are tried from the right. In "MemTotal:   16384 kB" the colon at index 8 is followed
    // by blanks, digits and " kB", giving "MemTotal:" and 16384. Stopping at c == 0 keeps c - 1
    // from wrapping round.
    for (std::size_t c = line.rfind(':'); c != line.npos && c > 0; c = line.rfind(':', c - 1)) {
        std::size_t i = c + 1, w = i;
        while (i < line.size() && text::isSpace(line[i]))
            ++i;
        if (i == w) continue;
        std::size_t d = i;
        while (i < line.size() && text::isDigit(line[i]))
            ++i;
        if (i == d || line.substr(i, 3) != " kB") continue;
        auto v = text::parseInt(line.substr(d, i - d));
        if (!v) continue;
        // The key needs at least one character between its capital and the colon. If no capital
        // fits here, none can fit an earlier colon either, so the search ends.
        for (std::size_t s = 0; s + 2 <= c; ++s)
            if (text::isUpper(line[s])) return std::pair{line.substr(s, c + 1 - s), *v};
        return std::nullopt;
    }
    return std::nullopt;
}

// Values of the first line for each wanted key.
template <std::size_t N>
std::array<std::optional<std::int64_t>, N> meminfo(std::string_view text,
                                                   const std::array<std::string_view, N>& keys) {
    std::array<std::optional<std::int64_t>, N> out{};
    text::forEachLine(text, [&](std::string_view line) {
        auto m = meminfoLine(line);
        if (!m) return;
        for (std::size_t k = 0; k < N; ++k)
            if (!out[k] && m->first == keys[k]) out[k] = m->second;
    });
    return out;
}

} // namespace

double Memory::usedPercent() const {
    if (total <= 0) return 0;
    // An `avail` of 0 means not reported, and `free` stands in. With total 1000, free 100 and
    // avail 400 the result is 0.6; with avail 0 it is 0.9.
    double part = avail != 0 ? static_cast<double>(avail) : static_cast<double>(free);
    return 1.0 - part / static_cast<double>(total);
}

Memory Memory::parse(std::string_view text) {
    auto v = meminfo<3>(text, {"MemTotal:", "MemFree:", "MemAvailable:"});
    return Memory{v[0].value_or(1), v[1].value_or(0), v[2].value_or(0)};
}

std::string Swap::toString() const {
    return "Swap{total: " + std::to_string(total) + ", free: " + std::to_string(free) +
           ", cached: " + std::to_string(cached) + "}";
}

Swap Swap::parse(std::string_view text) {
    auto v = meminfo<3>(text, {"SwapTotal:", "SwapFree:", "SwapCached:"});
    return Swap{v[0].value_or(1), v[1].value_or(1), v[2].value_or(0)};
}

std::int64_t _convertToKB(std::string_view unit, double value) {
    std::string u = text::toUpper(unit);
    double factor = 1;
    if (u == "T")
        factor = 1024.0 * 1024 * 1024;
    else if (u == "G")
        factor = 1024.0 * 1024;
    else if (u == "M")
        factor = 1024.0;
    // No real amount of memory comes near this; the clamp keeps the conversion
    // and the sum of two results defined whatever the text says.
    double kb = std::round(value * factor);
    // NaN passes through std::clamp unchanged, and converting it to an integer is undefined, so it
    // is caught first. Two results at the limit add up to 8.0e18, still below 2^63.
    if (!std::isfinite(kb)) return 0;
    return static_cast<std::int64_t>(std::clamp(kb, -4.0e18, 4.0e18));
}

Memory parseBsdMemory(std::string_view text) {
    if (auto m = pattern::findPhysMem(text)) {
        std::int64_t used = _convertToKB(std::string_view(&m->usedUnit, 1), m->used);
        std::int64_t unused = _convertToKB(std::string_view(&m->unusedUnit, 1), m->unused);
        // The line states no total, so it is the sum: 16G used and 512M unused give 16777216 +
        // 524288 = 17301504 kB. The unused part serves as both free and available.
        return Memory{used + unused, unused, unused};
    }
    auto amounts = pattern::findBsdMemAmounts(text);
    if (amounts.empty())
        throw std::invalid_argument("Unrecognized BSD/macOS memory format: " +
                                    std::string(text.substr(0, 1024)));
    // Summed as doubles because the number of amounts is open and an integer sum could overflow;
    // toInt() clamps at the end. Each label other than "free" counts as used.
    double used = 0, free = 0;
    for (const auto& a : amounts) {
        double kb = static_cast<double>(_convertToKB(std::string_view(&a.unit, 1), a.amount));
        if (text::toLower(a.label) == "free")
            free += kb;
        else
            used += kb;
    }
    auto toInt = [](double v) {
        return static_cast<std::int64_t>(std::clamp(std::round(v), -4.0e18, 4.0e18));
    };
    return Memory{toInt(used + free), toInt(free), toInt(free)};
}

} // namespace corvane
