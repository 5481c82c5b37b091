#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Thin wrappers over OpenSSL 3 EVP. Byte strings are std::string.
namespace corvane::crypto {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t aesKeySize = 32;
inline constexpr std::size_t gcmNonceSize = 12;
inline constexpr std::size_t gcmTagSize = 16;

// Bytes from the operating system's secure random source.
std::string randomBytes(std::size_t n);

// AES-256-GCM: ciphertext followed by the 16-byte tag. Throws CryptoError
// on a key or nonce of the wrong size.
std::string aesGcmSeal(std::string_view key, std::string_view nonce, std::string_view plaintext,
                       std::string_view aad = {});
// The plaintext, or nullopt when the tag does not verify (wrong key, wrong
// associated data, altered bytes).
std::optional<std::string> aesGcmOpen(std::string_view key, std::string_view nonce,
                                      std::string_view ciphertextAndTag, std::string_view aad = {});

// PBKDF2-HMAC-SHA-256.
std::string pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                         std::size_t length);

std::string base64Encode(std::string_view bytes);
// Standard or URL alphabet, padding optional; nullopt on any other character.
std::optional<std::string> base64Decode(std::string_view text);
// Standard alphabet only, "=" padding required, nothing else (no line
// breaks, no spaces); nullopt otherwise. For texts a peer produced to this
// exact form, where a lenient reading would accept altered text.
std::optional<std::string> base64DecodeStrict(std::string_view text);
// Compares every byte, whatever the first difference: the time taken does
// not tell where two texts of equal length differ.
bool constantTimeEquals(std::string_view a, std::string_view b);
// URL-safe alphabet with "=" padding.
std::string base64UrlEncode(std::string_view bytes);

} // namespace corvane::crypto
