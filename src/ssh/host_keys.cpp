/*
 * Decides whether the key a server presents is accepted. verifyHostKey takes the key from the
 * session, then lets libssh compare it with the known-hosts file while holding the mutex shared
 * with the code that rewrites that file. A match returns, a first sight is recorded, and other
 * outcomes throw. For a differing key, changeOf gathers the recorded and offered keys into the
 * HostKeyChange that replaceKnownHost later needs to record the new one.
 */
#include "ssh/host_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <mutex>
#include <vector>

#include "foundation/logger/logger.h"
#include "ssh/known_hosts_file.h"
#include "ssh/ssh_err.h"

namespace corvane::ssh {

namespace {

std::string keyType(ssh_key key) {
    const char* t = ssh_key_type_to_char(ssh_key_type(key));
    return t ? t : "unknown";
}

std::string listed(const std::vector<KnownHostKey>& keys) {
    std::string out;
    for (const auto& k : keys)
        out += (out.empty() ? "" : ", ") + k.fingerprint + " (" + k.type + ")";
    return out.empty() ? "?" : out;
}

// The detail of a refused key: what is recorded and the offered key whole,
// so that the user can choose to record it.
std::shared_ptr<const HostKeyChange> changeOf(ssh_key presented, const std::string& host, int port,
                                              const std::string& knownHostsPath) {
    auto change = std::make_shared<HostKeyChange>();
    std::string h = host;
    // Brackets come off so the host is stored bare: "[::1]" becomes "::1", while "[]" is too short
    // and stays.
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    change->host = h;
    change->port = port;
    // Reads the file without locking: verifyHostKey already holds knownHostsMutex() here, and that
    // mutex is not recursive.
    change->recorded = recordedHostKeys(knownHostsPath, change->endpoint());
    change->offered = {keyType(presented), fingerprint(presented)};
    char* blob = nullptr;
    // If the export fails, offeredBase64 stays empty, and replaceKnownHost then refuses to record
    // this change.
    if (ssh_pki_export_pubkey_base64(presented, &blob) == SSH_OK && blob) change->offeredBase64 = blob;
    ssh_string_free_char(blob);
    return change;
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

void verifyHostKey(ssh_session session, const std::string& host, int port,
                   const std::string& knownHostsPath) {
    const std::string endpoint = knownHostsEndpoint(host, port);
    ssh_key presented = nullptr;
    if (ssh_get_server_publickey(session, &presented) != SSH_OK) {
        throw SSHErr(SSHErrType::connect, "No host key from " + endpoint);
    }
    std::unique_ptr<ssh_key_struct, void (*)(ssh_key)> keyGuard(presented, ssh_key_free);
    std::string seen = fingerprint(presented) + " (" + keyType(presented) + ")";

    // Held from the check to the recording, so that two connections to the same new host cannot
    // both find it unknown and both add it, and no entry is added while replaceKnownHost rewrites
    // the file.
    std::lock_guard lock(knownHostsMutex());
    QDir().mkpath(QFileInfo(QString::fromStdString(knownHostsPath)).absolutePath());
    switch (ssh_session_is_known_server(session)) {
    case SSH_KNOWN_HOSTS_OK:
        return;
    // Either no file yet or no entry for this host: both count as first use.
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
        auto change = changeOf(presented, host, port, knownHostsPath);
        throw SSHErr("Host key of " + endpoint + " changed: recorded " + listed(change->recorded) +
                         ", presented " + seen + ". Trust the new key only if you know why it changed.",
                     change);
    }
    // A status not handled above also ends here, so an undecided check refuses the connection.
    case SSH_KNOWN_HOSTS_ERROR:
    default:
        throw SSHErr(SSHErrType::connect,
                     "Checking the host key of " + endpoint + " failed: " + ssh_get_error(session));
    }
}

} // namespace corvane::ssh
