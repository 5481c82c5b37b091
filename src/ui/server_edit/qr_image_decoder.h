#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reads the text of a QR code in a picture. Whatever supplies the picture
// (a file on desktops, camera frames on phones) hands it to decodeQrImage.
namespace corvane::ui {

struct QrDecodeResult {
    std::optional<QString> text;
    // Why nothing was read; empty when text is set.
    QString error;
};

QrDecodeResult decodeQrImage(const QImage& image);

// Loads the picture first; a file that is no readable picture is an error.
QrDecodeResult decodeQrFile(const QString& path);

} // namespace corvane::ui
