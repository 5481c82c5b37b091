/*
 * Moves a text file between disk and the editor without blocking the interface thread. Loading and
 * saving run plain functions on a worker, and a continuation bound to the object clears the busy
 * flag, then emits either the success or the failure signal. Both functions report failure as a
 * non-empty error text, so an empty one means success throughout. The settings are read once, at
 * construction.
 */
#include "ui/editor/editor_file.h"

#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/editor/prog_lang.h"
#include "foundation/logger/logger.h"
#include "ui/dialog/dialog_service.h"
#include "ui/shell/shell.h"

#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

namespace corvane::ui {

namespace {

struct ReadOutcome {
    QString text;
    QString error;
};

// The error decides the outcome, not the text: an empty file gives two empty strings and still
// counts as read. readAll() returns whatever it got when a read breaks off, so the error is
// checked again afterwards.
ReadOutcome readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return {{}, file.errorString()};
    return {QString::fromUtf8(bytes), {}};
}

} // namespace

EditorFile::EditorFile(QObject* parent) : QObject(parent) {
    // The values are fetched in order and a throw ends the sequence: if the third fetch fails, the
    // first two stay as stored and both theme names keep their defaults from the header.
    try {
        auto& s = Stores::setting();
        fontSize_ = s.editorFontSize.fetch();
        highlight_ = s.editorHighlight.fetch();
        lightTheme_ = QString::fromStdString(s.editorTheme.fetch());
        darkTheme_ = QString::fromStdString(s.editorDarkTheme.fetch());
    } catch (const std::exception& e) {
        log::Logger::app().warning("Editor settings not read", e.what());
    }
}

QString EditorFile::languageOf(const QString& path) {
    const auto lang = ProgLang::parseFileName(path);
    return lang ? lang->name() : QString();
}

bool EditorFile::isLanguage(const QString& name) {
    return ProgLang::fromName(name).has_value();
}

QString EditorFile::fileName(const QString& path) {
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole name; "/etc/hosts" gives 4
    // and mid(5) returns "hosts".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void EditorFile::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void EditorFile::load(const QString& path) {
    setBusy(true);
    QtConcurrent::run([path] {
        return readFile(path);
    }).then(this, [self = QPointer<EditorFile>(this)](const ReadOutcome& outcome) {
        if (!self) return;
        self->setBusy(false);
        if (outcome.error.isEmpty()) {
            Q_EMIT self->loaded(outcome.text);
        } else {
            log::Logger::app().warning("Editor read failed", outcome.error.toStdString());
            if (auto* shell = Shell::instance()) shell->dialogs()->showError(qtTrId("fail"), outcome.error);
            Q_EMIT self->loadFailed(outcome.error);
        }
    });
}

QString EditorFile::writeFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QByteArray bytes = text.toUtf8();
    // The comparison is in UTF-8 bytes, not characters. The error text is taken before
    // cancelWriting(), and the target keeps its old content unless commit() succeeds.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void EditorFile::save(const QString& path, const QString& text) {
    // A save asked for while busy is dropped, with neither saved nor saveFailed emitted.
    if (busy_) return;
    setBusy(true);
    QFuture<QVariant> write = QtConcurrent::run([path, text] { return QVariant(writeFile(path, text)); });
    auto done = [self = QPointer<EditorFile>(this), path](const QString& error) {
        if (!self) return;
        self->setBusy(false);
        if (error.isEmpty()) {
            Q_EMIT self->saved(path);
        } else {
            log::Logger::app().warning("Editor save failed", error.toStdString());
            if (auto* shell = Shell::instance()) shell->dialogs()->snack(qtTrId("fail"));
            Q_EMIT self->saveFailed(error);
        }
    };
    auto* shell = Shell::instance();
    if (shell) {
        shell->dialogs()->loading(write).then(this, [done](const LoadingOutcome& outcome) {
            // A failed write is not an exception: its reason arrives as the result, while
            // outcome.error holds what the loading step itself reports. Both are folded into the
            // one string that done() tests.
            done(outcome.error.isEmpty() ? outcome.result.toString() : outcome.error);
        });
    } else {
        write.then(this, [done](const QVariant& error) { done(error.toString()); });
    }
}

} // namespace corvane::ui
