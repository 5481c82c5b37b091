/*
 * Scans text by index: small helpers take a position and return the one behind what they matched,
 * and the public matchers chain them. findFirst locates a fixed anchor and lets matchAt check the
 * tokens from there, while the others walk the text from left to right. Nothing is kept between
 * calls. Labels and instance names come back as views, so the text passed in must outlive them.
 */
#include "status/metrics/pattern.h"

#include <algorithm>
#include <array>

#include "status/text_utils.h"

namespace corvane::pattern {

namespace {

bool isNumChar(char c) {
    return text::isDigit(c) || c == '.';
}

// Accepts both cases, but callers store the letter as written, so a 'k' in the text reaches the
// result as 'k', not 'K'.
bool isUnit(char c) {
    c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return c == 'K' || c == 'M' || c == 'G' || c == 'T';
}

// Returns i itself when no white space stands there, which lets a caller tell a missing blank from
// a present one.
std::size_t skipSpaces(std::string_view s, std::size_t i) {
    while (i < s.size() && text::isSpace(s[i]))
        ++i;
    return i;
}

// Matches "[\d.]+" at i; returns the end, or npos when there is no number.
std::size_t numEnd(std::string_view s, std::size_t i) {
    std::size_t j = i;
    while (j < s.size() && isNumChar(s[j]))
        ++j;
    return j == i ? std::string_view::npos : j;
}

// Tries the whole token list at position i and gives one number per Num token, in token order.
// There is no backtracking: a number takes every digit and dot it can, so a literal behind it
// cannot match if it begins with one of those.
std::optional<std::vector<double>> matchAt(std::string_view s, std::size_t i,
                                           std::initializer_list<Token> tokens) {
    std::vector<double> caps;
    for (const Token& t : tokens) {
        if (auto lit = std::get_if<std::string_view>(&t)) {
            for (char c : *lit) {
                if (c == ' ') {
                    // top pads its columns: a blank stands for a run of blanks.
                    std::size_t j = skipSpaces(s, i);
                    if (j == i) return std::nullopt;
                    i = j;
                } else if (i < s.size() && s[i] == c) {
                    ++i;
                } else {
                    return std::nullopt;
                }
            }
            continue;
        }
        std::size_t end = numEnd(s, i);
        if (end == std::string_view::npos) return std::nullopt;
        auto v = text::parseDouble(s.substr(i, end - i));
        if (!v) return std::nullopt;
        caps.push_back(*v);
        i = end;
    }
    return caps;
}

} // namespace

std::optional<std::vector<double>> findFirst(std::string_view s, std::initializer_list<Token> tokens) {
    if (tokens.size() == 0) return std::nullopt;
    const auto* first = std::get_if<std::string_view>(tokens.begin());
    if (!first || first->empty() || first->front() == ' ') return std::nullopt;
    // The text may hold several blanks where the literal has one, so only the part before the
    // first blank can be searched as it stands; for "CPU usage: " that is "CPU". matchAt then
    // checks the literal in full.
    std::string_view anchor = first->substr(0, first->find(' '));
    for (std::size_t pos = s.find(anchor); pos != s.npos; pos = s.find(anchor, pos + 1))
        if (auto m = matchAt(s, pos, tokens)) return m;
    return std::nullopt;
}

std::vector<double> decimalPercents(std::string_view s) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!text::isDigit(s[i])) {
            ++i;
            continue;
        }
        // Any start inside the same digit run meets the same tail, so a failed
        // attempt skips the whole run.
        std::size_t j = i;
        while (j < s.size() && text::isDigit(s[j]))
            ++j;
        if (j < s.size() && s[j] == '.') {
            std::size_t k = j + 1;
            while (k < s.size() && text::isDigit(s[k]))
                ++k;
            if (k > j + 1 && k < s.size() && s[k] == '%') {
                if (auto v = text::parseDouble(s.substr(i, k - i))) out.push_back(*v);
                i = k + 1;
                continue;
            }
        }
        // Resumes at the dot, not behind the fraction, because the fraction's digits may start a
        // match of their own: in "1.2.3%" the try at 1 fails and the one at 2 gives 2.3.
        i = j;
    }
    return out;
}

// For each line, first collects the places where an unused amount follows a comma, then pairs a
// used amount with the nearest of them behind it. "PhysMem: 15G used (2G wired), 800M unused"
// gives 15 G and 800 M.
std::optional<PhysMem> findPhysMem(std::string_view s) {
    constexpr std::string_view head = "PhysMem:";
    std::optional<PhysMem> found;
    text::forEachLine(s, [&](std::string_view line) {
        if (found || !text::contains(line, head)) return;
        // Positions of commas followed by "\s*[\d.]+[KMGT]\s*unused", with their values.
        struct Tail {
            std::size_t comma;
            double value;
            char unit;
        };
        std::vector<Tail> tails;
        for (std::size_t c = line.find(','); c != line.npos; c = line.find(',', c + 1)) {
            std::size_t i = skipSpaces(line, c + 1);
            std::size_t e = numEnd(line, i);
            if (e == std::string_view::npos || e >= line.size() || !isUnit(line[e])) continue;
            std::size_t w = skipSpaces(line, e + 1);
            if (line.substr(w, 6) != "unused") continue;
            auto v = text::parseDouble(line.substr(i, e - i));
            if (v) tails.push_back({c, *v, line[e]});
        }
        if (tails.empty()) return;
        for (std::size_t p = line.find(head); p != line.npos; p = line.find(head, p + 1)) {
            std::size_t i = skipSpaces(line, p + head.size());
            std::size_t e = numEnd(line, i);
            if (e == std::string_view::npos || e >= line.size() || !isUnit(line[e])) continue;
            std::size_t w = skipSpaces(line, e + 1);
            if (line.substr(w, 4) != "used") continue;
            auto used = text::parseDouble(line.substr(i, e - i));
            if (!used) continue;
            // The binary search needs ascending commas, which tails has because it was filled from
            // left to right. w + 4 is the position right behind "used", so a comma before it is
            // not taken.
            auto t = std::lower_bound(tails.begin(), tails.end(), w + 4,
                                      [](const Tail& a, std::size_t pos) { return a.comma < pos; });
            if (t == tails.end()) continue;
            found = PhysMem{*used, line[e], t->value, t->unit};
            return;
        }
    });
    return found;
}

// Takes a digit run, one unit letter, at least one blank and a label; "120M Active, 3G Free" gives
// 120 M and 3 G. The stored label is cut to the length of the known one, so Inactive is kept as
// "Inact".
std::vector<LabelledAmount> findBsdMemAmounts(std::string_view s) {
    static constexpr std::array<std::string_view, 6> labels = {"active", "inact", "wired",
                                                               "cache",  "buf",   "free"};
    std::vector<LabelledAmount> out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!text::isDigit(s[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && text::isDigit(s[j]))
            ++j;
        std::size_t next = j;
        if (j < s.size() && isUnit(s[j])) {
            std::size_t w = j + 1;
            std::size_t k = skipSpaces(s, w);
            if (k > w) {
                for (std::string_view label : labels) {
                    std::string_view word = s.substr(k, label.size());
                    if (word.size() == label.size() && text::toLower(word) == label) {
                        auto v = text::parseDouble(s.substr(i, j - i));
                        if (v) out.push_back({*v, s[j], word});
                        next = k + label.size();
                        break;
                    }
                }
            }
        }
        i = next;
    }
    return out;
}

std::optional<double> leadingDecimal(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && text::isDigit(s[i]))
        ++i;
    if (i == 0) return std::nullopt;
    // The dot belongs to the number only with a digit behind it: "38.5 C" gives 38.5, "38." gives
    // 38.
    if (i + 1 < s.size() && s[i] == '.' && text::isDigit(s[i + 1])) {
        i += 2;
        while (i < s.size() && text::isDigit(s[i]))
            ++i;
    }
    return text::parseDouble(s.substr(0, i));
}

// Searches the lower-case copy but cuts the name from path, so the name keeps its case. That works
// only as long as toLower leaves every character at its position.
std::optional<std::string_view> counterInstance(std::string_view path, std::string_view set) {
    const std::string lower = text::toLower(path);
    const std::string open = "\\" + text::toLower(set) + "(";
    std::size_t from = 0;
    for (std::size_t p = lower.find(open); p != lower.npos; p = lower.find(open, from)) {
        std::size_t start = p + open.size();
        std::size_t close = path.find(')', start);
        // Without a ")" from here on, no later start can have one either.
        if (close == path.npos) return std::nullopt;
        if (close > start && close + 1 < path.size() && path[close + 1] == '\\')
            return path.substr(start, close - start);
        // A set name holds no ")", so every later start before `close` ends
        // its name at the same ")" and fails the same way: the search goes on
        // past it, which keeps the whole scan linear.
        from = close > start ? close + 1 : start;
    }
    return std::nullopt;
}

} // namespace corvane::pattern
