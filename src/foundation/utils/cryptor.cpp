/*
 * Turns text into a password-protected Base64 envelope and back. Encrypting derives a key from
 * password and salt, seals the text and puts magic, salt and nonce in front. Decrypting checks the
 * form, cuts the fields out at fixed offsets, derives the same key and opens the rest. Salt and
 * nonce stay readable because decryption needs them first.
 */
#include "foundation/utils/cryptor.h"

#include <optional>

#include "foundation/utils/crypto.h"

namespace corvane {

namespace {

constexpr const char* failedPrefix = "Failed to decrypt: ";

[[noreturn]] void failArgument(const char* message, const char* textId) {
    throw CryptorError(CryptorError::Kind::Argument, message, textId);
}

// The decoded bytes of a text that is an envelope; throws InvalidBase64 for
// text that is not strict Base64 and Other for Base64 that is no envelope.
std::string envelopeBytes(std::string_view text) {
    auto bytes = crypto::base64DecodeStrict(text);
    if (!bytes)
        throw CryptorError(CryptorError::Kind::InvalidBase64,
                           std::string(failedPrefix) + "invalid Base64 format", "cryptorInvalidBase64");
    // Both tests look at form only and need no password. The 72-byte minimum also keeps the fixed
    // offsets in decrypt inside the data.
    if (bytes->size() < Cryptor::minEnvelopeSize ||
        !crypto::constantTimeEquals(std::string_view(*bytes).substr(0, Cryptor::magic.size()),
                                    Cryptor::magic)) {
        const std::string detail = "Invalid encrypted data format";
        throw CryptorError(CryptorError::Kind::Other, failedPrefix + detail, "cryptorFailed", detail);
    }
    return std::move(*bytes);
}

} // namespace

std::string Cryptor::encrypt(std::string_view plain, std::string_view password) {
    if (password.empty()) failArgument("Password cannot be empty", "cryptorPasswordEmpty");
    if (plain.empty()) failArgument("Data cannot be empty", "cryptorDataEmpty");
    // Fresh random values per call make the same text and password give a different envelope each
    // time.
    return encryptWith(plain, password, crypto::randomBytes(saltSize), crypto::randomBytes(nonceSize));
}

std::string Cryptor::encryptWith(std::string_view plain, std::string_view password, std::string_view salt,
                                 std::string_view nonce) {
    if (password.empty()) failArgument("Password cannot be empty", "cryptorPasswordEmpty");
    if (plain.empty()) failArgument("Data cannot be empty", "cryptorDataEmpty");
    const std::string key = crypto::pbkdf2Sha256(password, salt, iterations, crypto::aesKeySize);
    std::string out;
    // A 5-byte text makes 12 + 32 + 12 + 5 + 16 = 77 bytes, or 104 characters once encoded.
    out.reserve(magic.size() + salt.size() + nonce.size() + plain.size() + tagSize);
    out.append(magic).append(salt).append(nonce).append(crypto::aesGcmSeal(key, nonce, plain));
    return crypto::base64Encode(out);
}

std::string Cryptor::decrypt(std::string_view envelope, std::string_view password) {
    if (password.empty()) failArgument("Password cannot be empty", "cryptorPasswordEmpty");
    if (envelope.empty()) failArgument("Encrypted data cannot be empty", "cryptorEncryptedEmpty");
    const std::string bytes = envelopeBytes(envelope);
    const std::string_view view(bytes);
    // These views point into bytes, which must outlive them. The salt starts at 12, the nonce at
    // 44, the sealed data at 56.
    const auto salt = view.substr(magic.size(), saltSize);
    const auto nonce = view.substr(magic.size() + saltSize, nonceSize);
    const auto sealed = view.substr(magic.size() + saltSize + nonceSize);
    std::optional<std::string> plain;
    // Form errors were thrown before this block and keep their kind; exceptions from key
    // derivation or opening, such as for oversized input, become Other.
    try {
        const std::string key = crypto::pbkdf2Sha256(password, salt, iterations, crypto::aesKeySize);
        plain = crypto::aesGcmOpen(key, nonce, sealed);
    } catch (const std::exception& e) {
        throw CryptorError(CryptorError::Kind::Other, failedPrefix + std::string(e.what()), "cryptorFailed",
                           e.what());
    }
    // GCM cannot tell a wrong key from altered bytes, so both share one kind.
    if (!plain)
        throw CryptorError(CryptorError::Kind::WrongPassword,
                           std::string(failedPrefix) + "incorrect password or corrupted data",
                           "cryptorWrongPassword");
    return std::move(*plain);
}

bool Cryptor::isEncrypted(std::string_view text) {
    if (text.empty()) return false;
    // Reuses the form check and drops its reason; the tag is not verified, so true does not
    // promise that decrypt will succeed.
    try {
        (void)envelopeBytes(text);
        return true;
    } catch (const CryptorError&) {
        return false;
    }
}

} // namespace corvane
