#pragma once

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
    case SSHErrType::connect: return "connect";
    case SSHErrType::auth: return "auth";
    case SSHErrType::noPrivateKey: return "noPrivateKey";
    case SSHErrType::chdir: return "chdir";
    case SSHErrType::segements: return "segements";
    case SSHErrType::writeScript: return "writeScript";
    case SSHErrType::getStatus: return "getStatus";
    }
    return "connect";
}

class SSHErr : public Err<SSHErrType> {
public:
    explicit SSHErr(SSHErrType type, std::string message = {})
        : Err<SSHErrType>("SSHErr", type, std::string(sshErrTypeName(type)), std::move(message)) {}

    // Text key of the advice shown beside the message, or none.
    std::optional<std::string_view> solutionKey() const {
        switch (type()) {
        case SSHErrType::chdir: return "needHomeDir";
        case SSHErrType::auth: return "authFailTip";
        case SSHErrType::writeScript: return "writeScriptFailTip";
        case SSHErrType::noPrivateKey: return "noPrivateKeyTip";
        default: return std::nullopt;
        }
    }
};

} // namespace corvane
