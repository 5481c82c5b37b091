/*
 * Prepares connection input: one function splits a fallback address string into its parts, the
 * other resolves linked jump-host ids into an ordered hop list. They share no state, and both
 * reject bad input by throwing.
 */
#include "ssh/connect_params.h"

#include <charconv>
#include <set>

#include "ssh/ssh_err.h"

namespace corvane::ssh {

AlterAddress parseAlterUrl(const std::optional<std::string>& alterUrl) {
    if (!alterUrl) throw SSHErr(SSHErrType::connect, "alterUrl is null");
    const std::string& url = *alterUrl;
    auto at = url.find('@');
    if (at == std::string::npos || url.find('@', at + 1) != std::string::npos) {
        throw SSHErr(SSHErrType::connect, "alterUrl no @");
    }
    std::string rest = url.substr(at + 1);
    auto colon = rest.rfind(':');
    if (colon == std::string::npos) throw SSHErr(SSHErrType::connect, "alterUrl no :");
    std::string portText = rest.substr(colon + 1);
    int port = 0;
    auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // Parsing stops at the first non-digit, so "22x" yields 22 without an error and only the end
    // check rejects it; "-1" parses whole and fails the range.
    if (ec != std::errc() || end != portText.data() + portText.size() || portText.empty() || port < 1 ||
        port > 65535) {
        throw SSHErr(SSHErrType::connect, "alterUrl port error");
    }
    return AlterAddress{rest.substr(0, colon), url.substr(0, at), port};
}

std::vector<HopParams>
buildJumpChain(const std::string& startId, const std::optional<std::string>& firstJumpId,
               const std::function<std::optional<std::pair<HopParams, std::optional<std::string>>>(
                   const std::string& id)>& lookup) {
    // Collected from the target outwards, opened from the outermost inwards.
    std::vector<HopParams> outward;
    std::set<std::string> seen{startId};
    std::string path = startId;
    std::optional<std::string> next = firstJumpId;
    while (next && !next->empty()) {
        // Extended before the loop check so the message shows the repeated id: A via B via A
        // reports "A -> B -> A".
        path += " -> " + *next;
        if (!seen.insert(*next).second) {
            throw SSHErr(SSHErrType::connect, "Jump chain loops: " + path);
        }
        auto hop = lookup(*next);
        if (!hop) break;
        outward.push_back(std::move(hop->first));
        next = std::move(hop->second);
    }
    // For a target reached via B, itself via C, outward holds B, C and the result is C, B.
    return {outward.rbegin(), outward.rend()};
}

} // namespace corvane::ssh
