/*
 * Checks the parts of the SSH code that need no connection: error texts and advice, the count of
 * failed tries, and finding and decrypting private keys. The limit source and the key lookup are
 * process-wide hooks, so the tests that set them clear them again with an empty function.
 */
#include <gtest/gtest.h>

#include "ssh/private_key.h"
#include "ssh/try_limiter.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

TEST(SSHErrTest, TextAndAdvice) {
    SSHErr e(SSHErrType::noPrivateKey, "key [k1] not found");
    EXPECT_STREQ(e.what(), "SSHErr<NoPrivateKey>: key [k1] not found");
    EXPECT_EQ(e.solution().value_or(""),
              "The private key does not exist, it may have been deleted or there is a configuration error.");
    EXPECT_EQ(SSHErr(SSHErrType::segements).kindName(), "segements");
    // Advice is optional: a connection error carries none, while a failed directory change does.
    EXPECT_FALSE(SSHErr(SSHErrType::connect).solution());
    EXPECT_TRUE(SSHErr(SSHErrType::chdir).solution());
}

TEST(TryLimiterTest, CountsFailuresUpToTheSetting) {
    int limit = 2;
    // `limit` is captured by reference, so later assignments take effect at the next `canTry`
    // without setting the source again.
    TryLimiter::setMaxRetryCountSource([&] { return limit; });
    const std::string id = "try-limiter-test";
    // The counts are kept per id outside the test, so it starts from a known zero.
    TryLimiter::reset(id);
    EXPECT_TRUE(TryLimiter::canTry(id));
    TryLimiter::inc(id);
    EXPECT_TRUE(TryLimiter::canTry(id));
    TryLimiter::inc(id);
    EXPECT_FALSE(TryLimiter::canTry(id)); // the third attempt after two failures
    limit = 0;                            // no limit
    EXPECT_TRUE(TryLimiter::canTry(id));
    limit = -1;
    EXPECT_TRUE(TryLimiter::canTry(id));
    limit = 2;
    TryLimiter::reset(id);
    EXPECT_TRUE(TryLimiter::canTry(id));
    EXPECT_EQ(TryLimiter::count("never-seen"), 0);
    // The source refers to a local variable and must be gone before the function returns.
    TryLimiter::setMaxRetryCountSource({});
}

TEST(PrivateKeyTest, LookupAndDecryption) {
    setPrivateKeyLookup([](const std::string& id) -> std::optional<std::string> {
        if (id == "k1") return "PEM";
        return std::nullopt;
    });
    EXPECT_EQ(getPrivateKey("k1"), "PEM");
    try {
        getPrivateKey("gone");
        // Reached only if nothing was thrown; without it a lookup that wrongly succeeds would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const SSHErr& e) {
        EXPECT_EQ(e.type(), SSHErrType::noPrivateKey);
        EXPECT_EQ(e.message(), "key [gone] not found");
    }
    setPrivateKeyLookup({});

    std::string plain = SshdFixture::keyPem("ed25519");
    EXPECT_FALSE(isPemEncrypted(plain));
    // A plain key comes back unchanged and its pass phrase is not looked at.
    EXPECT_EQ(decyptPem({plain, "ignored"}), plain);
    std::string ed =
        decyptPem({SshdFixture::encryptedKeyPem("ed25519"), SshdFixture::encryptedKeyPassphrase()});
    // The two key types come out in different containers: Ed25519 in OpenSSH's own format, RSA
    // under the generic header checked below.
    EXPECT_NE(ed.find("BEGIN OPENSSH PRIVATE KEY"), std::string::npos);
    std::string rsa = decyptPem({SshdFixture::encryptedKeyPem("rsa"), SshdFixture::encryptedKeyPassphrase()});
    EXPECT_NE(rsa.find("BEGIN PRIVATE KEY"), std::string::npos);
    EXPECT_FALSE(isPemEncrypted(rsa));
    try {
        decyptPem({SshdFixture::encryptedKeyPem("ed25519"), "wrong pass phrase 42"});
        ADD_FAILURE();
    } catch (const std::exception& e) {
        // The error may end up in a log or dialog, so it must not repeat the pass phrase.
        EXPECT_EQ(std::string(e.what()).find("wrong pass phrase 42"), std::string::npos);
    }
}

} // namespace
} // namespace corvane::ssh::test
