#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Private keys as the connection layer sees them: PEM texts.
namespace corvane::ssh {

// Where stored keys come from; the domain layer installs its key store here
// at start-up. Returns the PEM text of the key with that id, or none.
using PrivateKeyLookup = std::function<std::optional<std::string>(const std::string& id)>;
void setPrivateKeyLookup(PrivateKeyLookup lookup);

// The PEM text of the stored key; fails with SSHErr(noPrivateKey,
// "key [<id>] not found") when there is none.
std::string getPrivateKey(const std::string& id);

// Whether a PEM text (PKCS#1/PKCS#8 or OpenSSH format) is protected by a pass phrase.
bool isPemEncrypted(const std::string& pem);

// [pem, passphrase]: an encrypted PEM decrypted with the pass phrase and
// re-encoded without one (OpenSSH format for Ed25519, PKCS#8 for RSA and
// ECDSA); an unencrypted PEM comes back unchanged. One list argument so it
// can run as a background worker task. A wrong pass phrase or a text that is
// no key fails with std::runtime_error (never quoting the inputs).
std::string decyptPem(const std::vector<std::string>& pemAndPassphrase);

} // namespace corvane::ssh
