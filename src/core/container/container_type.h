/*
 * Converts between the engine enum and its lowercase name; matching is exact, so "Docker" gives
 * none and the caller has to supply the fallback.
 */
#pragma once

#include <optional>
#include <string_view>

// The container engine used on a server.
namespace corvane {

enum class ContainerType { docker, podman };

constexpr std::string_view containerTypeName(ContainerType t) {
    return t == ContainerType::podman ? "podman" : "docker";
}

constexpr std::optional<ContainerType> containerTypeFromName(std::string_view name) {
    if (name == "docker") return ContainerType::docker;
    if (name == "podman") return ContainerType::podman;
    return std::nullopt;
}

} // namespace corvane
