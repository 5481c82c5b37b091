#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "status/metrics/battery.h"
#include "status/metrics/cpu.h"
#include "status/metrics/disk.h"
#include "status/metrics/gpu.h"
#include "status/metrics/memory.h"
#include "status/metrics/net.h"
#include "status/metrics/sensors.h"
#include "status/metrics/smart.h"
#include "status/metrics/temperature.h"
#include "status/script/script_constants.h"
#include "status/script/status_cmd_type.h"
#include "status/system_type.h"

// The parsed status of one server and the update that turns the status
// function's output into the next one.
namespace corvane {

// The last error of a server as the status record holds it: the kind's name
// ("connect", "auth", "getStatus", ...) and the message. The status library
// does not depend on the SSH layer; the server provider converts to and from
// its SSHErr.
struct StatusErr {
    std::string kind;
    std::string message;

    bool operator==(const StatusErr&) const = default;
};

// Text -> text in insertion order (custom commands keep the order the user
// gave them).
using OrderedTextMap = nlohmann::ordered_map<std::string, std::string>;

struct ServerStatus {
    Cpus cpu;
    Memory mem;
    Swap swap;
    std::vector<Disk> disk;
    Conn conn;
    NetSpeed netSpeed;
    Temperatures temps;
    SystemType system = SystemType::linux;
    std::optional<StatusErr> err;
    DiskIO diskIO;
    std::vector<DiskSmart> diskSmart;
    std::optional<std::vector<NvidiaSmiItem>> nvidia;
    std::optional<std::vector<AmdSmiItem>> amd;
    std::vector<Battery> batteries;
    // Short facts under `sys` (OS name), `host` and `uptime`, for every family.
    std::map<StatusCmdType, std::string> more;
    std::vector<SensorItem> sensors;
    std::optional<DiskUsage> diskUsage;
    // Output of each custom command, by command name.
    OrderedTextMap customCmds;

    bool operator==(const ServerStatus&) const = default;
};
// A record moves to the parser and back on every refresh; containers that
// allocate when moved (std::deque) would turn those moves into copies.
static_assert(std::is_nothrow_move_constructible_v<ServerStatus>);

struct InitStatus {
    static Cpus cpus();
    static NetSpeed netSpeed();
    // A new server's record: one zero CPU core, memory 1/1/1 kB, a root disk of
    // size 1, no readings.
    static ServerStatus status();
};

struct ServerStatusUpdateReq {
    ServerStatus status;
    ParsedOutput parsedOutput;
    SystemType system = SystemType::linux;
    // The server's custom commands, name -> command, in the user's order.
    OrderedTextMap customCmds;
};

// Receives one warning per failed step (the step's name and the error); the
// caller logs them. The status library itself does no I/O.
using StatusWarnings = std::vector<std::string>;

// The next status: the request's record with every step applied, each step in
// its own guard, so a segment that fails to parse leaves only its own field
// unchanged. `now` is the local clock (seconds since the epoch) used when the
// server's `time` segment does not parse; none means read the system clock.
ServerStatus getStatus(ServerStatusUpdateReq req, StatusWarnings* warnings = nullptr,
                       std::optional<std::int64_t> now = std::nullopt);

ServerStatus _getLinuxStatus(ServerStatusUpdateReq& req, StatusWarnings* warnings, std::int64_t localNow);
ServerStatus _getBsdStatus(ServerStatusUpdateReq& req, StatusWarnings* warnings);
ServerStatus _getWindowsStatus(ServerStatusUpdateReq& req, StatusWarnings* warnings, std::int64_t localNow);

// The OS name from "PRETTY_NAME=..."; none unless the text has exactly one "=".
std::optional<std::string> _parseSysVer(std::string_view text);
// None for an empty text or one that mentions the script (an error message).
std::optional<std::string> _parseHostName(std::string_view text);
// "5 days, 3:02", "3 min", "10:05" from an uptime line; none without "up ".
std::optional<std::string> _parseUpTime(std::string_view text);

// The JSON form of the record (keys as the field names), also the state file
// of `corvane-cli parse`: histories are kept whole, so a record read back
// computes the same rates as the one written.
nlohmann::ordered_json toJson(const ServerStatus& s);
// Throws nlohmann::json::exception or std::invalid_argument on a malformed document.
ServerStatus serverStatusFromJson(const nlohmann::ordered_json& j);

} // namespace corvane
