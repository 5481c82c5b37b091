#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// Hand-written matchers for the few fixed text shapes that the status parsers
// look for. Remote text never goes through std::regex anywhere in this
// library: libstdc++'s matcher recurses once per character and overflows the
// stack on a long enough line. Every matcher here runs in time linear (or
// n log n) in the text.
namespace corvane::pattern {

// A number of digits and dots ("[\d.]+"), captured as a real number.
struct NumToken {};
inline constexpr NumToken Num{};

using Token = std::variant<std::string_view, NumToken>;

// The first place where the tokens match in sequence; the first token must be
// a literal. A blank in a literal matches a run of white space (top pads its
// columns, FreeBSD's with two blanks). Numbers are matched greedily. Returns the captured numbers, or
// none when there is no match (a captured text that is not a valid number,
// such as "1.2.3", does not match).
std::optional<std::vector<double>> findFirst(std::string_view text, std::initializer_list<Token> tokens);

// Every "<digits>.<digits>%" in the text, in order, as real numbers.
std::vector<double> decimalPercents(std::string_view text);

// The first "PhysMem: <n><unit> used ..., <n><unit> unused" on one line
// (macOS top): the used and unused amounts with their unit letters.
struct PhysMem {
    double used = 0;
    char usedUnit = 'K';
    double unused = 0;
    char unusedUnit = 'K';
};
std::optional<PhysMem> findPhysMem(std::string_view text);

// Every "<digits><unit> <label>" of a FreeBSD top memory line, labels
// Active, Inact, Wired, Cache, Buf or Free in any case (a longer word that
// starts with a label, such as Inactive, counts as that label).
struct LabelledAmount {
    double amount = 0;
    char unit = 'K';
    std::string_view label; // as written in the text
};
std::vector<LabelledAmount> findBsdMemAmounts(std::string_view text);

// The number at the very start of the text: digits, optionally followed by a
// dot and more digits ("38 (Min/Max 20/45)" gives 38). None when the text
// does not start with a digit or the number is not a finite real.
std::optional<double> leadingDecimal(std::string_view text);

// The instance name of a Windows performance-counter path: the text between
// "\<set>(" and the first ")" after it, when a backslash follows that ")"
// ("\\host\physicaldisk(0 c:)\disk read bytes/sec" with set "PhysicalDisk"
// gives "0 c:"). The set name is matched without regard to case; an empty
// name does not match.
std::optional<std::string_view> counterInstance(std::string_view path, std::string_view set);

} // namespace corvane::pattern
