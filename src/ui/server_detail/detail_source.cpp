/*
 * Hands the detail page its server nodes, a membership node to listen to and the settings.
 * DetailSource::current() chooses the source at each call: an installed test source comes first,
 * then one wrapped around the shell's provider, else null. The fixed source keeps its nodes in a
 * vector and notifies membership_ itself.
 */
#include "detail_source.h"

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "ui/shell/shell.h"

#include <algorithm>

namespace corvane::ui {

namespace {
DetailSource* testSource = nullptr;
} // namespace

DetailSettings DetailSettings::from(const SettingStore& store) {
    DetailSettings s;
    s.cardOrder = store.detailCardOrder.fetch();
    s.collapseUIDefault = store.collapseUIDefault.fetch();
    s.cpuViewAsProgress = store.cpuViewAsProgress.fetch();
    s.displayCpuIndex = store.displayCpuIndex.fetch();
    s.moveServerFuncs = store.moveServerFuncs.fetch();
    s.serverLogoUrl = store.serverLogoUrl.fetch();
    return s;
}

DetailSource* DetailSource::current() {
    if (testSource) return testSource;
    static std::unique_ptr<ProviderDetailSource> live;
    static ServerProvider* liveFor = nullptr;
    ServerProvider* provider = Shell::instance() ? Shell::instance()->servers() : nullptr;
    if (!provider) return nullptr;
    // The wrapper is kept while the provider stays the same and replaced when it differs. It is
    // owned here, so callers must not delete it.
    if (provider != liveFor) {
        live = std::make_unique<ProviderDetailSource>(*provider);
        liveFor = provider;
    }
    return live.get();
}

// Ownership stays with the caller; null brings the live provider back.
void DetailSource::setForTests(DetailSource* source) {
    testSource = source;
}

std::shared_ptr<ServerNode> ProviderDetailSource::pick(const std::string& id) const {
    return provider_.pick(id);
}

RNode& ProviderDetailSource::membership() {
    // The provider rewrites the order whenever a server comes or goes.
    return provider_.serverOrder;
}

DetailSettings ProviderDetailSource::settings() const {
    return DetailSettings::from(Stores::setting());
}

std::shared_ptr<ServerNode> FixedDetailSource::pick(const std::string& id) const {
    for (const auto& node : nodes_)
        if (node->value().spi.id == id) return node;
    return nullptr;
}

void FixedDetailSource::put(const Server& server) {
    // A known id keeps its node and gets the new value, so listeners on that node stay attached
    // and membership is not notified.
    if (auto node = pick(server.spi.id)) {
        node->set(server);
        return;
    }
    nodes_.push_back(std::make_shared<ServerNode>(server));
    membership_.notify();
}

void FixedDetailSource::remove(const std::string& id) {
    // The node leaves the list before the notice, so a listener that picks the id again gets null.
    std::erase_if(nodes_, [&](const auto& node) { return node->value().spi.id == id; });
    membership_.notify();
}

} // namespace corvane::ui
