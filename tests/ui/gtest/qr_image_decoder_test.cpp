/*
 * Exercises QR decoding from image files and from images in memory. One test draws a code with
 * libqrencode, saves it as PNG and expects the same bytes back; the other gives a blank image and
 * a file that is no image, and expects an error text in place of a result.
 */
#include "ui/server_edit/qr_image_decoder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <qrencode.h>

#include <memory>

namespace corvane::ui {
namespace {

// The code for `text` as a picture: 8 pixels per module and the quiet zone
// of four modules that readers expect around it.
QImage qrPicture(const QByteArray& text) {
    // The deleter frees the C structure on both ways out of the function.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    EXPECT_NE(code, nullptr);
    if (!code) return {};
    constexpr int scale = 8;
    constexpr int quiet = 4;
    // A code 21 modules wide gives (21 + 8) * 8 = 232 pixels a side.
    const int side = (code->width + 2 * quiet) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Bit 0 of a module byte tells dark from light; the other bits hold unrelated flags and are
    // masked off.
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.setPixel((x + quiet) * scale + dx, (y + quiet) * scale + dy, qRgb(0, 0, 0));
    return image;
}

TEST(QrImageDecoderTest, ReadsTheRecordFromAPngFile) {
    // The ü takes two bytes in UTF-8, so the comparison also covers the text encoding.
    const QByteArray json =
        R"({"name":"häuschen","ip":"127.0.0.1","port":22,"user":"root","autoConnect":true,"id":"k3Fq9"})";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("server.png");
    ASSERT_TRUE(qrPicture(json).save(path, "PNG"));

    const QrDecodeResult result = decodeQrFile(path);
    ASSERT_TRUE(result.text) << result.error.toStdString();
    EXPECT_EQ(result.text->toUtf8(), json);
    EXPECT_TRUE(result.error.isEmpty());
}

TEST(QrImageDecoderTest, APictureWithoutCodeAndAFileThatIsNoPictureAreErrors) {
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QrDecodeResult none = decodeQrImage(blank);
    EXPECT_FALSE(none.text);
    EXPECT_FALSE(none.error.isEmpty());

    QTemporaryDir dir;
    // The .png ending doesn't match the content, so the decoder has to fail on the data itself.
    QFile file(dir.filePath("notes.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    const QrDecodeResult broken = decodeQrFile(file.fileName());
    EXPECT_FALSE(broken.text);
    EXPECT_FALSE(broken.error.isEmpty());
}

} // namespace
} // namespace corvane::ui
