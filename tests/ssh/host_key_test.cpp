#include <gtest/gtest.h>

#include <QFile>

#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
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
    EXPECT_EQ(text.count('\n'), 1);
    f.close();

    sshd.stop();
    sshd.start(/*newHostKey=*/true);
    std::string second = sshd.hostKeyFingerprint();
    ASSERT_NE(first, second);
    int attemptsBefore = countOf(sshd.logText(), "Accepted ") + countOf(sshd.logText(), "Failed ");
    auto client = SSHClient::connect(p);
    SSHErr e = failureOf(client->ready());
    EXPECT_EQ(e.type(), SSHErrType::connect);
    EXPECT_NE(e.message().find(first), std::string::npos) << e.what();
    EXPECT_NE(e.message().find(second), std::string::npos) << e.what();
    // No authentication reached the server.
    int attemptsAfter = countOf(sshd.logText(), "Accepted ") + countOf(sshd.logText(), "Failed ");
    EXPECT_EQ(attemptsBefore, attemptsAfter);
    // The recorded key is kept.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
}

} // namespace
} // namespace corvane::ssh::test
