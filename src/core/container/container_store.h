#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/container/container_type.h"
#include "foundation/store/hive_store.h"

namespace corvane {

// Per-server container settings (box "docker"): under the server id the
// container host (DOCKER_HOST), under "providerConfig" + id the engine as
// "ContainerType.<name>" when it differs from the default engine.
class ContainerStore : public store::HiveStore {
public:
    static constexpr const char* typeKeyPrefix = "providerConfig";
    static constexpr std::string_view typeValuePrefix = "ContainerType.";

    // `usePodman` reads the setting of that name; by default the setting
    // store of the registry.
    explicit ContainerStore(std::function<bool()> usePodman = {});

    std::optional<std::string> fetch(const std::string& id) const;
    void put(const std::string& id, const std::string& host);

    ContainerType defaultType() const;
    ContainerType getType(const std::string& id) const;
    void setType(ContainerType type, const std::string& id);

protected:
    std::string className() const override { return "ContainerStore"; }

private:
    std::function<bool()> usePodman_;
};

} // namespace corvane
