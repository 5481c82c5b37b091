/*
 * Checks password-based encryption against vectors made by another implementation, and pins how
 * damaged or foreign input is refused. The tests share one table of known answers and use its
 * first entry as the valid envelope they damage. An envelope is Base64 over a 12-byte magic,
 * 32-byte salt, 12-byte nonce, the ciphertext and a 16-byte tag; the offsets and lengths used
 * below follow from that layout. Error texts and text ids are compared exactly, so changing either
 * one means changing the table here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/utils/crypto.h"
#include "foundation/utils/cryptor.h"

namespace corvane {
namespace {

// Turns each pair of digits into one byte, so "a5" becomes the single byte 0xa5. The bound i + 1 <
// size leaves out an odd last digit, and std::stoi throws on a pair such as "zz".
std::string fromHex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Made by make_cryptor_vectors.py beside this file with Python's
// `cryptography` package, independently of the app's OpenSSL code.
struct KnownAnswer {
    std::string password;
    std::string saltHex;
    std::string nonceHex;
    std::string plain;
    std::string envelope;
};

const std::vector<KnownAnswer>& knownAnswers() {
    // Built on the first call and kept until the program ends, so tests may hold references to its
    // entries.
    static const std::vector<KnownAnswer> cases{
        {"pass", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "6465666768696a6b6c6d6e6f", R"({"version":2})",
         "Tk9YQV9FTkNfVjAxAAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh9kZWZnaGlqa2xtbm98oBeHVGreYL7IYWrzGiVDvAu"
         "He8"
         "vBF/HaI9i7/w=="},
        {"P\u00e4ssw\u00f6rd \u2713", "a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5",
         "5a5a5a5a5a5a5a5a5a5a5a5a", "x",
         "Tk9YQV9FTkNfVjAxpaWlpaWlpaWlpaWlpaWlpaWlpaWlpaWlpaWlpaWlpaVaWlpaWlpaWlpaWlpGR0hS57+7EjiZ//"
         "hHhKP5jA=="},
        {"hunter2", "fffefdfcfbfaf9f8f7f6f5f4f3f2f1f0efeeedecebeae9e8e7e6e5e4e3e2e1e0",
         "000102030405060708090a0b",
         "{\"spis\":{\"a\":{\"name\":\"\u00fc\u20ac\u6f22\u5b57\"}},\"date\":1700000000000}",
         "Tk9YQV9FTkNfVjAx//79/Pv6+fj39vX08/Lx8O/"
         "u7ezr6uno5+bl5OPi4eAAAQIDBAUGBwgJCgvOfMR4KFFT6hEidzPxsXpyx8S5fK"
         "6uENPDxITKnjsm2c8shtFLanxQCw3OolMKV2h6kErV/Ppsc5XiqGWnuNsyGeVliL74SQPg0A=="},
    };
    return cases;
}

TEST(CryptorTest, KnownAnswersDecryptHereAndEncryptAsElsewhere) {
    for (const auto& c : knownAnswers()) {
        EXPECT_EQ(Cryptor::decrypt(c.envelope, c.password), c.plain) << c.password;
        // With salt and nonce passed in, the output is repeatable and can be compared as a whole;
        // encrypt() gives no such repeatable result.
        EXPECT_EQ(Cryptor::encryptWith(c.plain, c.password, fromHex(c.saltHex), fromHex(c.nonceHex)),
                  c.envelope)
            << c.password;
        EXPECT_TRUE(Cryptor::isEncrypted(c.envelope));
    }
}

TEST(CryptorTest, FreshSaltAndNonceEveryTime) {
    const std::string a = Cryptor::encrypt("same text", "pw");
    const std::string b = Cryptor::encrypt("same text", "pw");
    // Text and password are the same, so only newly drawn random parts can make the two differ.
    EXPECT_NE(a, b);
    EXPECT_EQ(Cryptor::decrypt(a, "pw"), "same text");
    EXPECT_EQ(Cryptor::decrypt(b, "pw"), "same text");
    // The output must be one unbroken line, since decrypt refuses an envelope with a line break in
    // it.
    EXPECT_EQ(a.find('\n'), std::string::npos);
}

// Offsets into the decoded envelope of the first known answer.
TEST(CryptorTest, AnyFlippedBitFailsTheTag) {
    const auto& c = knownAnswers().front();
    const std::string bytes = *crypto::base64Decode(c.envelope);
    struct Flip {
        const char* part;
        std::size_t offset;
    };
    // 12 + 32 + 12 = 56, where the ciphertext begins. The first answer has 13 bytes of text, so
    // the tag takes bytes 69 to 84.
    const std::size_t sealed = Cryptor::magic.size() + Cryptor::saltSize + Cryptor::nonceSize;
    for (const Flip f :
         {Flip{"salt", 12}, Flip{"salt end", 43}, Flip{"nonce", 44}, Flip{"nonce end", 55},
          Flip{"ciphertext", sealed}, Flip{"tag", bytes.size() - 16}, Flip{"tag end", bytes.size() - 1}}) {
        // Each flip starts from an intact copy, so exactly one bit is wrong at a time.
        std::string changed = bytes;
        // Length, magic and Base64 form stay valid, so the format checks pass and authentication
        // has to catch the change, in the salt and nonce as well as in the ciphertext.
        changed[f.offset] = static_cast<char>(changed[f.offset] ^ 0x01);
        try {
            Cryptor::decrypt(crypto::base64Encode(changed), c.password);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining offsets are
            // still tried.
            ADD_FAILURE() << f.part << " flip decrypted";
        } catch (const CryptorError& e) {
            EXPECT_STREQ(e.what(), "Failed to decrypt: incorrect password or corrupted data") << f.part;
            EXPECT_EQ(e.kind(), CryptorError::Kind::WrongPassword);
        }
    }
}

TEST(CryptorTest, EveryErrorText) {
    const auto& c = knownAnswers().front();
    std::string otherMagic = *crypto::base64Decode(c.envelope);
    otherMagic[0] = 'M';
    // 12 + 59 = 71 bytes, one less than magic, salt, nonce and tag need together (72).
    const std::string shortEnvelope =
        crypto::base64Encode(std::string(Cryptor::magic) + std::string(59, 'x'));
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
        const char* textId;
    };
    // The lambdas refer to the locals above and are called before those go out of scope. The "URL
    // alphabet" case needs a '/' in the first envelope: without one, find() gives npos and
    // replace() throws std::out_of_range instead of a CryptorError.
    const std::vector<Case> cases{
        {"encrypt empty password", [] { Cryptor::encrypt("x", ""); }, "Password cannot be empty",
         "cryptorPasswordEmpty"},
        {"encrypt empty text", [] { Cryptor::encrypt("", "pw"); }, "Data cannot be empty",
         "cryptorDataEmpty"},
        {"decrypt empty password", [&] { Cryptor::decrypt(c.envelope, ""); }, "Password cannot be empty",
         "cryptorPasswordEmpty"},
        {"decrypt empty envelope", [] { Cryptor::decrypt("", "pw"); }, "Encrypted data cannot be empty",
         "cryptorEncryptedEmpty"},
        {"wrong password", [&] { Cryptor::decrypt(c.envelope, "pass2"); },
         "Failed to decrypt: incorrect password or corrupted data", "cryptorWrongPassword"},
        {"not Base64", [] { Cryptor::decrypt("not base64!", "pw"); },
         "Failed to decrypt: invalid Base64 format", "cryptorInvalidBase64"},
        {"URL alphabet",
         [&] { Cryptor::decrypt(std::string(c.envelope).replace(c.envelope.find('/'), 1, "_"), "pw"); },
         "Failed to decrypt: invalid Base64 format", "cryptorInvalidBase64"},
        {"missing padding", [&] { Cryptor::decrypt(c.envelope.substr(0, c.envelope.size() - 2), "pw"); },
         "Failed to decrypt: invalid Base64 format", "cryptorInvalidBase64"},
        {"line break", [&] { Cryptor::decrypt(c.envelope.substr(0, 8) + "\n" + c.envelope.substr(8), "pw"); },
         "Failed to decrypt: invalid Base64 format", "cryptorInvalidBase64"},
        {"too short", [&] { Cryptor::decrypt(shortEnvelope, "pw"); },
         "Failed to decrypt: Invalid encrypted data format", "cryptorFailed"},
        {"other magic", [&] { Cryptor::decrypt(crypto::base64Encode(otherMagic), "pw"); },
         "Failed to decrypt: Invalid encrypted data format", "cryptorFailed"},
    };
    for (const auto& tc : cases) {
        try {
            tc.call();
            ADD_FAILURE() << tc.name << " did not throw";
        } catch (const CryptorError& e) {
            EXPECT_STREQ(e.what(), tc.message) << tc.name;
            EXPECT_EQ(e.textId(), tc.textId) << tc.name;
            // An id that decrypt or encrypt reports must also be in cryptorErrorTextIds, so a new
            // error has to be added there too.
            EXPECT_NE(std::find(cryptorErrorTextIds.begin(), cryptorErrorTextIds.end(), e.textId()),
                      cryptorErrorTextIds.end());
        }
    }
}

TEST(CryptorTest, WhatIsNotAnEnvelope) {
    std::string otherMagic = *crypto::base64Decode(knownAnswers().front().envelope);
    // Only the last byte of the magic differs here, so comparing a shorter prefix would not be
    // enough.
    otherMagic[11] = '2';
    for (const std::string& text :
         {std::string(), std::string(R"({"version":2,"date":1})"), std::string("%%%%"),
          crypto::base64Encode(std::string(Cryptor::magic) + std::string(59, 'x')),
          crypto::base64Encode(otherMagic)})
        EXPECT_FALSE(Cryptor::isEncrypted(text)) << text;
    // 12 + 60 = 72 bytes is the smallest accepted size, an envelope with no ciphertext. The filler
    // could never be decrypted: isEncrypted judges the form, not the content.
    EXPECT_TRUE(
        Cryptor::isEncrypted(crypto::base64Encode(std::string(Cryptor::magic) + std::string(60, 'x'))));
}

} // namespace
} // namespace corvane
