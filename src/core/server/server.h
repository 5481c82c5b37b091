#pragma once

#include <memory>
#include <string_view>

#include "core/server/spi.h"
#include "foundation/model/rnode.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_err.h"
#include "status/server_status.h"

// A server's live entry: its record, connection and last status.
namespace corvane {

enum class ServerConn { failed, disconnected, connecting, connected, loading, finished };

constexpr std::string_view serverConnName(ServerConn conn) {
    switch (conn) {
    case ServerConn::failed:
        return "failed";
    case ServerConn::disconnected:
        return "disconnected";
    case ServerConn::connecting:
        return "connecting";
    case ServerConn::connected:
        return "connected";
    case ServerConn::loading:
        return "loading";
    case ServerConn::finished:
        return "finished";
    }
    return "disconnected";
}

struct Server {
    Spi spi;
    ServerStatus status = InitStatus::status();
    std::shared_ptr<ssh::SSHClient> client;
    ServerConn conn = ServerConn::disconnected;
    // Set while the last connect was refused for a changed host key (of the
    // server or of a jump server on its way): what the user may choose to trust.
    std::shared_ptr<const HostKeyChange> hostKeyChange;

    bool needGenClient() const { return conn == ServerConn::failed || conn == ServerConn::disconnected; }
};

// Each server sits in a node of its own, so a change of one server redraws
// only what shows that server.
using ServerNode = VNode<Server>;

// The status record keeps errors as plain kind + message (the status library
// knows nothing of the SSH layer).
inline StatusErr toStatusErr(const SSHErr& err) {
    return {err.kindName(), err.message()};
}

} // namespace corvane
