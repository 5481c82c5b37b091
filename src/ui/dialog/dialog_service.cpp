/*
 * Turns dialogs into futures: a question is stored in pending_ under a number and signalled to the
 * view, and the answer with that number takes the callback out and completes the promise.
 * Detaching the view or destroying the service runs the waiting callbacks with an invalid
 * QVariant. The spinner of loading() uses the same requests, but its future is completed by the
 * operation or a timer, not by an answer. The state has no lock, so calls belong on the service's
 * thread.
 */
#include "ui/dialog/dialog_service.h"

#include "foundation/logger/logger.h"
#include "ssh/password_prompt.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QUnhandledException>

#include <exception>

namespace corvane::ui {

DialogService::DialogService(QObject* parent) : QObject(parent) {}

DialogService::~DialogService() {
    // Whoever awaits still gets an answer.
    const auto pending = std::exchange(pending_, {});
    // An invalid QVariant reads as no text in askPassword and askSecret and as false in confirm,
    // so those futures finish too.
    for (const auto& onAnswer : pending)
        onAnswer(QVariant());
}

void DialogService::attachHost(bool attached) {
    if (attached == hostAttached_) return;
    hostAttached_ = attached;
    if (!attached) {
        // Emptied before the callbacks run, so one that makes a request or answers one does not
        // alter the map being walked. hostAttached_ is already false here, so a new request is
        // answered at once.
        const auto pending = std::exchange(pending_, {});
        for (const auto& onAnswer : pending)
            onAnswer(QVariant());
    }
    Q_EMIT hostAttachedChanged();
}

int DialogService::request(const QString& kind, const QVariantMap& args,
                           std::function<void(const QVariant&)> onAnswer) {
    // The callback has already run when 0 is returned. Real ids start at 1, so 0 means that no
    // dialog was opened.
    if (!hostAttached_) {
        onAnswer(QVariant());
        return 0;
    }
    const int id = nextId_++;
    // Stored before the signal goes out, because a directly connected view may answer within it
    // and answer() must find the entry.
    pending_.insert(id, std::move(onAnswer));
    Q_EMIT requested(id, kind, args);
    return id;
}

void DialogService::answer(int id, const QVariant& value) {
    auto it = pending_.find(id);
    // An unknown or already answered id is ignored, so a second answer to the same dialog does
    // nothing.
    if (it == pending_.end()) return;
    // Moved out and erased before it is called, since the callback may open another dialog and
    // change pending_, which would invalidate the iterator.
    auto onAnswer = std::move(it.value());
    pending_.erase(it);
    onAnswer(value);
}

QFuture<std::optional<QString>> DialogService::askPassword(const QString& key, const QString& title,
                                                           const QString& label) {
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto future = promise->future();
    const QVariantMap args{{QStringLiteral("title"), title},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("initial"), rememberedPassword(key)}};
    request(QStringLiteral("password"), args, [key, promise](const QVariant& value) {
        std::optional<QString> out;
        // The type decides, not the content: an empty string is an answer, while an invalid
        // QVariant means dismissed and leaves the memory untouched.
        if (value.typeId() == QMetaType::QString) {
            out = value.toString();
            ssh::PasswordMemory::remember(key.toStdString(), out->toStdString());
        }
        promise->addResult(out);
        promise->finish();
    });
    return future;
}

QFuture<std::optional<QString>> DialogService::askSecret(const QString& title, const QString& label,
                                                         const QString& initial) {
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto future = promise->future();
    const QVariantMap args{{QStringLiteral("title"), title},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("initial"), initial}};
    request(QStringLiteral("password"), args, [promise](const QVariant& value) {
        std::optional<QString> out;
        if (value.typeId() == QMetaType::QString) out = value.toString();
        promise->addResult(out);
        promise->finish();
    });
    return future;
}

QString DialogService::rememberedPassword(const QString& key) const {
    // With nothing remembered the text is empty, so the field starts blank.
    return QString::fromStdString(ssh::PasswordMemory::get(key.toStdString()).value_or(std::string()));
}

QFuture<bool> DialogService::confirm(const QString& title, const QString& text) {
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    auto future = promise->future();
    request(QStringLiteral("confirm"), {{QStringLiteral("title"), title}, {QStringLiteral("text"), text}},
            [promise](const QVariant& value) {
                // An invalid QVariant converts to false, so a dismissed question counts as Cancel.
                promise->addResult(value.toBool());
                promise->finish();
            });
    return future;
}

void DialogService::showError(const QString& title, const QString& text) {
    request(QStringLiteral("error"), {{QStringLiteral("title"), title}, {QStringLiteral("text"), text}},
            [](const QVariant&) {});
}

void DialogService::snack(const QString& text) {
    // A snack has no id and nobody waits for it; with no view attached the text is dropped.
    if (hostAttached_) Q_EMIT snackRequested(text);
}

QFuture<LoadingOutcome> DialogService::loading(QFuture<QVariant> operation, const QString& errorTitle,
                                               std::chrono::milliseconds limit, bool dismissible) {
    auto promise = std::make_shared<QPromise<LoadingOutcome>>();
    promise->start();
    auto future = promise->future();
    // The answer is ignored, so closing a dismissible spinner only removes its pending entry and
    // the operation stays watched.
    const int id = request(QStringLiteral("loading"), {{QStringLiteral("dismissible"), dismissible}},
                           [](const QVariant&) {});

    // Both connections hold a copy of finish and share this flag, so the promise is settled once,
    // by whichever of result and time-out comes first.
    auto done = std::make_shared<bool>(false);
    auto finish = [this, id, promise, done, errorTitle](LoadingOutcome outcome) {
        if (*done) return;
        *done = true;
        // The id is 0 when no view was attached, and then there is no spinner to close.
        if (id) {
            pending_.remove(id);
            Q_EMIT closeRequested(id);
        }
        if (!outcome.error.isEmpty()) {
            log::Logger::app().warning("Loading dialog", outcome.error.toStdString());
            showError(errorTitle.isEmpty() ? qtTrId("fail") : errorTitle, outcome.error);
        }
        // Delivered without waiting for the error dialog to be dismissed.
        promise->addResult(outcome);
        promise->finish();
    };

    auto* watcher = new QFutureWatcher<QVariant>(this);
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(watcher, &QFutureWatcher<QVariant>::finished, this, [watcher, timer, operation, finish] {
        timer->stop();
        timer->deleteLater();
        watcher->deleteLater();
        LoadingOutcome outcome;
        try {
            // Rethrows what the operation failed with.
            QFuture<QVariant>(operation).waitForFinished();
            // A future that finished without a result and was not cancelled leaves both fields
            // empty, which counts as success.
            if (operation.resultCount() > 0) {
                outcome.result = operation.result();
            } else if (operation.isCanceled()) {
                outcome.error = qtTrId("canceled");
            }
        } catch (const QUnhandledException& e) {
            // QtConcurrent wraps what it did not know; the message is inside.
            try {
                // Rethrown to reach its type: a std::exception gives its own message, anything
                // else the general text.
                if (e.exception()) std::rethrow_exception(e.exception());
                outcome.error = qtTrId("unknownError");
            } catch (const std::exception& inner) {
                outcome.error = QString::fromUtf8(inner.what());
            } catch (...) {
                outcome.error = qtTrId("unknownError");
            }
        } catch (const std::exception& e) {
            // QUnhandledException is itself a std::exception, so its handler must stand before
            // this one or the wrapped message would be lost.
            outcome.error = QString::fromUtf8(e.what());
        } catch (...) {
            outcome.error = qtTrId("unknownError");
        }
        finish(outcome);
    });
    connect(timer, &QTimer::timeout, this, [watcher, timer, finish, limit] {
        // Drops the finished handler, so a late result is not taken in. The operation itself is
        // not cancelled.
        watcher->disconnect();
        watcher->deleteLater();
        timer->deleteLater();
        // The limit is shown in seconds, and the floating-point divisor keeps fractions: 17000 ms
        // gives 17, 1500 ms gives 1.5.
        finish({QVariant(), qtTrId("loadingTimeout").arg(limit.count() / 1000.0)});
    });
    timer->start(limit);
    // Set after the connections are made, so the finished signal of an operation that is already
    // done is not missed.
    watcher->setFuture(operation);
    return future;
}

} // namespace corvane::ui
