#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Small text helpers for the parsers of remote output. Everything here works on
// string_views into the caller's text and never throws. Number parsing is
// strict: a text that does not fit the type (overflow, an absurdly long digit
// string) is invalid, never wrapped or saturated.
namespace corvane::text {

constexpr bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr std::string_view trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i]))
        ++i;
    return s.substr(i);
}

constexpr std::string_view trimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && isSpace(s[n - 1]))
        --n;
    return s.substr(0, n);
}

constexpr std::string_view trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

constexpr bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != s.npos;
}
constexpr bool contains(std::string_view s, char c) {
    return s.find(c) != s.npos;
}

inline std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return out;
}

inline std::string toUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Splits at every occurrence of `sep`; empty pieces are kept, so "a,,b" gives
// three pieces and "" gives one empty piece.
inline std::vector<std::string_view> split(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> out;
    if (sep.empty()) {
        out.push_back(s);
        return out;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = s.find(sep, start);
        if (pos == s.npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, pos - start));
        start = pos + sep.size();
    }
}

inline std::vector<std::string_view> split(std::string_view s, char sep) {
    return split(s, std::string_view(&sep, 1));
}

// Splits at runs of white space; no empty pieces.
inline std::vector<std::string_view> splitWs(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        std::size_t start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The first words of `s` as splitWs would give them, at most N, into `out`;
// returns how many there were (at most N). No vector per call.
template <std::size_t N> std::size_t firstWords(std::string_view s, std::array<std::string_view, N>& out) {
    std::size_t n = 0, i = 0;
    while (n < N) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        if (i >= s.size()) break;
        std::size_t start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        out[n++] = s.substr(start, i - start);
    }
    return n;
}

// Calls f(line) for every piece of split(s, '\n'), without building a vector.
template <class F> void forEachLine(std::string_view s, F&& f) {
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = s.find('\n', start);
        if (pos == s.npos) {
            f(s.substr(start));
            return;
        }
        f(s.substr(start, pos - start));
        start = pos + 1;
    }
}

// The part after the last `c`, or the whole text when there is none.
constexpr std::string_view afterLast(std::string_view s, char c) {
    std::size_t pos = s.rfind(c);
    return pos == s.npos ? s : s.substr(pos + 1);
}

// Integer of the whole text (surrounding white space and one leading sign
// allowed). Overflow and stray characters give none.
template <class Int = std::int64_t> std::optional<Int> parseInt(std::string_view s) {
    s = trim(s);
    bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    if (s.empty() || (plus && s.front() == '-')) return std::nullopt;
    Int v{};
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

inline std::optional<std::uint64_t> parseUint(std::string_view s) {
    return parseInt<std::uint64_t>(s);
}

// Real number of the whole text (decimal or exponent form). Infinity, NaN,
// overflow and texts longer than any sane number give none.
inline std::optional<double> parseDouble(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.size() > 64) return std::nullopt;
    if (!isDigit(s.front()) && s.front() != '-' && s.front() != '.') return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The leading run of digits (and at most one dot when `allowDot`) of `s`,
// without a sign. Used for "<number><unit>" texts such as "15G" or "5.12%".
constexpr std::string_view leadingNumber(std::string_view s, bool allowDot = false) {
    std::size_t i = 0;
    bool dot = false;
    while (i < s.size() && (isDigit(s[i]) || (allowDot && !dot && s[i] == '.'))) {
        if (s[i] == '.') dot = true;
        ++i;
    }
    return s.substr(0, i);
}

} // namespace corvane::text
