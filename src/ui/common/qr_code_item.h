#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// A QR code of a text, drawn as dark modules on a light square with the
// quiet zone the readers need.
namespace corvane::ui {

class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Modules per side, 0 when the text could not be encoded.
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)

public:
    explicit QrCodeItem(QQuickItem* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    int modules() const { return size_; }
    // Whether module (x, y) is dark; for tests.
    Q_INVOKABLE bool dark(int x, int y) const;

    void paint(QPainter* painter) override;

    // The modules of text's UTF-8 bytes at error correction level M, row by
    // row; empty when it does not fit into a QR code.
    static std::vector<bool> encode(const QByteArray& data, int* size);

Q_SIGNALS:
    void textChanged();

private:
    QString text_;
    std::vector<bool> modules_;
    int size_ = 0;
};

} // namespace corvane::ui
