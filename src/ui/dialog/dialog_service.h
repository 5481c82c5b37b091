#pragma once

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>
#include <optional>

// The dialogs the whole app shares, for QML and for code without a view (the
// SSH layer's keyboard-interactive and sudo prompts): ask, await the answer.
// The view (DialogHost.qml) shows what is requested and answers by id; with
// no view attached every request is answered with nothing at once.
namespace corvane::ui {

struct LoadingOutcome {
    QVariant result;
    // Empty on success.
    QString error;
};

class DialogService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
    Q_PROPERTY(bool hostAttached READ hostAttached NOTIFY hostAttachedChanged)

public:
    static constexpr std::chrono::milliseconds loadingLimit{17000};

    explicit DialogService(QObject* parent = nullptr);
    ~DialogService() override;

    // One obscured field pre-filled with the text last entered under the
    // same key during this run (memory only). Gives the text, or nothing
    // when dismissed or when no view is there.
    QFuture<std::optional<QString>> askPassword(const QString& key, const QString& title,
                                                const QString& label = {});
    // One obscured field pre-filled with `initial`, remembered nowhere (the
    // backup password). Gives the text, or nothing when dismissed.
    QFuture<std::optional<QString>> askSecret(const QString& title, const QString& label,
                                              const QString& initial = {});
    // A question with OK and Cancel; true for OK.
    QFuture<bool> confirm(const QString& title, const QString& text);
    Q_INVOKABLE void showError(const QString& title, const QString& text);
    Q_INVOKABLE void snack(const QString& text);

    // Runs one operation under a modal spinner, at most loadingLimit long.
    // On failure or time-out the error dialog (title "Failure" unless given)
    // shows the error with a "Copy" action. Never fails itself. A
    // dismissible spinner also closes on a tap outside it; the operation goes
    // on and its outcome still arrives.
    QFuture<LoadingOutcome> loading(QFuture<QVariant> operation, const QString& errorTitle = {},
                                    std::chrono::milliseconds limit = loadingLimit, bool dismissible = false);

    bool hostAttached() const { return hostAttached_; }
    Q_INVOKABLE void attachHost(bool attached);
    // The view's answer to request id.
    Q_INVOKABLE void answer(int id, const QVariant& value);
    // For QML callers: the password memory.
    Q_INVOKABLE QString rememberedPassword(const QString& key) const;

Q_SIGNALS:
    // kind: "password" (title, label, initial), "confirm" (title, text),
    // "error" (title, text), "loading".
    void requested(int id, const QString& kind, const QVariantMap& args);
    // The view closes dialog id without an answer (the loading spinner).
    void closeRequested(int id);
    void snackRequested(const QString& text);
    void hostAttachedChanged();

private:
    int request(const QString& kind, const QVariantMap& args, std::function<void(const QVariant&)> onAnswer);

    bool hostAttached_ = false;
    int nextId_ = 1;
    QHash<int, std::function<void(const QVariant&)>> pending_;
};

} // namespace corvane::ui
