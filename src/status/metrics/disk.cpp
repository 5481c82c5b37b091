#include "status/metrics/disk.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "status/metrics/size_format.h"
#include "status/text_utils.h"

namespace corvane {

namespace {

using json = nlohmann::json;

// lsblk nests partitions, LVM volumes and RAID members a few levels deep; a
// deeper tree is not a real listing and is cut off rather than recursed into.
constexpr int maxLsblkDepth = 32;

// lsblk output is read as a stream of parse events straight into the disk
// records, without building the document: the update runs on every refresh of
// every server. The results are those of reading the whole document first: a
// syntax error anywhere keeps nothing, a key repeated in one object keeps its
// last value, and a device that does not read stops the listing there while
// the devices before it stay.

// One value of a field the records use: its JSON kind, and its text or number.
// `discarded` stands for a key that is not there.
struct Field {
    json::value_t kind = json::value_t::discarded;
    std::string text;
    std::int64_t integer = 0;
    std::uint64_t unsignedInt = 0;

    bool absent() const { return kind == json::value_t::discarded; }
    bool absentOrNull() const { return absent() || kind == json::value_t::null; }
};

// Raises the JSON library's own type error for a value of the wrong kind
// where a text is required, so the warning reads like the library's others.
[[noreturn]] void throwNotText(json::value_t kind) {
    json(kind).get<std::string>();
    throw std::logic_error("unreachable");
}

std::optional<std::string> optText(const Field& f) {
    if (f.absentOrNull()) return std::nullopt;
    if (f.kind != json::value_t::string) throwNotText(f.kind); // like any malformed listing
    return f.text;
}

// A byte count as lsblk prints it: a number (newer lsblk) or its text (older).
// Missing or invalid gives 0.
std::uint64_t bytesValue(const Field& f) {
    switch (f.kind) {
    case json::value_t::number_unsigned:
        return f.unsignedInt;
    case json::value_t::number_integer:
        return f.integer < 0 ? 0 : static_cast<std::uint64_t>(f.integer);
    case json::value_t::string:
        return text::parseUint(f.text).value_or(0);
    default:
        return 0;
    }
}

std::int64_t percentValue(const Field& f) {
    switch (f.kind) {
    case json::value_t::number_unsigned:
        return static_cast<std::int64_t>(f.unsignedInt);
    case json::value_t::number_integer:
        return f.integer;
    case json::value_t::string: {
        std::string s = f.text;
        if (auto p = s.find('%'); p != s.npos) s.erase(p, 1);
        return text::parseInt(s).value_or(0);
    }
    default:
        return 0;
    }
}

// A device's result: its record (none when it does not count) or the reason
// it does not read.
struct Built {
    std::optional<Disk> disk;
    std::optional<std::string> error;
};

Built failed(std::string why) {
    return Built{std::nullopt, std::move(why)};
}

// What one device object said, collected until its closing brace.
struct DeviceFields {
    int depth = 0;
    Field fstype, mountpoint, path, name, kname, uuid, fssize, fsused, fsavail, fsuse;
    json::value_t childrenKind = json::value_t::discarded;
    std::vector<Built> children;
    // Top-level devices only: the btrfs partitions among the children, which
    // also stand at the top level, so their subvolume mounts are counted.
    std::vector<Built> btrfsLeaves;

    Field* field(std::string_view key) {
        // Most keys are told apart by their length alone.
        switch (key.size()) {
        case 4:
            return key == "path" ? &path : key == "name" ? &name : key == "uuid" ? &uuid : nullptr;
        case 5:
            return key == "kname" ? &kname : nullptr;
        case 6:
            return key == "fstype"   ? &fstype
                   : key == "fssize" ? &fssize
                   : key == "fsused" ? &fsused
                   : key == "fsuse%" ? &fsuse
                                     : nullptr;
        case 7:
            return key == "fsavail" ? &fsavail : nullptr;
        case 10:
            return key == "mountpoint" ? &mountpoint : nullptr;
        default:
            return nullptr;
        }
    }
};

Disk fillDisk(const DeviceFields& o, std::string path, std::optional<std::string> fsType, std::string mount) {
    Disk d;
    d.path = std::move(path);
    d.fsType = std::move(fsType);
    d.mount = std::move(mount);
    d.usedPercent = percentValue(o.fsuse);
    d.used = static_cast<std::int64_t>(bytesValue(o.fsused) / 1024);
    d.size = static_cast<std::int64_t>(bytesValue(o.fssize) / 1024);
    d.avail = static_cast<std::int64_t>(bytesValue(o.fsavail) / 1024);
    d.name = optText(o.name);
    d.kname = optText(o.kname);
    d.uuid = optText(o.uuid);
    return d;
}

Built buildDevice(DeviceFields& o) {
    try {
        std::optional<std::string> fsType = optText(o.fstype);
        std::string mount = optText(o.mountpoint).value_or("");
        std::string path = optText(o.path).value_or("");

        std::vector<Disk> kept;
        if (o.childrenKind != json::value_t::discarded && o.childrenKind != json::value_t::null) {
            if (o.childrenKind != json::value_t::array) return failed("lsblk children is not a list");
            for (Built& c : o.children) {
                if (c.error) return failed(std::move(*c.error));
                if (c.disk) kept.push_back(std::move(*c.disk));
            }
        }

        // Containers without udev report FSTYPE null for the root file system;
        // a mounted device with sizes is a file system all the same.
        bool isFs = fsType.has_value() || (!mount.empty() && !o.fssize.absentOrNull());
        if (!isFs || !_shouldCalc(fsType.value_or(""), mount)) {
            if (kept.empty()) return {};
            if (path.empty()) return Built{std::move(kept.front()), std::nullopt};
        }
        Disk d = fillDisk(o, std::move(path), std::move(fsType), std::move(mount));
        d.children = std::move(kept);
        return Built{std::move(d), std::nullopt};
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

// A btrfs child of a top-level device: `o` already has fstype "btrfs" and a
// non-empty path.
Built buildLeaf(const DeviceFields& o) {
    try {
        std::optional<std::string> fsType = optText(o.fstype);
        std::string mount = optText(o.mountpoint).value_or("");
        std::string path = optText(o.path).value_or("");
        if (!_shouldCalc(fsType.value_or(""), mount)) return {};
        return Built{fillDisk(o, std::move(path), std::move(fsType), std::move(mount)), std::nullopt};
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

class LsblkReader : public nlohmann::json_sax<json> {
public:
    // The devices in order, or the first reason the listing stops there.
    void finish(std::vector<Disk>& out) {
        if (syntaxError_) throw std::runtime_error(*syntaxError_);
        if (!rootIsObject_) throw std::runtime_error("lsblk output is not an object");
        if (devicesKind_ == json::value_t::discarded || devicesKind_ == json::value_t::null) return;
        if (devicesKind_ != json::value_t::array) throw std::runtime_error("blockdevices is not a list");
        for (TopDevice& dev : devices_) {
            if (dev.built.error) throw std::runtime_error(*dev.built.error);
            if (dev.built.disk) out.push_back(std::move(*dev.built.disk));
            for (Built& leaf : dev.leaves) {
                if (leaf.error) throw std::runtime_error(*leaf.error);
                if (leaf.disk) out.push_back(std::move(*leaf.disk));
            }
        }
    }

    bool null() override { return scalar(json::value_t::null); }
    bool boolean(bool) override { return scalar(json::value_t::boolean); }
    bool number_integer(number_integer_t v) override {
        if (Field* f = scalarField(json::value_t::number_integer)) f->integer = v;
        return true;
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (Field* f = scalarField(json::value_t::number_unsigned)) f->unsignedInt = v;
        return true;
    }
    bool number_float(number_float_t, const string_t&) override {
        return scalar(json::value_t::number_float);
    }
    bool string(string_t& v) override {
        if (Field* f = scalarField(json::value_t::string)) f->text = std::move(v);
        return true;
    }
    bool binary(binary_t&) override { return scalar(json::value_t::binary); }

    bool start_object(std::size_t) override { return open(json::value_t::object); }
    bool start_array(std::size_t) override { return open(json::value_t::array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        if (skip_ == 0) key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        syntaxError_ = ex.what();
        return false;
    }

private:
    // Where the parser stands; values inside anything else are skipped.
    enum class Place { root, devices, device, children };

    struct TopDevice {
        Built built;
        std::vector<Built> leaves;
    };

    bool scalar(json::value_t kind) {
        scalarField(kind);
        return true;
    }

    // Files a scalar under its place; returns the field to fill, if any.
    Field* scalarField(json::value_t kind) {
        if (skip_ > 0) return nullptr;
        return place(kind);
    }

    bool open(json::value_t kind) {
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        place(kind);
        return true;
    }

    bool close() {
        if (skip_ > 0) {
            --skip_;
            return true;
        }
        Place p = places_.back();
        places_.pop_back();
        if (p == Place::device) endDevice();
        return true;
    }

    // Starts a container nobody reads: everything until it closes is ignored.
    void skipContainer(json::value_t kind) {
        if (kind == json::value_t::object || kind == json::value_t::array) skip_ = 1;
    }

    Field* place(json::value_t kind) {
        if (places_.empty()) {
            if (kind == json::value_t::object && !seenRoot_) {
                rootIsObject_ = true;
                places_.push_back(Place::root);
            } else {
                skipContainer(kind);
            }
            seenRoot_ = true;
            return nullptr;
        }
        switch (places_.back()) {
        case Place::root:
            if (key_ == "blockdevices") {
                devicesKind_ = kind;
                devices_.clear();
                if (kind == json::value_t::array) {
                    places_.push_back(Place::devices);
                    return nullptr;
                }
            }
            skipContainer(kind);
            return nullptr;
        case Place::devices:
            element(kind, 0);
            return nullptr;
        case Place::children:
            element(kind, frames_.back().depth + 1);
            return nullptr;
        case Place::device: {
            DeviceFields& dev = frames_.back();
            if (key_ == "children") {
                dev.childrenKind = kind;
                dev.children.clear();
                dev.btrfsLeaves.clear();
                if (kind == json::value_t::array) {
                    places_.push_back(Place::children);
                    return nullptr;
                }
                skipContainer(kind);
                return nullptr;
            }
            Field* f = dev.field(key_);
            skipContainer(kind);
            if (!f) return nullptr;
            *f = Field{kind, {}, 0, 0};
            return f;
        }
        }
        return nullptr;
    }

    // One entry of `blockdevices` or of a `children` list.
    void element(json::value_t kind, int depth) {
        // Nothing below the depth bound is kept: the stack of open devices
        // stays short whatever the input.
        if (depth > maxLsblkDepth) {
            skipContainer(kind);
            addBuilt(failed("lsblk tree deeper than " + std::to_string(maxLsblkDepth)), nullptr);
            return;
        }
        if (kind != json::value_t::object) {
            skipContainer(kind);
            addBuilt(failed("lsblk device is not an object"), nullptr);
            return;
        }
        places_.push_back(Place::device);
        frames_.emplace_back();
        frames_.back().depth = depth;
    }

    void endDevice() {
        DeviceFields dev = std::move(frames_.back());
        frames_.pop_back();
        std::optional<Built> leaf;
        if (dev.depth == 1 && dev.fstype.kind == json::value_t::string && dev.fstype.text == "btrfs" &&
            dev.path.kind == json::value_t::string && !dev.path.text.empty())
            leaf = buildLeaf(dev);
        if (dev.depth == 0) {
            std::vector<Built> leaves = std::move(dev.btrfsLeaves);
            devices_.push_back(TopDevice{buildDevice(dev), std::move(leaves)});
            return;
        }
        addBuilt(buildDevice(dev), leaf ? &*leaf : nullptr);
    }

    // Files a finished entry under the list that holds it.
    void addBuilt(Built built, Built* leaf) {
        if (places_.back() == Place::devices) {
            devices_.push_back(TopDevice{std::move(built), {}});
            return;
        }
        DeviceFields& parent = frames_.back();
        parent.children.push_back(std::move(built));
        if (leaf) parent.btrfsLeaves.push_back(std::move(*leaf));
    }

    std::vector<Place> places_;
    std::vector<DeviceFields> frames_;
    std::size_t skip_ = 0;
    string_t key_;
    bool seenRoot_ = false;
    bool rootIsObject_ = false;
    json::value_t devicesKind_ = json::value_t::discarded;
    std::vector<TopDevice> devices_;
    std::optional<std::string> syntaxError_;
};

void parseLsblk(std::string_view text, std::vector<Disk>& out) {
    LsblkReader reader;
    json::sax_parse(text.begin(), text.end(), &reader);
    reader.finish(out);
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
    // A file system can stand in the tree more than once: a RAID or LVM
    // volume under each of its members, a btrfs partition under its disk and
    // at the top level, one file system on two devices. Each device (by
    // kernel name, or path without one) and each file system (by UUID)
    // counts once.
    std::unordered_set<std::string_view> devices;
    std::unordered_set<std::string_view> fileSystems;
    // Walked with a stack of its own: a stored tree may be deeper than any
    // listing lsblk prints.
    std::vector<const Disk*> todo;
    for (auto it = disks.rbegin(); it != disks.rend(); ++it)
        todo.push_back(&*it);
    while (!todo.empty()) {
        const Disk& d = *todo.back();
        todo.pop_back();
        for (auto it = d.children.rbegin(); it != d.children.rend(); ++it)
            todo.push_back(&*it);
        // A whole disk, a partition table or an LVM member has no mount
        // point: only the mounted file systems inside it hold sizes.
        if (d.mount.empty() || !_shouldCalc(d.path, d.mount)) continue;
        bool newDevice =
            devices.insert(d.kname ? std::string_view(*d.kname) : std::string_view(d.path)).second;
        bool newFileSystem = !d.uuid || d.uuid->empty() || fileSystems.insert(*d.uuid).second;
        if (!newDevice || !newFileSystem) continue;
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
            if (n == 3 && f[2].starts_with("loop")) return;
        }
        if (n < f.size()) return;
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

void DiskIO::setSystem(SystemType system) {
    if (system == system_) return;
    system_ = system;
    onUpdate();
}

bool DiskIO::countsInTotals(std::string_view dev) const {
    if (system_ == SystemType::windows) return !dev.empty() && text::toLower(dev) != "_total";
    // Partitions carry the same prefixes as their disks; counting both
    // would double the totals.
    for (std::string_view prefix : sectorPrefixes)
        if (dev.starts_with(prefix)) return isWholeDisk(dev);
    return false;
}

void DiskIO::onUpdate() {
    allBytes_ = {0, 0};
    if (pre().empty() || now().empty()) {
        allSpeed.reset();
        return;
    }
    // The newest sample by name, so that the totals stay linear in the
    // number of devices a server lists.
    std::unordered_map<std::string_view, const DiskIOPiece*> nowByName;
    nowByName.reserve(now().size());
    for (const DiskIOPiece& p : now())
        nowByName.try_emplace(p.dev, &p);
    for (const DiskIOPiece& p : pre()) {
        if (!countsInTotals(p.dev)) continue;
        auto it = nowByName.find(p.dev);
        if (it == nowByName.end()) continue;
        std::int64_t dt = it->second->time - p.time;
        allBytes_.first += counterRate(it->second->sectorsRead, p.sectorsRead, dt) * 512;
        allBytes_.second += counterRate(it->second->sectorsWrite, p.sectorsWrite, dt) * 512;
    }
    allSpeed = std::pair{bytes2Str(allBytes_.first) + "/s", bytes2Str(allBytes_.second) + "/s"};
}

} // namespace corvane
