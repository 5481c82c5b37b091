/*
 * Keeps the list of loaded providers: load adds a provider once, its destructor removes it, and
 * reload runs load on each.
 */
#include "foundation/model/provider.h"

#include <algorithm>

#include "foundation/logger/logger.h"

namespace corvane {

namespace {

std::vector<Provider*>& registry() {
    static std::vector<Provider*> providers;
    return providers;
}

} // namespace

Provider::~Provider() {
    std::erase(registry(), this);
}

void Provider::load() {
    // Runs before registration, so a provider whose first onLoad throws is not listed.
    onLoad();
    auto& providers = registry();
    if (std::find(providers.begin(), providers.end(), this) == providers.end()) providers.push_back(this);
    log::Logger::app().debug(typeName() + " loaded");
}

const std::vector<Provider*>& Provider::all() {
    return registry();
}

void Provider::reload() {
    // Iterates over a copy, because an onLoad that loads another provider may grow the registry.
    const auto providers = registry();
    for (Provider* provider : providers)
        provider->load();
}

} // namespace corvane
