#include "ui/editor/highlight_engine.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJSValue>
#include <QLoggingCategory>
#include <QMutex>

namespace corvane::ui {

namespace {

// The script has no window: handing it an `exports` object makes it return
// its API, and the console it may write to is silent.
constexpr auto prelude = R"JS(
var console = { log: function() {}, warn: function() {}, error: function() {}, info: function() {} };
var exports = {};
)JS";

// update(language, text, budgetMs, maxLine) -> { lines: [markup...], ok }
// The cache keeps per line its text, the state it began in, its markup and
// the state it ended in. Common leading and trailing lines keep their
// markup; in the trailing part, highlighting stops at the first line that
// begins in the same state as before.
constexpr auto driver = R"JS(
(function() {
    hljs.configure({ hideUpgradeWarningAcceptNoSupportOrSecurityUpdates: true });
    var cache = { lang: "", lines: [], begins: [], marks: [], ends: [] };
    return function(lang, text, budgetMs, maxLine) {
        if (!hljs.getLanguage(lang)) return { ok: false, lines: [] };
        var deadline = Date.now() + budgetMs;
        if (cache.lang !== lang) cache = { lang: lang, lines: [], begins: [], marks: [], ends: [] };
        var lines = text.split("\n");
        var old = cache.lines, n = lines.length, m = old.length;
        var head = 0;
        while (head < n && head < m && lines[head] === old[head]) head++;
        var tail = 0;
        while (tail < n - head && tail < m - head && lines[n - 1 - tail] === old[m - 1 - tail]) tail++;
        var next = { lang: lang, lines: lines.slice(0, head), begins: cache.begins.slice(0, head),
                     marks: cache.marks.slice(0, head), ends: cache.ends.slice(0, head) };
        var state = head > 0 ? cache.ends[head - 1] : undefined;
        var j = head;
        for (; j < n; j++) {
            if (j >= n - tail) {
                var k = j - n + m;
                if (cache.begins[k] === state) {
                    next.lines = next.lines.concat(lines.slice(j));
                    next.begins = next.begins.concat(cache.begins.slice(k));
                    next.marks = next.marks.concat(cache.marks.slice(k));
                    next.ends = next.ends.concat(cache.ends.slice(k));
                    j = n;
                    break;
                }
            }
            if (Date.now() > deadline) break;
            var line = lines[j];
            var mark = "";
            var end = state;
            if (line.length <= maxLine) {
                var r = hljs.highlight(lang, line, true, state);
                mark = r.value;
                if (r.top) end = r.top;
            }
            next.lines.push(line);
            next.begins.push(state);
            next.marks.push(mark);
            next.ends.push(end);
            state = end;
        }
        cache = next;
        return { ok: true, lines: next.marks };
    };
})()
)JS";

QLoggingCategory::CategoryFilter outerFilter = nullptr;

void quietCompiler(QLoggingCategory* category) {
    if (outerFilter) outerFilter(category);
    if (qstrcmp(category->categoryName(), "qt.qml.compiler") == 0) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
        category->setEnabled(QtWarningMsg, false);
    }
}

// The package's script is compiled in one go; its style (functions using
// variables declared further down) makes the compiler warn a thousand times.
// Those warnings are silenced while it compiles, and only then.
QJSValue evaluateQuietly(QJSEngine& js, const QString& source, const QString& fileName) {
    // Two editors may load at once; the filter swap is one at a time.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    outerFilter = QLoggingCategory::installFilter(quietCompiler);
    QJSValue out = js.evaluate(source, fileName);
    QLoggingCategory::installFilter(outerFilter);
    return out;
}

} // namespace

HighlightEngine::HighlightEngine(QString scriptDir, QObject* parent)
    : QObject(parent), scriptDir_(std::move(scriptDir)) {}

HighlightEngine::~HighlightEngine() = default;

QString HighlightEngine::defaultScriptDir() {
    return QStringLiteral("/usr/share/javascript/highlight.js");
}

void HighlightEngine::interrupt() {
    // Only set while the engine lives, and the engine is only destroyed with
    // this object, after its thread stopped.
    if (QJSEngine* js = live_.load()) js->setInterrupted(true);
}

bool HighlightEngine::load() {
    if (loadTried_) return update_ != nullptr;
    loadTried_ = true;
    QFile file(QDir(scriptDir_).filePath(QStringLiteral("highlight.js")));
    if (!file.open(QIODevice::ReadOnly)) {
        Q_EMIT unavailable(file.fileName() + QStringLiteral(": ") + file.errorString());
        return false;
    }
    const QString source = QString::fromUtf8(file.readAll());
    js_ = std::make_unique<QJSEngine>();
    js_->evaluate(QString::fromLatin1(prelude));
    const QJSValue loaded = evaluateQuietly(*js_, source, file.fileName());
    QJSValue update = loaded.isError() ? loaded : js_->evaluate(QString::fromLatin1(driver));
    if (update.isError() || !update.isCallable()) {
        Q_EMIT unavailable(file.fileName() + QStringLiteral(": ") + update.toString());
        js_.reset();
        return false;
    }
    update_ = std::make_unique<QJSValue>(update);
    live_.store(js_.get());
    return true;
}

void HighlightEngine::run(quint64 generation, const QString& language, const QString& text) {
    if (generation < latest_.load()) return;
    HighlightResult result;
    result.generation = generation;
    if (!language.isEmpty() && text.size() <= maxText && load()) {
        js_->setInterrupted(false);
        const QJSValue out =
            update_->call({QJSValue(language), QJSValue(text), QJSValue(budgetMs), QJSValue(maxLine)});
        if (!out.isError() && out.property(QStringLiteral("ok")).toBool()) {
            const QJSValue lines = out.property(QStringLiteral("lines"));
            const int count = lines.property(QStringLiteral("length")).toInt();
            result.lines.reserve(count);
            for (int i = 0; i < count; ++i)
                result.lines.append(lines.property(i).toString());
            result.highlighted = true;
        }
        js_->setInterrupted(false);
    }
    Q_EMIT finished(result);
}

} // namespace corvane::ui
