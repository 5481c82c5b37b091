/*
 * Colours a text document as it is edited, with the highlighting done on a worker thread. A change
 * restarts the debounce timer; when it fires, request() hands the engine a copy of the text, and
 * apply() stores each line's markup on its text block, from which SpanHighlighter sets the
 * formats. Changes and requests raise generation_, and a result carrying another number is
 * dropped. A theme change needs no new run, as the stored spans are only painted again.
 */
#include "ui/editor/code_highlighter.h"

#include "foundation/editor/highlight_markup.h"
#include "foundation/logger/logger.h"

#include <QMutex>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextBlockUserData>

namespace corvane::ui {

namespace {

QMutex scriptDirMutex;
QString scriptDirOverride;

QString scriptDir() {
    QMutexLocker lock(&scriptDirMutex);
    // The returned copy is made under the lock, so it cannot be torn by a concurrent
    // setScriptDir().
    return scriptDirOverride.isEmpty() ? HighlightEngine::defaultScriptDir() : scriptDirOverride;
}

// What a line shows: the markup it was given and the runs read from it.
struct LineMarks : QTextBlockUserData {
    // Kept for comparison with the next result, so an unchanged line is neither parsed nor
    // coloured again.
    QString markup;
    std::vector<HighlightSpan> spans;
};

// The warning is written once per run of the app, not per editor.
std::atomic<bool> unavailableLogged{false};

} // namespace

// Does no parsing of the language itself, so a line that Qt repaints after an edit keeps its
// earlier spans until the next result arrives.
class SpanHighlighter : public QSyntaxHighlighter {
public:
    SpanHighlighter(QTextDocument* document, const HighlightTheme* theme)
        : QSyntaxHighlighter(document), theme_(theme) {}

    // Gives the line new markup; false when it already had it.
    static bool mark(QTextBlock block, const QString& markup) {
        auto* marks = static_cast<LineMarks*>(block.userData());
        // A block without marks counts as having empty markup, so lines that stay plain get no
        // data attached.
        if (marks ? marks->markup == markup : markup.isEmpty()) return false;
        if (!marks) {
            marks = new LineMarks;
            // Ownership passes to the document, which deletes the marks together with the block.
            block.setUserData(marks);
        }
        marks->markup = markup;
        marks->spans.clear();
        // If the markup cannot be parsed the line stays plain, and the stored markup keeps it from
        // being tried again for the same text.
        if (auto runs = parseHighlightMarkup(markup)) marks->spans = std::move(runs->spans);
        return true;
    }

protected:
    void highlightBlock(const QString& text) override {
        // The cast holds only while LineMarks is the sole kind of user data set on these blocks.
        const auto* marks = static_cast<const LineMarks*>(currentBlockUserData());
        if (!marks) return;
        const int length = static_cast<int>(text.size());
        for (const HighlightSpan& span : marks->spans) {
            // The line may have been edited since its markup was made.
            if (span.start >= length) break;
            const QTextCharFormat format = theme_->format(span.scope);
            if (format.isEmpty()) continue;
            // Cuts the span at the end of the line: in a line of 10 characters a span from 8 with
            // length 5 colours 2.
            setFormat(span.start, std::min(span.length, length - span.start), format);
        }
    }

private:
    // Points at the owner's theme_ member, so assigning a new theme there and repainting is enough
    // to change the colours.
    const HighlightTheme* theme_;
};

CodeHighlighter::CodeHighlighter(QObject* parent) : QObject(parent) {
    updateTheme();
    debounce_.setSingleShot(true);
    debounce_.setInterval(debounceMs);
    connect(&debounce_, &QTimer::timeout, this, &CodeHighlighter::request);
    watchdog_.setSingleShot(true);
    // Allows 2000 ms beyond budgetMs. apply() stops the timer, so the interrupt comes when no
    // current result has arrived in time.
    watchdog_.setInterval(HighlightEngine::budgetMs + 2000);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        if (engine_) engine_->interrupt();
    });
}

CodeHighlighter::~CodeHighlighter() {
    // The highlighter belongs to the document, which may outlive this.
    if (document_) {
        document_->disconnect(this);
        // It reads theme_ through a pointer, so it has to go before this object's members do.
        delete highlighter_;
    }
    if (engine_) {
        // This is the largest quint64, so no queued run can carry a newer generation than the one
        // announced.
        engine_->announce(~quint64(0));
        engine_->interrupt();
        thread_.quit();
        // A QThread must not be destroyed while it runs, so this blocks until its event loop has
        // ended.
        thread_.wait();
    }
}

// Affects engines created afterwards; an editor that already has one keeps its directory. An empty
// dir brings the default back.
void CodeHighlighter::setScriptDir(const QString& dir) {
    QMutexLocker lock(&scriptDirMutex);
    scriptDirOverride = dir;
}

void CodeHighlighter::ensureEngine() {
    // Created on the first request that needs it, so an editor showing only plain text starts no
    // thread.
    if (engine_) return;
    engine_ = new HighlightEngine(scriptDir());
    // The engine is created without a parent because an object with one cannot be moved to another
    // thread.
    engine_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("highlighter"));
    connect(&thread_, &QThread::finished, engine_, &QObject::deleteLater);
    connect(engine_, &HighlightEngine::finished, this, &CodeHighlighter::apply, Qt::QueuedConnection);
    connect(engine_, &HighlightEngine::unavailable, this, [](const QString& reason) {
        // exchange() returns the earlier value, so just the first report is logged even when
        // several editors fail.
        if (!unavailableLogged.exchange(true))
            log::Logger::app().warning("Syntax highlighting off", reason.toStdString());
    });
    thread_.start(QThread::LowPriority);
}

void CodeHighlighter::setDocument(QQuickTextDocument* document) {
    if (quickDocument_ == document) return;
    quickDocument_ = document;
    setTextDocument(document ? document->textDocument() : nullptr);
    Q_EMIT documentChanged();
}

void CodeHighlighter::setTextDocument(QTextDocument* document) {
    if (document_ == document) return;
    if (document_) {
        document_->disconnect(this);
        delete highlighter_;
        highlighter_ = nullptr;
    }
    document_ = document;
    if (document_) {
        highlighter_ = new SpanHighlighter(document_, &theme_);
        // Noted before the change handler is connected, so the handler can tell colouring from the
        // first edit.
        lastRevision_ = document_->revision();
        // A document reports its changes only once it has a layout.
        document_->documentLayout();
        // Colouring marks the text changed too (as many characters removed as
        // added) without a new revision: only edits start a run.
        connect(document_, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
            // Typing one character over another also removes as many as it adds, but it raises the
            // revision and so still starts a run.
            if (removed == added && document_->revision() == lastRevision_) return;
            lastRevision_ = document_->revision();
            // A document reports its changes only once it has a layout.
            document_->documentLayout();
            schedule();
        });
        connect(document_, &QTextDocument::blockCountChanged, this, &CodeHighlighter::lineCountChanged);
        // The highlighter is a child of the document and is deleted with it, so the pointer is
        // only cleared here.
        connect(document_, &QObject::destroyed, this, [this] { highlighter_ = nullptr; });
        schedule();
    }
    Q_EMIT lineCountChanged();
}

void CodeHighlighter::setLanguage(const QString& language) {
    if (language_ == language) return;
    language_ = language;
    schedule();
    Q_EMIT languageChanged();
}

void CodeHighlighter::setDark(bool dark) {
    if (dark_ == dark) return;
    dark_ = dark;
    updateTheme();
}

void CodeHighlighter::setLightTheme(const QString& name) {
    if (lightTheme_ == name) return;
    lightTheme_ = name;
    updateTheme();
}

void CodeHighlighter::setDarkTheme(const QString& name) {
    if (darkTheme_ == name) return;
    darkTheme_ = name;
    updateTheme();
}

void CodeHighlighter::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Switching off takes this path too: request() then applies a plain result, which clears the
    // colours.
    schedule();
    Q_EMIT enabledChanged();
}

void CodeHighlighter::updateTheme() {
    theme_ = HighlightTheme::named(dark_ ? darkTheme_ : lightTheme_, dark_);
    // The spans hold scopes and not colours, so repainting them picks up the new theme.
    if (highlighter_) highlighter_->rehighlight();
    Q_EMIT themeChanged();
}

int CodeHighlighter::lineCount() const {
    return document_ ? document_->blockCount() : 0;
}

int CodeHighlighter::lineAt(int position) const {
    if (!document_) return 0;
    // characterCount() includes the final paragraph separator, so "abc" counts 4 and its last
    // position is 3; an empty document counts 1 and clamps to 0.
    const int clamped = std::clamp(position, 0, std::max(0, document_->characterCount() - 1));
    return document_->findBlock(clamped).blockNumber();
}

int CodeHighlighter::lineStart(int line) const {
    if (!document_) return 0;
    const QTextBlock block = document_->findBlockByNumber(std::clamp(line, 0, document_->blockCount() - 1));
    return block.isValid() ? block.position() : 0;
}

void CodeHighlighter::schedule() {
    if (!document_) return;
    // Every edit makes the pending result stale.
    ++generation_;
    // Starting a running timer restarts it, so a run begins only after debounceMs without a
    // further change.
    debounce_.start();
}

void CodeHighlighter::request() {
    if (!document_) return;
    const quint64 generation = ++generation_;
    // Plain text goes through apply() directly with the current generation, so old colours are
    // cleared and applied() is emitted without an engine.
    if (!enabled_ || language_.isEmpty() || language_ == QLatin1String("plaintext")) {
        HighlightResult plain;
        plain.generation = generation;
        apply(plain);
        return;
    }
    ensureEngine();
    // A direct call, not a queued one, so the new number reaches the engine even while it is busy
    // with an earlier run.
    engine_->announce(generation);
    // The text is copied on this thread when the lambda is built, so the worker does not touch the
    // document.
    QMetaObject::invokeMethod(
        engine_,
        [engine = engine_, generation, language = language_, text = document_->toPlainText()] {
            engine->run(generation, language, text);
        },
        Qt::QueuedConnection);
    watchdog_.start();
}

void CodeHighlighter::apply(const HighlightResult& result) {
    // An edit since the request has raised generation_, and the result's line numbers might no
    // longer fit the text.
    if (result.generation != generation_ || !document_ || !highlighter_) return;
    watchdog_.stop();
    // Many changed lines are coloured in one pass, a few one by one.
    constexpr int oneByOne = 64;
    std::vector<QTextBlock> changed;
    int i = 0;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next(), ++i) {
        // Lines beyond the end of the result get empty markup and so become plain.
        const QString markup = result.highlighted ? result.lines.value(i) : QString();
        // mark() stands first so that it runs for every block. Collecting stops at 65 entries,
        // enough to show that the limit of 64 is passed.
        if (SpanHighlighter::mark(block, markup) && changed.size() <= oneByOne) changed.push_back(block);
    }
    if (changed.size() > oneByOne) {
        highlighter_->rehighlight();
    } else {
        for (const QTextBlock& block : changed)
            highlighter_->rehighlightBlock(block);
    }
    highlighted_ = result.highlighted;
    Q_EMIT applied();
}

} // namespace corvane::ui
