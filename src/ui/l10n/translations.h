#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;

// Installs the text tables of the chosen language. Both tables (the app's and
// the foundation's) are installed for English first and for the chosen
// language on top, so a key missing from a table reads in English. Qt's own
// catalogue of the language goes in with them, for the texts Qt itself shows
// (standard dialog buttons and the like). Code without a view reads texts
// with qtTrId() and gets the current language.
namespace corvane::ui {

class Translations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(QStringList supported READ supported CONSTANT)

public:
    explicit Translations(QObject* parent = nullptr);
    ~Translations() override;

    // The engine whose bindings are re-evaluated after a switch.
    void setEngine(QQmlEngine* engine) { engine_ = engine; }

    // Switches to the table code ("de", "zh_TW"); unknown codes give English.
    // Returns false when a table could not be loaded.
    bool use(const QString& tableCode);
    QString current() const { return current_; }
    QStringList supported() const;

    Q_INVOKABLE QString nativeName(const QString& code) const;

Q_SIGNALS:
    void currentChanged();

private:
    bool load(QTranslator& translator, const QString& table, const QString& code);
    void installQtCatalogue(const QString& code);

    QQmlEngine* engine_ = nullptr;
    QString current_;
    QTranslator englishApp_, englishLib_;
    std::unique_ptr<QTranslator> app_, lib_, qt_;
};

// The parameterised keys: parameters are put in by plain substitution, there
// are no plural forms.
namespace texts {
QString askContinue(const QString& text);
QString actionAndAction(const QString& a, const QString& b);
QString notExistFmt(const QString& text);
QString versionHasUpdate(int build);
QString percentOfSize(const QString& percent, const QString& size);
QString fileTooLarge(const QString& name, const QString& size, const QString& max);
QString dockerStatusRunningFmt(int n);
QString spentTime(const QString& time);
QString switchTo(const QString& text);
QString madeWithLove(const QString& name);
} // namespace texts

} // namespace corvane::ui
