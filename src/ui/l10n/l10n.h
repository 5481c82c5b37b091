#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// The thirteen text tables and how a locale picks one of them.
namespace corvane::ui::l10n {

struct Locale {
    QString language;
    QString country; // empty when the locale has none
    bool operator==(const Locale&) const = default;

    // "de", "zh_TW"; "zh-Hant-TW" style tags are read by language and
    // region, the script is ignored.
    static Locale parse(const QString& code);
    // language, "_" and country when there is one.
    QString code() const;
};

// The supported locales in the order the language picker offers them.
const QStringList& supportedLocales();

// Deprecated language and country codes replaced by their current ones
// ("in" -> "id", "iw" -> "he", "DD" -> "DE", ...).
Locale normalize(const Locale& locale);

// True when the normalised language has a table.
bool isSupported(const Locale& locale);

class UnsupportedLocale : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The table code for a locale: "zh_TW" for Chinese in Taiwan, otherwise the
// normalised language. Throws UnsupportedLocale naming the locale.
QString lookup(const Locale& locale);

// The language's own name, then " (", the normalised code, ")".
QString localeNativeName(const Locale& locale);

// The table code the app runs with: the setting when it names a supported
// locale; with an empty setting the first device locale that equals a
// supported locale exactly (language and country); otherwise English.
QString chooseLocale(const QString& setting, const QStringList& deviceLocales);

} // namespace corvane::ui::l10n
