#include "ssh/private_key.h"

#include <libssh/libssh.h>

#include <QByteArray>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "ssh/ssh_err.h"

namespace corvane::ssh {

namespace {
std::mutex& lookupMutex() {
    static std::mutex m;
    return m;
}
PrivateKeyLookup& lookupFn() {
    static PrivateKeyLookup fn;
    return fn;
}

// The cipher name of an "openssh-key-v1" blob: magic, then a length-prefixed string.
std::optional<std::string> opensshCipher(const std::string& pem) {
    const std::string begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
    auto b = pem.find(begin);
    if (b == std::string::npos) return std::nullopt;
    auto e = pem.find("-----END", b + begin.size());
    QByteArray blob = QByteArray::fromBase64(
        QByteArray::fromStdString(
            pem.substr(b + begin.size(), e == std::string::npos ? std::string::npos : e - b - begin.size()))
            .simplified()
            .replace(' ', ""));
    const QByteArray magic("openssh-key-v1\0", 15);
    if (!blob.startsWith(magic) || blob.size() < 19) return std::nullopt;
    auto len = (static_cast<quint32>(static_cast<uchar>(blob[15])) << 24) |
               (static_cast<quint32>(static_cast<uchar>(blob[16])) << 16) |
               (static_cast<quint32>(static_cast<uchar>(blob[17])) << 8) | static_cast<uchar>(blob[18]);
    if (len > 64 || 19 + static_cast<qsizetype>(len) > blob.size()) return std::nullopt;
    return blob.mid(19, len).toStdString();
}
} // namespace

void setPrivateKeyLookup(PrivateKeyLookup lookup) {
    std::lock_guard l(lookupMutex());
    lookupFn() = std::move(lookup);
}

std::string getPrivateKey(const std::string& id) {
    PrivateKeyLookup fn;
    {
        std::lock_guard l(lookupMutex());
        fn = lookupFn();
    }
    std::optional<std::string> pem = fn ? fn(id) : std::nullopt;
    if (!pem) throw SSHErr(SSHErrType::noPrivateKey, "key [" + id + "] not found");
    return *pem;
}

bool isPemEncrypted(const std::string& pem) {
    if (auto cipher = opensshCipher(pem)) return *cipher != "none";
    return pem.find("BEGIN ENCRYPTED PRIVATE KEY") != std::string::npos ||
           pem.find("Proc-Type: 4,ENCRYPTED") != std::string::npos;
}

namespace {
using KeyPtr = std::unique_ptr<ssh_key_struct, void (*)(ssh_key)>;

// The key of an unencrypted text; null when libssh cannot read it so.
KeyPtr importPlain(const std::string& pem) {
    ssh_key key = nullptr;
    if (ssh_pki_import_privkey_base64(pem.c_str(), "", nullptr, nullptr, &key) != SSH_OK) key = nullptr;
    return KeyPtr(key, ssh_key_free);
}
} // namespace

std::string decyptPem(const std::vector<std::string>& pemAndPassphrase) {
    if (pemAndPassphrase.size() != 2) throw std::invalid_argument("decyptPem takes [pem, passphrase]");
    const std::string& pem = pemAndPassphrase[0];
    if (!isPemEncrypted(pem)) return pem;
    ssh_key key = nullptr;
    if (ssh_pki_import_privkey_base64(pem.c_str(), pemAndPassphrase[1].c_str(), nullptr, nullptr, &key) !=
        SSH_OK) {
        throw PrivateKeyError(PrivateKeyError::Kind::wrongPassphrase,
                              "Decrypting the private key failed: wrong pass phrase or not a private key");
    }
    KeyPtr guard(key, ssh_key_free);
    char* out = nullptr;
    if (ssh_pki_export_privkey_base64(key, nullptr, nullptr, nullptr, &out) != SSH_OK || !out) {
        throw PrivateKeyError(PrivateKeyError::Kind::unsupported,
                              "The private key cannot be stored without its pass phrase in this format");
    }
    std::string result(out);
    ssh_string_free_char(out);
    return result;
}

void checkPrivateKey(const std::string& pem) {
    KeyPtr key = importPlain(pem);
    if (!key) throw PrivateKeyError(PrivateKeyError::Kind::notAKey, "The text is not a private key");
    // OpenSSH-format keys are read by libssh itself and always sign. PEM
    // keys go through OpenSSL, and an Ed25519 key read that way imports but
    // cannot sign; writing the key back out is the public check that fails
    // for exactly those.
    if (opensshCipher(pem)) return;
    char* out = nullptr;
    const bool writable = ssh_pki_export_privkey_base64(key.get(), nullptr, nullptr, nullptr, &out) == SSH_OK;
    ssh_string_free_char(out);
    if (!writable)
        throw PrivateKeyError(PrivateKeyError::Kind::unsupported, "This private key format cannot be used");
}

std::optional<PrivateKeySummary> summarizePrivateKey(const std::string& pem) {
    KeyPtr key = importPlain(pem);
    if (!key) return std::nullopt;
    ssh_key pub = nullptr;
    if (ssh_pki_export_privkey_to_pubkey(key.get(), &pub) != SSH_OK) return std::nullopt;
    KeyPtr pubGuard(pub, ssh_key_free);
    unsigned char* hash = nullptr;
    size_t hashLen = 0;
    if (ssh_get_publickey_hash(pub, SSH_PUBLICKEY_HASH_SHA256, &hash, &hashLen) != SSH_OK)
        return std::nullopt;
    char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, hashLen);
    ssh_clean_pubkey_hash(&hash);
    if (!text) return std::nullopt;
    PrivateKeySummary summary;
    summary.fingerprint = text;
    ssh_string_free_char(text);
    const char* type = ssh_key_type_to_char(ssh_key_type(key.get()));
    summary.type = type ? type : "unknown";
    return summary;
}

} // namespace corvane::ssh
