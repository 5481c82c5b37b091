/*
 * Turns a font path into a registered font. The family name is taken from the path first, so a
 * path that names no family costs no file access; then the file is read and its bytes go to the
 * registrar. The background variant moves the read to a worker thread.
 */
#include "foundation/platform/font_registrar.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace corvane {

namespace {

std::optional<QByteArray> readFont(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

} // namespace

std::optional<QString> fontFamilyOf(const QString& path) {
    // The extension stays in the name: "fonts/My.ttf" gives "My.ttf". A path ending in "/" gives
    // an empty family, not nullopt.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return std::nullopt;
    return path.mid(slash + 1);
}

std::optional<QString> loadFont(const QString& path, FontRegistrar& registrar) {
    const auto family = fontFamilyOf(path);
    if (!family) return std::nullopt;
    const auto bytes = readFont(path);
    if (!bytes) return std::nullopt;
    registrar.registerFont(*family, *bytes);
    return family;
}

void loadFontInBackground(const QString& path, std::shared_ptr<FontRegistrar> registrar) {
    const auto family = fontFamilyOf(path);
    if (!family || !registrar) return;
    // The calling thread's context: a plain QObject living there.
    auto* context = new QObject;
    // The worker gets its own copy of the path, and either continuation releases the context.
    QtConcurrent::run([path] { return readFont(path); })
        .then(context,
              [registrar, family = *family, context](const std::optional<QByteArray>& bytes) {
                  if (bytes) registrar->registerFont(family, *bytes);
                  context->deleteLater();
              })
        .onFailed(context, [context] { context->deleteLater(); });
}

} // namespace corvane
