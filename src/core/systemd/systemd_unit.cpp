/*
 * Gives unit types, states, scopes and functions their systemctl words, reads types and states
 * back from such words, and builds the command line and the JSON of one unit. Types and states
 * each have one table that serves both directions, so a new value needs a single new row.
 * availableFuncs() says what suits a state, but getCmd() does not check against it.
 */
#include "core/systemd/systemd_unit.h"

#include <array>
#include <utility>

#include "status/script/shell_quote.h"

namespace corvane {

namespace {

// Other systemd unit kinds, such as "path" or "target", have no row, so systemdUnitTypeOf() gives
// nullopt for them.
constexpr std::array<std::pair<SystemdUnitType, std::string_view>, 4> typeNames{{
    {SystemdUnitType::service, "service"},
    {SystemdUnitType::socket, "socket"},
    {SystemdUnitType::mount, "mount"},
    {SystemdUnitType::timer, "timer"},
}};

constexpr std::array<std::pair<SystemdUnitState, std::string_view>, 5> stateNames{{
    {SystemdUnitState::active, "active"},
    {SystemdUnitState::inactive, "inactive"},
    {SystemdUnitState::failed, "failed"},
    {SystemdUnitState::activating, "activating"},
    {SystemdUnitState::deactivating, "deactivating"},
}};

// Gives an empty view for a value without a row. The views point into string literals, so they
// stay valid for the whole run.
template <class E, std::size_t N>
std::string_view nameIn(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return {};
}

// The match is exact and case-sensitive: "failed" is found, "Failed" is not.
template <class E, std::size_t N>
std::optional<E> valueIn(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}

} // namespace

std::string_view systemdUnitTypeName(SystemdUnitType type) {
    return nameIn(typeNames, type);
}

std::string_view systemdUnitStateName(SystemdUnitState state) {
    return nameIn(stateNames, state);
}

std::string_view systemdUnitScopeName(SystemdUnitScope scope) {
    return scope == SystemdUnitScope::system ? "system" : "user";
}

std::string_view systemdUnitFuncName(SystemdUnitFunc func) {
    switch (func) {
    case SystemdUnitFunc::start:
        return "start";
    case SystemdUnitFunc::stop:
        return "stop";
    case SystemdUnitFunc::restart:
        return "restart";
    case SystemdUnitFunc::status:
        return "status";
    }
    // Reached only by a value outside the enum; status is the choice that changes nothing on the
    // server.
    return "status";
}

std::optional<SystemdUnitType> systemdUnitTypeOf(std::string_view name) {
    return valueIn(typeNames, name);
}

std::optional<SystemdUnitState> systemdUnitStateOf(std::string_view name) {
    return valueIn(stateNames, name);
}

std::vector<SystemdUnitFunc> SystemdUnit::availableFuncs() const {
    using F = SystemdUnitFunc;
    // Each list includes status, which works in all states. A failed unit is offered restart
    // rather than start, and one on its way up can be stopped but not started again.
    switch (state) {
    case SystemdUnitState::active:
        return {F::stop, F::restart, F::status};
    case SystemdUnitState::inactive:
        return {F::start, F::status};
    case SystemdUnitState::failed:
        return {F::restart, F::status};
    case SystemdUnitState::activating:
        return {F::stop, F::status};
    case SystemdUnitState::deactivating:
        return {F::start, F::status};
    }
    return {F::status};
}

std::string SystemdUnit::getCmd(SystemdUnitFunc func, bool isRoot) const {
    std::string cmd;
    // User units belong to the login's own service manager, so isRoot is ignored and sudo left
    // out. Stopping a system unit without root begins "sudo systemctl stop".
    if (scope == SystemdUnitScope::user)
        cmd = "systemctl --user";
    else
        cmd = isRoot ? "systemctl" : "sudo systemctl";
    cmd += ' ';
    cmd += systemdUnitFuncName(func);
    cmd += ' ';
    // Unit names may hold characters the shell would interpret, such as the backslash in systemd's
    // "\x2d" escapes, so the id is quoted as one word.
    cmd += ShellQuote::shellWord(id);
    return cmd;
}

nlohmann::ordered_json SystemdUnit::toJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["name"] = name;
    // A missing description is written as null instead of being left out, so the object has the
    // same keys for every unit; ordered_json keeps them in this order.
    j["description"] = description ? nlohmann::ordered_json(*description) : nlohmann::ordered_json(nullptr);
    j["type"] = systemdUnitTypeName(type);
    j["scope"] = systemdUnitScopeName(scope);
    j["state"] = systemdUnitStateName(state);
    return j;
}

} // namespace corvane
