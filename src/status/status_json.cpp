/*
 * Writes a ServerStatus as ordered JSON and reads it back through matching helpers for each nested
 * type. The reader starts from InitStatus::status() and replaces only the parts whose keys are
 * present, so a partial document still gives a complete record. Absent optionals are written as
 * null and read back as none, while values of an unsuitable type end in an exception. The system
 * family is applied to the network and disk histories as the last step, once those objects have
 * been replaced. A field added to the writer needs its counterpart in the reader, unless it is
 * only for display.
 */
#include <stdexcept>

#include "status/server_status.h"

// The JSON form of ServerStatus. Histories are written whole (samples and the
// running count) so that a record read back computes the same rates; derived
// values (percentages, rate texts) are written for readers and recomputed, not
// trusted, when read.
namespace corvane {

namespace {

using ojson = nlohmann::ordered_json;

// Bounds the recursion of diskFromJson, so a deeply nested document ends in an exception instead
// of exhausting the stack. Top-level disks have depth 0, so depth 32 is still read and depth 33
// throws.
constexpr int maxDiskDepth = 32;

// The key stays in the output with a null value, which optFrom reads the same way as a missing
// key.
template <class T> ojson opt(const std::optional<T>& v) {
    return v ? ojson(*v) : ojson(nullptr);
}

template <class T> std::optional<T> optFrom(const ojson& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return it->get<T>();
}

// The default covers a missing key and a null; a string where a number belongs still throws.
// Callers name T explicitly, because a literal 0 or "" would otherwise make it int or const char*.
template <class T> T val(const ojson& j, const char* key, T dflt) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return dflt;
    return it->get<T>();
}

ojson coreJson(const SingleCpuCore& c) {
    return {{"id", c.id},     {"user", c.user},     {"sys", c.sys}, {"nice", c.nice},
            {"idle", c.idle}, {"iowait", c.iowait}, {"irq", c.irq}, {"softirq", c.softirq}};
}

// The values are positional and have to follow the member order of SingleCpuCore. Seven of them
// are the same integer type, so a swapped pair would compile and quietly mix up the counters.
SingleCpuCore coreFromJson(const ojson& j) {
    return {val<std::string>(j, "id", ""),   val<std::int64_t>(j, "user", 0),
            val<std::int64_t>(j, "sys", 0),  val<std::int64_t>(j, "nice", 0),
            val<std::int64_t>(j, "idle", 0), val<std::int64_t>(j, "iowait", 0),
            val<std::int64_t>(j, "irq", 0),  val<std::int64_t>(j, "softirq", 0)};
}

// Gives an array per sample inside one outer array, in iteration order: two samples of two cores
// become [[a, b], [c, d]]. `item` converts a single entry, which lets CPU and disk I/O share this
// code.
template <class Seq, class F> ojson samplesJson(const Seq& seq, F&& item) {
    ojson samples = ojson::array();
    for (const auto& sample : seq) {
        ojson s = ojson::array();
        for (const auto& it : sample)
            s.push_back(item(it));
        samples.push_back(std::move(s));
    }
    return samples;
}

// A missing key gives an empty list, and both callers then skip restoreSamples and keep the
// object's initial state.
template <class Item, class F> std::vector<std::vector<Item>> samplesFromJson(const ojson& j, F&& item) {
    std::vector<std::vector<Item>> out;
    auto it = j.find("samples");
    if (it == j.end()) return out;
    for (const ojson& s : *it) {
        std::vector<Item> sample;
        for (const ojson& i : s)
            sample.push_back(item(i));
        out.push_back(std::move(sample));
    }
    return out;
}

ojson cpusJson(const Cpus& c) {
    ojson spots = ojson::array();
    for (const auto& series : c.spots) {
        ojson points = ojson::array();
        for (const ChartPoint& p : series)
            points.push_back({{"x", p.x}, {"y", p.y}});
        // The count is stored beside the points because Fifo::restore needs both to rebuild the
        // series.
        spots.push_back({{"points", std::move(points)}, {"count", series.count()}});
    }
    ojson brand = ojson::object();
    for (const auto& [model, n] : c.brand)
        brand[model] = n;
    // One percentage for each entry of the newest sample, in the same order. cpusFromJson does not
    // read this key.
    ojson used = ojson::array();
    for (std::size_t i = 0; i < c.now().size(); ++i)
        used.push_back(c.usedPercent(i));
    return {{"samples", samplesJson(c, coreJson)},
            {"count", c.count()},
            {"brand", std::move(brand)},
            {"coresCount", c.coresCount},
            {"totalDelta", c.totalDelta},
            {"user", c.user},
            {"sys", c.sys},
            {"iowait", c.iowait},
            {"idle", c.idle},
            {"usedPercent", std::move(used)},
            {"spots", std::move(spots)}};
}

Cpus cpusFromJson(const ojson& j) {
    Cpus c;
    auto samples = samplesFromJson<SingleCpuCore>(j, coreFromJson);
    if (!samples.empty()) c.restoreSamples(std::move(samples), val<std::int64_t>(j, "count", 0));
    // Drops whatever a default Cpus holds, so the result has only the models in the document, or
    // none without the key. `spots` is cleared below for the same reason.
    c.brand.clear();
    if (auto b = j.find("brand"); b != j.end())
        for (const auto& [model, n] : b->items())
            c.brand[model] = n.get<int>();
    // These totals and shares are taken as written in the document.
    c.coresCount = val<std::int64_t>(j, "coresCount", 0);
    c.totalDelta = val<std::int64_t>(j, "totalDelta", 0);
    c.user = val<double>(j, "user", 0);
    c.sys = val<double>(j, "sys", 0);
    c.iowait = val<double>(j, "iowait", 0);
    c.idle = val<double>(j, "idle", 0);
    c.spots.clear();
    if (auto s = j.find("spots"); s != j.end()) {
        for (const ojson& series : *s) {
            std::vector<ChartPoint> points;
            // at() is strict, unlike val: a series without "points", or a point without "x" or
            // "y", throws and the whole read fails.
            for (const ojson& p : series.at("points"))
                points.push_back({p.at("x").get<double>(), p.at("y").get<double>()});
            Fifo<ChartPoint> f;
            f.restore(std::move(points), val<std::int64_t>(series, "count", 0));
            c.spots.push_back(std::move(f));
        }
    }
    return c;
}

// Child disks are nested under "children" by recursion, and a disk without any writes an empty
// array.
ojson diskJson(const Disk& d) {
    ojson children = ojson::array();
    for (const Disk& c : d.children)
        children.push_back(diskJson(c));
    return {{"path", d.path},
            {"fsType", opt(d.fsType)},
            {"mount", d.mount},
            {"usedPercent", d.usedPercent},
            {"used", d.used},
            {"size", d.size},
            {"avail", d.avail},
            {"name", opt(d.name)},
            {"kname", opt(d.kname)},
            {"uuid", opt(d.uuid)},
            {"children", std::move(children)}};
}

Disk diskFromJson(const ojson& j, int depth) {
    if (depth > maxDiskDepth) throw std::invalid_argument("disk tree too deep");
    Disk d;
    d.path = val<std::string>(j, "path", "");
    d.fsType = optFrom<std::string>(j, "fsType");
    d.mount = val<std::string>(j, "mount", "");
    d.usedPercent = val<std::int64_t>(j, "usedPercent", 0);
    d.used = val<std::int64_t>(j, "used", 0);
    d.size = val<std::int64_t>(j, "size", 0);
    d.avail = val<std::int64_t>(j, "avail", 0);
    d.name = optFrom<std::string>(j, "name");
    d.kname = optFrom<std::string>(j, "kname");
    d.uuid = optFrom<std::string>(j, "uuid");
    if (auto c = j.find("children"); c != j.end())
        for (const ojson& child : *c)
            d.children.push_back(diskFromJson(child, depth + 1));
    return d;
}

ojson diskIOJson(const DiskIO& io) {
    auto piece = [](const DiskIOPiece& p) {
        return ojson{{"dev", p.dev},
                     {"sectorsRead", p.sectorsRead},
                     {"sectorsWrite", p.sectorsWrite},
                     {"time", p.time}};
    };
    ojson all = nullptr;
    // Written as read and write speed, or null while there is no total. diskIOFromJson does not
    // read it; it restores only the samples and their count.
    if (io.allSpeed) all = {{"read", io.allSpeed->first}, {"write", io.allSpeed->second}};
    return {{"samples", samplesJson(io, piece)}, {"count", io.count()}, {"allSpeed", std::move(all)}};
}

DiskIO diskIOFromJson(const ojson& j) {
    DiskIO io;
    auto samples = samplesFromJson<DiskIOPiece>(j, [](const ojson& p) {
        return DiskIOPiece{val<std::string>(p, "dev", ""), val<std::uint64_t>(p, "sectorsRead", 0),
                           val<std::uint64_t>(p, "sectorsWrite", 0), val<std::int64_t>(p, "time", 0)};
    });
    // The object returned here does not know its family yet; serverStatusFromJson sets that at the
    // end.
    if (!samples.empty()) io.restoreSamples(std::move(samples), val<std::int64_t>(j, "count", 0));
    return io;
}

// Extends the JSON that NetSpeed writes for itself with the device lists and the cached texts.
// Assigning by key would overwrite an equal key from toJson, so the names added here must not
// clash with it.
ojson netSpeedJson(const NetSpeed& n) {
    ojson j = n.toJson();
    j["devices"] = n.devices();
    j["realIfaces"] = n.realIfaces();
    const NetSpeedCachedVals& v = n.cachedVals();
    j["cachedVals"] = {
        {"sizeIn", v.sizeIn}, {"sizeOut", v.sizeOut}, {"speedIn", v.speedIn}, {"speedOut", v.speedOut}};
    return j;
}

} // namespace

ojson toJson(const ServerStatus& s) {
    ojson disks = ojson::array();
    for (const Disk& d : s.disk)
        disks.push_back(diskJson(d));
    ojson more = ojson::object();
    // The keys come from the Linux table for every family, since that is the key type of `more`.
    // The reader maps them back with cmdTypeFromName.
    for (const auto& [type, text] : s.more)
        more[std::string(name(type))] = text;
    ojson smart = ojson::array();
    for (const DiskSmart& d : s.diskSmart)
        smart.push_back(toJson(d));
    // null means no reading and [] means a reading without GPUs; the reader keeps the two apart.
    // `amd` below follows the same scheme.
    ojson nvidia = nullptr;
    if (s.nvidia) {
        nvidia = ojson::array();
        for (const auto& g : *s.nvidia)
            nvidia.push_back(toJson(g));
    }
    ojson amd = nullptr;
    if (s.amd) {
        amd = ojson::array();
        for (const auto& g : *s.amd)
            amd.push_back(toJson(g));
    }
    ojson batteries = ojson::array();
    for (const Battery& b : s.batteries)
        batteries.push_back(b.toJson());
    ojson sensors = ojson::array();
    for (const SensorItem& i : s.sensors)
        sensors.push_back(i.toJson());
    ojson custom = ojson::object();
    for (const auto& [k, v] : s.customCmds)
        custom[k] = v;
    ojson err = nullptr;
    if (s.err) err = {{"kind", s.err->kind}, {"message", s.err->message}};
    ojson usage = nullptr;
    if (s.diskUsage) usage = {{"used", s.diskUsage->used}, {"size", s.diskUsage->size}};

    // An ordered_json keeps this sequence of keys in the output. The larger parts are moved in, so
    // the locals above are empty after this statement. The memory's "usedPercent" is for display
    // and is not read back.
    return {{"cpu", cpusJson(s.cpu)},
            {"mem",
             {{"total", s.mem.total},
              {"free", s.mem.free},
              {"avail", s.mem.avail},
              {"usedPercent", s.mem.usedPercent()}}},
            {"swap", {{"total", s.swap.total}, {"free", s.swap.free}, {"cached", s.swap.cached}}},
            {"disk", std::move(disks)},
            {"conn", s.conn.toJson()},
            {"netSpeed", netSpeedJson(s.netSpeed)},
            {"temps", s.temps.toJson()},
            {"system", std::string(systemTypeName(s.system))},
            {"err", std::move(err)},
            {"diskIO", diskIOJson(s.diskIO)},
            {"diskSmart", std::move(smart)},
            {"nvidia", std::move(nvidia)},
            {"amd", std::move(amd)},
            {"batteries", std::move(batteries)},
            {"more", std::move(more)},
            {"sensors", std::move(sensors)},
            {"diskUsage", std::move(usage)},
            {"customCmds", std::move(custom)}};
}

ServerStatus serverStatusFromJson(const ojson& j) {
    // Without this test an array or a number would pass unnoticed: find() on them matches nothing,
    // and the result would be an untouched initial record.
    if (!j.is_object()) throw std::invalid_argument("status JSON is not an object");
    ServerStatus s = InitStatus::status();
    if (auto it = j.find("cpu"); it != j.end()) s.cpu = cpusFromJson(*it);
    // Missing numbers become 1, as in a new record, so the total does not turn into 0 just because
    // its key is absent. Swap uses 0 instead.
    if (auto it = j.find("mem"); it != j.end())
        s.mem = {val<std::int64_t>(*it, "total", 1), val<std::int64_t>(*it, "free", 1),
                 val<std::int64_t>(*it, "avail", 1)};
    if (auto it = j.find("swap"); it != j.end())
        s.swap = {val<std::int64_t>(*it, "total", 0), val<std::int64_t>(*it, "free", 0),
                  val<std::int64_t>(*it, "cached", 0)};
    if (auto it = j.find("disk"); it != j.end()) {
        // Removes the root disk of the initial record, which would otherwise stay ahead of the
        // disks read here. An empty array therefore gives an empty list.
        s.disk.clear();
        for (const ojson& d : *it)
            s.disk.push_back(diskFromJson(d, 0));
    }
    if (auto it = j.find("conn"); it != j.end()) s.conn = Conn::fromJson(*it);
    if (auto it = j.find("netSpeed"); it != j.end()) s.netSpeed = NetSpeed::fromJson(*it);
    if (auto it = j.find("temps"); it != j.end()) s.temps = Temperatures::fromJson(*it);
    // An unknown name or a value that is not a string falls back to Linux instead of failing the
    // read.
    if (auto it = j.find("system"); it != j.end() && it->is_string())
        s.system = systemTypeFromName(it->get<std::string>()).value_or(SystemType::linux);
    if (auto it = j.find("err"); it != j.end() && it->is_object())
        s.err = StatusErr{val<std::string>(*it, "kind", ""), val<std::string>(*it, "message", "")};
    if (auto it = j.find("diskIO"); it != j.end()) s.diskIO = diskIOFromJson(*it);
    // Entries are appended, which relies on the list being empty in the initial record. A null
    // value iterates as an empty range, so it needs no test of its own.
    if (auto it = j.find("diskSmart"); it != j.end())
        for (const ojson& d : *it)
            s.diskSmart.push_back(diskSmartFromJson(d));
    if (auto it = j.find("nvidia"); it != j.end() && it->is_array()) {
        // Engages the optional before the loop, so that [] comes back as an empty list and not as
        // none.
        s.nvidia.emplace();
        for (const ojson& g : *it)
            s.nvidia->push_back(nvidiaSmiItemFromJson(g));
    }
    if (auto it = j.find("amd"); it != j.end() && it->is_array()) {
        s.amd.emplace();
        for (const ojson& g : *it)
            s.amd->push_back(amdSmiItemFromJson(g));
    }
    if (auto it = j.find("batteries"); it != j.end())
        for (const ojson& b : *it)
            s.batteries.push_back(Battery::fromJson(b));
    // A key that the Linux table does not have is skipped, so an unknown fact does not make the
    // record unreadable; a known key with a value that is not text still throws.
    if (auto it = j.find("more"); it != j.end())
        for (const auto& [key, text] : it->items())
            if (auto t = cmdTypeFromName<StatusCmdType>(key)) s.more[*t] = text.get<std::string>();
    if (auto it = j.find("sensors"); it != j.end())
        for (const ojson& i : *it)
            s.sensors.push_back(SensorItem::fromJson(i));
    if (auto it = j.find("diskUsage"); it != j.end() && it->is_object())
        s.diskUsage = DiskUsage{val<std::int64_t>(*it, "used", 0), val<std::int64_t>(*it, "size", 0)};
    // items() follows the document and OrderedTextMap appends new names, so the user's order of
    // commands survives writing and reading.
    if (auto it = j.find("customCmds"); it != j.end())
        for (const auto& [k, v] : it->items())
            s.customCmds[k] = v.get<std::string>();
    // Has to come after both the histories and `system` have been read: the assignments above
    // replace the whole objects, so a family set earlier would be lost with them.
    s.netSpeed.setSystem(s.system);
    s.diskIO.setSystem(s.system);
    return s;
}

} // namespace corvane
