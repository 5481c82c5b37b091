#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace corvane {

// Registers font bytes under a family name; the UI layer implements it with
// the platform's font database.
class FontRegistrar {
public:
    virtual ~FontRegistrar() = default;
    virtual void registerFont(const QString& family, const QByteArray& bytes) = 0;
};

// The family a font path names: the text after the last "/", or nothing for
// an empty path or one without "/".
std::optional<QString> fontFamilyOf(const QString& path);

// Loads the user font at path: the file's bytes are registered under
// fontFamilyOf(path). An empty path, a path without "/" or a missing file does
// nothing. Returns the registered family.
std::optional<QString> loadFont(const QString& path, FontRegistrar& registrar);

// As loadFont, reading the file on a worker thread and registering on the
// calling thread's event loop; start-up does not wait for it.
void loadFontInBackground(const QString& path, std::shared_ptr<FontRegistrar> registrar);

} // namespace corvane
