/*
 * Stacks translators in the application so that one text lookup falls through from the chosen
 * language to English. Qt asks the translator installed last first, so the constructor lays the
 * two English tables at the bottom, where they stay for the object's life, and use() swaps what
 * lies above them. load() reads a table from the resources, while Qt's own catalogue comes from
 * the Qt installation. The functions in texts look a key up at call time, so they follow the
 * latest switch, but a string they returned earlier does not change.
 */
#include "ui/l10n/translations.h"

#include "foundation/logger/logger.h"
#include "ui/l10n/l10n.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

namespace corvane::ui {

// Needs the application object to exist already, since installTranslator() registers with it.
Translations::Translations(QObject* parent) : QObject(parent) {
    load(englishApp_, QStringLiteral("app"), QStringLiteral("en"));
    load(englishLib_, QStringLiteral("lib"), QStringLiteral("en"));
    QCoreApplication::installTranslator(&englishLib_);
    QCoreApplication::installTranslator(&englishApp_);
    // Matches what is installed now, so a use("en") straight after construction returns at once
    // and emits nothing.
    current_ = QStringLiteral("en");
}

Translations::~Translations() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (app_) QCoreApplication::removeTranslator(app_.get());
    if (lib_) QCoreApplication::removeTranslator(lib_.get());
    QCoreApplication::removeTranslator(&englishApp_);
    QCoreApplication::removeTranslator(&englishLib_);
}

bool Translations::load(QTranslator& translator, const QString& table, const QString& code) {
    // Table "app" with code "de" gives ":/i18n/app_de.qm".
    const QString path = QStringLiteral(":/i18n/%1_%2.qm").arg(table, code);
    if (translator.load(path)) return true;
    log::Logger::app().warning("Translations.load(\"" + path.toStdString() + "\") missing");
    return false;
}

void Translations::installQtCatalogue(const QString& code) {
    // "pt" finds Qt's Brazilian catalogue: its European Portuguese one has
    // none of the dialog texts of Qt 6.
    const QLocale locale(code);
    // Kept local until the load succeeds, so qt_ stays null when there is no catalogue.
    auto qt = std::make_unique<QTranslator>();
    // Qt has no catalogue for some languages (Indonesian): its few texts then
    // stay English, which is no fault of the installation.
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), dir)) {
        log::Logger::app().info("Translations: no Qt catalogue for \"" + code.toStdString() + "\" in " +
                                dir.toStdString());
        return;
    }
    // Qt keeps the raw pointer. Moving the unique_ptr afterwards leaves the translator at the same
    // address, so that pointer stays valid.
    QCoreApplication::installTranslator(qt.get());
    qt_ = std::move(qt);
}

bool Translations::use(const QString& tableCode) {
    // The fallback comes before the comparison below: an unknown code while English is current
    // changes nothing and returns true.
    const QString code = l10n::supportedLocales().contains(tableCode) ? tableCode : QStringLiteral("en");
    if (code == current_) return true;
    // These pointers are null while English is current or when a table was not found.
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (app_) QCoreApplication::removeTranslator(app_.get());
    if (lib_) QCoreApplication::removeTranslator(lib_.get());
    qt_.reset();
    app_.reset();
    lib_.reset();
    bool ok = true;
    if (code != QLatin1String("en")) {
        // Goes in before the two tables below, so their texts win over Qt's if both have a key.
        installQtCatalogue(code);
        auto app = std::make_unique<QTranslator>();
        auto lib = std::make_unique<QTranslator>();
        if (load(*app, QStringLiteral("app"), code)) {
            QCoreApplication::installTranslator(app.get());
            app_ = std::move(app);
        } else {
            // Only the app table decides the result. A missing "lib" table is logged by load(),
            // yet use() still returns true.
            ok = false;
        }
        // A missing foundation table leaves its English one in place.
        if (load(*lib, QStringLiteral("lib"), code)) {
            QCoreApplication::installTranslator(lib.get());
            lib_ = std::move(lib);
        }
    }
    // Set before the bindings are re-evaluated and the signal goes out, so whoever reads current
    // then gets the new code.
    current_ = code;
    if (engine_) engine_->retranslate();
    Q_EMIT currentChanged();
    return ok;
}

QStringList Translations::supported() const {
    return l10n::supportedLocales();
}

QString Translations::nativeName(const QString& code) const {
    return l10n::localeNativeName(l10n::Locale::parse(code));
}

namespace texts {
QString askContinue(const QString& text) {
    return qtTrId("askContinue").arg(text);
}
QString actionAndAction(const QString& a, const QString& b) {
    // Both values go in with one arg() call. With chained calls, a "%2" inside the first text
    // would be replaced by the second.
    return qtTrId("actionAndAction").arg(a, b);
}
QString notExistFmt(const QString& text) {
    return qtTrId("notExistFmt").arg(text);
}
QString versionHasUpdate(int build) {
    return qtTrId("versionHasUpdate").arg(build);
}
QString percentOfSize(const QString& percent, const QString& size) {
    return qtTrId("percentOfSize").arg(percent, size);
}
QString fileTooLarge(const QString& name, const QString& size, const QString& max) {
    return qtTrId("fileTooLarge").arg(name, size, max);
}
QString dockerStatusRunningFmt(int n) {
    return qtTrId("dockerStatusRunningFmt").arg(n);
}
QString spentTime(const QString& time) {
    return qtTrId("spentTime").arg(time);
}
QString switchTo(const QString& text) {
    return qtTrId("switchTo").arg(text);
}
QString madeWithLove(const QString& name) {
    return qtTrId("madeWithLove").arg(name);
}
} // namespace texts

} // namespace corvane::ui
