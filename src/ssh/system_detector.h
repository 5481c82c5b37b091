#pragma once

#include <QFuture>

#include <memory>
#include <optional>
#include <string>

#include "ssh/ssh_client.h"
#include "status/system_type.h"

// Decides the system family of a freshly connected server.
namespace corvane::ssh {

class SystemDetector {
public:
    // `customSystemType` (the record's forced family) wins without running
    // anything. Otherwise "ver 2>nul" names Windows, then "uname -a" names
    // Linux, or BSD for "Darwin"/"BSD". Never fails: any error logs a
    // warning and gives linux. `oldId` (user@host:port) names the server in
    // the log. Not cached: runs on every connect.
    static QFuture<SystemType> detect(std::shared_ptr<SSHClient> client,
                                      std::optional<SystemType> customSystemType, std::string oldId);

    // The decision on captured outputs (empty `uname` when not run).
    static std::optional<SystemType> fromVer(const QByteArray& verOutput);
    static std::optional<SystemType> fromUname(const QByteArray& unameOutput);
};

} // namespace corvane::ssh
