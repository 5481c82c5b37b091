#pragma once

#include <QPointer>

#include "ssh/password_prompt.h"
#include "ui/dialog/dialog_service.h"

// The SSH layer's password questions (keyboard-interactive logins, sudo)
// answered through the shell's password dialog.
namespace corvane::ui {

class DialogPasswordAsker : public ssh::PasswordAsker {
public:
    explicit DialogPasswordAsker(DialogService* dialogs) : dialogs_(dialogs) {}

    // Callable from any thread: the question is posted to the dialog
    // service's thread and the answer comes back through the future. No
    // answer when the service is gone.
    QFuture<std::optional<std::string>> askPassword(const ssh::PasswordRequest& request) override;

private:
    QPointer<DialogService> dialogs_;
};

} // namespace corvane::ui
