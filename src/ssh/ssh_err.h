#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model/err.h"

// The error record of a server: its kind and message. Every server-level
// failure is reported with it and shown on the server's card.
namespace corvane {

// `segements` keeps its historical spelling: the kind's name is shown to users
// and stored in error records.
enum class SSHErrType { connect, auth, noPrivateKey, chdir, segements, writeScript, getStatus };

constexpr std::string_view sshErrTypeName(SSHErrType t) {
    switch (t) {
    case SSHErrType::connect:
        return "connect";
    case SSHErrType::auth:
        return "auth";
    case SSHErrType::noPrivateKey:
        return "noPrivateKey";
    case SSHErrType::chdir:
        return "chdir";
    case SSHErrType::segements:
        return "segements";
    case SSHErrType::writeScript:
        return "writeScript";
    case SSHErrType::getStatus:
        return "getStatus";
    }
    return "connect";
}

// The text keys of the advice; the views look them up at run time, so the
// text tables' completeness check reads them from here.
inline constexpr std::array<std::string_view, 5> sshErrSolutionKeys{
    "needHomeDir", "authFailTip", "writeScriptFailTip", "noPrivateKeyTip", "hostKeyChangedTip"};

// A key in a known-hosts file: its type name ("ssh-ed25519") and its
// fingerprint as ssh-keygen -l prints it ("SHA256:<base64 without padding>").
struct KnownHostKey {
    std::string type;
    std::string fingerprint;

    bool operator==(const KnownHostKey&) const = default;
};

// What a connection refused because the host's key differs from the one
// recorded for it: enough for the user to compare the keys and, if they
// choose, record the offered one in place of the old (see known_hosts_file.h).
// With jump servers it names the hop that refused, not the target.
struct HostKeyChange {
    std::string host; // as connected, without brackets
    int port = 22;
    std::vector<KnownHostKey> recorded; // every key recorded for host:port
    KnownHostKey offered;
    std::string offeredBase64; // the offered public key's blob

    // The host field known-hosts files use: "host" on port 22, else "[host]:port".
    std::string endpoint() const { return port == 22 ? host : "[" + host + "]:" + std::to_string(port); }
    bool operator==(const HostKeyChange&) const = default;
};

class SSHErr : public Err<SSHErrType> {
public:
    explicit SSHErr(SSHErrType type, std::string message = {})
        : Err<SSHErrType>("SSHErr", type, std::string(sshErrTypeName(type)), std::move(message)) {}
    // A changed host key stays of kind connect (stored records and their
    // readers know no other kind for it); the detail tells it apart.
    SSHErr(std::string message, std::shared_ptr<const HostKeyChange> hostKeyChange)
        : SSHErr(SSHErrType::connect, std::move(message)) {
        hostKeyChange_ = std::move(hostKeyChange);
    }

    // Set when the connection was refused for a changed host key.
    const std::shared_ptr<const HostKeyChange>& hostKeyChange() const { return hostKeyChange_; }

    // The same error under another message (a jump hop's prefix), detail kept.
    SSHErr withMessage(std::string message) const {
        SSHErr e(type(), std::move(message));
        e.hostKeyChange_ = hostKeyChange_;
        return e;
    }

    // Text key of the advice shown beside the message, or none.
    std::optional<std::string_view> solutionKey() const {
        if (hostKeyChange_) return sshErrSolutionKeys[4];
        switch (type()) {
        case SSHErrType::chdir:
            return sshErrSolutionKeys[0];
        case SSHErrType::auth:
            return sshErrSolutionKeys[1];
        case SSHErrType::writeScript:
            return sshErrSolutionKeys[2];
        case SSHErrType::noPrivateKey:
            return sshErrSolutionKeys[3];
        default:
            return std::nullopt;
        }
    }

    // The advice in English, or none (views then show "Unknown").
    std::optional<std::string_view> solution() const {
        if (hostKeyChange_) return hostKeyChangedTip;
        switch (type()) {
        case SSHErrType::chdir:
            return "The login user has no home directory. On Synology DSM, enable the user home service "
                   "(Control Panel > User & Group > Advanced > Enable user home service, see "
                   "https://kb.synology.com/en-global/DSM/help/DSM/AdminCenter/file_user_advanced); "
                   "on other systems, look up how to create a home directory for the user.";
        case SSHErrType::auth:
            return "Authentication failed, please check whether credentials are correct";
        case SSHErrType::writeScript:
            return "Writing to the script failed, possibly due to lack of permissions or the directory does "
                   "not "
                   "exist.";
        case SSHErrType::noPrivateKey:
            return "The private key does not exist, it may have been deleted or there is a configuration "
                   "error.";
        default:
            return std::nullopt;
        }
    }

    static constexpr std::string_view hostKeyChangedTip =
        "The server offered a host key other than the one recorded for it. This happens when the server was "
        "reinstalled or its keys were renewed, but it can also mean that someone is intercepting the "
        "connection. Compare the offered fingerprint with the one the server's administrator gives you "
        "before you trust the new key.";

private:
    std::shared_ptr<const HostKeyChange> hostKeyChange_;
};

} // namespace corvane
