#include "status/script/shell_quote.h"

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

// PowerShell reads these UTF-8 sequences as quote characters too.
constexpr std::string_view psSingleQuotes[] = {"\u2018", "\u2019", "\u201A", "\u201B"};
constexpr std::string_view psDoubleQuotes[] = {"\u201C", "\u201D", "\u201E"};

template <std::size_t N>
std::size_t matchAny(std::string_view text, std::size_t at, const std::string_view (&seqs)[N]) {
    for (std::string_view s : seqs)
        if (text.substr(at).starts_with(s)) return s.size();
    return 0;
}

} // namespace

bool isSafePath(std::string_view path) {
    for (char c : path)
        if (!isSafeChar(c)) return false;
    return true;
}

std::string shellPath(std::string_view path) {
    if (!path.empty() && isSafePath(path)) return std::string(path);
    if (path.starts_with("~/")) return "~/" + singleQuoted(path.substr(2));
    return singleQuoted(path);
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

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

} // namespace corvane::ShellQuote
