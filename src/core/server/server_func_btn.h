/*
 * Maps the function buttons between three forms: the enum, the number used in the setting, and the
 * byte written to the store. Number and name follow directly from the declared order, while the
 * byte goes through two hand-written switches that must mirror each other. The StoreType
 * specialization at the end uses the byte pair, so number and byte must not be mixed up.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/store/value.h"

// The function buttons of a server. The declared order is each button's
// number in the setting serverFuncBtns; the store byte is a different,
// older numbering with gaps (4 and 7 unused).
namespace corvane {

// Inserting or reordering entries changes the numbers that saved settings refer to, and the name
// array has to follow the same order.
enum class ServerFuncBtn : std::uint8_t { terminal, sftp, container, process, snippet, iperf, systemd };

inline constexpr std::size_t serverFuncBtnCount = 7;

inline constexpr std::array<std::string_view, serverFuncBtnCount> serverFuncBtnNames{
    "terminal", "sftp", "container", "process", "snippet", "iperf", "systemd"};

constexpr std::int64_t serverFuncBtnNumber(ServerFuncBtn b) {
    return static_cast<std::int64_t>(b);
}
constexpr std::string_view serverFuncBtnName(ServerFuncBtn b) {
    return serverFuncBtnNames[static_cast<std::size_t>(b)];
}

constexpr std::optional<ServerFuncBtn> serverFuncBtnFromNumber(std::int64_t n) {
    // The range check comes before the cast, so 7 or -1 gives nothing instead of a value without
    // an enumerator.
    if (n < 0 || n >= static_cast<std::int64_t>(serverFuncBtnCount)) return std::nullopt;
    return static_cast<ServerFuncBtn>(n);
}

// Number and byte agree up to process (3) and then part: snippet is number 4 but byte 5, systemd
// number 6 but byte 8.
constexpr std::uint8_t serverFuncBtnStoreByte(ServerFuncBtn b) {
    switch (b) {
    case ServerFuncBtn::terminal:
        return 0;
    case ServerFuncBtn::sftp:
        return 1;
    case ServerFuncBtn::container:
        return 2;
    case ServerFuncBtn::process:
        return 3;
    case ServerFuncBtn::snippet:
        return 5;
    case ServerFuncBtn::iperf:
        return 6;
    case ServerFuncBtn::systemd:
        return 8;
    }
    return 0;
}

// Any byte that names no button reads as terminal.
constexpr ServerFuncBtn serverFuncBtnFromStoreByte(std::uint8_t b) {
    switch (b) {
    case 1:
        return ServerFuncBtn::sftp;
    case 2:
        return ServerFuncBtn::container;
    case 3:
        return ServerFuncBtn::process;
    case 5:
        return ServerFuncBtn::snippet;
    case 6:
        return ServerFuncBtn::iperf;
    case 8:
        return ServerFuncBtn::systemd;
    // Byte 0, which is terminal's own, is also read through this branch.
    default:
        return ServerFuncBtn::terminal;
    }
}

// Everything but iperf.
inline std::vector<std::int64_t> defaultServerFuncBtns() {
    // These are setting numbers, not store bytes: 6 is systemd here, while byte 6 would be iperf.
    return {0, 1, 2, 3, 4, 6};
}

} // namespace corvane

template <> struct corvane::store::StoreType<corvane::ServerFuncBtn> {
    static constexpr std::uint8_t typeId = 6;
    static constexpr const char* name = "ServerFuncBtn";
    static void write(Writer& w, ServerFuncBtn b) { w.writeByte(serverFuncBtnStoreByte(b)); }
    static ServerFuncBtn read(Reader& r) { return serverFuncBtnFromStoreByte(r.readByte()); }
};
