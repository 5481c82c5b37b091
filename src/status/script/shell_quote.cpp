/*
 * Turns text into pieces that sh or PowerShell reads back as literal data, and rejects Windows
 * paths for which no quoting is attempted. The functions keep no state and work byte by byte,
 * matching the multi-byte PowerShell quote characters as whole sequences. For sh, a character
 * whitelist decides whether a word can stay bare or goes through singleQuoted. The PowerShell and
 * double-quote escapers return just the inner text, so the caller writes the enclosing quotes.
 */
#include "status/script/shell_quote.h"

#include <algorithm>

namespace corvane::ShellQuote {
namespace {

constexpr bool isSafeChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '_':
    case '.':
    case '/':
    case '%':
    case '+':
    case ',':
    case ':':
    case '@':
    case '~':
    case '-':
        return true;
    default:
        return false;
    }
}

// PowerShell reads these UTF-8 sequences as quote characters too.
constexpr std::string_view psSingleQuotes[] = {"\u2018", "\u2019", "\u201A", "\u201B"};
constexpr std::string_view psDoubleQuotes[] = {"\u201C", "\u201D", "\u201E"};

// Returns the byte length of the sequence found at `at`, or 0 for no match, so callers use the
// result both as condition and as step width. `at` must not exceed the text's size, or substr
// throws.
template <std::size_t N>
std::size_t matchAny(std::string_view text, std::size_t at, const std::string_view (&seqs)[N]) {
    for (std::string_view s : seqs)
        if (text.substr(at).starts_with(s)) return s.size();
    return 0;
}

// What cmd allows between the % signs of a variable reference, as in
// %ProgramFiles(x86)%; no : (cmd's substring and replacement forms).
constexpr bool isVariableNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '(' || c == ')';
}

} // namespace

// True for an empty path as well, so callers that would return the text bare test for emptiness
// first.
bool isSafePath(std::string_view path) {
    for (char c : path)
        if (!isSafeChar(c)) return false;
    return true;
}

// A single quote cannot be escaped inside sh single quotes, so the string is closed, an escaped
// quote added and the string reopened: a'b becomes 'a'\''b'. Empty text gives '', still one word.
std::string singleQuoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::string shellPath(std::string_view path) {
    // With "./" in front, a command cannot take the path for an option.
    if (path.starts_with('-')) {
        std::string relative = "./" + std::string(path);
        return isSafePath(relative) ? relative : singleQuoted(relative);
    }
    if (!path.empty() && isSafePath(path)) return std::string(path);
    // The tilde expands only outside quotes, so "~/my dir" becomes ~/'my dir'.
    if (path.starts_with("~/")) return "~/" + singleQuoted(path.substr(2));
    return singleQuoted(path);
}

// Unlike shellPath, a leading tilde is quoted and stays literal. The recursion ends after one
// step, since the new text starts with a dot.
std::string shellWord(std::string_view text) {
    if (text.starts_with('-')) return shellWord("./" + std::string(text));
    if (!text.empty() && !text.starts_with('~') && isSafePath(text)) return std::string(text);
    return singleQuoted(text);
}

std::string powerShellSingleQuoted(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\'') {
            out += "''";
            ++i;
        } else if (std::size_t n = matchAny(text, i, psSingleQuotes)) {
            out.append(text.substr(i, n)).append(text.substr(i, n));
            i += n;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string shDoubleQuoted(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"' || c == '$' || c == '`') out += '\\';
        out += c;
    }
    return out;
}

std::string powerShellDoubleQuoted(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"' || c == '$' || c == '`') {
            out += '`';
            out += c;
            ++i;
        } else if (std::size_t n = matchAny(text, i, psDoubleQuotes)) {
            out += '`';
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::optional<std::string> windowsPathProblem(std::string_view path) {
    auto refused = [](std::string_view why) {
        return std::optional<std::string>("The Windows script path cannot be quoted safely: it " +
                                          std::string(why));
    };
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        // Without the cast, UTF-8 bytes would be negative where char is signed and count as
        // control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return refused("holds a line break or another control character");
        if (std::size_t n = matchAny(path, i, psDoubleQuotes))
            return refused("holds the character " + std::string(path.substr(i, n)));
        switch (c) {
        case '"':
        case '$':
        case '`':
        case '&':
        case '|':
        case '<':
        case '>':
            return refused(std::string("holds the character ") + c);
        case '%': {
            std::size_t close = path.find('%', i + 1);
            std::string_view name =
                close == path.npos ? std::string_view() : path.substr(i + 1, close - i - 1);
            if (name.empty() || !std::all_of(name.begin(), name.end(), isVariableNameChar))
                return refused("holds a % that does not enclose a variable name (such as %TEMP%)");
            // Resumes after the closing %, so it is not taken for an opening one: in
            // %TEMP%/corvane the scan goes on at the slash.
            i = close;
            break;
        }
        default:
            break;
        }
    }
    if (path.ends_with('\\')) return refused("ends with a backslash");
    return std::nullopt;
}

// The quoting functions above keep line breaks as they are, so text that must stay on one line
// needs this separate test.
bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

} // namespace corvane::ShellQuote
