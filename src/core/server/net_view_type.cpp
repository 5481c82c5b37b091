/*
 * Turns one server status into the pair of texts for the network figure, download or connection
 * count first, upload or failure count second. buildNetView is the entry point and only guards:
 * build picks the numbers by kind, and an exception leaving it is logged and replaced by a
 * placeholder pair. Nothing is kept between calls.
 */
#include "core/server/net_view_type.h"

#include <exception>

#include "foundation/logger/logger.h"
#include "status/server_status.h"

namespace corvane {

namespace {

std::pair<std::string, std::string> build(NetViewType type, const ServerStatus& status,
                                          std::string_view device, std::string_view connLabel,
                                          std::string_view failLabel) {
    const NetSpeed& net = status.netSpeed;
    switch (type) {
    case NetViewType::traffic:
        if (!device.empty()) return {"↓:\n" + net.sizeIn(device), "↑:\n" + net.sizeOut(device)};
        return {"↓:\n" + net.cachedVals().sizeIn, "↑:\n" + net.cachedVals().sizeOut};
    case NetViewType::speed:
        if (!device.empty()) return {"↓:\n" + net.speedIn(device), "↑:\n" + net.speedOut(device)};
        return {"↓:\n" + net.cachedVals().speedIn, "↑:\n" + net.cachedVals().speedOut};
    // Leaving the switch here lets the return below serve conn and also a value outside the
    // enumerators, so no path ends without a result. With activeOpens 12 and the label
    // "Connection" the first text is "Connection:\n12".
    case NetViewType::conn:
        break;
    }
    return {std::string(connLabel) + ":\n" + std::to_string(status.conn.activeOpens),
            std::string(failLabel) + ":\n" + std::to_string(status.conn.estabResets)};
}

} // namespace

std::pair<std::string, std::string> buildNetView(NetViewType type, const ServerStatus& status,
                                                 std::string_view device, std::string_view connLabel,
                                                 std::string_view failLabel) {
    try {
        return build(type, status, device, connLabel, failLabel);
    } catch (const std::exception& e) {
        log::Logger::app().warning("NetViewType.build", e.what());
    } catch (...) {
        // Needed for thrown values not derived from std::exception, which would otherwise reach
        // the caller.
        log::Logger::app().warning("NetViewType.build", "unknown error");
    }
    return {"N/A", "N/A"};
}

} // namespace corvane
