/*
 * Wraps OpenSSL's AES-256-GCM, PBKDF2 and random source, and Qt's Base64 codec, in functions that
 * take views and return owned strings. No state is kept between calls; each seal or open makes its
 * own cipher context. Failures take two routes: misuse and library faults while sealing or
 * deriving throw CryptoError, while input that does not open or decode gives nullopt. aesGcmOpen
 * takes exactly what aesGcmSeal returns, given the same key, nonce and associated data.
 */
#include "foundation/utils/crypto.h"

#include <memory>

#include <QByteArray>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace corvane::crypto {

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherCtx newCtx() {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoError("EVP_CIPHER_CTX_new failed");
    return ctx;
}

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

// EVP takes int lengths; a plain cast would turn 2147483648 into a negative count, so larger views
// are refused first.
int len(std::string_view s) {
    if (s.size() > static_cast<std::size_t>(INT32_MAX)) throw CryptoError("input too large");
    return static_cast<int>(s.size());
}

// EVP gets bare pointers and reads 32 key bytes and 12 nonce bytes whatever the views hold, so a
// shorter view would be read past its end.
void checkKeyNonce(std::string_view key, std::string_view nonce) {
    if (key.size() != aesKeySize) throw CryptoError("AES-256 needs a 32-byte key");
    if (nonce.size() != gcmNonceSize) throw CryptoError("GCM needs a 12-byte nonce");
}

QByteArray qbytes(std::string_view s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

std::string randomBytes(std::size_t n) {
    std::string out(n, '\0');
    if (n > 0 && RAND_bytes(bytes(out), static_cast<int>(n)) != 1) throw CryptoError("RAND_bytes failed");
    return out;
}

std::string aesGcmSeal(std::string_view key, std::string_view nonce, std::string_view plaintext,
                       std::string_view aad) {
    checkKeyNonce(key, nonce);
    auto ctx = newCtx();
    int outLen = 0;
    std::string out(plaintext.size() + gcmTagSize, '\0');
    // Associated data goes in first, with a null output because it is authenticated but not
    // emitted; the count it leaves in outLen is overwritten by the plaintext update.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &outLen, bytes(aad), len(aad)) != 1) ||
        EVP_EncryptUpdate(ctx.get(), bytes(out), &outLen, bytes(plaintext), len(plaintext)) != 1)
        throw CryptoError("AES-GCM encryption failed");
    int finalLen = 0;
    // The tag exists only after the final step, so the order matters. GCM adds no padding: 100
    // bytes of plaintext give 100 of ciphertext, and the tag fills bytes 100 to 115.
    if (EVP_EncryptFinal_ex(ctx.get(), bytes(out) + outLen, &finalLen) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(gcmTagSize),
                            bytes(out) + plaintext.size()) != 1)
        throw CryptoError("AES-GCM encryption failed");
    return out;
}

std::optional<std::string> aesGcmOpen(std::string_view key, std::string_view nonce,
                                      std::string_view ciphertextAndTag, std::string_view aad) {
    checkKeyNonce(key, nonce);
    // Guards the subtraction below, which would wrap for input shorter than a tag. 40 bytes split
    // into 24 of ciphertext and 16 of tag.
    if (ciphertextAndTag.size() < gcmTagSize) return std::nullopt;
    const auto cipherLen = ciphertextAndTag.size() - gcmTagSize;
    std::string tag(ciphertextAndTag.substr(cipherLen));
    auto ctx = newCtx();
    std::string out(cipherLen, '\0');
    int outLen = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        (!aad.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &outLen, bytes(aad), len(aad)) != 1) ||
        EVP_DecryptUpdate(ctx.get(), bytes(out), &outLen, bytes(ciphertextAndTag),
                          len(ciphertextAndTag.substr(0, cipherLen))) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(gcmTagSize), bytes(tag)) != 1)
        return std::nullopt;
    int finalLen = 0;
    // The tag is checked here; until this succeeds, out holds unverified plaintext and must not
    // leave the function.
    if (EVP_DecryptFinal_ex(ctx.get(), bytes(out) + outLen, &finalLen) != 1) return std::nullopt;
    return out;
}

std::string pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                         std::size_t length) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    std::string out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), len(password), bytes(salt), len(salt), iterations, EVP_sha256(),
                          static_cast<int>(length), bytes(out)) != 1)
        throw CryptoError("PBKDF2 failed");
    return out;
}

std::string base64Encode(std::string_view data) {
    return qbytes(data).toBase64().toStdString();
}

std::string base64UrlEncode(std::string_view data) {
    return qbytes(data).toBase64(QByteArray::Base64UrlEncoding).toStdString();
}

std::optional<std::string> base64Decode(std::string_view text) {
    // Keys written by earlier versions use the URL alphabet, backups the
    // standard one; '-' or '_' tells which.
    const bool url = text.find_first_of("-_") != std::string_view::npos;
    // A text mixing both alphabets, with '+' and '-' say, is read as URL and fails on the '+'.
    auto options = (url ? QByteArray::Base64UrlEncoding : QByteArray::Base64Encoding) |
                   QByteArray::AbortOnBase64DecodingErrors;
    auto result = QByteArray::fromBase64Encoding(qbytes(text), options);
    if (!result) return std::nullopt;
    return result.decoded.toStdString();
}

std::optional<std::string> base64DecodeStrict(std::string_view text) {
    // Qt's decoder accepts missing padding, so the length is checked here.
    if (text.size() % 4 != 0) return std::nullopt;
    const auto isAlphabet = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/';
    };
    std::size_t padding = 0;
    // At most two '=' count as padding: "YQ==" leaves "YQ" to check, while "Y===" leaves "Y=",
    // which fails the alphabet test.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!isAlphabet(text[i])) return std::nullopt;
    auto result = QByteArray::fromBase64Encoding(qbytes(text), QByteArray::Base64Encoding |
                                                                   QByteArray::AbortOnBase64DecodingErrors);
    if (!result) return std::nullopt;
    return result.decoded.toStdString();
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
    // Length is not hidden: a mismatch returns at once, and CRYPTO_memcmp needs equal sizes.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace corvane::crypto
