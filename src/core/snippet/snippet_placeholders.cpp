#include "core/snippet/snippet_placeholders.h"

#include <algorithm>
#include <array>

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

std::vector<PlaceholderAt> findPlaceholders(std::string_view text) {
    std::vector<PlaceholderAt> out;
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        if (text[i] != '$' || text[i + 1] != '{') {
            ++i;
            continue;
        }
        std::size_t end = i + 2;
        while (end < text.size() && text[end] != '{' && text[end] != '}')
            ++end;
        if (end < text.size() && text[end] == '}' && end > i + 2) {
            out.push_back({i, text.substr(i, end + 1 - i)});
            i = end + 1;
        } else {
            // No placeholder starts here; one may start inside the run.
            ++i;
        }
    }
    return out;
}

bool needsTerminal(std::string_view placeholder) {
    return std::any_of(terminalPrefixes.begin(), terminalPrefixes.end(),
                       [&](std::string_view p) { return startsWithIgnoringCase(placeholder, p); });
}

std::vector<std::string> terminalPlaceholders(std::string_view script) {
    std::vector<std::string> out;
    for (const PlaceholderAt& p : findPlaceholders(script)) {
        if (!needsTerminal(p.text)) continue;
        if (std::find(out.begin(), out.end(), p.text) == out.end()) out.emplace_back(p.text);
    }
    return out;
}

} // namespace corvane
