#pragma once

#include <string>
#include <vector>

// Long-lived providers own the live state of a domain (servers, snippets,
// keys, transfers) and write through their stores. Providers are used on the
// UI thread only.
namespace corvane {

class Provider {
public:
    virtual ~Provider();
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    // Fills the provider's state from its store, registers it in all() (once)
    // and logs "<type name> loaded" at debug level.
    void load();

    // The name shown in the load log line, e.g. "ServerProvider".
    virtual std::string typeName() const = 0;

    // Every loaded provider, in load order.
    static const std::vector<Provider*>& all();
    // Loads every provider again, e.g. after a restore replaced the stores.
    static void reload();

protected:
    Provider() = default;
    virtual void onLoad() = 0;
};

} // namespace corvane
