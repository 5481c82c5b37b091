/*
 * Builds the provider-backed source and passes the provider's change signal on as its own, so
 * listeners need to know only the interface.
 */
#include "ui/container/container_source.h"

#include "ssh/ssh_client.h"

namespace corvane::ui {

ProviderContainerSource::ProviderContainerSource(std::shared_ptr<ssh::SSHClient> client, std::string serverId,
                                                 ContainerProvider::Deps deps, QObject* parent)
    : ContainerSource(parent), provider_(std::move(client), std::move(serverId), std::move(deps)) {
    // Signal to signal, with no slot between.
    connect(&provider_, &ContainerProvider::changed, this, &ContainerSource::changed);
}

} // namespace corvane::ui
