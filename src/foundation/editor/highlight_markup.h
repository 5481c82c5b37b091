#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The highlighter's output is HTML of one narrow shape: text with "&amp;",
// "&lt;" and "&gt;" escaped, inside nested <span class="…"> elements. This
// reads exactly that shape back into coloured runs over the plain text.
namespace corvane {

struct HighlightSpan {
    int start = 0;
    int length = 0;
    // The class without its "hljs-" prefix ("keyword", "string", ...).
    QString scope;
    bool operator==(const HighlightSpan&) const = default;
};

struct HighlightRuns {
    std::vector<HighlightSpan> spans;
    // Length of the plain text the spans lie over.
    int textLength = 0;
};

// Spans nested deeper than this make the whole markup unreadable.
inline constexpr int maxHighlightNesting = 64;

// Runs in text order, the innermost scope winning; a span whose class has no
// "hljs-" prefix (an embedded language) passes on its parent's scope.
// Nothing when the markup has any other shape.
std::optional<HighlightRuns> parseHighlightMarkup(QStringView markup);

} // namespace corvane
