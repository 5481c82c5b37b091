#pragma once

#include "status/metrics/time_seq.h"
#include "status/system_type.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Counters of one network interface at one refresh.
struct NetSpeedPart {
    std::string device;
    std::uint64_t bytesIn = 0;  // received since boot
    std::uint64_t bytesOut = 0; // sent since boot
    std::int64_t time = 0;      // server time of the refresh, seconds since the epoch

    bool operator==(const NetSpeedPart&) const = default;

    nlohmann::ordered_json toJson() const;
    static NetSpeedPart fromJson(const nlohmann::ordered_json& j);
};

inline std::string_view seqName(const NetSpeedPart& p) {
    return p.device;
}

// The texts the server card shows without recomputing on every redraw.
struct NetSpeedCachedVals {
    std::string sizeIn = "0kb";
    std::string sizeOut = "0kb";
    std::string speedIn = "0kb/s";
    std::string speedOut = "0kb/s";

    bool operator==(const NetSpeedCachedVals&) const = default;
};

// Per-interface traffic history. Rates pair each interface of `now` with the
// record of the same name in `pre`, so a reordered interface list never
// compares two different interfaces.
class NetSpeed : public TimeSeq<NetSpeedPart> {
public:
    // Two samples of one unnamed interface with zero counters at time 0.
    NetSpeed();

    // Linux: the text of "cat /proc/net/dev". Lines that do not parse are skipped.
    static std::vector<NetSpeedPart> parse(std::string_view text, std::int64_t time);
    // BSD and macOS: the text of "netstat -ibn". Throws std::invalid_argument
    // when a byte counter of an accepted row is not a number.
    static std::vector<NetSpeedPart> parseBsd(std::string_view text, std::int64_t time);

    // Interfaces whose traffic counts towards the totals (eth, wlan, en, ww, wl).
    static bool isRealIface(std::string_view name);
    // The same for the instance names of Windows' network counters: every
    // adapter but the loopback and the isatap, Teredo and 6to4 tunnels.
    static bool isRealWindowsIface(std::string_view name);

    // The family whose interface names the samples carry (Linux and BSD name
    // them alike); the totals count the real interfaces of that family.
    void setSystem(SystemType system);
    SystemType system() const { return system_; }
    bool countsInTotals(std::string_view name) const;

    const std::vector<std::string>& devices() const { return devices_; }
    const std::vector<std::string>& realIfaces() const { return realIfaces_; }
    const NetSpeedCachedVals& cachedVals() const { return cachedVals_; }

    // Position in `now` of the first part with that name; 0 when there is none.
    std::size_t deviceIdx(std::string_view name) const;

    // Bytes per second and byte totals. An empty `device` means the sum over
    // the real interfaces. None when `pre` or `now` is empty or their lengths
    // differ (an interface came or went in this refresh).
    std::optional<double> rateIn(std::string_view device = {}) const;
    std::optional<double> rateOut(std::string_view device = {}) const;
    std::optional<double> totalIn(std::string_view device = {}) const;
    std::optional<double> totalOut(std::string_view device = {}) const;

    // The same, formatted for display ("1.5 KB/s", "3 GB"), or "N/A".
    std::string speedIn(std::string_view device = {}) const;
    std::string speedOut(std::string_view device = {}) const;
    std::string sizeIn(std::string_view device = {}) const;
    std::string sizeOut(std::string_view device = {}) const;

    // {"samples": [[part, ...], ...], "count": n}: the history for state files.
    nlohmann::ordered_json toJson() const;
    static NetSpeed fromJson(const nlohmann::ordered_json& j);

protected:
    void onUpdate() override;

private:
    std::optional<double> rate(std::string_view device, bool in) const;
    std::optional<double> total(std::string_view device, bool in) const;

    SystemType system_ = SystemType::linux;
    std::vector<std::string> devices_;
    std::vector<std::string> realIfaces_;
    NetSpeedCachedVals cachedVals_;
};

// TCP counters of /proc/net/snmp. Windows servers store the number of
// established connections in `passiveOpens`.
struct Conn {
    std::int64_t activeOpens = 0;
    std::int64_t passiveOpens = 0;
    std::int64_t attemptFails = 0;
    std::int64_t estabResets = 0;

    bool operator==(const Conn&) const = default;

    // None when the text has no "Tcp:" line; the caller then keeps the old counters.
    static std::optional<Conn> parse(std::string_view text);

    nlohmann::ordered_json toJson() const;
    static Conn fromJson(const nlohmann::ordered_json& j);
};

} // namespace corvane
