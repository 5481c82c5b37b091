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
    return std::any_of(terminalPrefixes.begin(), terminalPrefixes.end(),
                       [&](std::string_view p) { return startsWithIgnoringCase(placeholder, p); });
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
