/*
 * Cuts a script at its placeholders and fills in those that name a server value. The scanner finds
 * one span at a time, and pieces() walks the spans from left to right, looking each one up in the
 * server's table. Inserted values join the output and are not scanned again. The plain formatter
 * just joins the pieces.
 */
#include "core/snippet/snippet_fmt.h"

#include <algorithm>
#include <optional>

namespace corvane::SnippetX {

namespace {

// The case numbers are positions in serverPlaceholders, so both must change together: "${port}" is
// at 1 and yields the port. Text not in the table gives position 6 and no value. The match is
// exact, including case.
std::optional<std::string> serverValue(std::string_view placeholder, const Spi& s) {
    const auto* at = std::find(serverPlaceholders.begin(), serverPlaceholders.end(), placeholder);
    switch (at - serverPlaceholders.begin()) {
    case 0:
        return s.ip;
    case 1:
        return std::to_string(s.port);
    case 2:
        return s.user;
    case 3:
        return s.pwd.value_or(std::string());
    case 4:
        return s.id;
    case 5:
        return s.name;
    default:
        return std::nullopt;
    }
}

void appendText(std::vector<Piece>& out, std::string_view text) {
    if (text.empty()) return;
    if (!out.empty() && out.back().kind == Piece::Kind::text)
        out.back().text += text;
    else
        out.push_back({Piece::Kind::text, std::string(text)});
}

} // namespace

PlaceholderSpan findPlaceholder(std::string_view text, std::size_t from) {
    // Each failed start stops at the next brace, and no later start lies
    // before that brace, so the scan stays linear on any input.
    for (std::size_t start = text.find("${", from); start != std::string_view::npos;
         start = text.find("${", start + 1)) {
        // In "${a${host}" the first start meets the "{" at 4 and fails; the next start, 3, ends at
        // 9 and gives position 3, length 7. "${}" is no placeholder, as nothing stands between its
        // braces.
        const std::size_t end = text.find_first_of("{}", start + 2);
        if (end == std::string_view::npos) break;
        if (text[end] == '}' && end > start + 2) return {start, end - start + 1};
    }
    return {};
}

std::vector<Piece> pieces(std::string_view script, const Spi& server) {
    std::vector<Piece> out;
    std::size_t at = 0;
    for (auto span = findPlaceholder(script); span.pos != std::string_view::npos;
         span = findPlaceholder(script, at)) {
        appendText(out, script.substr(at, span.pos - at));
        const std::string_view placeholder = script.substr(span.pos, span.len);
        if (auto value = serverValue(placeholder, server))
            appendText(out, *value);
        else
            out.push_back({Piece::Kind::placeholder, std::string(placeholder)});
        at = span.pos + span.len;
    }
    appendText(out, script.substr(at));
    return out;
}

std::string fmtWithSpi(std::string_view script, const Spi& server) {
    std::string out;
    for (const Piece& piece : pieces(script, server))
        out += piece.text;
    return out;
}

} // namespace corvane::SnippetX
