#pragma once

// Checks every screenshot program makes of what it grabbed: that something
// was drawn, and that no visible text draws as the font's missing-glyph box.

#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace corvane::test {

// Enough different colours that something was drawn besides the background;
// otherwise false with the reason in `why` (when given).
bool looksRendered(const QImage& image, QString* why = nullptr);

// Lays the text out the way the scene graph does, font fallback included; a
// glyph index of 0 is the font's "missing" box.
bool drawsAsBoxes(const QString& text, const QFont& font);

// The visible texts under item that some character of has no glyph.
void findBoxes(const QQuickItem* item, int depth, QStringList& out);

// The first item under `item` with this objectName (the scenes are a few
// dozen levels deep; the search stops at 80).
QQuickItem* findItem(QQuickItem* item, const QString& objectName, int depth = 0);

} // namespace corvane::test
