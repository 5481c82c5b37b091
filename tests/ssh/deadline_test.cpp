#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>

#include <chrono>

#include "ssh/ssh_client_x.h"
#include "ssh/transport.h"
#include "ssh_test_support.h"
#include "tcp_relay.h"

namespace corvane::ssh::test {
namespace {

using namespace std::chrono_literals;

// Generous: the machine running the tests may be busy; what matters is that
// the waits end, and well before a minute.
constexpr qint64 slackMs = 8000;

class DeadlineTest : public SshdSuite {
protected:
    KnownHosts kh;

    ConnectParams viaRelay(const TcpRelay& relay) {
        auto h = keyHop(*sshd);
        h.port = relay.port();
        return params(h, kh);
    }
};

void expectTimedOut(const SSHErr& e) {
    EXPECT_EQ(e.type(), SSHErrType::connect) << e.what();
    EXPECT_NE(e.message().find("timed out"), std::string::npos) << e.what();
}

TEST_F(DeadlineTest, KeepAliveEndsAConnectionWhoseNetworkGoesSilent) {
    TcpRelay relay(sshd->port());
    auto p = viaRelay(relay);
    p.keepAliveInterval = 1s;
    p.keepAliveCountMax = 2;
    auto client = SSHClient::connect(p);
    EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "echo through")), "through\n");
    std::atomic<bool> started{false};
    ExecOptions o;
    o.cmd = "echo started; sleep 60";
    o.onStdout = [&](const QByteArray&, SSHChannel&) { started = true; };
    auto running = SSHClientX::exec(*client, o);
    ASSERT_TRUE(corvane::test::waitUntil([&] { return started.load(); }));

    relay.blackHole();
    QElapsedTimer clock;
    clock.start();
    SSHErr e = failureOf(running);
    expectTimedOut(e);
    EXPECT_NE(e.message().find("keep-alive"), std::string::npos) << e.what();
    EXPECT_LT(clock.elapsed(), 3 * 1000 + slackMs);
    awaitFuture(client->closed(), 10000);
    EXPECT_TRUE(client->isClosed());
    EXPECT_EQ(client->openChannelCount(), 0);
    EXPECT_EQ(failureOf(SSHClientX::run(*client, "true")).type(), SSHErrType::connect);
}

// The server answers every keep-alive request: a command that prints
// nothing for several intervals keeps its connection.
TEST_F(DeadlineTest, AnsweredKeepAlivesKeepASilentCommand) {
    TcpRelay relay(sshd->port());
    auto p = viaRelay(relay);
    p.keepAliveInterval = 1s;
    p.keepAliveCountMax = 1;
    auto client = SSHClient::connect(p);
    EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "sleep 4; echo still")), "still\n");
}

TEST_F(DeadlineTest, ChannelOpensFailByTheirDeadlineOnASilentNetwork) {
    TcpRelay relay(sshd->port());
    auto p = viaRelay(relay);
    p.keepAliveInterval = 0ms; // only the channel deadline may end the waits
    p.channelOpenTimeout = 1500ms;
    auto client = SSHClient::connect(p);
    const quint16 forwarded = awaitFuture(client->forwardLocalPort("127.0.0.1", sshd->port()));
    EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "echo through")), "through\n");

    relay.blackHole();
    QElapsedTimer clock;
    clock.start();
    auto exec = client->openExec("true", {});
    auto shell = client->openShell({}, {});
    auto direct = client->openDirect("127.0.0.1", sshd->port(), {});
    auto tunnel = client->openTunnel("127.0.0.1", sshd->port());
    // A connection accepted on the forwarded port is closed when its
    // channel cannot open.
    int local = tcpConnect("127.0.0.1", forwarded, 5000ms);
    expectTimedOut(failureOf(exec->done()));
    expectTimedOut(failureOf(shell->done()));
    expectTimedOut(failureOf(direct->done()));
    expectTimedOut(failureOf(tunnel));
    pollfd pfd{local, POLLIN, 0};
    ASSERT_EQ(::poll(&pfd, 1, static_cast<int>(slackMs)), 1);
    char c;
    EXPECT_EQ(::recv(local, &c, 1, 0), 0);
    ::close(local);
    EXPECT_LT(clock.elapsed(), 1500 + slackMs);
    EXPECT_TRUE(corvane::test::waitUntil([&] { return client->openChannelCount() == 0; }));
}

TEST_F(DeadlineTest, LoginToASilentServerFailsAfterTheTimeout) {
    TcpRelay relay(sshd->port(), true);
    auto p = viaRelay(relay);
    p.timeout = 1000ms;
    QElapsedTimer clock;
    clock.start();
    auto client = SSHClient::connect(p);
    expectTimedOut(failureOf(client->ready()));
    // libssh used to wait at least ten seconds, whatever the timeout said.
    EXPECT_LT(clock.elapsed(), 1000 + slackMs);
}

// A ping is answered by the server's next packet; on a silent network it
// stays unanswered (its caller's deadline decides), and it fails once the
// connection is gone.
TEST_F(DeadlineTest, PingsAreAnsweredOnlyWhileTheServerIsHeard) {
    TcpRelay relay(sshd->port());
    auto p = viaRelay(relay);
    p.keepAliveInterval = 0ms; // only the pings ask
    auto client = SSHClient::connect(p);
    awaitFuture(client->ready());
    for (int i = 0; i < 3; ++i)
        awaitFuture(client->ping(), 5000);

    relay.blackHole();
    auto silent = client->ping();
    EXPECT_FALSE(corvane::test::waitUntil([&] { return silent.isFinished(); }, 1500));
    client->close();
    EXPECT_EQ(failureOf(silent).type(), SSHErrType::connect);
    EXPECT_EQ(failureOf(client->ping()).type(), SSHErrType::connect);
}

} // namespace
} // namespace corvane::ssh::test
