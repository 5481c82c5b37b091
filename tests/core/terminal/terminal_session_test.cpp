// Interactive shells end to end: OpenSSH's sshd on loopback, a real login
// shell (dash) on a pty, and the emulator's screen read back as text.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

#include "../store/stores_fixture.h"
#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/snippet/snippet_run.h"
#include "core/terminal/terminal_session.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/logger/logger.h"
#include "ssh/ssh_client.h"
#include "ssh/try_limiter.h"

namespace corvane::test {
namespace {

using State = TerminalSession::State;

// Each logical line, the last included, gets a newline, so a search for "\nFailure\n" matches a
// whole line and not part of one.
std::string screenText(const TerminalSession& s) {
    std::string out;
    for (const auto& l : s.terminal().logicalLines())
        out += l + "\n";
    return out;
}

// Lines that end with `text`. Commands compute their markers ($((...))), so
// only output ends with one, even where it follows a prompt (typed ahead).
int linesEnding(const TerminalSession& s, const std::string& text) {
    int n = 0;
    for (const auto& l : s.terminal().logicalLines())
        if (l.ends_with(text)) ++n;
    return n;
}

// Accepts any line, not just the last, so it tells that a prompt has been drawn but not that the
// shell is waiting now.
bool atPrompt(const TerminalSession& s) {
    const auto lines = s.terminal().logicalLines();
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("$"); });
}

SshPageArgs pageArgs(const Spi& server) {
    SshPageArgs a;
    a.server = server;
    return a;
}

Snippet snippet(std::string name, std::string script,
                std::optional<std::vector<std::string>> autoRunOn = std::nullopt) {
    Snippet s;
    s.name = std::move(name);
    s.script = std::move(script);
    s.autoRunOn = std::move(autoRunOn);
    return s;
}

// One sshd serves the whole suite, while googletest builds a new object for each test, so the
// known hosts folder and the client counter start fresh. Tests that pause connections or limit
// channels start an SshdFixture of their own, as either would disturb the shared one.
class TerminalSessionTest : public StoresTest {
protected:
    static void SetUpTestSuite() { sshd = new SshdFixture(); }
    static void TearDownTestSuite() {
        delete sshd;
        sshd = nullptr;
    }
    static inline SshdFixture* sshd = nullptr;

    void SetUp() override {
        StoresTest::SetUp();
        qtApp();
    }

    // Several tests use the same id "term", so the try limiter is reset for the id whenever a
    // record is made; tries counted in one test can't then hold back the next.
    static Spi record(const SshdFixture& on, const std::string& id = "term") {
        ssh::TryLimiter::reset(id);
        Spi s;
        s.id = id;
        s.name = "srv-" + id;
        s.ip = on.host();
        s.port = on.port();
        s.user = SshdFixture::users().password.name;
        s.pwd = SshdFixture::users().password.password;
        return s;
    }

    // Wraps genClient to count the calls and to keep host keys in the test's temporary folder. The
    // lambda points back to the fixture, so a session that uses it must not outlive the test
    // object.
    TerminalSession::Deps deps() {
        TerminalSession::Deps d;
        const std::string kh = khDir.filePath("known_hosts").toStdString();
        d.genClient = [this, kh](const Spi& spi, GenClientOptions o) {
            ++genClientCalls;
            o.knownHostsPath = kh;
            return genClient(spi, std::move(o));
        };
        return d;
    }

    // Started, with the shell's first prompt on screen.
    std::unique_ptr<TerminalSession> open(SshPageArgs args, TerminalSession::Deps d) {
        auto s = std::make_unique<TerminalSession>(std::move(args), std::move(d));
        s->start();
        // A non-fatal check, since googletest's fatal ones need a function returning void. After a
        // failure here the test goes on with a session that may not be open.
        EXPECT_TRUE(waitUntil([&] { return s->state() == State::open && atPrompt(*s); })) << screenText(*s);
        return s;
    }
    std::unique_ptr<TerminalSession> open(const Spi& server) { return open(pageArgs(server), deps()); }

    static void run(TerminalSession& s, const std::string& command) {
        s.keySink()->typeText(command);
        s.keySink()->sendKey(TermKey::enter);
    }
    static bool shows(const TerminalSession& s, const std::string& text, int limitMs = 10000) {
        return waitUntil([&] { return screenText(s).find(text) != std::string::npos; }, limitMs);
    }

    QTemporaryDir khDir;
    int genClientCalls = 0;
};

TEST_F(TerminalSessionTest, ResizeReachesThePty) {
    auto s = open(record(*sshd));
    s->resizeTerminal(101, 31);
    // stty size prints rows before columns, while resizeTerminal takes columns first: 101 columns
    // and 31 rows come back as "31 101".
    run(*s, "stty size");
    EXPECT_TRUE(waitUntil([&] { return linesEnding(*s, "31 101") == 1; })) << screenText(*s);
}

TEST_F(TerminalSessionTest, ServerEnvironmentReachesTheShell) {
    Spi server = record(*sshd);
    server.envs = StrMap{{"CORVANE_A", "one"}, {"CORVANE_B", "two words"}};
    auto s = open(server);
    run(*s, "echo \"[$CORVANE_A/$CORVANE_B]\"");
    EXPECT_TRUE(waitUntil([&] { return linesEnding(*s, "[one/two words]") == 1; })) << screenText(*s);
}

TEST_F(TerminalSessionTest, ExitEndsTheSessionAndFreesTheChannel) {
    int ended = 0;
    SshPageArgs args = pageArgs(record(*sshd));
    args.onSessionEnd = [&] { ++ended; };
    auto s = open(args, deps());
    int endedSignal = 0;
    QObject::connect(s.get(), &TerminalSession::sessionEnded, [&] { ++endedSignal; });
    run(*s, "exit");
    ASSERT_TRUE(waitUntil([&] { return s->state() == State::ended; })) << screenText(*s);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedSignal, 1);
    EXPECT_TRUE(waitUntil([&] { return s->client()->openChannelCount() == 0; }));
}

TEST_F(TerminalSessionTest, OpeningFailuresAreReportedOnScreen) {
    struct Case {
        std::string name;
        Spi server;
        std::string reason;
    };
    // Without a password the login has to use the key, and the id names one that this test never
    // stores.
    Spi noKey = record(*sshd, "nokey");
    noKey.pwd.reset();
    noKey.pubKeyId = "deleted-key";
    Spi refused = record(*sshd, "refused");
    refused.port = freePort();
    const std::vector<Case> cases = {
        {"missing key", noKey, "key [deleted-key] not found"},
        {"nothing listens", refused, "SSHErr<Connect>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TerminalSession s(pageArgs(c.server), deps());
        s.start();
        ASSERT_TRUE(waitUntil([&] { return s.state() == State::failed; })) << screenText(s);
        const std::string text = screenText(s);
        EXPECT_EQ(text.rfind("Please wait for the connection to be established.\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("\nFailure\n"), std::string::npos) << text;
    }
}

TEST_F(TerminalSessionTest, UnansweredPingsReportTheConnectionLost) {
    // A server of its own, because pausing connections would also stall the shared one.
    SshdFixture own;
    TerminalSession::Deps d = deps();
    // A grace generous enough for a busy machine, and shorter than the
    // interval as in the app (each tick starts the grace anew).
    d.pingInterval = std::chrono::milliseconds(1800);
    d.pingGrace = std::chrono::milliseconds(1500);
    auto s = open(pageArgs(record(own, "lost")), d);
    int lostSignal = 0;
    QObject::connect(s.get(), &TerminalSession::connectionLost, [&] { ++lostSignal; });
    // A healthy connection answers every ping in time.
    waitUntil([] { return false; }, 4500);
    // In 4500 ms the 1800 ms interval fits twice, so at least one ping has been through its whole
    // 1500 ms grace without a report.
    EXPECT_EQ(lostSignal, 0);
    EXPECT_EQ(s->state(), State::open);

    own.pauseConnections(true);
    // The result is kept and the connections resumed before the check, so that a failed ASSERT
    // can't return with the server still paused.
    const bool lost = waitUntil([&] { return lostSignal > 0; }, 10000);
    own.pauseConnections(false);
    ASSERT_TRUE(lost);
    EXPECT_EQ(s->state(), State::lost);
    // The notice starts at the left margin, one blank row below the prompt.
    EXPECT_NE(screenText(*s).find("$\n\nConnection lost\n"), std::string::npos) << screenText(*s);
    // The checks stop after the first loss.
    waitUntil([] { return false; }, 2500);
    // A loss is reported when a grace runs out, 1500 ms after a tick. A timer still running would
    // tick again some 300 ms later, well within the 2500 ms waited.
    EXPECT_EQ(lostSignal, 1);
}

TEST_F(TerminalSessionTest, CharactersSplitAcrossChunksAreJoined) {
    auto s = open(record(*sshd));
    // Octal bytes of two three-byte UTF-8 characters, with pauses that cut both: 342 202, then 254
    // space 344 270, then 255. The middle piece ends the first character and begins the second, so
    // the decoder has to carry bytes over twice. The doubled backslashes leave the decoding to
    // printf on the server.
    run(*s, "printf '\\342\\202'; sleep 0.3; printf '\\254 \\344\\270'; sleep 0.3; printf '\\255\\n'");
    EXPECT_TRUE(waitUntil([&] { return linesEnding(*s, "€ 中") == 1; })) << screenText(*s);
}

TEST_F(TerminalSessionTest, MalformedOutputIsLoggedAndTheShellGoesOn) {
    std::vector<std::string> warnings;
    const auto sub = log::subscribe([&](const log::Record& r) {
        if (r.level == log::Level::Warning) warnings.push_back(r.message);
    });
    auto s = open(record(*sshd));
    run(*s, "printf 'bad-\\377-byte\\n'; echo still-$((2+3))");
    EXPECT_TRUE(waitUntil([&] { return linesEnding(*s, "still-5") == 1; })) << screenText(*s);
    // The subscriber writes to the local vector, so it must be removed before that goes out of
    // scope. A fatal assertion above would return early and skip this.
    log::unsubscribe(sub);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Error in SSH stream"), warnings.end());
}

TEST_F(TerminalSessionTest, CtrlCSnippetInterruptsACommand) {
    auto s = open(record(*sshd));
    run(*s, "sleep 30");
    // Gives the shell time to start sleep, so that the interrupt hits the running command and not
    // a line still being typed.
    waitUntil([] { return false; }, 300);
    SnippetX::runInTerm(snippet("int", "${ctrl+c}echo after-int-$((6*7))${enter}"), s->server(),
                        s->keySink());
    // Well before the sleep would have ended by itself.
    EXPECT_TRUE(waitUntil([&] { return linesEnding(*s, "after-int-42") == 1; }, 10000)) << screenText(*s);
}

TEST_F(TerminalSessionTest, FullScreenProgramDrawsAndLeavesCleanly) {
    auto s = open(record(*sshd));
    run(*s, "busybox vi /etc/passwd");
    const auto topRow = [&] { return s->terminal().text({0, 0}, {1, 0}); };
    // Both conditions are needed: the switch to the alternate screen can be seen before the file's
    // first line is drawn.
    ASSERT_TRUE(waitUntil([&] { return s->terminal().altScreen() && topRow().rfind("root:", 0) == 0; }))
        << screenText(*s);
    s->keySink()->typeText(":q!");
    s->keySink()->sendKey(TermKey::enter);
    // Typing waits until vi has gone; sent earlier, the echo command would reach the editor as
    // keystrokes instead of the shell.
    ASSERT_TRUE(waitUntil([&] { return !s->terminal().altScreen(); })) << screenText(*s);
    run(*s, "echo back-$((40+2))");
    EXPECT_TRUE(waitUntil([&] { return linesEnding(*s, "back-42") == 1; })) << screenText(*s);
}

TEST_F(TerminalSessionTest, LiveClientOfTheServerListIsReused) {
    const Spi server = record(*sshd, "live");
    Stores::server().put(server);
    ServerProvider::Deps providerDeps;
    providerDeps.knownHostsPath = khDir.filePath("known_hosts").toStdString();
    ServerProvider provider(providerDeps);
    provider.load();
    GenClientOptions o;
    o.knownHostsPath = khDir.filePath("known_hosts").toStdString();
    auto live = genClient(server, o);
    awaitFuture(live->ready());
    provider.pick(server.id)->update([&](Server& e) {
        e.client = live;
        e.conn = ServerConn::finished;
    });
    // Taken once the live client is ready, so its connection is already counted and a rise means
    // that the session made another.
    const int connections = ssh::SSHClient::liveConnectionCount();

    TerminalSession::Deps d = deps();
    d.servers = &provider;
    {
        // The inner scope destroys the session at its end, which the channel count after it
        // depends on. The provider, only pointed to, outlives it.
        auto s = open(pageArgs(server), d);
        EXPECT_TRUE(s->reusedClient());
        EXPECT_EQ(genClientCalls, 0);
        EXPECT_EQ(ssh::SSHClient::liveConnectionCount(), connections);
        run(*s, "echo reused-$((1+1))");
        EXPECT_TRUE(waitUntil([&] { return linesEnding(*s, "reused-2") == 1; })) << screenText(*s);
    }
    // Leaving the terminal closes its channel, not the list's connection.
    EXPECT_TRUE(waitUntil([&] { return live->openChannelCount() == 0; }));
    EXPECT_FALSE(live->isClosed());
}

TEST_F(TerminalSessionTest, RefusedShellLeavesTheStatusLinesAndTheReason) {
    // One channel per connection, taken by a command: the shell is refused.
    SshdFixture own({.family = "linux", .maxStartups = 0, .maxSessions = 1, .ciphers = ""});
    const Spi server = record(own, "full");
    Stores::server().put(server);
    ServerProvider::Deps providerDeps;
    providerDeps.knownHostsPath = khDir.filePath("known_hosts").toStdString();
    ServerProvider provider(providerDeps);
    provider.load();
    GenClientOptions o;
    o.knownHostsPath = providerDeps.knownHostsPath;
    auto live = genClient(server, o);
    auto busy = live->openExec("sleep 30", {});
    // Waits for both sides: the client has its channel open and the server a running process.
    // Otherwise the shell could be asked for while the only slot was still free.
    ASSERT_TRUE(waitUntil([&] { return live->openChannelCount() == 1 && own.sessionProcessCount() > 0; }));
    // Sharing this client brings the refusal about: sshd's limit holds per connection, so a
    // session with a connection of its own would get its shell.
    provider.pick(server.id)->update([&](Server& e) { e.client = live; });

    TerminalSession::Deps d = deps();
    d.servers = &provider;
    TerminalSession s(pageArgs(server), d);
    s.start();
    ASSERT_TRUE(waitUntil([&] { return s.state() == State::failed; }, 20000)) << screenText(s);
    const auto lines = s.terminal().logicalLines();
    ASSERT_GE(lines.size(), 4u) << screenText(s);
    EXPECT_EQ(lines[0], "Please wait for the connection to be established.");
    EXPECT_EQ(lines[1], "Execute: Shell");
    EXPECT_EQ(lines[2].rfind("SSHErr<", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], "Failure");
    busy->close();
}

TEST_F(TerminalSessionTest, AutoRunSnippetsStartInListOrderBeforeTheInitialCommand) {
    const Spi server = record(*sshd, "auto");
    SnippetProvider snippets;
    const std::vector<std::string> here{"other", server.id};
    // The names are not in alphabetical order, so zeta, alpha, mid giving auto-1, auto-2, auto-3
    // tells list order from name order. The second snippet lists another server only and must stay
    // silent.
    snippets.snippets.set({
        snippet("zeta", "echo auto-$((1))${enter}", here),
        snippet("elsewhere", "echo never-$((9))${enter}", std::vector<std::string>{"x"}),
        snippet("alpha", "echo auto-$((2))${enter}", here),
        snippet("mid", "echo auto-$((3))${enter}", here),
    });
    TerminalSession::Deps d = deps();
    d.snippets = &snippets;
    SshPageArgs args = pageArgs(server);
    // Has no ${enter}, so the session has to press Enter for it; the snippet below carries its
    // own.
    args.initialCommand = "echo init-$((4))";
    args.initialSnippet = snippet("init", "echo snip-$((5))${enter}");
    auto s = open(args, d);
    const std::vector<std::string> expected{"auto-1", "auto-2", "auto-3", "init-4", "snip-5"};
    ASSERT_TRUE(waitUntil([&] { return linesEnding(*s, "snip-5") == 1; })) << screenText(*s);
    // Collected from top to bottom with repeats kept, so the comparison catches a wrong order, a
    // missing output and a snippet that ran twice.
    std::vector<std::string> outputs;
    for (const auto& l : s->terminal().logicalLines())
        for (const auto& e : expected)
            if (l.ends_with(e)) outputs.push_back(e);
    EXPECT_EQ(outputs, expected) << screenText(*s);
    EXPECT_EQ(linesEnding(*s, "never-9"), 0);
}

TEST_F(TerminalSessionTest, AskPwdFindsTheShellsFolder) {
    auto s = open(record(*sshd));
    run(*s, "cd /usr/share");
    // Two layers: the outer optional tells whether the callback has been called, the inner one
    // whether a folder was found.
    std::optional<std::optional<std::string>> answer;
    s->askPwd([&](std::optional<std::string> a) { answer = std::move(a); });
    ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }, 6000));
    EXPECT_EQ(*answer, std::optional<std::string>("/usr/share")) << screenText(*s);
}

TEST_F(TerminalSessionTest, VirtualControlTurnsCommittedLetterIntoControlCode) {
    TerminalSession s(pageArgs(record(*sshd)), deps());
    std::string sent;
    s.terminal().onOutput = [&](std::string_view b) { sent += b; };
    s.virtKeys()->setCtrl(true);
    s.inputText("c");
    s.inputText("c");
    // Ctrl holds for one letter: c (0x63) becomes 0x03 and the second c passes unchanged. The
    // literal is split because "\x03c" would be read as the single escape 0x3c.
    EXPECT_EQ(sent, "\x03"
                    "c");
    EXPECT_FALSE(s.virtKeys()->ctrl());
}

TEST_F(TerminalSessionTest, KeepAwakeFollowsTheOpenSessions) {
    std::vector<bool> calls;
    TerminalSession::setKeepAwakeHook([&](bool on) { calls.push_back(on); });
    const Spi server = record(*sshd);
    auto a = std::make_unique<TerminalSession>(pageArgs(server), deps());
    auto b = std::make_unique<TerminalSession>(pageArgs(server), deps());
    // The hook is called when the number of sessions leaves zero or returns to it: the first gives
    // true, the second nothing, and only the last to go gives false. Neither is started, so
    // existing is enough to count.
    EXPECT_EQ(calls, std::vector<bool>{true});
    a.reset();
    EXPECT_EQ(calls, std::vector<bool>{true});
    b.reset();
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    // The hook is static and refers to the local vector, so it has to be cleared before the test
    // ends.
    TerminalSession::setKeepAwakeHook(nullptr);
}

struct PwdCase {
    std::vector<std::string> lines;
    std::optional<std::string> answer;
};

TEST(FindPwdAnswer, ScansFromTheLastLineUp) {
    // The echoed command also has text between both markers, the literal $PWD, which must not pass
    // for an answer. A folder may hold spaces and colons: in "/a b/c:d" the answer runs to the end
    // marker, not to the first colon.
    const std::vector<PwdCase> cases = {
        {{"$ echo \"CorvaneOutput:$PWD:CorvaneEnd\"", "CorvaneOutput:/home/me:CorvaneEnd", "$ "}, "/home/me"},
        // A prompt that prints lines after the answer.
        {{"CorvaneOutput:/srv:CorvaneEnd", "[git:main]", "~ %"}, "/srv"},
        // Only the echoed command: no answer.
        {{"$ echo \"CorvaneOutput:$PWD:CorvaneEnd\""}, std::nullopt},
        // An empty answer is passed over for an older one.
        {{"CorvaneOutput:/old:CorvaneEnd", "CorvaneOutput::CorvaneEnd"}, "/old"},
        {{"CorvaneOutput:/a b/c:d:CorvaneEnd"}, "/a b/c:d"},
        {{"CorvaneEnd CorvaneOutput"}, std::nullopt},
        {{"CorvaneOutput:relative:CorvaneEnd"}, "relative"},
        {{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findPwdAnswer(c.lines), c.answer) << (c.lines.empty() ? "" : c.lines.front());
}

} // namespace
} // namespace corvane::test
