#pragma once

#include <QFuture>

#include <functional>
#include <memory>
#include <string>

#include "ssh/ssh_err.h"

namespace corvane {
class ServerProvider;
}

// Where the host-key panel reads a server's refused key and sends the
// user's decision: the live server provider, or a stand-in a test installs.
namespace corvane::ui {

class HostKeySource {
public:
    virtual ~HostKeySource() = default;
    // The change the server's last connect was refused for, or null.
    virtual std::shared_ptr<const HostKeyChange> pending(const std::string& serverId) const = 0;
    // Calls `changed` on the UI thread whenever the server's entry changes,
    // until the returned function is called.
    virtual std::function<void()> watch(const std::string& serverId, std::function<void()> changed) = 0;
    // Records the offered key and reconnects (ServerProvider::trustNewHostKey),
    // provided the server's pending change is still `shown`: a refusal that
    // came in while the user was deciding is not what they agreed to.
    virtual QFuture<void> trust(const std::string& serverId, const HostKeyChange& shown) = 0;

    // The installed stand-in, else the shell's provider, else null.
    static HostKeySource* current();
    // For tests; null removes it.
    static void install(HostKeySource* source);
};

// The server provider as a source.
class ProviderHostKeySource : public HostKeySource {
public:
    explicit ProviderHostKeySource(ServerProvider& provider) : provider_(provider) {}
    std::shared_ptr<const HostKeyChange> pending(const std::string& serverId) const override;
    std::function<void()> watch(const std::string& serverId, std::function<void()> changed) override;
    QFuture<void> trust(const std::string& serverId, const HostKeyChange& shown) override;

private:
    ServerProvider& provider_;
};

} // namespace corvane::ui
