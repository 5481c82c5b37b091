#include "screenshot_checks.h"

#include <QFont>
#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>

#include <algorithm>

namespace corvane::test {

bool looksRendered(const QImage& image, QString* why) {
    auto fail = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (image.isNull() || image.width() < 10) return fail(QStringLiteral("no image"));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(line[x]);
    }
    if (colours.size() < 20) return fail(QStringLiteral("only %1 colours").arg(colours.size()));
    return true;
}

bool drawsAsBoxes(const QString& text, const QFont& font) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) return true;
        }
    }
    return false;
}

void findBoxes(const QQuickItem* item, int depth, QStringList& out) {
    if (depth > 80 || !item->isVisible() || item->opacity() <= 0) return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty() && drawsAsBoxes(text, item->property("font").value<QFont>())) out << text;
    }
    for (const QQuickItem* child : item->childItems())
        findBoxes(child, depth + 1, out);
}

QQuickItem* findItem(QQuickItem* item, const QString& objectName, int depth) {
    if (depth > 80) return nullptr;
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, objectName, depth + 1)) return found;
    return nullptr;
}

} // namespace corvane::test
