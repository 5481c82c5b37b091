#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QJSEngine;
class QJSValue;

// highlight.js in a script engine of its own, for the worker thread of one
// editor. Lines are highlighted one by one, each continuing the state the
// line before ended in; the lines of the last text are remembered, so after
// an edit only the changed lines and those whose incoming state changed run
// again.
namespace corvane::ui {

struct HighlightResult {
    quint64 generation = 0;
    // The markup of every line; an empty string for a line left plain.
    QStringList lines;
    // False when the highlighter is missing, the language is unknown or the
    // text is too large: every line is plain.
    bool highlighted = false;
};

class HighlightEngine : public QObject {
    Q_OBJECT

public:
    // Texts above this stay plain.
    static constexpr qsizetype maxText = 1024 * 1024;
    // Longer lines stay plain (the grammars' patterns get slow on them).
    static constexpr int maxLine = 8192;
    // Work per request; the lines after it stay plain until the next one.
    static constexpr int budgetMs = 3000;

    // scriptDir holds the package's highlight.js.
    explicit HighlightEngine(QString scriptDir, QObject* parent = nullptr);
    ~HighlightEngine() override;

    // Where Debian's libjs-highlight.js installs it.
    static QString defaultScriptDir();

    // Called on the engine's thread. Requests older than the newest one
    // announced through announce() are skipped.
    void run(quint64 generation, const QString& language, const QString& text);
    // Any thread: a newer request is on its way.
    void announce(quint64 generation) { latest_.store(generation); }
    // Any thread: stops the script running now (a pattern that hangs).
    void interrupt();

Q_SIGNALS:
    void finished(const corvane::ui::HighlightResult& result);
    // Once, when the script could not be loaded.
    void unavailable(const QString& reason);

private:
    bool load();

    QString scriptDir_;
    std::unique_ptr<QJSEngine> js_;
    std::unique_ptr<QJSValue> update_;
    bool loadTried_ = false;
    std::atomic<quint64> latest_{0};
    // js_ for interrupt() from other threads.
    std::atomic<QJSEngine*> live_{nullptr};
};

} // namespace corvane::ui
