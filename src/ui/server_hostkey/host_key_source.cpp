/*
 * Picks the source that host-key reads and decisions go through, and implements it on top of the
 * server provider. An installed source wins; otherwise a single adapter around the shell's
 * provider is created on first use and kept. The adapter holds no state of its own: it looks up
 * the server's node on each call.
 */
#include "ui/server_hostkey/host_key_source.h"

#include <QPointer>

#include "core/server/server_provider.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

HostKeySource* installed = nullptr;

} // namespace

HostKeySource* HostKeySource::current() {
    if (installed) return installed;
    Shell* shell = Shell::instance();
    ServerProvider* provider = shell ? shell->servers() : nullptr;
    if (!provider) return nullptr;
    // One per provider: the shell's provider lives as long as the app.
    static QPointer<ServerProvider> forProvider;
    static std::unique_ptr<ProviderHostKeySource> source;
    // A changed provider needs a new adapter, since the adapter holds a reference to the one it
    // was built with.
    if (!source || forProvider != provider) {
        source = std::make_unique<ProviderHostKeySource>(*provider);
        forProvider = provider;
    }
    return source.get();
}

void HostKeySource::install(HostKeySource* source) {
    installed = source;
}

std::shared_ptr<const HostKeyChange> ProviderHostKeySource::pending(const std::string& serverId) const {
    auto node = provider_.pick(serverId);
    return node ? node->value().hostKeyChange : nullptr;
}

std::function<void()> ProviderHostKeySource::watch(const std::string& serverId,
                                                   std::function<void()> changed) {
    auto node = provider_.pick(serverId);
    // An unknown id still gets a callable function, so the caller can end the watch without a
    // special case.
    if (!node) return [] {};
    const RNode::ListenerId id = node->addListener(std::move(changed));
    // The weak pointer keeps the watch from prolonging the node's life; once the node is gone
    // there is no listener left to remove.
    return [weak = std::weak_ptr<ServerNode>(node), id] {
        if (auto n = weak.lock()) n->removeListener(id);
    };
}

QFuture<void> ProviderHostKeySource::trust(const std::string& serverId, const HostKeyChange& shown) {
    auto now = pending(serverId);
    // Compared by value, so a fresh object with the same content still passes.
    if (!now || *now != shown) {
        return QtFuture::makeExceptionalFuture<void>(std::make_exception_ptr(SSHErr(
            SSHErrType::connect, "The server was refused for another key meanwhile; nothing was changed")));
    }
    return provider_.trustNewHostKey(serverId);
}

} // namespace corvane::ui
