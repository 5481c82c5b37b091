#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cards of a server's detail page. A card's stored name (in the card
// order setting) is its enum name; the order here is the default order.
namespace corvane {

enum class ServerDetailCards { about, cpu, mem, swap, gpu, disk, smart, net, sensor, temp, battery, pve, custom };

inline constexpr std::array<std::string_view, 13> serverDetailCardNames{
    "about", "cpu", "mem", "swap", "gpu", "disk", "smart", "net", "sensor", "temp", "battery", "pve", "custom"};

constexpr std::string_view serverDetailCardName(ServerDetailCards card) {
    return serverDetailCardNames[static_cast<std::size_t>(card)];
}

constexpr std::optional<ServerDetailCards> serverDetailCardFromName(std::string_view name) {
    for (std::size_t i = 0; i < serverDetailCardNames.size(); ++i)
        if (serverDetailCardNames[i] == name) return static_cast<ServerDetailCards>(i);
    return std::nullopt;
}

inline std::vector<std::string> defaultServerDetailCardOrder() {
    return {serverDetailCardNames.begin(), serverDetailCardNames.end()};
}

} // namespace corvane
