#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QTextCharFormat>

// The colours of a highlight.js theme: the root text on its background and
// a format per scope class.
namespace corvane::ui {

struct HighlightTheme {
    QString name;
    QColor foreground;
    QColor background;
    QHash<QString, QTextCharFormat> formats;

    // The format of a scope ("keyword", "meta-string"); a compound scope
    // falls back to its first part. Empty when the theme leaves it plain.
    QTextCharFormat format(const QString& scope) const;

    // "monokai" and "a11y-light"; any other name gives the one for the given
    // brightness (those two are the defaults the settings offer).
    static HighlightTheme named(const QString& name, bool dark);
};

} // namespace corvane::ui
