/*
 * Turns the picked file's URL into a path, has decodeQrFile read it, and answers with one key,
 * "text" or "error".
 */
#include "ui/server_edit/barcode_scan.h"

#include "ui/server_edit/qr_image_decoder.h"

namespace corvane::ui {

QVariantMap BarcodeScan::decodeFile(const QUrl& file) const {
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QrDecodeResult result = decodeQrFile(path);
    if (result.text) return {{QStringLiteral("text"), *result.text}};
    return {{QStringLiteral("error"), result.error}};
}

} // namespace corvane::ui
