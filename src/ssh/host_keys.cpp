#include "ssh/host_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <mutex>

#include "foundation/logger/logger.h"
#include "ssh/ssh_err.h"

namespace corvane::ssh {

namespace {

// Every connection of the process shares one file; reading and appending
// must not interleave.
std::mutex& knownHostsMutex() {
    static std::mutex m;
    return m;
}

std::string keyType(ssh_key key) {
    const char* t = ssh_key_type_to_char(ssh_key_type(key));
    return t ? t : "unknown";
}

// Fingerprints of the keys recorded for `endpoint` (plain host fields as
// this app writes them), for the mismatch message.
std::string recordedKeys(const std::string& endpoint, const std::string& knownHostsPath) {
    QFile f(QString::fromStdString(knownHostsPath));
    std::string out;
    if (f.open(QIODevice::ReadOnly)) {
        while (!f.atEnd()) {
            QList<QByteArray> parts = f.readLine().simplified().split(' ');
            if (parts.size() < 3 || parts[0].startsWith('#')) continue;
            if (!parts[0].split(',').contains(QByteArray::fromStdString(endpoint))) continue;
            ssh_key key = nullptr;
            if (ssh_pki_import_pubkey_base64(parts[2].constData(),
                                             ssh_key_type_from_name(parts[1].constData()), &key) != SSH_OK) {
                continue;
            }
            out += (out.empty() ? "" : ", ") + fingerprint(key) + " (" + keyType(key) + ")";
            ssh_key_free(key);
        }
    }
    return out.empty() ? "?" : out;
}

} // namespace

std::string fingerprint(ssh_key key) {
    unsigned char* hash = nullptr;
    size_t len = 0;
    if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &len) != 0) return "?";
    char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, len);
    std::string out = text ? text : "?";
    ssh_string_free_char(text);
    ssh_clean_pubkey_hash(&hash);
    return out;
}

void verifyHostKey(ssh_session session, const std::string& endpoint, const std::string& knownHostsPath) {
    ssh_key presented = nullptr;
    if (ssh_get_server_publickey(session, &presented) != SSH_OK) {
        throw SSHErr(SSHErrType::connect, "No host key from " + endpoint);
    }
    std::unique_ptr<ssh_key_struct, void (*)(ssh_key)> keyGuard(presented, ssh_key_free);
    std::string seen = fingerprint(presented) + " (" + keyType(presented) + ")";

    std::lock_guard lock(knownHostsMutex());
    QDir().mkpath(QFileInfo(QString::fromStdString(knownHostsPath)).absolutePath());
    switch (ssh_session_is_known_server(session)) {
    case SSH_KNOWN_HOSTS_OK:
        return;
    case SSH_KNOWN_HOSTS_NOT_FOUND:
    case SSH_KNOWN_HOSTS_UNKNOWN:
        if (ssh_session_update_known_hosts(session) != SSH_OK) {
            throw SSHErr(SSHErrType::connect,
                         "Recording the host key of " + endpoint + " failed: " + ssh_get_error(session));
        }
        log::Logger::get("SSH").info("Recorded host key " + seen + " for " + endpoint);
        return;
    case SSH_KNOWN_HOSTS_CHANGED:
    case SSH_KNOWN_HOSTS_OTHER: {
        // OTHER: the server no longer offers the key type recorded for it
        // (libssh asks for recorded types first). Accepting the new type
        // would let anyone holding a key of another type take the host's place.
        std::string expected = recordedKeys(endpoint, knownHostsPath);
        throw SSHErr(SSHErrType::connect, "Host key of " + endpoint + " changed: recorded " + expected +
                                              ", presented " + seen + ". If the change is expected, remove " +
                                              endpoint + " from " + knownHostsPath);
    }
    case SSH_KNOWN_HOSTS_ERROR:
    default:
        throw SSHErr(SSHErrType::connect,
                     "Checking the host key of " + endpoint + " failed: " + ssh_get_error(session));
    }
}

} // namespace corvane::ssh
