#include "core/iperf/iperf_command.h"

#include <charconv>

#include "status/script/shell_quote.h"

namespace corvane::IperfCommand {

namespace {

std::string_view trimmed(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isHostName(std::string_view host) {
    std::size_t labelStart = 0;
    for (std::size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            const std::string_view label = host.substr(labelStart, i - labelStart);
            if (label.empty() || label.size() > 63 || label.front() == '-') return false;
            labelStart = i + 1;
        } else if (!isAlnum(host[i]) && host[i] != '-' && host[i] != '_') {
            return false;
        }
    }
    return true;
}

// The characters of an IPv6 address (with an embedded IPv4 tail); which of
// them form a valid address is iperf's to say.
bool isIpv6(std::string_view host) {
    std::string_view addr = host;
    if (const auto pct = host.find('%'); pct != std::string_view::npos) {
        const std::string_view zone = host.substr(pct + 1);
        if (zone.empty()) return false;
        for (char c : zone)
            if (!isAlnum(c) && c != '_' && c != '-' && c != '.') return false;
        addr = host.substr(0, pct);
    }
    if (addr.size() < 2 || addr.find(':') == std::string_view::npos) return false;
    for (char c : addr)
        if (!isHex(c) && c != ':' && c != '.') return false;
    return true;
}

} // namespace

bool isHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    return host.find(':') != std::string_view::npos ? isIpv6(host) : isHostName(host);
}

std::variant<Target, Problem> check(std::string_view host, std::string_view port) {
    host = trimmed(host);
    port = trimmed(port);
    if (host.empty()) return Problem::emptyHost;
    if (port.empty()) return Problem::emptyPort;
    if (!isHost(host)) return Problem::badHost;
    int n = 0;
    if (port.size() > 5) return Problem::badPort;
    for (char c : port)
        if (c < '0' || c > '9') return Problem::badPort;
    std::from_chars(port.data(), port.data() + port.size(), n);
    if (n < 1 || n > 65535) return Problem::badPort;
    return Target{std::string(host), n};
}

std::string command(const Target& target) {
    return "sh -c 'if command -v iperf3 >/dev/null 2>&1; then exec iperf3 \"$@\"; else exec iperf \"$@\"; "
           "fi' "
           "sh -c " +
           ShellQuote::singleQuoted(target.host) + " -p " + std::to_string(target.port);
}

} // namespace corvane::IperfCommand
