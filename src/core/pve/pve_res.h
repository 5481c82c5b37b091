#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// The records of a Proxmox VE cluster's resource list
// (GET /api2/json/cluster/resources), and the parsing of that list.
//
// Real clusters list offline nodes, stopped guests on offline nodes and
// inactive storages with only some of their figures: the API's schema marks
// every figure (cpu, mem, disk, uptime, ...) as optional, and a node that is
// down reports none. So figures are optional here and an absent one is shown
// as unknown; only an entry without "id" or a known "type" is unusable, and
// that entry alone is skipped (with a warning), never the whole list.
namespace corvane {

enum class PveResType { lxc, qemu, node, storage, sdn };

// The lower-cased "type" member: "lxc", "qemu", "node", "storage", "sdn";
// anything else (pools, ...) gives none.
std::optional<PveResType> pveResTypeFromString(std::string_view type);
// "LXC", "QEMU", "Node", "Storage", "SDN" (the screen translates the middle three).
std::string_view pveResTypeName(PveResType type);

// Members every record has.
struct PveResBase {
    std::string id;     // "node/pve1", "qemu/100", "storage/pve1/local", ...
    std::string node;   // the node it lives on (a node: its own name)
    std::string status; // as the API gives it; empty when absent
    bool operator==(const PveResBase&) const = default;
};

struct PveNode : PveResBase {
    static constexpr PveResType type = PveResType::node;
    std::optional<std::int64_t> uptime; // seconds
    std::optional<double> cpu;          // share of all cores, 0..1
    std::optional<std::int64_t> maxcpu; // cores
    std::optional<std::int64_t> mem;    // bytes
    std::optional<std::int64_t> maxmem;

    bool isRunning() const { return status == "online"; }
    bool operator==(const PveNode&) const = default;
};

// QEMU virtual machines and LXC containers carry the same members.
struct PveGuest : PveResBase {
    std::optional<std::int64_t> vmid;
    std::string name;
    std::optional<std::int64_t> uptime; // seconds
    std::optional<double> cpu;          // share of its cores, 0..1
    std::optional<std::int64_t> maxcpu;
    std::optional<std::int64_t> mem; // bytes
    std::optional<std::int64_t> maxmem;
    std::optional<std::int64_t> diskread; // bytes since start
    std::optional<std::int64_t> diskwrite;
    std::optional<std::int64_t> netin;
    std::optional<std::int64_t> netout;

    bool available() const { return status == "running"; }
    bool operator==(const PveGuest&) const = default;
};

struct PveQemu : PveGuest {
    static constexpr PveResType type = PveResType::qemu;
    bool operator==(const PveQemu&) const = default;
};

struct PveLxc : PveGuest {
    static constexpr PveResType type = PveResType::lxc;
    bool operator==(const PveLxc&) const = default;
};

struct PveStorage : PveResBase {
    static constexpr PveResType type = PveResType::storage;
    std::string storage;
    std::string plugintype;
    std::string content;
    std::optional<std::int64_t> disk; // bytes used
    std::optional<std::int64_t> maxdisk;

    bool available() const { return status == "available"; }
    bool operator==(const PveStorage&) const = default;
};

struct PveSdn : PveResBase {
    static constexpr PveResType type = PveResType::sdn;
    std::string sdn;

    bool available() const { return status == "ok"; }
    bool operator==(const PveSdn&) const = default;
};

using PveResRef =
    std::variant<const PveNode*, const PveQemu*, const PveLxc*, const PveStorage*, const PveSdn*>;

// One listing: five lists, each in the order of the answer or, after a
// merge, of the previous listing.
struct PveRes {
    std::vector<PveNode> nodes;
    std::vector<PveQemu> qemus;
    std::vector<PveLxc> lxcs;
    std::vector<PveStorage> storages;
    std::vector<PveSdn> sdns;
    // Entries that were left out (no id, no known type, a member of the wrong
    // kind): what was wrong with each, for the log. Not part of equality.
    std::vector<std::string> skipped;

    // The sum of the five lists.
    std::size_t size() const;
    // Counts through nodes, QEMU, LXC, storages, SDN in that order.
    // Precondition: index < size().
    PveResRef at(std::size_t index) const;
    bool onlyOneNode() const { return nodes.size() == 1; }

    bool operator==(const PveRes& o) const {
        return nodes == o.nodes && qemus == o.qemus && lxcs == o.lxcs && storages == o.storages &&
               sdns == o.sdns;
    }

    // The "data" array of the answer. A non-array throws std::invalid_argument;
    // a bad entry is skipped and named in `skipped`. With `previous`, each
    // list keeps the previous list's order for the ids it already had, and
    // new ids follow in the answer's order.
    static PveRes parse(const nlohmann::json& data, const PveRes* previous = nullptr);
    // The whole answer text ({"data": [...]}), read with a bound on nesting.
    static PveRes parseAnswer(std::string_view body, const PveRes* previous = nullptr);
};

// Reorders `fresh` to follow the ids of `previous`: first the records whose id
// was there, in its order, then the new ones in their own order.
template <class R> void pveKeepOrder(std::vector<R>& fresh, const std::vector<R>& previous) {
    // Ids are unique in a sound answer; a repeated one keeps its repeats in
    // answer order rather than dropping any.
    std::unordered_map<std::string, std::vector<std::size_t>> byId;
    for (std::size_t i = 0; i < fresh.size(); ++i)
        byId[fresh[i].id].push_back(i);
    std::unordered_map<std::string, std::size_t> used;
    std::vector<bool> taken(fresh.size(), false);
    std::vector<R> kept;
    kept.reserve(fresh.size());
    for (const R& old : previous) {
        auto it = byId.find(old.id);
        if (it == byId.end()) continue;
        std::size_t& next = used[old.id];
        if (next >= it->second.size()) continue;
        const std::size_t i = it->second[next++];
        taken[i] = true;
        kept.push_back(std::move(fresh[i]));
    }
    for (std::size_t i = 0; i < fresh.size(); ++i)
        if (!taken[i]) kept.push_back(std::move(fresh[i]));
    fresh = std::move(kept);
}

// True when `release` (the version call's "release", e.g. "7.4" or "8.2")
// is older than 8.0, compared as numbers part by part; false for none or a
// text without a leading number.
bool pveVersionLow(const std::optional<std::string>& release);

// Percent-encodes one path segment (RFC 3986 unreserved characters stay).
std::string pvePathSegment(std::string_view segment);
// "/api2/json/nodes/<node>/<id>/status/<action>" with every segment of the
// node and of the id ("qemu/100": type and number) encoded; throws
// std::invalid_argument for an empty node or id, or a segment that is empty,
// "." or "..".
std::string pveStatusPath(std::string_view node, std::string_view id, std::string_view action);

} // namespace corvane
