/*
 * Reads and edits the known-hosts lines that apply to one endpoint, leaving the matching of names
 * to libssh through entryFor. recordedHostKeys lists the keys found; replaceKnownHost swaps the
 * recorded key of one type for the offered key, after checking that both the offered key and the
 * recorded ones are still those in the HostKeyChange. The file is read whole, rebuilt in memory
 * and replaced at the end, so a failed check leaves it as it was. replaceKnownHost takes
 * knownHostsMutex() itself, whereas recordedHostKeys leaves locking to its caller.
 */
#include "ssh/known_hosts_file.h"

#include <QFile>
#include <QSaveFile>

#include <libssh/libssh.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "ssh/host_keys.h"

namespace corvane::ssh {

namespace {

using EntryPtr = std::unique_ptr<ssh_knownhosts_entry, void (*)(ssh_knownhosts_entry*)>;

// The entry of `line` when it applies to `endpoint` (libssh's matching:
// patterns, negation, hashed names), else null. Comments, markers and lines
// libssh cannot read give null.
EntryPtr entryFor(const std::string& endpoint, const std::string& line) {
    ssh_knownhosts_entry* entry = nullptr;
    if (line.empty() || line[0] == '#' || line[0] == '@' ||
        ssh_known_hosts_parse_line(endpoint.c_str(), line.c_str(), &entry) != SSH_OK) {
        // For a blank, comment or marker line the parser is never called and the entry is still
        // null here.
        ssh_knownhosts_entry_free(entry);
        return {nullptr, ssh_knownhosts_entry_free};
    }
    return {entry, ssh_knownhosts_entry_free};
}

// Must give the same text as keyType in host_keys.cpp: replaceKnownHost compares this result with
// the type stored from there.
std::string typeOf(ssh_key key) {
    const char* t = ssh_key_type_to_char(ssh_key_type(key));
    return t ? t : "unknown";
}

// Keeps empty parts, so the result has one more part than there are separators: "a,,b" gives "a",
// "" and "b", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    for (;;) {
        auto at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::string join(const std::vector<std::string>& parts, const std::string& sep) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : sep) + p;
    return out;
}

// A pattern that names this host alone: a plain or hashed name. Wildcards
// and negations speak for other hosts too and are never edited.
bool namesOnly(const std::string& pattern, const std::string& endpoint, const std::string& keyRest) {
    if (pattern.empty() || pattern[0] == '!' || pattern.find_first_of("*?") != std::string::npos)
        return false;
    // Builds a line holding just this pattern, so a match cannot come from its neighbours; hashed
    // names are thereby resolved by libssh too. The key is appended because the parser accepts
    // only a complete line.
    return entryFor(endpoint, pattern + " " + keyRest) != nullptr;
}

std::vector<std::string> readLines(const std::string& path, bool& exists) {
    QFile f(QString::fromStdString(path));
    exists = f.exists();
    // A missing file is no error here; the caller learns of it through `exists`.
    if (!exists) return {};
    if (!f.open(QIODevice::ReadOnly)) {
        throw SSHErr(SSHErrType::connect, "Reading " + path + " failed: " + f.errorString().toStdString());
    }
    std::vector<std::string> lines = split(f.readAll().toStdString(), '\n');
    // "a\nb\n" splits into "a", "b" and "", and the last is dropped; replaceKnownHost puts one
    // line end back when writing.
    if (!lines.empty() && lines.back().empty()) lines.pop_back(); // the last line's end
    return lines;
}

// Sorted and without duplicates, so that two lists compare equal whatever the order of the lines,
// and a key recorded on two lines counts once.
std::vector<std::string> sortedFingerprints(const std::vector<KnownHostKey>& keys) {
    std::vector<std::string> out;
    for (const auto& k : keys)
        out.push_back(k.fingerprint);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

std::mutex& knownHostsMutex() {
    // Not recursive: code that holds it, such as verifyHostKey, must not call replaceKnownHost.
    static std::mutex m;
    return m;
}

std::string knownHostsEndpoint(const std::string& host, int port) {
    std::string h = host;
    // Stripped first so that brackets are not doubled: "[::1]" with port 2222 gives "[::1]:2222",
    // and with port 22 "::1".
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    return port == 22 ? h : "[" + h + "]:" + std::to_string(port);
}

std::vector<KnownHostKey> recordedHostKeys(const std::string& knownHostsPath, const std::string& endpoint) {
    bool exists = false;
    std::vector<KnownHostKey> out;
    for (const auto& raw : readLines(knownHostsPath, exists)) {
        std::string line = QByteArray::fromStdString(raw).trimmed().toStdString();
        // Keys of all types count, also those on lines that match through a wildcard.
        if (auto e = entryFor(endpoint, line); e && e->publickey) {
            out.push_back({typeOf(e->publickey), fingerprint(e->publickey)});
        }
    }
    return out;
}

void replaceKnownHost(const std::string& knownHostsPath, const HostKeyChange& change) {
    const std::string endpoint = change.endpoint();
    if (change.offeredBase64.empty() || change.offered.type.empty()) {
        throw SSHErr(SSHErrType::connect, "No offered key to record for " + endpoint);
    }
    // The key goes into the file only as the very key the user compared.
    ssh_key offered = nullptr;
    if (ssh_pki_import_pubkey_base64(change.offeredBase64.c_str(),
                                     ssh_key_type_from_name(change.offered.type.c_str()),
                                     &offered) != SSH_OK) {
        throw SSHErr(SSHErrType::connect, "The offered key of " + endpoint + " cannot be read");
    }
    const std::string offeredFingerprint = fingerprint(offered);
    const std::string offeredType = typeOf(offered);
    ssh_key_free(offered);
    if (offeredFingerprint != change.offered.fingerprint || offeredType != change.offered.type) {
        throw SSHErr(SSHErrType::connect,
                     "The offered key of " + endpoint + " does not match its fingerprint");
    }

    std::lock_guard lock(knownHostsMutex());
    bool exists = false;
    // Read under the same lock as the write below; an entry that verifyHostKey added in between
    // would otherwise be lost.
    const std::vector<std::string> lines = readLines(knownHostsPath, exists);
    if (!exists) throw SSHErr(SSHErrType::connect, knownHostsPath + " does not exist");

    std::vector<KnownHostKey> current;
    std::vector<std::string> out;
    std::vector<std::string> ourPatterns;
    std::optional<std::size_t> insertAt;
    for (const auto& raw : lines) {
        // The trimmed copy serves for matching only; lines that stay are written back from `raw`,
        // with their spacing intact.
        const std::string line = QByteArray::fromStdString(raw).trimmed().toStdString();
        auto e = entryFor(endpoint, line);
        if (!e || !e->publickey) {
            out.push_back(raw);
            continue;
        }
        // Collected before the type is looked at, since change.recorded holds the keys of every
        // type.
        current.push_back({typeOf(e->publickey), fingerprint(e->publickey)});
        // Only the offered type is replaced: with ssh-rsa recorded and ssh-ed25519 offered, the
        // old line stays and the new one goes to the end.
        if (current.back().type != offeredType) {
            out.push_back(raw);
            continue;
        }
        // host field, then the key type, blob and comment
        const auto space = line.find_first_of(" \t");
        // entryFor accepted the line, so a blank follows the host field and `space` is a valid
        // position.
        const std::string keyRest = QByteArray::fromStdString(line.substr(space)).trimmed().toStdString();
        std::vector<std::string> others;
        bool ours = false;
        for (const auto& pattern : split(line.substr(0, space), ',')) {
            if (namesOnly(pattern, endpoint, keyRest)) {
                ours = true;
                if (std::find(ourPatterns.begin(), ourPatterns.end(), pattern) == ourPatterns.end())
                    ourPatterns.push_back(pattern);
            } else {
                others.push_back(pattern);
            }
        }
        // The line matches only through a wildcard, on which other hosts may depend, so it stays
        // whole.
        if (!ours) {
            out.push_back(raw);
            continue;
        }
        // Other names on the line keep the old key: for endpoint "a", "a,b ssh-rsa K" becomes "b
        // ssh-rsa K".
        if (!others.empty()) out.push_back(join(others, ",") + " " + keyRest);
        // The new key goes where the first edited line stood, or right after what is left of it.
        // The index stays valid because `out` only grows at its end.
        if (!insertAt) insertAt = out.size();
    }
    // The file may have changed since the user was shown the keys; their consent covers only that
    // set.
    if (sortedFingerprints(current) != sortedFingerprints(change.recorded)) {
        throw SSHErr(SSHErrType::connect, "The keys recorded for " + endpoint +
                                              " are no longer the ones shown; nothing was changed");
    }
    // Reuses the names as they were written, so a hashed host name stays hashed.
    const std::string newLine = (ourPatterns.empty() ? endpoint : join(ourPatterns, ",")) + " " +
                                offeredType + " " + change.offeredBase64;
    out.insert(insertAt ? out.begin() + static_cast<std::ptrdiff_t>(*insertAt) : out.end(), newLine);

    // The text goes to a temporary file that takes the old one's place only at commit(), so a
    // failed write leaves the recorded keys in place.
    QSaveFile file(QString::fromStdString(knownHostsPath));
    QByteArray text = QByteArray::fromStdString(join(out, "\n") + "\n");
    // QSaveFile gives the temporary file the mode of the one it replaces.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        throw SSHErr(SSHErrType::connect,
                     "Writing " + knownHostsPath + " failed: " + file.errorString().toStdString());
    }
}

} // namespace corvane::ssh
