#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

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
inline constexpr std::array<std::string_view, 4> sshErrSolutionKeys{"needHomeDir", "authFailTip",
                                                                    "writeScriptFailTip", "noPrivateKeyTip"};

class SSHErr : public Err<SSHErrType> {
public:
    explicit SSHErr(SSHErrType type, std::string message = {})
        : Err<SSHErrType>("SSHErr", type, std::string(sshErrTypeName(type)), std::move(message)) {}

    // Text key of the advice shown beside the message, or none.
    std::optional<std::string_view> solutionKey() const {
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
};

} // namespace corvane
