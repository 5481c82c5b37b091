#pragma once

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QtQml/qqmlregistration.h>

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
// advice once, then run the status script's function through a `sh` that
// answers sudo's password prompt with the password dialog.
namespace corvane::ui {

class DialogService;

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
    };
    void setDeps(Deps deps);

    // action: "suspend", "shutdown" or "reboot".
    Q_INVOKABLE void run(const QString& id, const QString& action);
    // Ends when the command has ended, or at once when the user said no or
    // the server has no connection. The exit code, when one was reported.
    QFuture<std::optional<int>> power(const std::string& id, ShellFunc func);

    // The command line of the function for this server's family and script.
    std::optional<std::string> commandFor(const std::string& id, ShellFunc func) const;

Q_SIGNALS:
    // A command was sent (tests; nothing is shown to the user).
    void ran(const QString& id, const QString& action);

private:
    void execute(const std::string& id, ShellFunc func,
                 std::shared_ptr<QPromise<std::optional<int>>> promise);

    Deps deps_;
    QPointer<QObject> providerGuard_;
};

} // namespace corvane::ui
