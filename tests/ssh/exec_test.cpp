#include <cstring>

#include <gtest/gtest.h>

#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/logger/logger.h"
#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

class ExecTest : public SshdSuite {
protected:
    KnownHosts kh;
    QObject context; // callbacks arrive on the test's thread through it
    std::shared_ptr<SSHClient> connect(HopParams h) {
        auto c = SSHClient::connect(params(std::move(h), kh));
        awaitFuture(c->ready());
        return c;
    }
};

TEST_F(ExecTest, InterleavesStreamsInArrivalOrderAndReportsTheExitCode) {
    auto client = connect(keyHop(*sshd));
    std::vector<std::string> events;
    ExecOptions o;
    o.cmd = "printf out1; sleep 0.2; printf err1 >&2; sleep 0.2; printf out2; exit 3";
    o.context = &context;
    auto thread = QThread::currentThread();
    o.onStdout = [&](const QByteArray& c, SSHChannel&) {
        EXPECT_EQ(QThread::currentThread(), thread);
        events.push_back("o:" + c.toStdString());
    };
    o.onStderr = [&](const QByteArray& c, SSHChannel&) { events.push_back("e:" + c.toStdString()); };
    ExecResult r = awaitFuture(SSHClientX::exec(*client, o));
    EXPECT_EQ(r.output, "out1err1out2");
    EXPECT_EQ(events, (std::vector<std::string>{"o:out1", "e:err1", "o:out2"}));
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.session->exitCode(), 3);
}

TEST_F(ExecTest, EntryFeedsTheShell) {
    auto client = connect(keyHop(*sshd));
    // Without a command the entry's text runs in "cat | sh"; stderr-only output is the result.
    EXPECT_EQ(awaitFuture(SSHClientX::execForOutput(*client, "echo only-err >&2", &context)), "only-err\n");
    ExecOptions o;
    o.entry = [](SSHChannel& ch) {
        ch.write("echo first\n");
        ch.write("sleep 0.2; echo second >&2; exit 7\n");
        ch.closeStdin();
    };
    ExecResult r = awaitFuture(SSHClientX::exec(*client, o));
    EXPECT_EQ(r.output, "first\nsecond\n");
    EXPECT_EQ(r.exitCode, 7);
}

TEST_F(ExecTest, ChannelsAreReleasedSoSessionsNeverRunOut) {
    // sshd allows 3 sessions per connection: a leaked channel would make the
    // later commands fail.
    auto client = connect(hop(*sshd, SshdFixture::users().password));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "echo " + std::to_string(i))),
                  QByteArray::number(i) + "\n");
    }
    // sshd frees a session slot only once it has reaped the command, which
    // may lag behind the channel close: two at once leave room for that.
    std::vector<QFuture<QByteArray>> parallel;
    for (int i = 0; i < 2; ++i)
        parallel.push_back(SSHClientX::run(*client, "sleep 0.3; echo p"));
    for (auto& f : parallel)
        EXPECT_EQ(awaitFuture(f), "p\n");
    EXPECT_EQ(client->openChannelCount(), 0);
}

TEST_F(ExecTest, RefusedSessionsFailAloneAndTheConnectionStays) {
    auto client = connect(keyHop(*sshd));
    std::vector<QFuture<QByteArray>> many;
    for (int i = 0; i < 6; ++i)
        many.push_back(SSHClientX::run(*client, "sleep 0.5; echo ok"));
    int ok = 0, refused = 0;
    for (auto& f : many) {
        try {
            EXPECT_EQ(awaitFuture(f), "ok\n");
            ++ok;
        } catch (const SSHErr& e) {
            EXPECT_EQ(e.type(), SSHErrType::connect);
            ++refused;
        }
    }
    EXPECT_GE(ok, 1);
    EXPECT_GE(refused, 1); // MaxSessions 3
    EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "echo still")), "still\n");
    EXPECT_FALSE(client->isClosed());
}

TEST_F(ExecTest, ShellWithPseudoTerminal) {
    auto client = connect(keyHop(*sshd));
    auto out = std::make_shared<QByteArray>();
    ChannelSinks sinks;
    sinks.context = &context;
    sinks.onStdout = [out](const QByteArray& c, SSHChannel&) { out->append(c); };
    ShellOptions so;
    so.cols = 100;
    so.rows = 30;
    auto shell = client->openShell(so, sinks);
    shell->write("stty size; tty; exit 5\n");
    EXPECT_EQ(awaitFuture(shell->done()), 5);
    EXPECT_TRUE(out->contains("30 100")) << out->toStdString();
    EXPECT_TRUE(out->contains("/dev/pts/")) << out->toStdString();
}

// A reader that falls behind pauses the channel: the server is held back
// (nothing more arrives, the connection stays up past its keep-alive
// interval), and on resuming every byte arrives in order.
TEST_F(ExecTest, PausedOutputHoldsTheServerBackAndLosesNothing) {
    HopParams hop = keyHop(*sshd);
    auto p = params(std::move(hop), kh);
    p.keepAliveInterval = std::chrono::milliseconds(300);
    p.keepAliveCountMax = 1;
    auto client = SSHClient::connect(std::move(p));
    awaitFuture(client->ready());
    auto out = std::make_shared<QByteArray>();
    std::shared_ptr<SSHChannel> shell;
    ChannelSinks sinks;
    sinks.context = &context;
    constexpr qsizetype pauseAfter = 256 * 1024;
    bool paused = false;
    sinks.onStdout = [&](const QByteArray& c, SSHChannel& ch) {
        out->append(c);
        if (!paused && out->size() > pauseAfter) {
            paused = true;
            ch.pauseOutput(true);
        }
    };
    ShellOptions so;
    shell = client->openShell(so, sinks);
    // 8 MB of numbered lines, then a marker computed by the shell.
    shell->write("stty -echo; seq -w 1 1000000; echo $((40+2))-end; exit\n");
    ASSERT_TRUE(corvane::test::waitUntil([&] { return paused; }, 30000));
    // What was already on its way arrives (on a loaded machine the pause
    // may take a moment to reach the connection's thread); then nothing,
    // for longer than the keep-alive would allow a silent server.
    qsizetype held = -1;
    for (int i = 0; i < 20 && held != out->size(); ++i) {
        held = out->size();
        corvane::test::waitUntil([] { return false; }, 300);
    }
    corvane::test::waitUntil([] { return false; }, 1200);
    EXPECT_EQ(out->size(), held) << "output went on while paused";
    EXPECT_LT(held, 8000000);
    EXPECT_FALSE(client->isClosed());
    shell->pauseOutput(false);
    EXPECT_EQ(awaitFuture(shell->done()), 0);
    const QByteArray text = out->replace("\r\n", "\n");
    ASSERT_TRUE(text.contains("42-end")) << text.right(200).toStdString();
    // Every line in order, none lost or repeated.
    const qsizetype start = text.indexOf("0000001\n");
    ASSERT_GE(start, 0);
    for (int n = 1; n <= 1000000; ++n)
        ASSERT_EQ(text.mid(start + (n - 1) * 8, 8), QByteArray::number(n).rightJustified(7, '0') + "\n")
            << "line " << n;
}

TEST_F(ExecTest, ForwardsToAnAddressSeenFromTheServer) {
    auto client = connect(keyHop(*sshd));
    // Channel level: the server's own SSH banner through a direct-tcpip channel.
    auto banner = std::make_shared<QByteArray>();
    ChannelSinks sinks;
    sinks.context = &context;
    sinks.onStdout = [banner](const QByteArray& c, SSHChannel& ch) {
        banner->append(c);
        if (banner->contains('\n')) ch.close();
    };
    auto direct = client->openDirect("127.0.0.1", sshd->port(), sinks);
    awaitFuture(direct->done());
    EXPECT_TRUE(banner->startsWith("SSH-2.0-OpenSSH")) << banner->toStdString();

    // Local port: a plain socket to 127.0.0.1:<port> reaches the same banner.
    quint16 local = awaitFuture(client->forwardLocalPort("127.0.0.1", sshd->port()));
    for (int i = 0; i < 2; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(local);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        char buf[64] = {};
        // Seen once on a fresh machine under the full parallel run: the
        // forwarded connection ended before the banner. Say which one.
        ASSERT_GT(::recv(fd, buf, sizeof buf - 1, 0), 0)
            << "forwarded connection " << i << ": " << std::strerror(errno)
            << "; channels open: " << client->openChannelCount() << "; server log:\n"
            << sshd->logText();
        EXPECT_EQ(std::string(buf).rfind("SSH-2.0-OpenSSH", 0), 0u) << buf;
        ::close(fd);
    }
}

class SudoTest : public ExecTest {
protected:
    std::vector<std::string> logged;
    log::Subscription sub =
        log::subscribe([this](const log::Record& r) { logged.push_back(r.message + r.error.value_or("")); });
    ~SudoTest() override { log::unsubscribe(sub); }
    void expectNotLogged(const std::string& secret) {
        for (const auto& l : logged)
            EXPECT_EQ(l.find(secret), std::string::npos) << l;
    }
};

TEST_F(SudoTest, PasswordTypedAfterThePromptReachesSudo) {
    const auto& u = SshdFixture::users().sudo;
    HopParams h = keyHop(*sshd);
    h.user = u.name;
    auto client = connect(h);
    auto asker = std::make_shared<ScriptedAsker>(std::deque<std::optional<std::string>>{u.password});
    auto out = std::make_shared<QByteArray>();
    PwdExecOptions o;
    o.context = &context;
    o.onStdout = [out](const QByteArray& c, SSHChannel&) { out->append(c); };
    auto r = awaitFuture(SSHClientX::execWithPwd(*client, "sudo -S id -u", "server-9", asker, o));
    EXPECT_EQ(r.end, PwdExecEnd::exited);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(*out, "0\n");
    auto asked = asker->asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, u.name);
    EXPECT_EQ(asked[0].key, "server-9");
    expectNotLogged(u.password);
}

// The real sudo: a dismissed dialog, a wrong password (sudo's "Sorry, try
// again." and a second prompt end the run instead of a second dialog), and
// a command that never ends nor asks, given up after the quiet limit.
TEST_F(SudoTest, EndsWithoutAPromptDismissedRefusedAndSilent) {
    const auto& u = SshdFixture::users().sudo;
    HopParams h = keyHop(*sshd);
    h.user = u.name;
    auto client = connect(h);
    auto asker = std::make_shared<ScriptedAsker>(
        std::deque<std::optional<std::string>>{std::nullopt, "wrong" + u.password});
    PwdExecOptions o;
    o.context = &context;
    o.quietLimit = std::chrono::milliseconds(4000);
    // No sudo at all: the command ends by itself although stdin stays open.
    auto plain = awaitFuture(SSHClientX::execWithPwd(*client, "echo plain; exit 4", "s", asker, o));
    EXPECT_EQ(plain.end, PwdExecEnd::exited);
    EXPECT_EQ(plain.exitCode, 4);
    EXPECT_TRUE(asker->asked().empty());

    auto dismissed = awaitFuture(SSHClientX::execWithPwd(*client, "sudo -S true", "s", asker, o));
    EXPECT_EQ(dismissed.end, PwdExecEnd::cancelled);
    EXPECT_NE(dismissed.exitCode.value_or(0), 0);

    auto wrong = awaitFuture(SSHClientX::execWithPwd(*client, "sudo -S true", "s", asker, o));
    EXPECT_EQ(wrong.end, PwdExecEnd::refused);
    EXPECT_NE(wrong.exitCode.value_or(0), 0);
    EXPECT_EQ(asker->asked().size(), 2u);

    o.quietLimit = std::chrono::milliseconds(500);
    auto silent = awaitFuture(SSHClientX::execWithPwd(*client, "exec sleep 20", "s", asker, o));
    EXPECT_EQ(silent.end, PwdExecEnd::timedOut);
    EXPECT_EQ(silent.exitCode, std::nullopt);
    expectNotLogged(u.password);
}

TEST(SudoPromptTest, UserName) {
    using SSHClientX::sudoPromptUser;
    EXPECT_EQ(sudoPromptUser("[sudo] password for alice: "), "alice");
    EXPECT_EQ(sudoPromptUser("x\n[sudo] password for a:b: \nnext: line"), "a:b");
    EXPECT_EQ(sudoPromptUser("[sudo] password for nobody"), std::nullopt);
    EXPECT_EQ(sudoPromptUser("Password:"), std::nullopt);
}

} // namespace
} // namespace corvane::ssh::test
