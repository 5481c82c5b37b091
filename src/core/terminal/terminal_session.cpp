/*
 * Runs the SSH session behind one terminal tab, joining a terminal emulator to a shell channel.
 * start() reuses an open client or makes one, waits until it is ready and calls openShell(), which
 * connects both directions and then types the snippets and commands due at login. Shell output is
 * collected in pendingOutput_ and fed to the emulator in short turns of the event loop, while a
 * repeating ping watches the connection. Both lost() and onShellClosed() flush that buffer first,
 * so their notices appear below the output. Members are used without locks, so calls must come on
 * the session's own thread.
 */
#include "core/terminal/terminal_session.h"

#include <QElapsedTimer>
#include <QFutureWatcher>

#include <algorithm>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/snippet/snippet_run.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "ssh/ssh_client.h"

namespace corvane {

namespace {

// Fallback wording for when no lookup is installed. An unlisted id is returned as it is, so it
// shows up on screen instead of a blank.
std::string englishText(std::string_view id) {
    if (id == "waitConnection") return "Please wait for the connection to be established.";
    if (id == "execute") return "Execute";
    if (id == "fail") return "Failure";
    return std::string(id);
}

// A static inside a function is built at first use, so setTextLookup() may be called at any time
// during startup. All sessions share the one lookup.
std::function<std::string(std::string_view)>& textLookup() {
    static std::function<std::string(std::string_view)> lookup;
    return lookup;
}

std::string text(std::string_view id) {
    const auto& lookup = textLookup();
    return lookup ? lookup(id) : englishText(id);
}

std::function<void(bool)>& keepAwakeHook() {
    static std::function<void(bool)> hook;
    return hook;
}

// Counts living session objects, not open shells: the constructor adds one and the destructor
// takes it away, so a failed or ended tab still counts until it is destroyed.
int& openCount() {
    static int count = 0;
    return count;
}

std::string_view statusName(ssh::GenSSHClientStatus status) {
    switch (status) {
    case ssh::GenSSHClientStatus::socket:
        return "socket";
    case ssh::GenSSHClientStatus::key:
        return "key";
    case ssh::GenSSHClientStatus::pwd:
        return "pwd";
    }
    return "socket";
}

// An exception_ptr can only be read by rethrowing it. A null pointer, or an exception not derived
// from std::exception, falls through to the generic text.
std::string errorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

// Runs `then` with the finished future on the receiver's thread; never once
// the receiver is gone (the watcher goes with it).
template <class T, class F> void whenFinished(QObject* receiver, QFuture<T> future, F then) {
    auto* watcher = new QFutureWatcher<T>(receiver);
    // Connected before setFuture(), so that a future which has already finished is not missed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, then = std::move(then)]() mutable {
                         // Deletion is deferred to the event loop, so the watcher can still hand
                         // out its future on the next line.
                         watcher->deleteLater();
                         then(watcher->future());
                     });
    watcher->setFuture(future);
}

// Typing from snippets and the page's own actions. Enter passes through the
// virtual modifiers like any key; modified characters follow the snippet
// rule (modifiedKeyText), whatever modes the program has set.
class SessionKeySink : public TermKeySink {
public:
    // Keeps references only: the terminal and the virtual keys must outlive every use of the sink.
    // The session therefore drops its sink before anything else it holds.
    SessionKeySink(term::Terminal& term, VirtKeyProvider& virtKeys) : term_(term), virtKeys_(virtKeys) {}

    void typeText(std::string_view text) override { term_.typeText(text); }
    void sendKey(TermKey key) override {
        switch (key) {
        case TermKey::enter:
            term_.sendKey(term::Key::enter, virtKeys_.apply(term::Mod::none));
            break;
        }
    }
    bool sendModified(char32_t ch, TermModifier mod) override {
        const auto bytes = modifiedKeyText(ch, mod);
        if (!bytes) return false;
        term_.typeText(*bytes);
        return true;
    }

private:
    term::Terminal& term_;
    VirtKeyProvider& virtKeys_;
};

constexpr std::string_view pwdMarkerStart = "CorvaneOutput";
constexpr std::string_view pwdMarkerEnd = "CorvaneEnd";
// The first look comes 700 ms after asking and the next ones every 100 ms. The search ends 3000 ms
// after the first look, so a failed question takes about 3.7 seconds.
constexpr auto pwdFirstWait = std::chrono::milliseconds(700);
constexpr auto pwdPollEvery = std::chrono::milliseconds(100);
constexpr auto pwdLookFor = std::chrono::milliseconds(3000);

} // namespace

// Searches from the bottom so that the newest answer wins. In "CorvaneOutput:/home/me:CorvaneEnd"
// the start marker ends at 13 and its colon moves from to 14; the end marker begins at 23 and its
// colon moves to back to 22, leaving the 8 characters "/home/me".
std::optional<std::string> findPwdAnswer(const std::vector<std::string>& lines) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const std::string_view line = *it;
        const auto start = line.find(pwdMarkerStart);
        const auto end = line.rfind(pwdMarkerEnd);
        if (start == std::string_view::npos || end == std::string_view::npos) continue;
        std::size_t from = start + pwdMarkerStart.size();
        if (from < line.size() && line[from] == ':') ++from;
        std::size_t to = end;
        if (to > from && line[to - 1] == ':') --to;
        if (to <= from) continue;
        const std::string_view answer = line.substr(from, to - from);
        // The shell echoes the typed command, which holds both markers around a literal $PWD. That
        // line is the question, not the answer.
        if (answer == "$PWD") continue;
        return std::string(answer);
    }
    return std::nullopt;
}

// The emulator gets at least one column and one row even when the page has no size yet.
TerminalSession::TerminalSession(SshPageArgs args, Deps deps, QObject* parent)
    : QObject(parent), args_(std::move(args)), deps_(std::move(deps)),
      term_(std::make_unique<term::Terminal>(std::max(1, deps_.cols), std::max(1, deps_.rows))) {
    SettingStore& settings = deps_.settings ? *deps_.settings : Stores::setting();
    virtKeys_.setAutoOff(settings.sshVirtualKeyAutoOff.fetch());
    sink_ = std::make_shared<SessionKeySink>(*term_, virtKeys_);
    term_->onBell = [this] { emit bell(); };

    liveness_.setInterval(deps_.pingInterval);
    connect(&liveness_, &QTimer::timeout, this, &TerminalSession::livenessTick);
    pingGrace_.setSingleShot(true);
    pingGrace_.setInterval(deps_.pingGrace);
    connect(&pingGrace_, &QTimer::timeout, this, [this] {
        // The flag is checked when the grace time runs out, since an answered ping clears it
        // without stopping this timer.
        if (waitingPing_) lost();
    });
    liveness_.start();

    // The hook hears true only when the count goes from 0 to 1, and the destructor tells it false
    // when the count is back at 0. Opening a second tab calls nothing.
    if (++openCount() == 1 && keepAwakeHook()) keepAwakeHook()(true);
}

TerminalSession::~TerminalSession() {
    liveness_.stop();
    pingGrace_.stop();
    sink_.reset(); // snippets still running stop typing
    // The callbacks are removed before the channel is closed, so the emulator can't call into a
    // session that is being taken apart.
    term_->onOutput = nullptr;
    term_->onResize = nullptr;
    term_->onBell = nullptr;
    if (shell_) shell_->close();
    // A client taken from the server list is shared with the rest of the app and stays open; only
    // one made by start() is closed here.
    if (client_ && ownsClient_) client_->close();
    if (--openCount() <= 0 && keepAwakeHook()) keepAwakeHook()(false);
}

QString TerminalSession::serverName() const {
    return QString::fromStdString(args_.server.name);
}

void TerminalSession::setTextLookup(std::function<std::string(std::string_view id)> lookup) {
    textLookup() = std::move(lookup);
}

void TerminalSession::setKeepAwakeHook(std::function<void(bool)> hook) {
    keepAwakeHook() = std::move(hook);
}

int TerminalSession::openSessionCount() {
    return openCount();
}

// Each line is also remembered, because openShell() clears the screen and fail() may have to show
// the lines again.
void TerminalSession::writeLn(const std::string& line) {
    statusLines_.push_back(line);
    term_->writeLine(line);
    emit screenChanged();
}

void TerminalSession::setState(State state) {
    if (state_ == state) return;
    state_ = state;
    // No ping is needed once the session is over. The lost state is missing here because lost()
    // stops both timers itself.
    if (state == State::ended || state == State::failed) {
        liveness_.stop();
        pingGrace_.stop();
    }
    emit stateChanged();
}

void TerminalSession::fail(const std::string& error) {
    // Once the shell has printed something, the screen holds the user's work and must not be
    // cleared, so the reason is only appended.
    if (gotOutput_ || statusLines_.empty()) {
        writeLn(error);
    } else {
        // The screen was cleared for the shell, which never came: show the
        // status lines again above the reason.
        auto lines = std::move(statusLines_);
        // writeLn() adds each line to this list again. The old lines are therefore moved into a
        // local first, and the list is emptied so that the replay starts clean.
        statusLines_.clear();
        term_->clear();
        for (const auto& l : lines)
            writeLn(l);
        writeLn(error);
    }
    writeLn(text("fail"));
    setState(State::failed);
}

void TerminalSession::start() {
    // Makes a second call harmless: it would otherwise connect again and open another shell.
    if (started_) return;
    started_ = true;
    writeLn(text("waitConnection"));

    if (deps_.servers) {
        if (auto node = deps_.servers->pick(args_.server.id)) {
            const auto& live = node->value().client;
            // A closed client is passed over, and a new connection is made below as if the server
            // had none.
            if (live && !live->isClosed()) client_ = live;
        }
    }
    if (!client_) {
        SettingStore& settings = deps_.settings ? *deps_.settings : Stores::setting();
        GenClientOptions options = genClientOptionsFrom(settings);
        options.context = this;
        options.onStatus = [this](ssh::GenSSHClientStatus s) {
            writeLn("GenSSHClientStatus." + std::string(statusName(s)));
        };
        auto asker = deps_.passwordAsker;
        // The asker given for this session comes first; the server list's one is used only when
        // that has expired.
        if (asker.expired() && deps_.servers) asker = deps_.servers->passwordAsker();
        options.onKeyboardInteractive = ssh::KeybordInteractive::defaultHandle(args_.server.id, asker);
        try {
            client_ = deps_.genClient ? deps_.genClient(args_.server, std::move(options))
                                      : genClient(args_.server, std::move(options));
            // Set only when a client was really made here, which is what entitles the destructor
            // to close it.
            ownsClient_ = client_ != nullptr;
        } catch (const std::exception& e) {
            fail(e.what());
            return;
        }
    }
    if (!client_) {
        writeLn(text("fail"));
        setState(State::failed);
        return;
    }
    whenFinished(this, client_->ready(), [this](QFuture<void> ready) {
        try {
            // The future has already finished, so this doesn't block. It is called because it
            // rethrows the connection's error, which then reaches the screen through fail().
            ready.waitForFinished();
        } catch (const std::exception& e) {
            fail(e.what());
            return;
        }
        openShell();
    });
}

void TerminalSession::openShell() {
    writeLn(text("execute") + ": Shell");

    ssh::ShellOptions options;
    // The size is read now because resizes before this point reached only the emulator: onResize
    // is not set until the shell exists.
    options.cols = term_->cols();
    options.rows = term_->rows();
    for (const auto& [name, value] : args_.server.envs.value_or(StrMap{}))
        options.env.emplace(name, value);

    // Standard output and standard error share one handler, so they appear in the order they
    // arrive.
    ssh::ChannelSinks sinks;
    sinks.context = this;
    sinks.onStdout = [this](const QByteArray& bytes, ssh::SSHChannel&) { onOutput(bytes); };
    sinks.onStderr = [this](const QByteArray& bytes, ssh::SSHChannel&) { onOutput(bytes); };
    sinks.onClosed = [this](ssh::SSHChannel&, std::optional<int>, std::exception_ptr error) {
        onShellClosed(error);
    };
    shell_ = client_->openShell(std::move(options), std::move(sinks));
    if (!shell_) {
        writeLn(text("fail"));
        setState(State::failed);
        return;
    }

    // Removes the status lines so the shell starts on an empty screen. They stay in statusLines_
    // for fail().
    term_->clear();
    emit screenChanged();
    // The emulator's callbacks hold the channel weakly, so they don't keep it alive, and input
    // after it is gone is dropped.
    std::weak_ptr<ssh::SSHChannel> shell = shell_;
    term_->onOutput = [shell](std::string_view bytes) {
        if (auto s = shell.lock()) s->write(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    };
    term_->onResize = [shell](int cols, int rows) {
        if (auto s = shell.lock()) s->resize(cols, rows);
    };
    // The callbacks are in place before this, so whatever startTyping() makes the emulator send
    // has a channel to go to.
    setState(State::open);
    startTyping();
}

// The order is fixed: auto-run snippets whose list names this server, in list order, then the
// initial command with Enter, then the initial snippet.
void TerminalSession::startTyping() {
    const Spi& server = args_.server;
    if (deps_.snippets) {
        // A copy: a snippet list changed by a listener must not move under us.
        const std::vector<Snippet> snippets = deps_.snippets->snippets.value();
        for (const Snippet& s : snippets) {
            if (!s.autoRunOn) continue;
            if (std::find(s.autoRunOn->begin(), s.autoRunOn->end(), server.id) != s.autoRunOn->end())
                SnippetX::runInTerm(s, server, sink_);
        }
    }
    if (args_.initialCommand) {
        sink_->typeText(*args_.initialCommand);
        sink_->sendKey(TermKey::enter);
    }
    if (args_.initialSnippet) SnippetX::runInTerm(*args_.initialSnippet, server, sink_);
}

namespace {
// A turn of feeding takes at most this long (a quarter of a 60 Hz frame), in slices.
constexpr qint64 feedBudgetNs = 4'000'000;
constexpr qsizetype feedSlice = 32 * 1024;
// Unfed output at which the connection stops reading, and where it resumes.
constexpr qsizetype pauseAt = 1024 * 1024;
// Well below pauseAt, so reading doesn't switch on and off with each chunk: it stops above 1 MiB
// and resumes once less than 256 KiB is left.
constexpr qsizetype resumeAt = 256 * 1024;
} // namespace

// Only stores the bytes and queues one drain, however many chunks arrive before it runs. A burst
// is thus fed together instead of redrawing the screen per chunk.
void TerminalSession::onOutput(const QByteArray& bytes) {
    gotOutput_ = true;
    pendingOutput_.append(bytes);
    if (pendingOutput_.size() > pauseAt && shell_ && !outputPaused_) {
        shell_->pauseOutput(true);
        outputPaused_ = true;
    }
    if (!drainQueued_) {
        drainQueued_ = true;
        QMetaObject::invokeMethod(this, &TerminalSession::drainOutput, Qt::QueuedConnection);
    }
}

void TerminalSession::drainOutput() {
    // Cleared first, so output arriving from now on can queue the next turn. After flushOutput() a
    // turn still queued finds the buffer empty and returns.
    drainQueued_ = false;
    if (pendingOutput_.isEmpty()) return;
    QElapsedTimer spent;
    spent.start();
    qsizetype at = 0;
    bool malformed = false;
    // The at == 0 test guarantees one slice per turn, so the buffer shrinks even when time is
    // short. The clock is read between slices, so a turn can overrun by the length of one slice.
    while (at < pendingOutput_.size() && (at == 0 || spent.nsecsElapsed() < feedBudgetNs)) {
        const qsizetype n = std::min(feedSlice, pendingOutput_.size() - at);
        malformed |=
            !term_->feed(std::string_view(pendingOutput_.constData() + at, static_cast<std::size_t>(n)));
        at += n;
    }
    pendingOutput_.remove(0, at);
    if (malformed) log::Logger::app().warning("Error in SSH stream");
    if (outputPaused_ && pendingOutput_.size() < resumeAt) {
        if (shell_) shell_->pauseOutput(false);
        outputPaused_ = false;
    }
    if (!pendingOutput_.isEmpty()) {
        // A timer, not a posted call: the window's own events go first.
        drainQueued_ = true;
        QTimer::singleShot(0, this, &TerminalSession::drainOutput);
    }
    emit screenChanged();
}

// Everything that arrived, before what follows it on screen (the end of
// the shell, a lost connection).
void TerminalSession::flushOutput() {
    // Feeds everything at once, without the time limit of drainOutput(), because the caller writes
    // its own text right after.
    if (pendingOutput_.isEmpty()) return;
    if (!term_->feed(
            std::string_view(pendingOutput_.constData(), static_cast<std::size_t>(pendingOutput_.size()))))
        log::Logger::app().warning("Error in SSH stream");
    pendingOutput_.clear();
    outputPaused_ = false;
    emit screenChanged();
}

// A clean end calls onSessionEnd and emits sessionEnded; an end with an error does neither and
// only shows the reason. A session already lost keeps that state in both cases.
void TerminalSession::onShellClosed(std::exception_ptr error) {
    flushOutput();
    term_->onOutput = nullptr;
    term_->onResize = nullptr;
    if (error) {
        // After a loss the dialog already told the user; the reason is added
        // below the notice.
        if (state_ == State::lost)
            writeLn(errorText(error));
        else
            fail(errorText(error));
        return;
    }
    if (state_ == State::lost) {
        liveness_.stop();
        pingGrace_.stop();
    } else {
        setState(State::ended);
    }
    if (args_.onSessionEnd) args_.onSessionEnd();
    emit sessionEnded();
}

// Each tick sends a ping and starts the grace timer. If the flag is still set when that timer
// fires, the connection is declared lost.
void TerminalSession::livenessTick() {
    waitingPing_ = true;
    pingGrace_.start();
    if (!client_) {
        // Nothing to watch yet: the connection has deadlines of its own.
        waitingPing_ = false;
        return;
    }
    whenFinished(this, client_->ping(), [this](QFuture<void> ping) {
        try {
            ping.waitForFinished();
            waitingPing_ = false;
        } catch (const std::exception&) {
            // Left waiting: the grace check reports the connection lost.
        }
    });
}

void TerminalSession::lost() {
    // Both timers stop first, so the loss is reported once and no further ping is sent on this
    // connection.
    liveness_.stop();
    pingGrace_.stop();
    waitingPing_ = false;
    flushOutput();
    // Carriage returns too, so the notice starts at the left margin whatever
    // column the shell's cursor was in.
    term_->feed("\r\n\r\nConnection lost\r\n\r\n");
    setState(State::lost);
    emit screenChanged();
    emit connectionLost();
}

// The modifiers held on the real keyboard are combined with those of the virtual key bar.
void TerminalSession::inputKey(term::Key key, std::uint8_t mods) {
    term_->sendKey(key, virtKeys_.apply(mods));
}

void TerminalSession::inputText(const QString& text, std::uint8_t mods) {
    if (text.isEmpty()) return;
    mods = virtKeys_.apply(mods);
    // Counted in code points: a character outside the basic plane takes two QString units but is
    // still one character here.
    const QList<uint> chars = text.toUcs4();
    // Only a single character with Control or Alt is tried as a key. If the terminal has no
    // sequence for it, sendChar() returns false and the text is typed plainly.
    if (chars.size() == 1 && (mods & (term::Mod::ctrl | term::Mod::alt)) &&
        term_->sendChar(static_cast<char32_t>(chars.front()), mods))
        return;
    term_->typeText(text.toStdString());
}

void TerminalSession::paste(const QString& text) {
    term_->paste(text.toStdString());
}

void TerminalSession::resizeTerminal(int cols, int rows) {
    cols = std::max(1, cols);
    rows = std::max(1, rows);
    // An unchanged size stops here, so layout passes that alter nothing send no resize to the
    // server.
    if (cols == term_->cols() && rows == term_->rows()) return;
    term_->resize(cols, rows);
    emit screenChanged();
}

// Asks the shell itself, by typing a command and reading the answer off the screen, so it needs a
// shell waiting at its prompt. done gets the directory, or none when time runs out. The timer
// belongs to the session: if that is destroyed first, done is never called.
void TerminalSession::askPwd(std::function<void(std::optional<std::string>)> done) {
    sink_->typeText("echo \"CorvaneOutput:$PWD:CorvaneEnd\"");
    sink_->sendKey(TermKey::enter);

    // One timer: the first look after pwdFirstWait, then every pwdPollEvery
    // until pwdLookFor has passed since that first look.
    auto* poll = new QTimer(this);
    poll->setInterval(pwdFirstWait);
    auto clock = std::make_shared<QElapsedTimer>();
    connect(poll, &QTimer::timeout, this, [this, poll, clock, done = std::move(done)] {
        // The clock is invalid until the first timeout, which starts it and shortens the interval.
        if (!clock->isValid()) {
            clock->start();
            poll->setInterval(pwdPollEvery);
        }
        auto answer = findPwdAnswer(term_->logicalLines());
        if (!answer && clock->elapsed() < pwdLookFor.count()) return;
        poll->stop();
        // Deferred, because the timer owns the running lambda and done with it; deleting it at
        // once would destroy both before the call below.
        poll->deleteLater();
        done(std::move(answer));
    });
    poll->start();
}

} // namespace corvane
