/*
 * Finds the cut by measuring ever longer tails behind a fixed probe that reserves room at the
 * front.
 */
#include "ui/server_list/text_omitter.h"

#include <QFontMetricsF>

namespace corvane::ui {

QString TextOmitter::omitStart(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    const QString probe = QStringLiteral("AAAAAAA");
    const qsizetype n = text.size();
    for (qsizetype k = 0; k <= n; ++k) {
        // At k = n = 3 the min keeps the tail at 3 characters.
        if (metrics.horizontalAdvance(probe + text.right(k)) > width)
            return QStringLiteral("...") + text.right(std::min(k + 1, n));
    }
    return text;
}

} // namespace corvane::ui
