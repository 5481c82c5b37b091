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
namespace corvane {

struct WindowsParser {
    // The counters are per-second rates; each interface's total is its total
    // in `previous` plus rate x seconds since that sample (0 for a new one).
    static std::optional<std::vector<NetSpeedPart>> parseNetwork(std::string_view text, std::int64_t time,
                                                                 const NetSpeed& previous);
    // The new sample for `cpus` (running totals on top of its newest sample).
    static std::optional<std::vector<SingleCpuCore>> parseCpu(std::string_view text, const Cpus& cpus);
    static std::optional<Memory> parseMemory(std::string_view text);
    static std::optional<std::vector<Disk>> parseDisks(std::string_view text,
                                                       std::vector<std::string>* warnings);
    // The boot time printed by PowerShell as "2 days, 3:07" or "0:45" before
    // `now` (the local clock, seconds since the epoch).
    static std::optional<std::string> parseUpTime(std::string_view text, std::vector<std::string>* warnings,
                                                  std::int64_t now);
    // Sector totals accumulated from the byte rates as for the network.
    static std::optional<std::vector<DiskIOPiece>> parseDiskIO(std::string_view text, std::int64_t time,
                                                               const DiskIO& previous);
    static std::optional<std::vector<Battery>> parseBatteries(std::string_view text);
    // Type lines and value lines for Temperatures::parse, or none.
    static std::optional<std::pair<std::string, std::string>> parseTemperatures(std::string_view text);
};

} // namespace corvane
