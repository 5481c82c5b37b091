// Keys as users make them, through the same steps as the key edit screen
// (decrypt on the worker, store through the provider), then used by the
// connection factory to log in to the loopback sshd.

#include <gtest/gtest.h>

#include <libssh/libssh.h>

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include "../store/stores_fixture.h"
#include "core/private_key/key_import.h"
#include "core/private_key/private_key_provider.h"
#include "core/server/gen_client.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "fixtures/store_env.h"
#include "fixtures/test_keys.h"
#include "ssh/private_key.h"
#include "ssh/ssh_client_x.h"

namespace corvane::test {
namespace {

// "<type> <base64>" of the key's public half, for authorized_keys.
std::string publicLine(const std::string& plainPem) {
    ssh_key key = nullptr, pub = nullptr;
    char* b64 = nullptr;
    std::string line;
    if (ssh_pki_import_privkey_base64(plainPem.c_str(), "", nullptr, nullptr, &key) == SSH_OK &&
        ssh_pki_export_privkey_to_pubkey(key, &pub) == SSH_OK &&
        ssh_pki_export_pubkey_base64(pub, &b64) == SSH_OK)
        line = std::string(ssh_key_type_to_char(ssh_key_type(pub))) + " " + b64;
    ssh_string_free_char(b64);
    ssh_key_free(pub);
    ssh_key_free(key);
    return line;
}

class KeyLoginTest : public StoresTest, public ::testing::WithParamInterface<TestKeyKind> {
protected:
    static void SetUpTestSuite() { sshd_ = new SshdFixture(); }
    static void TearDownTestSuite() {
        delete sshd_;
        sshd_ = nullptr;
    }
    static SshdFixture* sshd_;
    QTemporaryDir keyDir;
    QTemporaryDir khDir;
};
SshdFixture* KeyLoginTest::sshd_ = nullptr;

TEST_P(KeyLoginTest, ImportedKeyLogsIn) {
    const TestKeyKind kind = GetParam();
    LogCapture logs;
    const KeyFileRead file = readKeyFile(makeTestKey(keyDir.path().toStdString(), kind));
    ASSERT_EQ(file.outcome, KeyFileRead::Outcome::ok);
    EXPECT_EQ(ssh::isPemEncrypted(file.text), kind.encrypted);

    PrivateKeyProvider keys;
    keys.load();
    if (kind.encrypted) {
        try {
            awaitFuture(PrivateKeyProvider::decrypt(file.text, "not the pass phrase"));
            ADD_FAILURE() << "a wrong pass phrase was accepted";
        } catch (const ssh::PrivateKeyError& e) {
            EXPECT_EQ(e.kind(), ssh::PrivateKeyError::Kind::wrongPassphrase);
        }
        EXPECT_TRUE(keys.pkis.value().empty());
    }
    // libssh 0.10 signs with no Ed25519 key read through OpenSSL (PKCS#8),
    // and writes back no RSA key read from the OpenSSH format: such keys are
    // refused with their own error instead of being stored unusable.
    const bool unusable = (kind.type == "ed25519" && kind.format == "pkcs8") ||
                          (kind.type == "rsa" && kind.format == "openssh" && kind.encrypted);
    if (unusable) {
        try {
            awaitFuture(PrivateKeyProvider::decrypt(file.text, testKeyPassphrase()));
            ADD_FAILURE() << "an unusable key was accepted";
        } catch (const ssh::PrivateKeyError& e) {
            EXPECT_EQ(e.kind(), ssh::PrivateKeyError::Kind::unsupported);
        }
        return;
    }
    const std::string plain = awaitFuture(PrivateKeyProvider::decrypt(file.text, testKeyPassphrase()));
    EXPECT_FALSE(ssh::isPemEncrypted(plain));
    if (!kind.encrypted) {
        EXPECT_EQ(plain, file.text) << "an unencrypted key is stored as it came";
    }
    ASSERT_EQ(keys.add(PrivateKeyInfo{"k", plain}), PrivateKeyProvider::Write::done);

    SshdFixture::authorizeKey(publicLine(plain));
    Spi spi;
    spi.id = spi.name = "s";
    spi.ip = sshd_->host();
    spi.port = sshd_->port();
    spi.user = SshdFixture::users().password.name;
    spi.pubKeyId = "k";
    GenClientOptions options;
    options.knownHostsPath = khDir.filePath("known_hosts").toStdString();
    auto client = genClient(spi, options);
    EXPECT_EQ(awaitFuture(ssh::SSHClientX::run(*client, "id -un")).trimmed().toStdString(), spi.user);

    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.find(testKeyPassphrase()), std::string::npos) << line;
        EXPECT_EQ(line.find(plain.substr(40, 40)), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyLoginTest, ::testing::ValuesIn(allTestKeyKinds()),
                         [](const auto& info) { return info.param.name(); });

TEST(KeyText, TextsThatAreNoKeyAreRefused) {
    for (const char* text :
         {"", "hello", "-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n-----END OPENSSH PRIVATE KEY-----",
          "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIG2 user@host"}) {
        try {
            prepareKeyText(text, "");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ssh::PrivateKeyError& e) {
            EXPECT_EQ(e.kind(), ssh::PrivateKeyError::Kind::notAKey) << text;
        }
    }
}

} // namespace
} // namespace corvane::test
