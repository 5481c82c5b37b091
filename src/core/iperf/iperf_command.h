#pragma once

#include <string>
#include <string_view>
#include <variant>

// The throughput test's client command, typed into a terminal on the
// server. The host and port come from the user's fields and reach a shell,
// so both are checked first: a host name or an IPv4 or IPv6 address, and a
// port from 1 to 65535.
namespace corvane::IperfCommand {

struct Target {
    std::string host;
    int port = 0;
    bool operator==(const Target&) const = default;
};

enum class Problem { emptyHost, emptyPort, badHost, badPort };

// Surrounding blanks are dropped; anything else must be a valid host and a
// port as digits only.
std::variant<Target, Problem> check(std::string_view host, std::string_view port);

// Labels of letters, digits, "-" and "_" joined by dots (no label starting
// with "-", so never an option), at most 253 characters; or an IPv6 address
// of hex digits, ":" and "." with an optional "%zone".
bool isHost(std::string_view host);

// iperf3 when the server has it (the port numbers people use are iperf3's),
// else the older iperf, with the same arguments:
//   sh -c '<choose and exec>' sh -c 'HOST' -p PORT
// sh runs the choice, so it works whatever the login shell is.
std::string command(const Target& target);

} // namespace corvane::IperfCommand
