/*
 * Encodes text into a square matrix of modules when the text changes, then paints from that kept
 * matrix, so a resize needs no new encoding. A size_ of 0 means there is no code to draw.
 */
#include "qr_code_item.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace corvane::ui {

namespace {
// Four modules of light margin on every side, as the standard asks.
constexpr int quietZone = 4;
} // namespace

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

std::vector<bool> QrCodeItem::encode(const QByteArray& data, int* size) {
    *size = 0;
    // Version 0 lets the library pick the smallest symbol that fits. Null comes back for empty or
    // too long data, leaving the size at 0.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(data.size()),
                          reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) return {};
    const int width = code->width;
    std::vector<bool> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(width));
    // Only the lowest bit of a library byte is the colour; the others tell the module's role.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (code->data[i] & 1) != 0;
    *size = width;
    return out;
}

void QrCodeItem::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    modules_ = encode(text.toUtf8(), &size_);
    Q_EMIT textChanged();
    update();
}

bool QrCodeItem::dark(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return false;
    return modules_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) +
                    static_cast<std::size_t>(x)];
}

void QrCodeItem::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    // Readers need dark on light whatever the theme.
    painter->fillRect(QRectF(0, 0, side, side), Qt::white);
    if (size_ == 0) return;
    // The margin counts on both sides: 21 modules in a 290 wide square give 290 / 29 = 10 per
    // cell, so the first module starts at 40.
    const double cell = side / (size_ + 2 * quietZone);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            if (dark(x, y))
                // A hair wider than the cell so no seams show between modules.
                painter->drawRect(
                    QRectF((x + quietZone) * cell, (y + quietZone) * cell, cell + 0.3, cell + 0.3));
}

} // namespace corvane::ui
