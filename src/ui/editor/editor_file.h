#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The text editor page's file work and settings: reading the file on a
// worker, writing it all or nothing under the shared loading dialog, the
// language a file name asks for, and the editor settings.
namespace corvane::ui {

class EditorFile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(double fontSize READ fontSize CONSTANT)
    Q_PROPERTY(bool highlight READ highlight CONSTANT)
    Q_PROPERTY(QString lightTheme READ lightTheme CONSTANT)
    Q_PROPERTY(QString darkTheme READ darkTheme CONSTANT)

public:
    explicit EditorFile(QObject* parent = nullptr);

    bool busy() const { return busy_; }
    double fontSize() const { return fontSize_; }
    bool highlight() const { return highlight_; }
    QString lightTheme() const { return lightTheme_; }
    QString darkTheme() const { return darkTheme_; }

    // The language for a file name ("" for plain text).
    Q_INVOKABLE static QString languageOf(const QString& path);
    // Whether name is one of the languages.
    Q_INVOKABLE static bool isLanguage(const QString& name);
    Q_INVOKABLE static QString fileName(const QString& path);

    // Reads the file as UTF-8 on a worker: `loaded`, or `loadFailed` after
    // the error dialog.
    Q_INVOKABLE void load(const QString& path);
    // Writes the text on a worker under the loading dialog; the file is
    // replaced only when all of it was written: `saved`, or `saveFailed`
    // after the "Failure" snack bar.
    Q_INVOKABLE void save(const QString& path, const QString& text);

    // The write itself, for any thread: an empty text on success, else why.
    static QString writeFile(const QString& path, const QString& text);

Q_SIGNALS:
    void busyChanged();
    void loaded(const QString& text);
    void loadFailed(const QString& message);
    void saved(const QString& path);
    void saveFailed(const QString& message);

private:
    void setBusy(bool busy);

    bool busy_ = false;
    double fontSize_ = 12.5;
    bool highlight_ = true;
    QString lightTheme_ = QStringLiteral("a11y-light");
    QString darkTheme_ = QStringLiteral("monokai");
};

} // namespace corvane::ui
