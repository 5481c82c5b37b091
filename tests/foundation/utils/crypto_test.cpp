/*
 * Checks the crypto helpers: sealing is undone only with matching key and additional data, key
 * derivation matches fixed vectors, and both base64 alphabets decode.
 */
#include "foundation/utils/crypto.h"

#include <gtest/gtest.h>

namespace corvane::crypto {
namespace {

using namespace std::literals;

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // unsigned char matters: as a negative char, 0xfb would index outside the digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(Crypto, GcmSealsAndOpensOnlyWithSameKeyAndAad) {
    const auto key = randomBytes(aesKeySize);
    const auto nonce = randomBytes(gcmNonceSize);
    // The sv suffix keeps the bytes after the zero; as plain C strings, both variants would shrink
    // to "box".
    const auto sealed = aesGcmSeal(key, nonce, "secret text", "box\0key"sv);
    // Eleven text bytes plus the tag; the nonce is not included.
    EXPECT_EQ(sealed.size(), 11 + gcmTagSize);
    EXPECT_EQ(aesGcmOpen(key, nonce, sealed, "box\0key"sv), "secret text");
    EXPECT_EQ(aesGcmOpen(key, nonce, sealed, "box\0other"sv), std::nullopt);
    EXPECT_EQ(aesGcmOpen(randomBytes(aesKeySize), nonce, sealed, "box\0key"sv), std::nullopt);
    auto altered = sealed;
    altered[0] ^= 1;
    EXPECT_EQ(aesGcmOpen(key, nonce, altered, "box\0key"sv), std::nullopt);
    EXPECT_EQ(aesGcmOpen(key, nonce, "short"), std::nullopt);
    EXPECT_THROW(aesGcmSeal("short key", nonce, "x"), CryptoError);
}

TEST(Crypto, Pbkdf2MatchesKnownVector) {
    EXPECT_EQ(hex(pbkdf2Sha256("password", "salt", 1, 32)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(hex(pbkdf2Sha256("password", "salt", 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

TEST(Crypto, Base64FormsRoundTrip) {
    // Chosen so that the encoding contains + and /, the characters in which the alphabets differ.
    const std::string bytes("\xfb\xff\x00\x01", 4);
    EXPECT_EQ(base64Encode(bytes), "+/8AAQ==");
    EXPECT_EQ(base64UrlEncode(bytes), "-_8AAQ==");
    EXPECT_EQ(base64Decode("+/8AAQ=="), bytes);
    EXPECT_EQ(base64Decode("-_8AAQ=="), bytes);
    EXPECT_EQ(base64Decode("not base64!"), std::nullopt);
    // 32 bytes make 11 groups of four characters, padding included.
    EXPECT_EQ(base64UrlEncode(randomBytes(32)).size(), 44u);
}

} // namespace
} // namespace corvane::crypto
