#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "ssh/ssh_err.h"

// Reading and editing the app's known-hosts file (OpenSSH format). Which
// line applies to a host is decided by libssh's own matching, so plain,
// "[host]:port", pattern and hashed ("|1|salt|hash") host fields count
// exactly as they do when a connection is checked.
namespace corvane::ssh {

// Every connection of the process shares one file: reading, libssh's
// appends and replacements must not interleave.
std::mutex& knownHostsMutex();

// "host" on port 22, else "[host]:port" (brackets of an IPv6 host dropped
// first), the host field libssh looks up.
std::string knownHostsEndpoint(const std::string& host, int port);

// The keys recorded for `endpoint`, in file order. A missing file records
// none; lines libssh cannot read are skipped. Call with knownHostsMutex() held.
std::vector<KnownHostKey> recordedHostKeys(const std::string& knownHostsPath, const std::string& endpoint);

// Records `change.offered` as the key of `change.endpoint()` in place of the
// recorded key(s) of the same type; keys of other types and other hosts'
// lines stay as they are. A replaced entry keeps its host field, so a hashed
// entry stays hashed; an entry that also names other hosts keeps them with
// the old key, and the host moves to a line of its own. Without a recorded
// key of that type the new line is appended.
//
// Acts only while the keys recorded for the endpoint are still, as a set,
// `change.recorded` (what the user was shown); otherwise throws SSHErr
// (connect) and changes nothing. The file is rewritten through a temporary
// file renamed over it, keeping its mode.
void replaceKnownHost(const std::string& knownHostsPath, const HostKeyChange& change);

} // namespace corvane::ssh
