/*
 * Runs the host key rules end to end against real sshd fixtures. Both tests follow one path:
 * connect so that the key gets recorded, restart sshd with a new key, take the HostKeyChange out
 * of the resulting failure, hand it to replaceKnownHost and connect again with the same
 * parameters. The first connection is essential, since a key can only count as changed once an
 * entry for it exists.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ssh/known_hosts_file.h"
#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

// The search resumes one character after each hit, so overlapping matches count as well: "aa" is
// found twice in "aaa".
int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The blob of the fixture's current host key, as its .pub file holds it.
std::string hostKeyBase64(const SshdFixture& sshd) {
    QFile f(QString::fromStdString(sshd.dir() + "/host_ed25519.pub"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // A .pub line reads "type base64 comment", so field 1 is the blob. value(1) gives an empty
    // string when there is no such field.
    return f.readAll().simplified().split(' ').value(1).toStdString();
}

TEST(HostKeyTest, TrustOnFirstUseThenAChangedKeyFailsBeforeLogin) {
    SshdFixture sshd;
    KnownHosts kh;
    auto p = params(hop(sshd, SshdFixture::users().password), kh);
    std::string first = sshd.hostKeyFingerprint();
    for (int i = 0; i < 2; ++i) { // recorded, then matched
        auto client = SSHClient::connect(p);
        EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "echo ok")), "ok\n");
    }
    QFile f(QString::fromStdString(kh.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith(
        QByteArray::fromStdString("[127.0.0.1]:" + std::to_string(sshd.port()) + " ssh-ed25519 ")));
    // Still one line after two connections: the second matched the entry and added nothing.
    EXPECT_EQ(text.count('\n'), 1);
    f.close();

    sshd.stop();
    // p is used again below, so the server has to return on the same port for the recorded entry
    // to apply to it.
    sshd.start(/*newHostKey=*/true);
    std::string second = sshd.hostKeyFingerprint();
    ASSERT_NE(first, second);
    // The log may still hold the logins of the loop above, so the counts before and after are
    // compared instead of expecting zero.
    int attemptsBefore = countOf(sshd.logText(), "Accepted ") + countOf(sshd.logText(), "Failed ");
    auto client = SSHClient::connect(p);
    SSHErr e = failureOf(client->ready());
    EXPECT_EQ(e.type(), SSHErrType::connect);
    EXPECT_NE(e.message().find(first), std::string::npos) << e.what();
    EXPECT_NE(e.message().find(second), std::string::npos) << e.what();
    ASSERT_TRUE(e.hostKeyChange()) << e.what();
    const HostKeyChange& change = *e.hostKeyChange();
    EXPECT_EQ(change.host, "127.0.0.1");
    EXPECT_EQ(change.port, sshd.port());
    EXPECT_EQ(change.recorded, (std::vector<KnownHostKey>{{"ssh-ed25519", first}}));
    EXPECT_EQ(change.offered, (KnownHostKey{"ssh-ed25519", second}));
    EXPECT_EQ(change.offeredBase64, hostKeyBase64(sshd));
    EXPECT_EQ(e.solutionKey(), "hostKeyChangedTip");
    // No authentication reached the server.
    int attemptsAfter = countOf(sshd.logText(), "Accepted ") + countOf(sshd.logText(), "Failed ");
    EXPECT_EQ(attemptsBefore, attemptsAfter);
    // The recorded key is kept.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
    f.close();

    // Trusted by the user: the entry is replaced and the next connection logs in.
    replaceKnownHost(kh.path(), change);
    auto again = SSHClient::connect(p);
    EXPECT_EQ(awaitFuture(SSHClientX::run(*again, "echo ok")), "ok\n");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(),
              "[127.0.0.1]:" + std::to_string(sshd.port()) + " ssh-ed25519 " + hostKeyBase64(sshd) + "\n");
}

// The refused hop is the jump server: the detail names it, not the target,
// and recording its key lets the chain through.
TEST(HostKeyTest, AChangedJumpHostKeyNamesTheJumpHost) {
    SshdFixture target, jump;
    KnownHosts kh;
    ConnectParams p = params(keyHop(target), kh);
    p.jumps = {hop(jump, SshdFixture::users().password)};
    // The temporary client lives until the end of the full expression, and so outlasts the wait
    // for its result.
    EXPECT_EQ(awaitFuture(SSHClientX::run(*SSHClient::connect(p), "echo ok")), "ok\n");
    jump.stop();
    jump.start(/*newHostKey=*/true);

    SSHErr e = failureOf(SSHClient::connect(p)->ready());
    ASSERT_TRUE(e.hostKeyChange()) << e.what();
    EXPECT_NE(e.message().find("Jump host"), std::string::npos) << e.what();
    EXPECT_EQ(e.hostKeyChange()->port, jump.port());
    EXPECT_EQ(e.hostKeyChange()->offered.fingerprint, jump.hostKeyFingerprint());

    replaceKnownHost(kh.path(), *e.hostKeyChange());
    EXPECT_EQ(awaitFuture(SSHClientX::run(*SSHClient::connect(p), "echo ok")), "ok\n");
}

} // namespace
} // namespace corvane::ssh::test
