#include <gtest/gtest.h>

#include <QThread>

#include <dirent.h>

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

} // namespace
} // namespace corvane::ssh::test
