#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/server/gen_client.h"
#include "core/server/spi.h"
#include "core/snippet/snippet.h"
#include "core/terminal/term_key_sink.h"
#include "core/terminal/virt_key_provider.h"
#include "ssh/password_prompt.h"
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

// The text ids of the session's own status lines, in English by default;
// the UI installs a lookup into its translation tables (see setTextLookup),
// and its completeness check reads the ids from here.
inline constexpr std::array<std::string_view, 3> terminalStatusTextIds{"waitConnection", "execute", "fail"};

// The answer of `echo "CorvaneOutput:$PWD:CorvaneEnd"` in the terminal's
// lines, scanning from the last line up: the text between "CorvaneOutput:"
// and ":CorvaneEnd". The echoed command itself ("$PWD") and empty answers
// are passed over. None when no line holds an answer.
std::optional<std::string> findPwdAnswer(const std::vector<std::string>& lines);

class TerminalSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString serverName READ serverName CONSTANT)
    Q_PROPERTY(bool standalone READ standalone CONSTANT)
    Q_PROPERTY(corvane::VirtKeyProvider* virtKeys READ virtKeys CONSTANT)

public:
    enum class State { connecting, open, ended, failed, lost };
    Q_ENUM(State)

    using ClientFactory = std::function<std::shared_ptr<ssh::SSHClient>(const Spi&, GenClientOptions)>;

    struct Deps {
        // Where the live client of the server is looked up (none: always
        // open our own) and, unless passwordAsker is set, who answers
        // keyboard-interactive logins.
        ServerProvider* servers = nullptr;
        // The snippets that run on opening (none: no auto-run).
        SnippetProvider* snippets = nullptr;
        SettingStore* settings = nullptr; // null: Stores::setting()
        // Opens a connection when the server has no live one (tests pass
        // their own); empty: genClient. The options carry the settings'
        // time-outs, the status callback and the keyboard-interactive handler.
        ClientFactory genClient;
        std::weak_ptr<ssh::PasswordAsker> passwordAsker;
        int cols = 80; // the emulator's size until the view sets its own
        int rows = 24;
        // Liveness: a ping every pingInterval must come back within pingGrace.
        std::chrono::milliseconds pingInterval{5000};
        std::chrono::milliseconds pingGrace{3000};
    };

    TerminalSession(SshPageArgs args, Deps deps, QObject* parent = nullptr);
    // Closes the shell channel (left open, channels pile up against the
    // server's MaxSessions) and our own connection; a reused live connection
    // belongs to the server list and stays open.
    ~TerminalSession() override;

    // Runs the opening sequence: status lines, connection, shell, start-up
    // input. Returns at once; later calls do nothing.
    void start();

    term::Terminal& terminal() { return *term_; }
    const term::Terminal& terminal() const { return *term_; }
    VirtKeyProvider* virtKeys() { return &virtKeys_; }
    State state() const { return state_; }
    QString serverName() const;
    bool standalone() const { return args_.standalone; }
    const Spi& server() const { return args_.server; }
    // The connection in use (none before it exists or after a failure).
    const std::shared_ptr<ssh::SSHClient>& client() const { return client_; }
    // True when the connection came from the server list.
    bool reusedClient() const { return client_ && !ownsClient_; }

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

    // The shell's current folder, for the SFTP key: types the echo command,
    // then looks for its answer (after 700 ms, every 100 ms, for 3 s). The
    // callback gets none when no answer came; it is not called once the
    // session is gone.
    void askPwd(std::function<void(std::optional<std::string>)> done);

    // Text of a status-line id (terminalStatusTextIds); the default gives
    // the English text.
    static void setTextLookup(std::function<std::string(std::string_view id)> lookup);
    // Called with true when the first session opens and false when the last
    // one goes: the UI keeps the screen awake in between.
    static void setKeepAwakeHook(std::function<void(bool)> hook);
    static int openSessionCount();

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
    void writeLn(const std::string& text);
    void setState(State state);
    void fail(const std::string& error);
    void openShell();
    void startTyping();
    void onShellClosed(std::exception_ptr error);
    void onOutput(const QByteArray& bytes);
    // Feeds what arrived to the emulator a slice of time per event-loop
    // turn, so that frames and input keep their turns under a flood.
    void drainOutput();
    void flushOutput();
    void livenessTick();
    void lost();

    SshPageArgs args_;
    Deps deps_;
    std::unique_ptr<term::Terminal> term_;
    VirtKeyProvider virtKeys_;
    std::shared_ptr<TermKeySink> sink_;
    State state_ = State::connecting;
    std::shared_ptr<ssh::SSHClient> client_;
    bool ownsClient_ = false;
    std::shared_ptr<ssh::SSHChannel> shell_;
    bool started_ = false;
    bool gotOutput_ = false;
    // Output not fed yet; over a bound the connection stops reading.
    QByteArray pendingOutput_;
    bool drainQueued_ = false;
    bool outputPaused_ = false;
    // The status lines on screen, written again when the shell fails after
    // the screen was cleared for it.
    std::vector<std::string> statusLines_;
    QTimer liveness_;
    QTimer pingGrace_;
    bool waitingPing_ = false;
};

} // namespace corvane
