#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// One unit of a server's systemd, as the systemd page lists it, and the
// commands that act on it.
namespace corvane {

enum class SystemdUnitType { service, socket, mount, timer };
enum class SystemdUnitScope { system, user };
enum class SystemdUnitState { active, inactive, failed, activating, deactivating };
enum class SystemdUnitFunc { start, stop, restart, status };

std::string_view systemdUnitTypeName(SystemdUnitType type);
std::string_view systemdUnitScopeName(SystemdUnitScope scope);
std::string_view systemdUnitStateName(SystemdUnitState state);
std::string_view systemdUnitFuncName(SystemdUnitFunc func);

// The value of that name (exactly as above, lower case), or none.
std::optional<SystemdUnitType> systemdUnitTypeOf(std::string_view name);
std::optional<SystemdUnitState> systemdUnitStateOf(std::string_view name);

struct SystemdUnit {
    // The unit's full name as systemd knows it (its Id): nginx.service. Every
    // command names the unit by it, so that backup.timer is never taken for
    // backup.service.
    std::string id;
    // The Id without its type suffix (cut at the last "."): nginx, foo.bar.
    std::string name;
    std::optional<std::string> description;
    SystemdUnitType type = SystemdUnitType::service;
    SystemdUnitScope scope = SystemdUnitScope::system;
    SystemdUnitState state = SystemdUnitState::inactive;

    // What the unit's menu offers in its state, status always last.
    std::vector<SystemdUnitFunc> availableFuncs() const;

    // The shell command of `func` on this unit: "systemctl" for a root login,
    // "sudo systemctl" otherwise, "systemctl --user" for a user unit; the unit
    // as one quoted shell word.
    std::string getCmd(SystemdUnitFunc func, bool isRoot) const;

    // id, name, description (null when none), type, scope, state.
    nlohmann::ordered_json toJson() const;

    bool operator==(const SystemdUnit&) const = default;
};

} // namespace corvane
