/*
 * Gives each test a connection, an SFTP session and an empty remote folder before its body runs,
 * and takes them away afterwards. The session is opened on `client` and must be ready before `dir`
 * can be made, so the steps of SetUp depend on their order. Tests use `sftp` to prepare and check
 * remote files without going through the code under test, which logs in on its own with the Spi
 * from server().
 */
#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/server/spi.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/sftp_client.h"
#include "ssh/ssh_client_x.h"
#include "ssh/ssh_test_support.h"

// A loopback sshd shared by a suite, a folder of the test's own in the
// password user's home, and a direct SFTP session to set up and check files.
namespace corvane::test {

using ssh::test::KnownHosts;

inline QByteArray randomBytes(qint64 size) {
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(b.data()), b.size() / 4);
    return b;
}

inline void writeFile(const std::string& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so a test that must tell missing from empty checks
// QFile::exists as well.
inline QByteArray readFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RemoteDirTest : public ssh::test::SshdSuite {
protected:
    KnownHosts kh;
    QTemporaryDir local;
    const SshdTestUser& user = SshdFixture::users().password;
    std::shared_ptr<ssh::SSHClient> client;
    std::shared_ptr<ssh::SftpSession> sftp;
    QObject context;
    std::string dir; // this test's folder on the server

    void SetUp() override {
        client = ssh::SSHClient::connect(ssh::test::params(ssh::test::keyHop(*sshd), kh));
        sftp = ssh::openSftp(*client, {.context = &context});
        awaitFuture(sftp->ready());
        // Test names differ within a suite, so each test gets a folder of its own.
        dir = user.home + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        awaitFuture(sftp->mkdir(dir));
    }
    // The session goes before the connection that carries it. Waiting for closed() keeps this
    // connection from being counted as live in the next test.
    void TearDown() override {
        sftp->close();
        client->close();
        awaitFuture(client->closed());
        sshd->runAs(user, "rm -rf '" + dir + "'");
    }
    std::string localPath(const std::string& name) const {
        return local.filePath(QString::fromStdString(name)).toStdString();
    }
    Spi server() const {
        Spi s;
        s.id = "srv";
        s.name = "srv";
        s.ip = sshd->host();
        s.port = sshd->port();
        s.user = user.name;
        s.pwd = user.password;
        return s;
    }
};

} // namespace corvane::test
