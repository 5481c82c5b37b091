#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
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

// Why a key text was refused. what() is an English sentence that never
// quotes the key text or the pass phrase.
class PrivateKeyError : public std::runtime_error {
public:
    enum class Kind {
        wrongPassphrase, // encrypted, and the pass phrase does not open it
        notAKey,         // no private key libssh can read
        // Read, but libssh cannot use it in this form: an Ed25519 key in
        // PKCS#8 (it cannot sign with it), an encrypted RSA key in OpenSSH
        // format (it cannot write it back without the pass phrase).
        unsupported,
    };
    PrivateKeyError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// [pem, passphrase]: an encrypted PEM decrypted with the pass phrase and
// re-encoded without one (OpenSSH format for Ed25519, PKCS#8 for RSA and
// ECDSA); an unencrypted PEM comes back unchanged. One list argument so it
// can run as a background worker task. A wrong pass phrase or a text that is
// no key fails with PrivateKeyError.
std::string decyptPem(const std::vector<std::string>& pemAndPassphrase);

// Throws PrivateKeyError (notAKey, unsupported) unless the text is an
// unencrypted private key that a login could use.
void checkPrivateKey(const std::string& pem);

// The key's type as the SSH protocol names it ("ssh-ed25519", "rsa-sha2-…"
// keys report "ssh-rsa") and the SHA-256 fingerprint of its public half as
// ssh-keygen -l prints it ("SHA256:…"); none for a text libssh cannot read
// without a pass phrase.
struct PrivateKeySummary {
    std::string type;
    std::string fingerprint;
};
std::optional<PrivateKeySummary> summarizePrivateKey(const std::string& pem);

} // namespace corvane::ssh
