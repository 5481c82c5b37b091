#pragma once

#include <QFuture>

#include <memory>
#include <optional>
#include <string>

#include "ssh/connect_params.h"

// Asking the user for a secret: keyboard-interactive answers at login and
// sudo passwords during commands. The UI implements PasswordAsker with its
// password dialog; tests use a scripted one.
namespace corvane::ssh {

struct PasswordRequest {
    std::string title; // a text key ("pwd") or a literal title (the sudo user name)
    std::string label; // field label; empty means the dialog's default ("pwd")
    std::string key;   // what the in-memory prefill is keyed by
};

class PasswordAsker {
public:
    virtual ~PasswordAsker() = default;
    // May be called from any thread; must not block it. The answer is none
    // when the dialog was dismissed or could not be shown (its view is gone).
    virtual QFuture<std::optional<std::string>> askPassword(const PasswordRequest& request) = 0;
};

// The password dialog's memory: the text last entered per key during this
// process run, to pre-fill the field next time. Never stored, never logged.
class PasswordMemory {
public:
    static std::optional<std::string> get(const std::string& key);
    static void remember(const std::string& key, std::string text);
    static void forget(const std::string& key);
};

struct KeybordInteractive {
    // A handler for ConnectParams::onKeyboardInteractive that shows the
    // password dialog titled "pwd", labelled and keyed by the server id, and
    // gives its text as the one answer to every prompt (none when cancelled
    // or on any failure).
    static KbdIntHandler defaultHandle(const std::string& serverId, std::weak_ptr<PasswordAsker> asker);
};

} // namespace corvane::ssh
