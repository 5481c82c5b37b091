#include "core/snippet/snippet_placeholders.h"

#include <algorithm>
#include <array>

#include "core/snippet/snippet_fmt.h"

namespace corvane {

namespace {

// The key and function prefixes a terminal acts on.
constexpr std::array<std::string_view, 4> terminalPrefixes{"${ctrl", "${alt", "${enter", "${sleep"};

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool needsTerminal(std::string_view placeholder) {
    // As the terminal reads them: the prefix must end a word, so that
    // ${enterprise} or ${alternative} are typed as written.
    return std::any_of(terminalPrefixes.begin(), terminalPrefixes.end(), [&](std::string_view p) {
        if (!startsWithIgnoringCase(placeholder, p)) return false;
        if (placeholder.size() == p.size()) return true;
        char next = placeholder[p.size()];
        if (next >= 'A' && next <= 'Z') next = static_cast<char>(next - 'A' + 'a');
        return !((next >= 'a' && next <= 'z') || (next >= '0' && next <= '9') || next == '_');
    });
}

std::vector<std::string> terminalPlaceholders(std::string_view script) {
    std::vector<std::string> out;
    for (auto span = SnippetX::findPlaceholder(script); span.pos != std::string_view::npos;
         span = SnippetX::findPlaceholder(script, span.pos + span.len)) {
        const std::string_view p = script.substr(span.pos, span.len);
        if (needsTerminal(p) && std::find(out.begin(), out.end(), p) == out.end()) out.emplace_back(p);
    }
    return out;
}

} // namespace corvane
