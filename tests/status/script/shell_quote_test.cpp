/*
 * Checks the text that ShellQuote produces for sh and PowerShell, mostly with tables of inputs and
 * exact results. Paths, plain words and text placed inside quotes have separate functions, because
 * each position gives different characters a meaning. For PowerShell, a small reader undoes the
 * escaping and must give back the original name. Windows paths are not escaped but judged: they
 * either pass unchanged or come back with a description of the problem.
 */
#include <gtest/gtest.h>

#include "status/script/shell_quote.h"

namespace corvane {
namespace {

// out is the exact result expected, except for the refused Windows paths, where it is a fragment
// of the message.
struct QuoteCase {
    std::string_view in;
    std::string_view out;
};

// A leading ~/ stays outside the quotes, since the shell expands a tilde only when it is unquoted:
// ~/my dir/x becomes ~/'my dir/x'. A single quote closes the string, adds an escaped quote and
// opens it again. A leading dash gets ./ in front so that a command can't take the path for an
// option.
TEST(ShellQuoteTest, PathsOfSafeCharactersStayUnquotedOthersBecomeOneWord) {
    const QuoteCase cases[] = {
        {"/tmp/corvane", "/tmp/corvane"},
        {"~/.config/corvane", "~/.config/corvane"},
        {"/tmp/corvane/corvanem_v67.sh", "/tmp/corvane/corvanem_v67.sh"},
        {"/a_b.c/%+,:@~-/Z9", "/a_b.c/%+,:@~-/Z9"},
        {"/opt/my dir", "'/opt/my dir'"},
        {"~/my dir/x", "~/'my dir/x'"},
        {"~user dir", "'~user dir'"},
        {"/o'neil", "'/o'\\''neil'"},
        {"/x;rm -rf ~", "'/x;rm -rf ~'"},
        {"/$(id)/`id`", "'/$(id)/`id`'"},
        {"/a\nb", "'/a\nb'"},
        {"", "''"},
        {"-x", "./-x"},
        {"--help/corvane", "./--help/corvane"},
        {"-n dir", "'./-n dir'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShellQuote::shellPath(c.in), c.out) << c.in;
}

// Unlike shellPath, the tilde is quoted here as well, so ~/x names a directory literally called ~
// and not the home directory.
TEST(ShellQuoteTest, ShellWordsAreNeverExpandedNorReadAsOptions) {
    const QuoteCase cases[] = {
        {"/srv/a.txt", "/srv/a.txt"},
        {"~", "'~'"},
        {"~/x", "'~/x'"},
        {"/a b/$HOME", "'/a b/$HOME'"},
        {"/it's", "'/it'\\''s'"},
        {"/a\nb", "'/a\nb'"},
        {"-rf", "./-rf"},
        {"-x y", "'./-x y'"},
        {"", "''"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShellQuote::shellWord(c.in), c.out) << c.in;
}

// Inside double quotes sh still interprets the double quote, $, the backquote and the backslash,
// so these get a backslash. The single quote and % are ordinary there.
TEST(ShellQuoteTest, ShDoubleQuotedEscapesWhatTheShellInterprets) {
    const QuoteCase cases[] = {
        {"load", "load"},     {"disk of home", "disk of home"},
        {"a\"b", "a\\\"b"},   {"$(id)", "\\$(id)"},
        {"`id`", "\\`id\\`"}, {"a\\b", "a\\\\b"},
        {"it's", "it's"},     {"50%", "50%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShellQuote::shDoubleQuoted(c.in), c.out) << c.in;
}

// PowerShell escapes with the backquote, so a backslash stays single. It also accepts curly double
// quotes as string delimiters, which is why they are escaped too.
TEST(ShellQuoteTest, PowerShellDoubleQuotedEscapesWithBackquote) {
    const QuoteCase cases[] = {
        {"load", "load"}, {"a\"b", "a`\"b"}, {"$env:PATH", "`$env:PATH"},
        {"a`b", "a``b"},  {"a\\b", "a\\b"},  {"\u201Cx\u201D", "`\u201Cx`\u201D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShellQuote::powerShellDoubleQuoted(c.in), c.out) << c.in;
}

// In a single-quoted PowerShell string a quote is written twice, and the curly U+2019 counts as
// one. The result comes without the surrounding quotes.
TEST(ShellQuoteTest, PowerShellSingleQuotedDoublesQuotes) {
    EXPECT_EQ(ShellQuote::powerShellSingleQuoted("%TEMP%/corvane"), "%TEMP%/corvane");
    EXPECT_EQ(ShellQuote::powerShellSingleQuoted("C:\\o'neil"), "C:\\o''neil");
    EXPECT_EQ(ShellQuote::powerShellSingleQuoted("a\u2019b"), "a\u2019\u2019b");
}

// A PowerShell double-quoted string as the PowerShell lexer reads it: returns
// the literal text, or none when the string ends early or holds an
// unescaped $ (a variable or sub-expression).
std::optional<std::string> readPowerShellString(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '`') {
            // A backquote at the very end would escape the closing quote, so the string would not
            // end there.
            if (++i >= s.size()) return std::nullopt;
            out += s[i];
            // U+201D is the bytes E2 80 9D. E2 has just been copied, so 80 9D follow and i moves
            // to the last of them, from where the loop steps on.
            if (static_cast<unsigned char>(s[i]) == 0xE2) { // rest of an escaped 3-byte quote
                out += s.substr(i + 1, 2);
                i += 2;
            }
            continue;
        }
        if (s[i] == '"' || s[i] == '$') return std::nullopt;
        for (std::string_view q : {"\u201C", "\u201D", "\u201E"})
            if (s.substr(i).starts_with(q)) return std::nullopt;
        out += s[i];
    }
    return out;
}

// The assertion that a value exists must come first, as reading an empty optional is undefined.
TEST(ShellQuoteTest, HostileNamesReadBackLiterallyInPowerShell) {
    for (std::string_view name : {"x\"; Remove-Item C:\\ -Recurse; \"", "$(Stop-Computer)", "`$x",
                                  "a\u201D; calc", "${env:USERNAME}", "\\\"", "plain"}) {
        auto read = readPowerShellString(ShellQuote::powerShellDoubleQuoted(name));
        ASSERT_TRUE(read) << name;
        EXPECT_EQ(*read, name);
    }
}

// A percent pair around a plain variable name passes, even with parentheses in the name. So do
// single quotes, non-ASCII letters and a final forward slash.
TEST(ShellQuoteTest, WindowsPathsThatMeanTheSameToCmdAndPowerShellPass) {
    for (std::string_view path : {"%TEMP%/corvane\\corvanem_v67.ps1", "C:\\Program Files (x86)\\Corvane",
                                  "%ProgramFiles(x86)%\\a", "C:\\o'neil\u2019s", "D:\\a;b,c=d^e!f#g",
                                  "C:\\\u65E5\u672C", "\\\\host\\share\\x", "C:/scripts/"}) {
        EXPECT_EQ(ShellQuote::windowsPathProblem(path), std::nullopt) << path;
    }
}

// Percent signs are refused when unpaired, when nothing stands between them, or when the name
// holds a modifier such as :a=b. The NUL case gives its length, because a view built from the bare
// literal would stop before the NUL; 5 characters reach up to and including it.
TEST(ShellQuoteTest, WindowsPathsThatCouldEscapeTheirQuotesAreRefused) {
    const QuoteCase cases[] = {
        {"C:\\x\" & calc & \"", "the character \""},
        {"C:\\x\u201D; calc; \u201C", "the character \u201D"},
        {"C:\\$(Stop-Computer)", "the character $"},
        {"C:\\`calc`", "the character `"},
        {"C:\\x&calc", "the character &"},
        {"C:\\x|calc", "the character |"},
        {"C:\\x>C:\\boot.ini", "the character >"},
        {"C:\\x<in", "the character <"},
        {"C:\\a\nb", "control character"},
        {"C:\\a\rcalc", "control character"},
        {std::string_view("C:\\a\0b", 5), "control character"},
        {"C:\\50%", "variable name"},
        {"C:\\%PATH:a=b%", "variable name"},
        {"C:\\%%", "variable name"},
        {"C:\\dir\\", "ends with a backslash"},
    };
    for (const auto& c : cases) {
        auto problem = ShellQuote::windowsPathProblem(c.in);
        ASSERT_TRUE(problem) << c.in;
        EXPECT_NE(problem->find(c.out), std::string::npos) << *problem;
    }
}

} // namespace
} // namespace corvane
