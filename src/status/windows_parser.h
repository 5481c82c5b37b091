#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status/metrics/battery.h"
#include "status/metrics/cpu.h"
#include "status/metrics/disk.h"
#include "status/metrics/memory.h"
#include "status/metrics/net.h"

// Readers of the JSON segments printed by the PowerShell status function.
// Each returns none when its segment gives nothing to store, and the caller
// then keeps the previous value.
// TODO(windows parsing): these read nothing yet; the dispatcher, its order and
// its guards are in place so the records do not change when they are filled.
namespace corvane {

struct WindowsParser {
    static std::optional<std::vector<NetSpeedPart>> parseNetwork(std::string_view text, std::int64_t time);
    // The new sample for `cpus` (running totals on top of its newest sample).
    static std::optional<std::vector<SingleCpuCore>> parseCpu(std::string_view text, const Cpus& cpus);
    static std::optional<Memory> parseMemory(std::string_view text);
    static std::optional<std::vector<Disk>> parseDisks(std::string_view text,
                                                       std::vector<std::string>* warnings);
    static std::optional<std::string> parseUpTime(std::string_view text, std::vector<std::string>* warnings);
    static std::optional<std::vector<DiskIOPiece>> parseDiskIO(std::string_view text, std::int64_t time);
    static std::optional<std::vector<Battery>> parseBatteries(std::string_view text);
    // Type lines and value lines for Temperatures::parse, or none.
    static std::optional<std::pair<std::string, std::string>> parseTemperatures(std::string_view text);
};

} // namespace corvane
