#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One-line texts that are cut at their start ("...tail") when too long, so
// the end of a path or a command's last words stay readable.
namespace corvane::ui {

class TextOmitter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Lays out "AAAAAAA" + the last k characters for k = 0, 1, ... in `font`
    // at `width`; at the first k that does not fit the result is "..." + the
    // last k + 1 characters (the view fades what still overflows); the whole
    // text when every k fits.
    Q_INVOKABLE static QString omitStart(const QString& text, const QFont& font, double width);
};

} // namespace corvane::ui
