#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How a key text gets into the app, shared by the key edit screen and
// corvane-cli so both accept exactly the same texts.
namespace corvane {

// The largest key file read; a 16384-bit RSA key in PEM is about 13 KB.
inline constexpr std::int64_t maxKeyFileBytes = 20480;

// CR LF pairs to LF, then every remaining CR to LF.
std::string normalizeLineEnds(std::string text);

// The key field's text as it is saved: trimmed, line ends normalised.
std::string cleanKeyText(const std::string& text);

// Whether a text (trimmed) has the shape of a PEM block: five hyphens and
// BEGIN at the start, five hyphens at the end. The clipboard offer uses it.
bool looksLikePem(const std::string& text);

struct KeyFileRead {
    enum class Outcome { ok, missing, tooLarge, unreadable };
    Outcome outcome = Outcome::ok;
    std::string text;      // ok: trimmed, line ends normalised
    std::int64_t size = 0; // tooLarge: the file's size in bytes
};

// Reads a key file of at most maxKeyFileBytes. Never reads more than that
// limit plus one byte, whatever the file claims its size is.
KeyFileRead readKeyFile(const std::string& path);

// The key text to store: an encrypted key decrypted with the pass phrase and
// written back without one, an unencrypted one unchanged, both first checked
// to be a private key a login can use. Slow for encrypted keys (the key
// derivation), so the screens run it on a worker. Throws
// ssh::PrivateKeyError, whose message never quotes its inputs.
std::string prepareKeyText(const std::string& text, const std::string& passphrase);

// A key the user already has beside the SSH client's files.
struct SystemKeyFile {
    std::string name; // suggested name: "system" for id_rsa, else the file name
    std::string path;
};

// The private keys in <home>/.ssh that a login could use: id_rsa, and every
// other regular file with a ".pub" file of the same name beside it, in name
// order with id_rsa first. Files larger than maxKeyFileBytes are left out.
std::vector<SystemKeyFile> systemKeyFiles(const std::string& home);

} // namespace corvane
