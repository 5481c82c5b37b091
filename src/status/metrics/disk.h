#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "status/metrics/time_seq.h"
#include "status/system_type.h"

// Mounted file systems, their totals and the disk I/O rates.
namespace corvane {

// One file system or block device. Sizes are whole kB. They are held in 64
// bits: 2^63 kB is far beyond any storage, and every sum saturates.
struct Disk {
    std::string path;
    std::optional<std::string> fsType;
    std::string mount;
    std::int64_t usedPercent = 0;
    std::int64_t used = 0;
    std::int64_t size = 0;
    std::int64_t avail = 0;
    std::optional<std::string> name;
    std::optional<std::string> kname;
    std::optional<std::string> uuid;
    std::vector<Disk> children;

    bool operator==(const Disk&) const = default;

    // lsblk JSON (text starting with "{") or a df -k table. Never throws; a
    // JSON error is reported through `warnings` ("Failed to parse disk info: ")
    // and yields the entries built so far.
    static std::vector<Disk> parse(std::string_view text, std::vector<std::string>* warnings = nullptr);
};

// Whether a file system counts; `a` is a device path or a file-system type.
bool _shouldCalc(std::string_view a, std::string_view mount);

struct DiskUsage {
    std::int64_t used = 0;
    std::int64_t size = 0;

    bool operator==(const DiskUsage&) const = default;

    // Totals over the mounted file systems of the whole tree (partitions,
    // LVM, RAID and encrypted volumes under their disks) that `_shouldCalc`
    // accepts; each device (kname, else path) and each UUID counted once.
    static DiskUsage parse(const std::vector<Disk>& disks);
};

// One line of /proc/diskstats.
struct DiskIOPiece {
    std::string dev;
    std::uint64_t sectorsRead = 0;
    std::uint64_t sectorsWrite = 0;
    std::int64_t time = 0;

    bool operator==(const DiskIOPiece&) const = default;
};

inline std::string_view seqName(const DiskIOPiece& p) {
    return p.dev;
}

// Whether a /proc/diskstats name is a whole disk of the kinds counted in the
// totals (sda, vdb, hdc, nvme0n1, mmcblk0, sr0), not one of its partitions.
bool isWholeDisk(std::string_view dev);

class DiskIO : public TimeSeq<DiskIOPiece> {
public:
    // Two empty samples.
    DiskIO();

    // (read, write) totals over the whole disks, formatted "<size>/s"; none
    // until two non-empty samples exist.
    std::optional<std::pair<std::string, std::string>> allSpeed;

    // The family whose disk names the samples carry: Linux counts its whole
    // disks (isWholeDisk), Windows every physical disk but the "_Total"
    // instance.
    void setSystem(SystemType system);
    SystemType system() const { return system_; }
    bool countsInTotals(std::string_view dev) const;

    // Per-device rate text; a leading "/dev/" is ignored. (none, none) when
    // the device lacks one of the two samples.
    std::pair<std::optional<std::string>, std::optional<std::string>> getSpeed(std::string_view dev) const;
    // The same in bytes per second.
    std::optional<std::pair<double, double>> _getSpeed(std::string_view dev) const;
    // The totals in bytes per second (0, 0 while allSpeed is none).
    std::pair<double, double> allSpeedBytes() const { return allBytes_; }

    bool operator==(const DiskIO& o) const;

    // The `diskio` segment: one piece per line, loop devices and bad lines skipped.
    static std::vector<DiskIOPiece> parse(std::string_view text, std::int64_t time);

protected:
    void onUpdate() override;

private:
    SystemType system_ = SystemType::linux;
    std::pair<double, double> allBytes_{0, 0};
};

// a + b, held at the int64 limits instead of overflowing.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);

} // namespace corvane
