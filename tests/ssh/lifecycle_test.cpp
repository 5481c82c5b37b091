#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <csignal>
#include <dirent.h>
#include <string>
#include <vector>

#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

int threadCount() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/task")) {
        while (dirent* e = ::readdir(d))
            n += e->d_name[0] != '.';
        ::closedir(d);
    }
    return n;
}

// Polls (no time assertion) until `pred` holds; false after ~10 s.
template <class Pred> bool eventually(Pred pred) {
    for (int i = 0; i < 1000 && !pred(); ++i)
        QThread::msleep(10);
    return pred();
}

TEST(LifecycleTest, DropMidCommandFailsPendingWorkPromptlyAndLeavesNothing) {
    SshdFixture sshd;
    KnownHosts kh;
    corvane::test::qtApp();
    int threadsBefore = threadCount();
    auto client = SSHClient::connect(params(keyHop(sshd), kh));
    awaitFuture(client->ready());
    std::atomic<bool> started{false};
    ExecOptions o;
    o.cmd = "echo started; sleep 60";
    o.onStdout = [&](const QByteArray&, SSHChannel&) { started = true; };
    auto running = SSHClientX::exec(*client, o);
    auto shell = client->openShell({}, {});
    ASSERT_TRUE(eventually([&] { return started && client->openChannelCount() == 2; }));
    sshd.dropConnections();
    SSHErr e = failureOf(running);
    EXPECT_EQ(e.type(), SSHErrType::connect);
    EXPECT_NE(e.message().find("lost"), std::string::npos) << e.what();
    EXPECT_EQ(failureOf(shell->done()).type(), SSHErrType::connect);
    awaitFuture(client->closed());
    EXPECT_TRUE(client->isClosed());
    EXPECT_EQ(client->openChannelCount(), 0);
    // Work asked for after the drop fails at once with the same kind.
    EXPECT_EQ(failureOf(SSHClientX::run(*client, "true")).type(), SSHErrType::connect);
    client.reset();
    EXPECT_TRUE(eventually([&] { return SSHClient::liveConnectionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return threadCount() <= threadsBefore; }))
        << threadCount() << " vs " << threadsBefore;
}

TEST(LifecycleTest, ClosingFailsPendingWorkAndReleasesEveryThread) {
    SshdFixture a, b;
    KnownHosts kh;
    corvane::test::qtApp();
    int threadsBefore = threadCount();
    std::vector<std::shared_ptr<SSHClient>> clients;
    for (int i = 0; i < 4; ++i) {
        auto p = params(keyHop(a), kh);
        if (i % 2) p.jumps = {keyHop(b)};
        clients.push_back(SSHClient::connect(p));
    }
    std::vector<QFuture<QByteArray>> pending;
    for (auto& c : clients) {
        awaitFuture(c->ready());
        pending.push_back(SSHClientX::run(*c, "sleep 60"));
    }
    for (auto& c : clients)
        ASSERT_TRUE(eventually([&] { return c->openChannelCount() == 1; }));
    for (auto& c : clients)
        c->close();
    for (auto& f : pending)
        EXPECT_EQ(failureOf(f).type(), SSHErrType::connect);
    clients.clear();
    EXPECT_TRUE(eventually([&] { return SSHClient::liveConnectionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return threadCount() <= threadsBefore; }));
    EXPECT_TRUE(eventually([&] { return a.sessionProcessCount() == 0 && b.sessionProcessCount() == 0; }));
}

// A callback that throws fails its own channel; the event thread it ran on
// (or the context's thread) goes on serving every connection.
TEST(LifecycleTest, ACallbackThatThrowsFailsOnlyItsChannel) {
    SshdFixture sshd;
    KnownHosts kh;
    corvane::test::qtApp();
    // One event thread serves both connections (the first thread has room).
    auto a = SSHClient::connect(params(keyHop(sshd), kh));
    auto b = SSHClient::connect(params(keyHop(sshd), kh));
    awaitFuture(a->ready());
    awaitFuture(b->ready());
    auto boom = [](auto&&...) { throw std::runtime_error("boom"); };
    struct Case {
        const char* name;
        bool onOutput; // else the close handler throws
        bool withContext;
    };
    for (const Case& c :
         {Case{"output, event thread", true, false}, Case{"output, context thread", true, true},
          Case{"close, event thread", false, false}, Case{"close, context thread", false, true}}) {
        ChannelSinks sinks;
        if (c.onOutput) {
            sinks.onStdout = boom;
        } else {
            sinks.onClosed = boom;
        }
        if (c.withContext) sinks.context = &corvane::test::qtApp();
        const bool channelFails = c.onOutput;
        // A failed channel is closed at once; `read` then ends at end of input.
        auto ch = a->openExec(c.onOutput ? "echo out; read line" : "echo out", sinks);
        if (channelFails) {
            SSHErr e = failureOf(ch->done());
            EXPECT_NE(e.message().find("boom"), std::string::npos) << c.name << ": " << e.what();
        } else {
            EXPECT_EQ(awaitFuture(ch->done()), 0) << c.name;
        }
        EXPECT_EQ(awaitFuture(SSHClientX::run(*b, "echo b")), "b\n") << c.name;
        EXPECT_EQ(awaitFuture(SSHClientX::run(*a, "echo a")), "a\n") << c.name;
    }
    EXPECT_TRUE(eventually([&] { return a->openChannelCount() == 0; }));
}

// Logged-in connections share event threads (32 each): forty connections
// run side by side on two of them, one connection lost on the server side
// fails only its own work, and closing the rest ends the threads.
TEST(LifecycleTest, ManyConnectionsShareFewThreadsAndOneLossSparesTheRest) {
    SshdFixture sshd;
    KnownHosts kh;
    corvane::test::qtApp();
    const int threadsBefore = threadCount();
    constexpr int count = 40;
    std::vector<std::shared_ptr<SSHClient>> clients;
    for (int i = 0; i < count; ++i)
        clients.push_back(SSHClient::connect(params(keyHop(sshd), kh)));
    for (auto& c : clients)
        awaitFuture(c->ready(), 120000);
    // The connecting threads end once their sessions are handed over.
    EXPECT_TRUE(eventually([&] { return threadCount() <= threadsBefore + 2; }))
        << threadCount() << " vs " << threadsBefore;

    // The server-side process of connection 0 (the parent of its shell).
    const QByteArray parent = awaitFuture(SSHClientX::run(*clients[0], "echo $PPID")).trimmed();
    ASSERT_FALSE(parent.isEmpty());
    std::atomic<bool> started{false};
    ExecOptions running;
    running.cmd = "echo started; sleep 60";
    running.onStdout = [&](const QByteArray&, SSHChannel&) { started = true; };
    auto doomed = SSHClientX::exec(*clients[0], running);
    std::vector<QFuture<QByteArray>> outputs;
    for (int i = 1; i < count; ++i)
        outputs.push_back(SSHClientX::run(*clients[i], "sleep 1; echo " + std::to_string(i)));
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    ASSERT_EQ(::kill(parent.toInt(), SIGKILL), 0);

    const SSHErr lost = failureOf(doomed);
    EXPECT_EQ(lost.type(), SSHErrType::connect);
    EXPECT_NE(lost.message().find("lost"), std::string::npos) << lost.what();
    for (int i = 1; i < count; ++i)
        EXPECT_EQ(awaitFuture(outputs[static_cast<size_t>(i - 1)]), QByteArray::number(i) + "\n") << i;
    for (int i = 1; i < count; ++i)
        EXPECT_EQ(awaitFuture(SSHClientX::run(*clients[i], "echo again")), "again\n") << i;

    clients.clear();
    EXPECT_TRUE(eventually([&] { return SSHClient::liveConnectionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return threadCount() <= threadsBefore; }))
        << threadCount() << " vs " << threadsBefore;
    EXPECT_TRUE(eventually([&] { return sshd.sessionProcessCount() == 0; }));
}

// A process that exits with a connection still open ends it in its exit
// handlers, while the crypto library under it is intact. The exit happens in
// a fresh run of this binary (the threadsafe death-test style starts one), so
// the exit handlers stand in the order a real program's first connection
// leaves them.
TEST(LifecycleDeathTest, ExitingWithAConnectionOpenEndsItWhileItsLibrariesStand) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Static, so that they go at exit after the connection has ended.
            corvane::test::qtApp();
            static SshdFixture sshd;
            static KnownHosts kh;
            auto client = SSHClient::connect(params(keyHop(sshd), kh));
            awaitFuture(client->ready());
            auto shell = client->openShell({}, {});
            awaitFuture(client->forwardLocalPort("127.0.0.1", sshd.port()));
            if (!eventually([&] { return client->openChannelCount() == 1; })) std::_Exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace corvane::ssh::test
