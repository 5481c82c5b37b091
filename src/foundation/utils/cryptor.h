#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// The password envelope around a backup's JSON text:
//   Base64( "NOXA_ENC_V01" | salt (32) | nonce (12) | AES-256-GCM(text) | tag (16) )
// standard alphabet with padding, no line breaks; the key is PBKDF2-HMAC-SHA256
// of the UTF-8 password over the salt, 100000 rounds; no associated data.
// Other installations (and earlier versions) read and write exactly this
// form, so every field is fixed.
namespace corvane {

// Every textId a CryptorError carries; views look them up in the library's
// translation tables ("%1" stands for the detail).
inline constexpr std::array<std::string_view, 6> cryptorErrorTextIds{
    "cryptorPasswordEmpty", "cryptorDataEmpty",     "cryptorEncryptedEmpty",
    "cryptorWrongPassword", "cryptorInvalidBase64", "cryptorFailed"};

class CryptorError : public std::runtime_error {
public:
    enum class Kind {
        Argument,      // an empty password, text or envelope
        WrongPassword, // the tag did not verify: another password or altered bytes
        InvalidBase64,
        Other, // too short, another magic, a library failure
    };
    CryptorError(Kind kind, const std::string& message, std::string textId, std::string detail = {})
        : std::runtime_error(message), kind_(kind), textId_(std::move(textId)), detail_(std::move(detail)) {}
    Kind kind() const { return kind_; }
    // what() in the translation tables.
    const std::string& textId() const { return textId_; }
    // The variable part of what() ("%1" of the text), English.
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::string textId_;
    std::string detail_;
};

class Cryptor {
public:
    static constexpr std::string_view magic = "NOXA_ENC_V01";
    static constexpr std::size_t saltSize = 32;
    static constexpr std::size_t nonceSize = 12;
    static constexpr std::size_t tagSize = 16;
    static constexpr int iterations = 100000;
    // Magic, salt, nonce and tag: 72 bytes, the least an envelope holds.
    static constexpr std::size_t minEnvelopeSize = magic.size() + saltSize + nonceSize + tagSize;

    // Throws CryptorError (Argument) for an empty password or text. Takes
    // about as long as 100000 SHA-256 rounds: not on the UI thread.
    static std::string encrypt(std::string_view plain, std::string_view password);
    // The text; throws CryptorError, never returns part of it.
    static std::string decrypt(std::string_view envelope, std::string_view password);
    static bool isEncrypted(std::string_view text);

    // encrypt() with the given salt and nonce instead of fresh random ones,
    // for known-answer tests only: an envelope made twice with one nonce
    // gives the key away.
    static std::string encryptWith(std::string_view plain, std::string_view password, std::string_view salt,
                                   std::string_view nonce);
};

} // namespace corvane
