/*
 * Checks that loadFont hands the bytes of a file to the registrar under the file's name and
 * returns that name, and that a path it cannot load returns nothing and registers nothing.
 */
#include "foundation/platform/font_registrar.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace corvane;

namespace {

struct RecordingRegistrar : FontRegistrar {
    void registerFont(const QString& family, const QByteArray& bytes) override {
        registered.emplace_back(family, bytes);
    }
    std::vector<std::pair<QString, QByteArray>> registered;
};

} // namespace

TEST(FontLoading, Cases) {
    QTemporaryDir dir;
    const QString font = dir.path() + "/MyFont.ttf";
    {
        // The inner block closes the file, so its bytes are on disk before loadFont reads them.
        QFile f(font);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("font-bytes");
    }
    struct Case {
        QString path;
        std::optional<QString> family;
    };
    // The bare name gives nothing although a font of that name lies in the temporary directory.
    const Case cases[] = {
        {font, QString("MyFont.ttf")},
        {QString(), std::nullopt},
        {QString("MyFont.ttf"), std::nullopt},
        {dir.path() + "/Missing.ttf", std::nullopt},
        {dir.path(), std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh registrar for each case keeps earlier registrations out of the count.
        RecordingRegistrar registrar;
        EXPECT_EQ(loadFont(c.path, registrar), c.family) << c.path.toStdString();
        if (c.family) {
            ASSERT_EQ(registrar.registered.size(), 1u);
            EXPECT_EQ(registrar.registered[0].first, *c.family);
            EXPECT_EQ(registrar.registered[0].second, "font-bytes");
        } else {
            EXPECT_TRUE(registrar.registered.empty());
        }
    }
}
