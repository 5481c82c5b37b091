/*
 * Lets SSH code on any thread ask for a password through the shared dialog service. A queued call
 * opens the dialog on the service's thread, and its answer, converted to std::string, completes
 * the future that was returned at once. A missing service, a failed post or a failed dialog
 * completes it with nullopt. Blocking on the future in the service's own thread would keep the
 * queued call from running.
 */
#include "ui/dialog/dialog_password_asker.h"

#include <QPromise>

#include <memory>

namespace corvane::ui {

QFuture<std::optional<std::string>> DialogPasswordAsker::askPassword(const ssh::PasswordRequest& request) {
    // Shared because a QPromise cannot be copied, while finish is copied into several callbacks.
    auto promise = std::make_shared<QPromise<std::optional<std::string>>>();
    promise->start();
    auto future = promise->future();
    auto finish = [promise](std::optional<std::string> answer) {
        promise->addResult(std::move(answer));
        promise->finish();
    };

    DialogService* dialogs = dialogs_.data();
    if (!dialogs) {
        finish(std::nullopt);
        return future;
    }
    // "pwd" is the text key of the default title; any other title (the sudo
    // user name) is shown as it is.
    const QString title = request.title == "pwd" ? qtTrId("pwd") : QString::fromStdString(request.title);
    const QString label = QString::fromStdString(request.label);
    // Copied now, since the queued call may run after the request reference has ended.
    const QString key = QString::fromStdString(request.key);
    const bool posted = QMetaObject::invokeMethod(
        dialogs,
        [dialogs, title, label, key, finish] {
            dialogs->askPassword(key, title, label)
                .then(dialogs,
                      [finish](std::optional<QString> text) {
                          finish(text ? std::optional<std::string>(text->toStdString()) : std::nullopt);
                      })
                .onFailed(dialogs, [finish] { finish(std::nullopt); });
        },
        Qt::QueuedConnection);
    if (!posted) finish(std::nullopt);
    return future;
}

} // namespace corvane::ui
