#pragma once

#include "ui/editor/highlight_engine.h"
#include "ui/editor/highlight_theme.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

// Syntax colours for an editor's document. The highlighting runs on a worker
// thread of its own, a short while after the last edit; its markup is kept
// on each line (so it moves with the line while the next run is pending) and
// applied through a QSyntaxHighlighter. Also answers the line questions the
// editor's line numbers ask.
namespace corvane::ui {

class SpanHighlighter;

class CodeHighlighter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)
    // A language name (ProgLang's, which are the grammars' names); empty for
    // plain text.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY themeChanged)
    Q_PROPERTY(QString lightTheme READ lightTheme WRITE setLightTheme NOTIFY themeChanged)
    Q_PROPERTY(QString darkTheme READ darkTheme WRITE setDarkTheme NOTIFY themeChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString themeName READ themeName NOTIFY themeChanged)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY themeChanged)
    Q_PROPERTY(QColor background READ background NOTIFY themeChanged)
    // The last run's colours are on the text (false: the text is plain).
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY applied)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY lineCountChanged)

public:
    static constexpr int debounceMs = 200;

    explicit CodeHighlighter(QObject* parent = nullptr);
    ~CodeHighlighter() override;

    // Where highlight.js is read from by highlighters made afterwards
    // (tests point it elsewhere); empty restores the package's place.
    static void setScriptDir(const QString& dir);

    QQuickTextDocument* document() const { return quickDocument_; }
    void setDocument(QQuickTextDocument* document);
    // For code without a view.
    void setTextDocument(QTextDocument* document);
    QString language() const { return language_; }
    void setLanguage(const QString& language);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    QString lightTheme() const { return lightTheme_; }
    void setLightTheme(const QString& name);
    QString darkTheme() const { return darkTheme_; }
    void setDarkTheme(const QString& name);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    QString themeName() const { return theme_.name; }
    QColor foreground() const { return theme_.foreground; }
    QColor background() const { return theme_.background; }
    bool highlighted() const { return highlighted_; }
    int lineCount() const;

    // The line (from 0) holding a character position, and where a line
    // starts; both clamp to the document.
    Q_INVOKABLE int lineAt(int position) const;
    Q_INVOKABLE int lineStart(int line) const;

Q_SIGNALS:
    void documentChanged();
    void languageChanged();
    void themeChanged();
    void enabledChanged();
    void lineCountChanged();
    // A run's result is on the text.
    void applied();

private:
    void updateTheme();
    void schedule();
    void request();
    void apply(const HighlightResult& result);
    void ensureEngine();

    QPointer<QQuickTextDocument> quickDocument_;
    QPointer<QTextDocument> document_;
    SpanHighlighter* highlighter_ = nullptr;
    QString language_;
    bool dark_ = false;
    bool enabled_ = true;
    QString lightTheme_ = QStringLiteral("a11y-light");
    QString darkTheme_ = QStringLiteral("monokai");
    HighlightTheme theme_;
    bool highlighted_ = false;

    QTimer debounce_;
    QTimer watchdog_;
    QThread thread_;
    HighlightEngine* engine_ = nullptr;
    quint64 generation_ = 0;
    int lastRevision_ = 0;
};

} // namespace corvane::ui
