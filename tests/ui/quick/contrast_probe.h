#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

class QQuickItem;

// Finds texts that do not stand out from what is painted behind them. The
// background of a text is composed from the rectangles among its ancestors
// and their controls' backgrounds, over the window's colour; the text's own
// colour is composed over that with its opacity. Only what is painted behind
// the middle of the text counts. Texts of disabled controls
// and invisible ones are left out.
class ContrastProbe : public QObject {
    Q_OBJECT

public:
    // One line per text under root (and root itself) below minimum: the
    // text, both colours and the ratio.
    Q_INVOKABLE QStringList lowContrastTexts(QQuickItem* root, const QColor& window, double minimum) const;
};
