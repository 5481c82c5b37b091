#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The QR scanner page's side in C++. Desktops have no camera: the page lets
// the user pick a picture file, and this reads the code in it. A phone's
// camera page would hand its frames to the same decoder.
namespace corvane::ui {

class BarcodeScan : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)

public:
    using QObject::QObject;

    bool hasCamera() const { return false; }
    // {"text": ...} or {"error": ...}.
    Q_INVOKABLE QVariantMap decodeFile(const QUrl& file) const;
};

} // namespace corvane::ui
