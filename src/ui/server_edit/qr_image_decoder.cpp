#include "ui/server_edit/qr_image_decoder.h"

#include <QImageReader>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace corvane::ui {

namespace {
// Pictures larger than this are scaled down first: a QR code stays readable
// far below it, and decoding a huge photo would hold the screen for seconds.
constexpr int maxSide = 2048;
} // namespace

QrDecodeResult decodeQrImage(const QImage& image) {
    if (image.isNull()) return {std::nullopt, QStringLiteral("Empty image")};
    QImage gray = image;
    if (gray.width() > maxSide || gray.height() > maxSide)
        gray = gray.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    gray = gray.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return {std::nullopt, QStringLiteral("No QR code found")};
    return {QString::fromStdString(result.text()), {}};
}

QrDecodeResult decodeQrFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // Bounds the memory a hostile picture header can ask for.
    reader.setAllocationLimit(256);
    const QImage image = reader.read();
    if (image.isNull()) return {std::nullopt, reader.errorString()};
    return decodeQrImage(image);
}

} // namespace corvane::ui
