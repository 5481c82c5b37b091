#pragma once

#include <libssh/libssh.h>

#include <string>

// Trust on first use against the app's own known-hosts file (OpenSSH format,
// "[host]:port" for ports other than 22, so users can read and edit it).
namespace corvane::ssh {

// Checks the key the server presented during the key exchange of `session`
// (connected to `host`:`port`, with its known-hosts file set to
// `knownHostsPath`). A host seen for the first time is recorded; a presented
// key that differs from the recorded one fails with SSHErr kind connect
// naming both fingerprints and carrying a HostKeyChange. Must run before any
// authentication is attempted.
void verifyHostKey(ssh_session session, const std::string& host, int port, const std::string& knownHostsPath);

// "SHA256:<base64>" of a public key.
std::string fingerprint(ssh_key key);

} // namespace corvane::ssh
