#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/store/value.h"

// What the network figure of a server card shows.
namespace corvane {

enum class NetViewType : std::uint8_t { conn = 0, speed = 1, traffic = 2 };

constexpr std::string_view netViewTypeName(NetViewType t) {
    switch (t) {
    case NetViewType::speed:
        return "speed";
    case NetViewType::traffic:
        return "traffic";
    case NetViewType::conn:
        break;
    }
    return "conn";
}

constexpr std::optional<NetViewType> netViewTypeFromName(std::string_view name) {
    if (name == "conn") return NetViewType::conn;
    if (name == "speed") return NetViewType::speed;
    if (name == "traffic") return NetViewType::traffic;
    return std::nullopt;
}

// A tap on the figure moves to the next kind: conn, speed, traffic, conn.
constexpr NetViewType netViewTypeNext(NetViewType t) {
    switch (t) {
    case NetViewType::conn:
        return NetViewType::speed;
    case NetViewType::speed:
        return NetViewType::traffic;
    case NetViewType::traffic:
        break;
    }
    return NetViewType::conn;
}

// Any other byte reads as conn.
constexpr NetViewType netViewTypeFromStoreByte(std::uint8_t b) {
    if (b == 1) return NetViewType::speed;
    if (b == 2) return NetViewType::traffic;
    return NetViewType::conn;
}

struct ServerStatus;

// The two lines of a server card's network figure. `device` is the server's
// chosen interface (`netDev`); empty means the totals over the real
// interfaces. `connLabel` and `failLabel` are the localized "Connection" and
// "Failure". Never throws: anything that goes wrong gives ("N/A", "N/A") and
// the warning "NetViewType.build".
std::pair<std::string, std::string> buildNetView(NetViewType type, const ServerStatus& status,
                                                 std::string_view device, std::string_view connLabel,
                                                 std::string_view failLabel);

} // namespace corvane

template <> struct corvane::store::StoreType<corvane::NetViewType> {
    static constexpr std::uint8_t typeId = 5;
    static constexpr const char* name = "NetViewType";
    static void write(Writer& w, NetViewType t) { w.writeByte(static_cast<std::uint8_t>(t)); }
    static NetViewType read(Reader& r) { return netViewTypeFromStoreByte(r.readByte()); }
};
