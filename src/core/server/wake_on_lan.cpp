/*
 * Checks a Wake-on-LAN configuration, builds its magic packet and sends it as one UDP datagram.
 * MAC and SecureOn password go through the same six-byte parser, used both to validate and to
 * produce the packet's bytes. wake() validates first, then builds, then sends; magicPacket() can
 * also be called alone and throws on a bad MAC or password, but does not look at the address.
 */
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <QHostAddress>
#include <QUdpSocket>

#include "core/server/spi.h"

namespace corvane {

namespace {

using Bytes6 = std::array<std::uint8_t, 6>;

// Returns -1 for a non-digit, which no real digit value (0 to 15) can be mistaken for.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Twelve hex digits in one of the usual spellings: 00:11:22:33:44:55,
// 00-11-22-33-44-55, 0011.2233.4455 or 001122334455.
std::optional<Bytes6> parseSixBytes(std::string_view text) {
    std::string digits;
    // The length picks the spelling: 17 is twelve digits plus five separators, 14 is twelve plus
    // two dots. The third character fixes the separator, so mixing ':' and '-' is refused.
    if (text.size() == 17) {
        char sep = text[2];
        if (sep != ':' && sep != '-') return std::nullopt;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i % 3 == 2) {
                if (text[i] != sep) return std::nullopt;
            } else {
                digits.push_back(text[i]);
            }
        }
    } else if (text.size() == 14) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // In groups of four the dots fall at indexes 4 and 9.
            if (i % 5 == 4) {
                if (text[i] != '.') return std::nullopt;
            } else {
                digits.push_back(text[i]);
            }
        }
    } else if (text.size() == 12) {
        digits = text;
    } else {
        return std::nullopt;
    }
    Bytes6 out{};
    for (std::size_t i = 0; i < 6; ++i) {
        int hi = hexDigit(digits[2 * i]);
        int lo = hexDigit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For example "1A" gives 1 * 16 + 10 = 26.
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

// Dotted decimal with exactly four parts; leading zeros are refused because
// some resolvers read them as octal.
bool isIPv4(std::string_view text) {
    int parts = 0;
    std::size_t pos = 0;
    while (true) {
        std::size_t end = text.find('.', pos);
        std::string_view part =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // A lone "0" passes, "01" does not. The empty test also refuses a trailing dot, as in
        // "10.0.0.", and the three-digit limit keeps value at 999 or below.
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
        int value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255) return false;
        ++parts;
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return parts == 4;
}

bool isIPv6(const std::string& text) {
    QHostAddress addr;
    // setAddress accepts IPv4 text as well, hence the protocol check.
    return addr.setAddress(QString::fromStdString(text)) && addr.protocol() == QAbstractSocket::IPv6Protocol;
}

} // namespace

WakeOnLanCfg::Validation WakeOnLanCfg::validate() const {
    std::optional<std::string> macError;
    if (!parseSixBytes(mac)) macError = "Invalid MAC address";
    std::optional<std::string> ipError;
    // A colon cannot occur in dotted decimal, so it decides which address check and which message
    // apply.
    if (ip.find(':') != std::string::npos) {
        if (!isIPv6(ip)) ipError = "Invalid IPv6 address";
    } else if (!isIPv4(ip)) {
        ipError = "Invalid IPv4 address";
    }
    std::optional<std::string> pwdError;
    if (pwd && !parseSixBytes(*pwd)) pwdError = "Invalid SecureOn password";

    Validation v;
    // MAC errors win over address errors, and those over password errors.
    v.error = macError ? macError : ipError ? ipError : pwdError;
    v.valid = !v.error;
    return v;
}

std::string WakeOnLanCfg::magicPacket() const {
    auto macBytes = parseSixBytes(mac);
    if (!macBytes) throw std::invalid_argument("Invalid WakeOnLanCfg");
    // The packet is 6 + 16 * 6 = 102 bytes long, or 108 with a password.
    std::string packet(6, '\xFF');
    for (int i = 0; i < 16; ++i)
        packet.append(reinterpret_cast<const char*>(macBytes->data()), macBytes->size());
    if (pwd) {
        auto pwdBytes = parseSixBytes(*pwd);
        if (!pwdBytes) throw std::invalid_argument("Invalid WakeOnLanCfg");
        packet.append(reinterpret_cast<const char*>(pwdBytes->data()), pwdBytes->size());
    }
    return packet;
}

void WakeOnLanCfg::wake(std::uint16_t port) const {
    // This also covers the address, which magicPacket() leaves unchecked.
    if (!validate().valid) throw std::invalid_argument("Invalid WakeOnLanCfg");
    const std::string packet = magicPacket();
    QUdpSocket socket;
    // Qt enables broadcast on UDP sockets, so subnet broadcast addresses work.
    qint64 sent = socket.writeDatagram(packet.data(), static_cast<qint64>(packet.size()),
                                       QHostAddress(QString::fromStdString(ip)), port);
    // writeDatagram returns -1 on failure. A full count means the datagram was handed over, not
    // that the target woke up.
    if (sent != static_cast<qint64>(packet.size()))
        throw std::runtime_error("Wake-on-LAN send failed: " + socket.errorString().toStdString());
}

} // namespace corvane
