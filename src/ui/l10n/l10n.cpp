/*
 * Turns language tags into the codes of the app's text tables. parse() splits a tag into language
 * and country, normalize() replaces deprecated codes, and lookup() maps the result to a table or
 * throws. chooseLocale() sends a saved setting down that whole path but compares device locales as
 * parsed, without normalising. The tables are function-local statics, built on first use and only
 * read afterwards.
 */
#include "ui/l10n/l10n.h"

#include <QHash>

#include <algorithm>

namespace corvane::ui::l10n {
namespace {

// Keys must be lower case, because normalize() lowers the language before it looks here; country
// keys below are upper case for the same reason.
const QHash<QString, QString>& deprecatedLanguages() {
    static const QHash<QString, QString> table = {
        {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},   {"aam", "aas"},
        {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"}, {"bjd", "drl"}, {"ccq", "rki"},
        {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"},
        {"drw", "prs"}, {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"},
        {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"}, {"kgh", "kml"},
        {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"}, {"kxe", "tvd"},
        {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"},
        {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"},
        {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"},
        {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"}, {"thc", "tpo"},
        {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"}, {"tne", "kak"},
        {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"}, {"xia", "acn"}, {"xkh", "waw"},
        {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
    };
    return table;
}

const QHash<QString, QString>& deprecatedCountries() {
    static const QHash<QString, QString> table = {
        {"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"}, {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"},
    };
    return table;
}

const QHash<QString, QString>& nativeNames() {
    static const QHash<QString, QString> table = {
        {"de", QStringLiteral("Deutsch")},          {"en", QStringLiteral("English")},
        {"es", QStringLiteral("Español")},          {"fr", QStringLiteral("Français")},
        {"id", QStringLiteral("Bahasa Indonesia")}, {"ja", QStringLiteral("日本語")},
        {"nl", QStringLiteral("Nederlands")},       {"pt", QStringLiteral("Português")},
        {"ru", QStringLiteral("Русский")},          {"tr", QStringLiteral("Türkçe")},
        {"uk", QStringLiteral("Українська")},       {"zh", QStringLiteral("简体中文")},
        {"zh_TW", QStringLiteral("繁體中文")},
    };
    return table;
}

// Languages without a country, hence no "zh_TW". A new table needs its language here as well as in
// supportedLocales(), or lookup() refuses it.
const QStringList& supportedLanguages() {
    static const QStringList list = {"de", "en", "es", "fr", "id", "ja", "nl", "pt", "ru", "tr", "uk", "zh"};
    return list;
}

// The empty test is needed because all_of is true for an empty range.
bool isAlpha(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

Locale Locale::parse(const QString& code) {
    // Dashes and underscores count alike and empty parts are dropped, so "zh--TW" reads as "zh"
    // and "TW". An empty tag gives an empty Locale.
    const QStringList parts = QString(code).replace('-', '_').split('_', Qt::SkipEmptyParts);
    Locale out;
    if (parts.isEmpty()) return out;
    out.language = parts.front().toLower();
    // The first part shaped like a region wins: "zh-Hant-TW" passes over "Hant" and takes "TW",
    // and "es-419" takes "419".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Region subtags are two letters or three digits; four letters is a script.
        if ((part.size() == 2 && isAlpha(part)) || (part.size() == 3 && part.front().isDigit())) {
            out.country = part.toUpper();
            break;
        }
    }
    return out;
}

QString Locale::code() const {
    return country.isEmpty() ? language : language + '_' + country;
}

const QStringList& supportedLocales() {
    static const QStringList list = {"de", "en", "es", "fr", "id", "ja",   "nl",
                                     "pt", "ru", "tr", "uk", "zh", "zh_TW"};
    return list;
}

Locale normalize(const Locale& locale) {
    Locale out{locale.language.toLower(), locale.country.toUpper()};
    // Codes without an entry are kept as they are, since value() gets them as its default.
    out.language = deprecatedLanguages().value(out.language, out.language);
    out.country = deprecatedCountries().value(out.country, out.country);
    return out;
}

bool isSupported(const Locale& locale) {
    // The country plays no part: "zh_HK" is supported and lookup() gives it "zh".
    return supportedLanguages().contains(normalize(locale).language);
}

QString lookup(const Locale& locale) {
    const Locale n = normalize(locale);
    // Must come before the general test, which would return plain "zh" for Taiwan too.
    if (n.language == QLatin1String("zh") && n.country == QLatin1String("TW")) return QStringLiteral("zh_TW");
    if (supportedLanguages().contains(n.language)) return n.language;
    throw UnsupportedLocale("Unsupported locale \"" + locale.code().toStdString() +
                            "\": no text table for it");
}

QString localeNativeName(const Locale& locale) {
    const Locale n = normalize(locale);
    // lookup() throws for an unsupported locale, so it is called only after the check. "de_AT"
    // gives "Deutsch (de_AT)"; "pl_PL" has no native name and gives "pl (pl_PL)".
    const QString table = isSupported(n) ? lookup(n) : n.language;
    return nativeNames().value(table, n.language) + " (" + n.code() + ")";
}

QString chooseLocale(const QString& setting, const QStringList& deviceLocales) {
    if (!setting.isEmpty()) {
        const Locale wanted = Locale::parse(setting);
        // A setting without a table gives English and the device locales are not tried. "de_AT"
        // gives "de".
        return isSupported(wanted) ? lookup(wanted) : QStringLiteral("en");
    }
    for (const QString& device : deviceLocales) {
        // The list has bare languages apart from "zh_TW", so "de-DE" becomes "de_DE" and is passed
        // over, while "de" matches.
        const QString code = Locale::parse(device).code();
        if (supportedLocales().contains(code)) return code;
    }
    return QStringLiteral("en");
}

} // namespace corvane::ui::l10n
