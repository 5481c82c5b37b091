#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <map>

#include "ssh/sftp_client.h"
#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

// Waits (without a time assertion) until `pred` holds; false after ~10 s.
template <class Pred> bool eventually(Pred pred) {
    for (int i = 0; i < 1000; ++i) {
        if (pred()) return true;
        QThread::msleep(10);
    }
    return pred();
}

TEST(JumpChainTest, TwoHopsOpenOuterFirstAndCloseWithTheInner) {
    SshdFixture a, b, c;
    KnownHosts kh;
    ConnectParams p = params(keyHop(a), kh);
    p.jumps = {hop(c, SshdFixture::users().password), keyHop(b, "rsa")}; // C reached directly, then B
    {
        auto client = SSHClient::connect(p);
        EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "id -un")).trimmed().toStdString(),
                  SshdFixture::users().password.name);
        // Every hop holds one connection while the target is open.
        EXPECT_EQ(a.sessionProcessCount() > 0, true);
        EXPECT_EQ(b.sessionProcessCount() > 0, true);
        EXPECT_EQ(c.sessionProcessCount() > 0, true);
        // Bulk data through both tunnels (libssh's own connector stalled near 1 MiB).
        auto out = awaitFuture(SSHClientX::run(*client, "head -c 3145728 /dev/zero"));
        EXPECT_EQ(out.size(), 3145728);
        auto closed = client->closed();
        client.reset();
        awaitFuture(closed);
    }
    EXPECT_TRUE(eventually([&] { return SSHClient::liveConnectionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return c.sessionProcessCount() == 0 && b.sessionProcessCount() == 0; }));
    // Each host key was recorded under its own address.
    QFile f(QString::fromStdString(kh.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    for (auto* s : {&a, &b, &c}) {
        EXPECT_TRUE(
            text.contains(QByteArray::fromStdString("[127.0.0.1]:" + std::to_string(s->port()) + " ")));
    }
}

// SFTP's requests wait for their answers on the connection's event thread;
// through a jump host those answers pass the jump connection's tunnel, which
// must not wait on the same thread (it did: the session never started).
TEST(JumpChainTest, SftpCopiesBothWaysThroughAJumpHost) {
    SshdFixture a, b;
    KnownHosts kh;
    ConnectParams p = params(keyHop(a), kh);
    p.jumps = {keyHop(b)};
    auto client = SSHClient::connect(p);
    auto sftp = openSftp(*client);
    awaitFuture(sftp->ready());
    QTemporaryDir dir;
    const std::string local = dir.filePath("up.bin").toStdString();
    QByteArray body(5 * 1024 * 1024 + 3, 'x');
    for (qsizetype i = 0; i < body.size(); i += 4096)
        body[i] = static_cast<char>(i / 4096);
    {
        QFile f(QString::fromStdString(local));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    const std::string remote = SshdFixture::users().password.home + "/jump-sftp.bin";
    EXPECT_EQ(awaitFuture(sftp->upload(local, remote)), static_cast<std::uint64_t>(body.size()));
    SftpDownloadOptions back;
    back.localPath = dir.filePath("down.bin").toStdString();
    EXPECT_EQ(awaitFuture(sftp->download(remote, back)), static_cast<std::uint64_t>(body.size()));
    QFile down(QString::fromStdString(back.localPath));
    ASSERT_TRUE(down.open(QIODevice::ReadOnly));
    EXPECT_TRUE(down.readAll() == body);
    awaitFuture(sftp->remove(remote));
    auto closed = client->closed();
    client.reset();
    awaitFuture(closed);
}

// Uploads through a hop stream their data through a command channel; a
// server that allows no second session (or runs no commands) still gets
// the file through SFTP's own writes.
TEST(JumpChainTest, UploadFallsBackToSftpWritesWithoutACommandChannel) {
    SshdFixture::Options one;
    one.maxSessions = 1;
    SshdFixture a(one), b;
    KnownHosts kh;
    ConnectParams p = params(keyHop(a), kh);
    p.jumps = {keyHop(b)};
    auto client = SSHClient::connect(p);
    auto sftp = openSftp(*client);
    awaitFuture(sftp->ready());
    QTemporaryDir dir;
    const std::string local = dir.filePath("up.bin").toStdString();
    QByteArray body(1024 * 1024 + 7, 'y');
    for (qsizetype i = 0; i < body.size(); i += 1000)
        body[i] = static_cast<char>(i / 1000);
    {
        QFile f(QString::fromStdString(local));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    const std::string remote = SshdFixture::users().password.home + "/jump-fallback.bin";
    EXPECT_EQ(awaitFuture(sftp->upload(local, remote)), static_cast<std::uint64_t>(body.size()));
    QFile stored(QString::fromStdString(remote));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll() == body);
    awaitFuture(sftp->remove(remote));
    auto closed = client->closed();
    client.reset();
    awaitFuture(closed);
}

TEST(JumpChainTest, FailingJumpHostFailsTheTarget) {
    SshdFixture a, c;
    KnownHosts kh;
    ConnectParams p = params(keyHop(a), kh);
    auto bad = hop(c, SshdFixture::users().password);
    bad.password = "wrong-password-x";
    p.jumps = {bad};
    auto client = SSHClient::connect(p);
    SSHErr e = failureOf(client->ready());
    EXPECT_EQ(e.type(), SSHErrType::auth) << e.what();
    EXPECT_NE(e.message().find("Jump host"), std::string::npos);
}

TEST(JumpChainTest, BuildFollowsIdsAndRejectsLoops) {
    using Entry = std::pair<HopParams, std::optional<std::string>>;
    auto store = [](std::map<std::string, std::optional<std::string>> jumps) {
        return [jumps](const std::string& id) -> std::optional<Entry> {
            auto it = jumps.find(id);
            if (it == jumps.end()) return std::nullopt;
            HopParams h;
            h.id = id;
            return Entry{h, it->second};
        };
    };
    auto ids = [](const std::vector<HopParams>& hops) {
        std::vector<std::string> out;
        for (const auto& h : hops)
            out.push_back(h.id);
        return out;
    };
    // A jumps through B, B through C: C opens first.
    EXPECT_EQ(ids(buildJumpChain("A", "B", store({{"B", "C"}, {"C", std::nullopt}}))),
              (std::vector<std::string>{"C", "B"}));
    // A missing record ends the chain.
    EXPECT_EQ(ids(buildJumpChain("A", "B", store({{"B", "gone"}}))), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(buildJumpChain("A", std::nullopt, store({})).empty());
    struct Loop {
        std::optional<std::string> first;
        std::map<std::string, std::optional<std::string>> jumps;
        std::string path;
    };
    for (const auto& loop : std::vector<Loop>{{"A", {{"A", "A"}}, "A -> A"},
                                              {"B", {{"B", "A"}, {"A", "B"}}, "A -> B -> A"},
                                              {"B", {{"B", "C"}, {"C", "B"}}, "A -> B -> C -> B"}}) {
        try {
            buildJumpChain("A", loop.first, store(loop.jumps));
            ADD_FAILURE() << loop.path;
        } catch (const SSHErr& e) {
            EXPECT_EQ(e.type(), SSHErrType::connect);
            EXPECT_EQ(e.message(), "Jump chain loops: " + loop.path);
        }
    }
}

} // namespace
} // namespace corvane::ssh::test
