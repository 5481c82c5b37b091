/*
 * Turns highlighter markup, made of nested span tags and a few character entities, into scoped
 * runs over the plain text. One pass walks the markup, counting text positions and keeping a stack
 * of open scopes; each tag closes the current run before the stack changes. Input outside this
 * narrow form gives none rather than a partial result.
 */
#include "foundation/editor/highlight_markup.h"

namespace corvane {

namespace {

constexpr QLatin1StringView openStart("<span class=\"");
constexpr QLatin1StringView openEnd("\">");
constexpr QLatin1StringView close("</span>");
constexpr QLatin1StringView prefix("hljs-");

struct Entity {
    QLatin1StringView text;
    QChar value;
};
constexpr Entity entities[] = {
    {QLatin1StringView("&amp;"), QLatin1Char('&')},   {QLatin1StringView("&lt;"), QLatin1Char('<')},
    {QLatin1StringView("&gt;"), QLatin1Char('>')},    {QLatin1StringView("&quot;"), QLatin1Char('"')},
    {QLatin1StringView("&#x27;"), QLatin1Char('\'')},
};

} // namespace

std::optional<HighlightRuns> parseHighlightMarkup(QStringView markup) {
    HighlightRuns out;
    std::vector<QString> scopes;
    int runStart = 0;
    auto current = [&]() -> QString { return scopes.empty() ? QString() : scopes.back(); };
    // Ends the run of the current scope at the present text length.
    auto flush = [&] {
        // The innermost scope wins. With x in scope a, y in b nested inside it, then z back in a,
        // the runs are 0 to 1 for a, 1 to 2 for b and 2 to 3 for a. Text without a scope gets no
        // run, and touching runs of one scope are joined.
        const QString scope = current();
        const int length = out.textLength - runStart;
        if (length > 0 && !scope.isEmpty()) {
            if (!out.spans.empty() && out.spans.back().scope == scope &&
                out.spans.back().start + out.spans.back().length == runStart) {
                out.spans.back().length += length;
            } else {
                out.spans.push_back({runStart, length, scope});
            }
        }
        runStart = out.textLength;
    };

    qsizetype i = 0;
    while (i < markup.size()) {
        const QChar c = markup[i];
        if (c == QLatin1Char('<')) {
            const QStringView rest = markup.mid(i);
            if (rest.startsWith(close)) {
                if (scopes.empty()) return std::nullopt;
                // Has to run before the pop, while the closing scope is still the current one.
                flush();
                scopes.pop_back();
                i += close.size();
                continue;
            }
            if (!rest.startsWith(openStart)) return std::nullopt;
            const qsizetype nameStart = i + openStart.size();
            const qsizetype nameEnd = markup.indexOf(openEnd, nameStart);
            if (nameEnd < 0) return std::nullopt;
            const QStringView name = markup.mid(nameStart, nameEnd - nameStart);
            // An angle bracket in the name means the search ran past this tag and found the end of
            // a later one.
            if (name.contains(QLatin1Char('<')) || name.contains(QLatin1Char('>'))) return std::nullopt;
            if (scopes.size() >= maxHighlightNesting) return std::nullopt;
            flush();
            // A class without the prefix takes over the enclosing scope, yet is still pushed so
            // that its closing tag has an entry to pop.
            scopes.push_back(name.startsWith(prefix) ? name.mid(prefix.size()).toString() : current());
            i = nameEnd + openEnd.size();
            continue;
        }
        if (c == QLatin1Char('&')) {
            const QStringView rest = markup.mid(i);
            bool known = false;
            for (const Entity& entity : entities) {
                if (rest.startsWith(entity.text)) {
                    // An entity is one character of text however long its spelling, so a, an
                    // escaped less-than sign and b count as 3.
                    ++out.textLength;
                    i += entity.text.size();
                    known = true;
                    break;
                }
            }
            if (!known) return std::nullopt;
            continue;
        }
        if (c == QLatin1Char('>')) return std::nullopt;
        ++out.textLength;
        ++i;
    }
    if (!scopes.empty()) return std::nullopt;
    flush();
    return out;
}

} // namespace corvane
