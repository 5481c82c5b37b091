/*
 * Holds the two built-in colour themes as tables and answers which text format a scope gets. Each
 * theme function fills a map from scope name to format through one helper, which merges into
 * entries already there, so colour and weight can come from separate calls. A lookup tries the
 * full scope first and then the part before its first hyphen.
 */
#include "ui/editor/highlight_theme.h"

#include <initializer_list>

namespace corvane::ui {

namespace {

// Bit flags, so styles can be combined with | and are tested with &.
enum Style { plain = 0, bold = 1, italic = 2 };

void set(HighlightTheme& theme, std::initializer_list<const char*> scopes, const char* color,
         int style = plain) {
    for (const char* scope : scopes) {
        // operator[] creates an empty format on first use and returns the existing one later, so
        // calls add up. In monokai "keyword" gets its colour in one call and bold in another; a
        // null colour leaves the foreground as it was.
        QTextCharFormat& format = theme.formats[QString::fromLatin1(scope)];
        if (color) format.setForeground(QColor(QString::fromLatin1(color)));
        if (style & bold) format.setFontWeight(QFont::Bold);
        if (style & italic) format.setFontItalic(true);
    }
}

// Both are copied from the theme files the highlight.js package installs
// (styles/monokai.css, styles/a11y-light.css): the colours must be there
// even when the package is not, and two small tables are simpler than a
// style sheet reader. Descendant rules (".hljs-class .hljs-title") are left
// out: the markup is read as the innermost class only.
HighlightTheme monokai() {
    // "doctag" and "selector-id" appear only in the bold list, so they carry no foreground of
    // their own.
    HighlightTheme t;
    t.name = QStringLiteral("monokai");
    t.foreground = QColor(0xDD, 0xDD, 0xDD);
    t.background = QColor(0x27, 0x28, 0x22);
    set(t, {"tag", "keyword", "selector-tag", "literal", "strong", "name"}, "#f92672");
    set(t, {"code"}, "#66d9ef");
    set(t, {"attribute", "symbol", "regexp", "link"}, "#bf79db");
    set(t,
        {"string", "bullet", "subst", "title", "section", "emphasis", "type", "built_in", "builtin-name",
         "selector-attr", "selector-pseudo", "addition", "variable", "template-tag", "template-variable"},
        "#a6e22e");
    set(t, {"comment", "quote", "deletion", "meta"}, "#75715e");
    set(t, {"keyword", "selector-tag", "literal", "doctag", "title", "section", "type", "selector-id"},
        nullptr, bold);
    return t;
}

HighlightTheme a11yLight() {
    HighlightTheme t;
    t.name = QStringLiteral("a11y-light");
    // Each scope is listed once here, so the order of the calls does not matter; "emphasis" and
    // "strong" change only the style.
    t.foreground = QColor(0x54, 0x54, 0x54);
    t.background = QColor(0xFE, 0xFE, 0xFE);
    set(t, {"comment", "quote"}, "#696969");
    set(t,
        {"variable", "template-variable", "tag", "name", "selector-id", "selector-class", "regexp",
         "deletion"},
        "#d91e18");
    set(t, {"number", "built_in", "builtin-name", "literal", "type", "params", "meta", "link", "attribute"},
        "#aa5d00");
    set(t, {"string", "symbol", "bullet", "addition"}, "#008000");
    set(t, {"title", "section"}, "#007faa");
    set(t, {"keyword", "selector-tag"}, "#7928a1");
    set(t, {"emphasis"}, nullptr, italic);
    set(t, {"strong"}, nullptr, bold);
    return t;
}

} // namespace

QTextCharFormat HighlightTheme::format(const QString& scope) const {
    auto it = formats.constFind(scope);
    if (it != formats.constEnd()) return *it;
    // "meta-string" has no entry in either theme, so its hyphen at 4 leads to "meta". Scopes with
    // their own entry, such as "selector-tag", never get here. A result of -1 (no hyphen) or 0
    // (nothing before it) skips the fallback.
    const auto dash = scope.indexOf(QLatin1Char('-'));
    if (dash > 0) {
        it = formats.constFind(scope.left(dash));
        if (it != formats.constEnd()) return *it;
    }
    return {};
}

HighlightTheme HighlightTheme::named(const QString& name, bool dark) {
    // A known name wins over the brightness: "monokai" with dark false is still monokai. The match
    // is case-sensitive, and dark counts only for other names.
    if (name == QLatin1String("monokai")) return monokai();
    if (name == QLatin1String("a11y-light")) return a11yLight();
    return dark ? monokai() : a11yLight();
}

} // namespace corvane::ui
