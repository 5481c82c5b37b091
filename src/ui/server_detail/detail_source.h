#pragma once

#include "core/server/server.h"
#include "core/server/server_detail_cards.h"

#include <memory>
#include <string>
#include <vector>

namespace corvane {
class ServerProvider;
class SettingStore;
} // namespace corvane

// Where the detail page finds its server and its settings: the live
// provider and setting store in the app, a filled-in stand-in in tests.
namespace corvane::ui {

// The settings the page reads once when it opens.
struct DetailSettings {
    std::vector<std::string> cardOrder = defaultServerDetailCardOrder();
    bool collapseUIDefault = true;
    bool cpuViewAsProgress = false;
    bool displayCpuIndex = true;
    bool moveServerFuncs = false;
    std::string serverLogoUrl;

    static DetailSettings from(const SettingStore& store);
};

class DetailSource {
public:
    virtual ~DetailSource() = default;
    // The server's node; null when there is no such server (any more).
    virtual std::shared_ptr<ServerNode> pick(const std::string& id) const = 0;
    // Notified when servers are added or removed.
    virtual RNode& membership() = 0;
    virtual DetailSettings settings() const = 0;

    // The live provider of the shell when there is one, else the source a
    // test installed; null with neither.
    static DetailSource* current();
    static void setForTests(DetailSource* source);
};

// The app's source: the server provider and the setting store.
class ProviderDetailSource : public DetailSource {
public:
    explicit ProviderDetailSource(ServerProvider& provider) : provider_(provider) {}
    std::shared_ptr<ServerNode> pick(const std::string& id) const override;
    RNode& membership() override;
    DetailSettings settings() const override;

private:
    ServerProvider& provider_;
};

// Nodes held by the test itself.
class FixedDetailSource : public DetailSource {
public:
    std::shared_ptr<ServerNode> pick(const std::string& id) const override;
    RNode& membership() override { return membership_; }
    DetailSettings settings() const override { return settings_; }

    void put(const Server& server);
    void remove(const std::string& id);
    DetailSettings& mutableSettings() { return settings_; }

private:
    std::vector<std::shared_ptr<ServerNode>> nodes_;
    RNode membership_;
    DetailSettings settings_;
};

} // namespace corvane::ui
