#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/server/spi.h"
#include "core/snippet/snippet.h"
#include "core/terminal/term_key_sink.h"
#include "core/terminal/virt_key_provider.h"
#include "term/terminal.h"

namespace corvane::ssh {
class SSHClient;
class SSHChannel;
} // namespace corvane::ssh

// One interactive shell on a server inside a terminal emulator: finds or
// opens the connection, opens the shell with a pseudo-terminal sized in
// cells, feeds the shell's output to the emulator and the emulator's input
// back to the shell, types the start-up input and watches the connection.
// Lives on the UI thread; the view reads the emulator's buffer and sends it
// keys through the methods below, so the virtual modifiers apply.
namespace corvane {

class ServerProvider;
class SnippetProvider;
class SettingStore;

struct SshPageArgs {
    Spi server;
    std::optional<std::string> initialCommand;
    std::optional<Snippet> initialSnippet;
    bool standalone = false;
    std::function<void()> onSessionEnd;
};

class TerminalSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString serverName READ serverName CONSTANT)
    Q_PROPERTY(bool standalone READ standalone CONSTANT)
    Q_PROPERTY(corvane::VirtKeyProvider* virtKeys READ virtKeys CONSTANT)

public:
    enum class State { connecting, open, ended, failed, lost };
    Q_ENUM(State)

    struct Deps {
        ServerProvider* servers = nullptr;   // null: the registry's provider
        SnippetProvider* snippets = nullptr; // null: the registry's provider
        SettingStore* settings = nullptr;    // null: Stores::setting()
        // Opens a connection when the server has no live one (tests pass
        // their own); empty: genClient with the settings' options.
        std::function<std::shared_ptr<ssh::SSHClient>(const Spi&)> genClient;
        int cols = 80; // the emulator's size until the view sets its own
        int rows = 24;
    };

    TerminalSession(SshPageArgs args, Deps deps, QObject* parent = nullptr);
    ~TerminalSession() override; // closes the shell channel

    // Runs the opening sequence: status lines, connection, shell, start-up
    // input. Returns at once.
    void start();

    term::Terminal& terminal() { return *term_; }
    const term::Terminal& terminal() const { return *term_; }
    VirtKeyProvider* virtKeys() { return &virtKeys_; }
    State state() const { return state_; }
    QString serverName() const;
    bool standalone() const { return args_.standalone; }
    const Spi& server() const { return args_.server; }

    // Input from the view or the key bar; the virtual modifiers are OR-ed in
    // (and switched off after one key when the setting says so).
    void inputKey(term::Key key, std::uint8_t mods = term::Mod::none);
    // Committed text (keyboard, input method): a single character with
    // Control or Alt, real or virtual, is sent as that key; other text as is.
    void inputText(const QString& text, std::uint8_t mods = term::Mod::none);
    void paste(const QString& text);
    // The view's size in cells changed: resizes the emulator and the pty.
    void resizeTerminal(int cols, int rows);
    // Typing for snippets (runInTerm) and the page's own actions.
    std::shared_ptr<TermKeySink> keySink() const { return sink_; }

signals:
    void stateChanged();
    // The emulator's buffer changed (coalesce: the view redraws once a frame).
    void screenChanged();
    // The connection stopped answering; the page shows its dialog.
    void connectionLost();
    // The shell ended (after onSessionEnd).
    void sessionEnded();
    void bell();

private:
    SshPageArgs args_;
    Deps deps_;
    std::unique_ptr<term::Terminal> term_;
    VirtKeyProvider virtKeys_;
    std::shared_ptr<TermKeySink> sink_;
    State state_ = State::connecting;
    std::shared_ptr<ssh::SSHClient> client_;
    std::shared_ptr<ssh::SSHChannel> shell_;
    QTimer liveness_;
};

} // namespace corvane
