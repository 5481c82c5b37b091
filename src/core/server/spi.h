#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/store/value.h"
#include "foundation/utils/str_map.h"
#include "status/system_type.h"

// The server record as the user configured it, with its nested per-server
// options and Wake-on-LAN settings. Plain values: every change makes a new
// record, and equality is value equality throughout.
namespace corvane {

using Json = nlohmann::ordered_json;

struct WakeOnLanCfg {
    std::string mac;                // the target's MAC address
    std::string ip;                 // where the magic packet is sent
    std::optional<std::string> pwd; // SecureOn password, 6 bytes written like a MAC

    static constexpr std::uint16_t defaultPort = 9;

    struct Validation {
        std::optional<std::string> error; // the first failure among MAC, address, password
        bool valid = false;
    };
    Validation validate() const;

    // Sends one magic packet to `ip`:`port` over UDP. Throws
    // std::invalid_argument("Invalid WakeOnLanCfg") when `validate` fails and
    // std::runtime_error when the datagram cannot be sent.
    void wake(std::uint16_t port = defaultPort) const;

    // 6 × 0xFF, the MAC 16 times, then the SecureOn password when present.
    // Requires a valid configuration.
    std::string magicPacket() const;

    Json toJson() const;
    static WakeOnLanCfg fromJson(const Json& json); // throws json::RecordJsonError

    bool operator==(const WakeOnLanCfg&) const = default;
};

struct ServerCustom {
    std::optional<std::string> pveAddr;
    bool pveIgnoreCert = false;
    std::optional<StrMap> cmds; // display name → shell command, in the order entered
    std::optional<std::string> preferTempDev;
    std::optional<std::string> logoUrl;
    std::optional<std::string> netDev;
    std::optional<std::string> scriptDir;

    Json toJson() const;
    static ServerCustom fromJson(const Json& json); // throws json::RecordJsonError

    bool operator==(const ServerCustom&) const = default;
};

// The parts of an alternative address "user@host:port".
struct AlterUrl {
    std::string host;
    std::string user;
    int port = 0;
    bool operator==(const AlterUrl&) const = default;
};

struct Spi {
    std::string name;
    std::string ip;
    int port = 22;
    std::string user;
    std::optional<std::string> pwd;
    std::optional<std::string> pubKeyId;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::string> alterUrl;
    bool autoConnect = true;
    std::optional<std::string> jumpId;
    std::optional<ServerCustom> custom;
    std::optional<WakeOnLanCfg> wolCfg;
    std::optional<StrMap> envs;
    std::string id;
    std::optional<SystemType> customSystemType;
    std::optional<std::vector<std::string>> disabledCmdTypes;

    // The identity used before records had ids: user@ip:port.
    std::string oldId() const;
    // "Spi<" + oldId + ">" — never shows the password.
    std::string toString() const;
    bool isRoot() const { return user == "root"; }

    Json toJson() const;
    std::string toJsonString() const;
    // The record as shown in a QR code: toJson without the login password
    // and the Wake-on-LAN password, since a code on a screen can be
    // photographed. Reads back with fromJson.
    std::string toShareJsonString() const;
    // Throws json::RecordJsonError on a type error.
    static Spi fromJson(const Json& json);

    // Splits `alterUrl`; throws SSHErr (kind connect) when it is missing or
    // malformed.
    AlterUrl fromStringUrl() const;

    // Whether a live connection made for this record is invalid for `other`.
    bool shouldReconnect(const Spi& other) const;

    // A template shown when editing a record as JSON.
    static Spi example();

    bool operator==(const Spi&) const = default;
};

std::size_t hashValue(const Spi& spi);

} // namespace corvane

template <> struct std::hash<corvane::Spi> {
    std::size_t operator()(const corvane::Spi& spi) const noexcept { return corvane::hashValue(spi); }
};

namespace corvane::store {

template <> struct StoreType<Spi> {
    static constexpr std::uint8_t typeId = 3;
    static constexpr const char* name = "Spi";
    static void write(Writer& w, const Spi& spi);
    static Spi read(Reader& r);
};

template <> struct StoreType<ServerCustom> {
    static constexpr std::uint8_t typeId = 7;
    static constexpr const char* name = "ServerCustom";
    static void write(Writer& w, const ServerCustom& custom);
    static ServerCustom read(Reader& r);
};

template <> struct StoreType<WakeOnLanCfg> {
    static constexpr std::uint8_t typeId = 8;
    static constexpr const char* name = "WakeOnLanCfg";
    static void write(Writer& w, const WakeOnLanCfg& cfg);
    static WakeOnLanCfg read(Reader& r);
};

} // namespace corvane::store
