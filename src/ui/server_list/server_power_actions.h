#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QtQml/qqmlregistration.h>

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "status/script/shell_func.h"

namespace corvane {
class ServerProvider;
class SettingStore;
namespace ssh {
class PasswordAsker;
}
} // namespace corvane

// Suspend, shut down and reboot from a server card: ask, show the suspend
// advice once, then run the power command (ShellFuncX::powerExec), answering
// sudo's password prompt with the password dialog. A failure (refused
// password, no answer from the server, a non-zero exit) is said in the snack
// bar; a cancelled dialog ends the action without a word.
namespace corvane::ui {

class DialogService;

struct PowerOutcome {
    std::optional<int> exitCode;
    // What the snack bar said; empty when nothing failed or the user called
    // the action off.
    QString failure;
};

class ServerPowerActions : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // The shell's provider, settings and dialogs.
    explicit ServerPowerActions(QObject* parent = nullptr);

    struct Deps {
        ServerProvider* provider = nullptr;
        SettingStore* settings = nullptr;
        DialogService* dialogs = nullptr;
        std::shared_ptr<ssh::PasswordAsker> asker;
        // A server that has sent nothing for this long (password dialog
        // aside) is given up on: a suspended or stalled host never answers.
        std::chrono::milliseconds quietLimit{15000};
    };
    void setDeps(Deps deps);

    // action: "suspend", "shutdown" or "reboot".
    Q_INVOKABLE void run(const QString& id, const QString& action);
    // Ends when the command has ended, or at once when the user said no or
    // the server has no connection.
    QFuture<PowerOutcome> power(const std::string& id, ShellFunc func);

    // The command line of the function for this server's family and script.
    std::optional<std::string> commandFor(const std::string& id, ShellFunc func) const;

Q_SIGNALS:
    // A command was sent (tests; nothing is shown to the user).
    void ran(const QString& id, const QString& action);

private:
    void execute(const std::string& id, ShellFunc func, std::shared_ptr<QPromise<PowerOutcome>> promise);

    Deps deps_;
    QPointer<QObject> providerGuard_;
};

} // namespace corvane::ui
