#include "status/metrics/disk.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "status/metrics/size_format.h"
#include "status/text_utils.h"

namespace corvane {

namespace {

using json = nlohmann::json;

// lsblk nests partitions, LVM volumes and RAID members a few levels deep; a
// deeper tree is not a real listing and is cut off rather than recursed into.
constexpr int maxLsblkDepth = 32;

std::optional<std::string> optText(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return std::nullopt;
    return it->get<std::string>(); // throws on another kind, like any malformed listing
}

// A byte count as lsblk prints it: a number (newer lsblk) or its text (older).
// Missing or invalid gives 0.
std::uint64_t bytesValue(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return 0;
    if (it->is_number_unsigned()) return it->get<std::uint64_t>();
    if (it->is_number_integer()) return it->get<std::int64_t>() < 0 ? 0 : it->get<std::uint64_t>();
    if (it->is_string()) return text::parseUint(it->get_ref<const std::string&>()).value_or(0);
    return 0;
}

std::int64_t percentValue(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return 0;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (!it->is_string()) return 0;
    std::string s = it->get<std::string>();
    if (auto p = s.find('%'); p != s.npos) s.erase(p, 1);
    return text::parseInt(s).value_or(0);
}

Disk fillDisk(const json& o, std::string path, std::optional<std::string> fsType, std::string mount) {
    Disk d;
    d.path = std::move(path);
    d.fsType = std::move(fsType);
    d.mount = std::move(mount);
    d.usedPercent = percentValue(o, "fsuse%");
    d.used = static_cast<std::int64_t>(bytesValue(o, "fsused") / 1024);
    d.size = static_cast<std::int64_t>(bytesValue(o, "fssize") / 1024);
    d.avail = static_cast<std::int64_t>(bytesValue(o, "fsavail") / 1024);
    d.name = optText(o, "name");
    d.kname = optText(o, "kname");
    d.uuid = optText(o, "uuid");
    return d;
}

bool hasSize(const json& o) {
    auto it = o.find("fssize");
    return it != o.end() && !it->is_null();
}

std::optional<Disk> buildDevice(const json& o, int depth) {
    if (depth > maxLsblkDepth)
        throw std::runtime_error("lsblk tree deeper than " + std::to_string(maxLsblkDepth));
    if (!o.is_object()) throw std::runtime_error("lsblk device is not an object");
    std::optional<std::string> fsType = optText(o, "fstype");
    std::string mount = optText(o, "mountpoint").value_or("");
    std::string path = optText(o, "path").value_or("");

    std::vector<Disk> kept;
    if (auto ch = o.find("children"); ch != o.end() && !ch->is_null()) {
        if (!ch->is_array()) throw std::runtime_error("lsblk children is not a list");
        for (const json& c : *ch)
            if (auto d = buildDevice(c, depth + 1)) kept.push_back(std::move(*d));
    }

    // Containers without udev report FSTYPE null for the root file system;
    // a mounted device with sizes is a file system all the same.
    bool isFs = fsType.has_value() || (!mount.empty() && hasSize(o));
    if (!isFs || !_shouldCalc(fsType.value_or(""), mount)) {
        if (kept.empty()) return std::nullopt;
        if (path.empty()) return std::move(kept.front());
    }
    Disk d = fillDisk(o, std::move(path), std::move(fsType), std::move(mount));
    d.children = std::move(kept);
    return d;
}

std::optional<Disk> buildLeaf(const json& o) {
    if (!o.is_object()) throw std::runtime_error("lsblk device is not an object");
    std::optional<std::string> fsType = optText(o, "fstype");
    std::string mount = optText(o, "mountpoint").value_or("");
    std::string path = optText(o, "path").value_or("");
    if (path.empty() || !(fsType.has_value() || !mount.empty()) || !_shouldCalc(fsType.value_or(""), mount))
        return std::nullopt;
    return fillDisk(o, std::move(path), std::move(fsType), std::move(mount));
}

void parseLsblk(std::string_view text, std::vector<Disk>& out) {
    json root = json::parse(text);
    if (!root.is_object()) throw std::runtime_error("lsblk output is not an object");
    auto devs = root.find("blockdevices");
    if (devs == root.end() || devs->is_null()) return;
    if (!devs->is_array()) throw std::runtime_error("blockdevices is not a list");
    for (const json& dev : *devs) {
        if (auto d = buildDevice(dev, 0)) out.push_back(std::move(*d));
        // A btrfs partition also stands at the top level, so its subvolume
        // mounts are counted.
        auto ch = dev.find("children");
        if (ch == dev.end() || !ch->is_array()) continue;
        for (const json& c : *ch) {
            if (!c.is_object()) continue;
            auto fs = c.find("fstype");
            auto p = c.find("path");
            if (fs == c.end() || !fs->is_string() || *fs != "btrfs") continue;
            if (p == c.end() || !p->is_string() || p->get_ref<const std::string&>().empty()) continue;
            if (auto d = buildLeaf(c)) out.push_back(std::move(*d));
        }
    }
}

std::vector<Disk> parseDf(std::string_view text) {
    std::vector<Disk> out;
    auto lines = text::split(text, '\n');
    std::optional<std::string_view> wrapped;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = text::trim(lines[i]);
        if (line.empty()) continue;
        auto pieces = text::splitWs(line);
        // A device name too long for its column stands alone on its line and
        // the numbers follow on the next.
        if (pieces.size() == 1) {
            wrapped = pieces[0];
            continue;
        }
        // The continuation line holds only the numbers and the mount point:
        // the remembered name goes in front of them.
        if (wrapped) {
            pieces.insert(pieces.begin(), *wrapped);
            wrapped.reset();
        }
        if (pieces.size() < 6) continue;
        if (!_shouldCalc(pieces[0], pieces[5])) continue;
        std::string cap(pieces[4]);
        if (auto p = cap.find('%'); p != cap.npos) cap.erase(p, 1);
        auto pct = text::parseInt(cap);
        auto size = text::parseInt(pieces[1]);
        auto used = text::parseInt(pieces[2]);
        auto avail = text::parseInt(pieces[3]);
        if (!pct || !size || !used || !avail) continue;
        Disk d;
        d.path = std::string(pieces[0]);
        d.mount = std::string(pieces[5]);
        d.usedPercent = *pct;
        d.size = *size;
        d.used = *used;
        d.avail = *avail;
        out.push_back(std::move(d));
    }
    return out;
}

constexpr std::string_view sectorPrefixes[] = {"nvme", "sd", "vd", "hd", "mmcblk", "sr"};

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!text::isDigit(c)) return false;
    return true;
}

bool allLower(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < 'a' || c > 'z') return false;
    return true;
}

} // namespace

bool _shouldCalc(std::string_view a, std::string_view mount) {
    if (a.starts_with("/dev")) return true;
    if (a.starts_with("//")) return true;
    if (mount.starts_with("/mnt")) return true;
    if (a.starts_with("shm")) return false;
    if (a.starts_with("overlay") || a.starts_with("tmpfs")) return false;
    return true;
}

std::vector<Disk> Disk::parse(std::string_view text, std::vector<std::string>* warnings) {
    text = text::trim(text);
    std::vector<Disk> out;
    if (!text.starts_with("{")) return parseDf(text);
    try {
        parseLsblk(text, out);
    } catch (const std::exception& e) {
        if (warnings) warnings->push_back(std::string("Failed to parse disk info: ") + e.what());
    }
    return out;
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

DiskUsage DiskUsage::parse(const std::vector<Disk>& disks) {
    DiskUsage u;
    std::vector<std::string> seen;
    for (const Disk& d : disks) {
        if (!_shouldCalc(d.path, d.mount)) continue;
        std::string key = d.path + ":" + d.kname.value_or("unknown");
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(std::move(key));
        u.used = saturatingAdd(u.used, d.used);
        u.size = saturatingAdd(u.size, d.size);
    }
    return u;
}

bool isWholeDisk(std::string_view dev) {
    if (dev.starts_with("nvme")) {
        // nvme<ctrl>n<ns>; partitions add p<k>.
        std::string_view rest = dev.substr(4);
        std::size_t n = rest.find('n');
        return n != rest.npos && allDigits(rest.substr(0, n)) && allDigits(rest.substr(n + 1));
    }
    if (dev.starts_with("mmcblk"))
        return allDigits(dev.substr(6)); // partitions: mmcblk0p1, boot areas: mmcblk0boot0
    if (dev.starts_with("sr")) return allDigits(dev.substr(2));
    if (dev.starts_with("sd") || dev.starts_with("vd") || dev.starts_with("hd"))
        return allLower(dev.substr(2));
    return false;
}

DiskIO::DiskIO() : TimeSeq<DiskIOPiece>({}, {}) {}

bool DiskIO::operator==(const DiskIO& o) const {
    return static_cast<const Fifo<Sample>&>(*this) == static_cast<const Fifo<Sample>&>(o) &&
           allSpeed == o.allSpeed;
}

std::vector<DiskIOPiece> DiskIO::parse(std::string_view text, std::int64_t time) {
    std::vector<DiskIOPiece> out;
    text::forEachLine(text, [&](std::string_view line) {
        // Only the first ten fields matter; no vector per line (this runs on
        // every refresh for every block device).
        std::array<std::string_view, 10> f;
        std::size_t n = 0, i = 0;
        while (n < f.size()) {
            while (i < line.size() && text::isSpace(line[i]))
                ++i;
            if (i >= line.size()) break;
            std::size_t start = i;
            while (i < line.size() && !text::isSpace(line[i]))
                ++i;
            f[n++] = line.substr(start, i - start);
        }
        if (n < f.size() || f[2].starts_with("loop")) return;
        auto read = text::parseUint(f[5]);
        auto write = text::parseUint(f[9]);
        if (!read || !write) return;
        out.push_back(DiskIOPiece{std::string(f[2]), *read, *write, time});
    });
    return out;
}

std::optional<std::pair<double, double>> DiskIO::_getSpeed(std::string_view dev) const {
    if (dev.starts_with("/dev/")) dev.remove_prefix(5);
    auto find = [&](const Sample& s) -> const DiskIOPiece* {
        for (const DiskIOPiece& p : s)
            if (p.dev == dev) return &p;
        return nullptr;
    };
    const DiskIOPiece* p = find(pre());
    const DiskIOPiece* n = find(now());
    if (!p || !n) return std::nullopt;
    std::int64_t dt = n->time - p->time;
    return std::pair{counterRate(n->sectorsRead, p->sectorsRead, dt) * 512,
                     counterRate(n->sectorsWrite, p->sectorsWrite, dt) * 512};
}

std::pair<std::optional<std::string>, std::optional<std::string>>
DiskIO::getSpeed(std::string_view dev) const {
    auto r = _getSpeed(dev);
    if (!r) return {std::nullopt, std::nullopt};
    return {bytes2Str(r->first) + "/s", bytes2Str(r->second) + "/s"};
}

void DiskIO::onUpdate() {
    allBytes_ = {0, 0};
    if (pre().empty() || now().empty()) {
        allSpeed.reset();
        return;
    }
    for (const DiskIOPiece& p : pre()) {
        bool counted = false;
        for (std::string_view prefix : sectorPrefixes)
            counted = counted || p.dev.starts_with(prefix);
        // Partitions carry the same prefixes as their disks; counting both
        // would double the totals.
        if (!counted || !isWholeDisk(p.dev)) continue;
        const Sample& n = now();
        auto it = std::find_if(n.begin(), n.end(), [&](const DiskIOPiece& x) { return x.dev == p.dev; });
        if (it == n.end()) continue;
        std::int64_t dt = it->time - p.time;
        allBytes_.first += counterRate(it->sectorsRead, p.sectorsRead, dt) * 512;
        allBytes_.second += counterRate(it->sectorsWrite, p.sectorsWrite, dt) * 512;
    }
    allSpeed = std::pair{bytes2Str(allBytes_.first) + "/s", bytes2Str(allBytes_.second) + "/s"};
}

} // namespace corvane
