/*
 * Turns the answer of a cluster resource listing into typed lists, and holds the helpers for the
 * release check and the request paths. parseAnswer unwraps the text and hands its array to parse,
 * which passes each entry to addEntry. The member readers under addEntry throw BadEntry, which
 * parse catches entry by entry and turns into a line of `skipped`; a wrong outer shape throws
 * std::invalid_argument to the caller instead. The lists are put in the previous listing's order
 * only after the last entry is read.
 */
#include "core/pve/pve_res.h"

#include <cctype>
#include <limits>
#include <stdexcept>

#include "status/bounded_json.h"

namespace corvane {
namespace {

using Json = nlohmann::json;

// A member of the wrong kind makes the entry unusable; the message names the
// member and the entry, never a value.
class BadEntry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An absent member and a JSON null both give nullptr, so callers treat them alike as unknown. The
// pointer leads into `obj` and is good only while that object lives unchanged.
const Json* member(const Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string text(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v) return {};
    if (!v->is_string()) throw BadEntry(std::string("\"") + key + "\" is not text");
    return v->get<std::string>();
}

// Integers as JSON numbers. The API sends some figures as floats on some
// versions (maxmem of a stopped guest, say): those are cut to whole numbers.
std::optional<std::int64_t> integer(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v) return std::nullopt;
    if (v->is_number_integer()) {
        // is_number_integer() is true for unsigned values too, so they are split off here:
        // 9223372036854775808 fits uint64_t but not int64_t, and is rejected rather than wrapped
        // to a negative figure.
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                throw BadEntry(std::string("\"") + key + "\" is out of range");
            return static_cast<std::int64_t>(u);
        }
        return v->get<std::int64_t>();
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // The bounds lie just inside the int64_t range, since casting a double beyond it is
        // undefined. Written as a negation, the test also rejects NaN, for which both comparisons
        // are false. 2048.7 passes and becomes 2048.
        if (!(d >= -9.2e18 && d <= 9.2e18)) throw BadEntry(std::string("\"") + key + "\" is out of range");
        return static_cast<std::int64_t>(d);
    }
    throw BadEntry(std::string("\"") + key + "\" is not a number");
}

std::optional<double> real(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v) return std::nullopt;
    // Integers are accepted as well, so a load sent as 0 reads as 0.0.
    if (!v->is_number()) throw BadEntry(std::string("\"") + key + "\" is not a number");
    return v->get<double>();
}

void readBase(const Json& e, PveResBase& r) {
    r.id = text(e, "id");
    r.node = text(e, "node");
    r.status = text(e, "status");
}

void readGuest(const Json& e, PveGuest& g) {
    readBase(e, g);
    g.vmid = integer(e, "vmid");
    g.name = text(e, "name");
    g.uptime = integer(e, "uptime");
    g.cpu = real(e, "cpu");
    g.maxcpu = integer(e, "maxcpu");
    g.mem = integer(e, "mem");
    g.maxmem = integer(e, "maxmem");
    g.diskread = integer(e, "diskread");
    g.diskwrite = integer(e, "diskwrite");
    g.netin = integer(e, "netin");
    g.netout = integer(e, "netout");
}

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values other than EOF, hence the step through
    // unsigned char for bytes above 127.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Adds one entry to its list; throws BadEntry when it cannot be used.
void addEntry(const Json& e, PveRes& res) {
    if (!e.is_object()) throw BadEntry("not an object");
    const Json* typeJson = member(e, "type");
    if (!typeJson || !typeJson->is_string()) throw BadEntry("no \"type\"");
    const auto type = pveResTypeFromString(typeJson->get<std::string>());
    // An unknown type returns quietly and leaves no line in `skipped`, while a missing or non-text
    // type has already thrown. As this comes before the id check, such an entry is passed over
    // even without an id.
    if (!type) return; // pools and other kinds the screen does not show
    // Checked before a record is built: text() would turn a missing id into an empty one, and
    // pveKeepOrder matches records by id.
    const Json* idJson = member(e, "id");
    if (!idJson || !idJson->is_string() || idJson->get<std::string>().empty()) throw BadEntry("no \"id\"");
    switch (*type) {
    // In each case the record is filled completely before it is appended, so a BadEntry thrown
    // halfway leaves the lists as they were.
    case PveResType::node: {
        PveNode n;
        readBase(e, n);
        n.uptime = integer(e, "uptime");
        n.cpu = real(e, "cpu");
        n.maxcpu = integer(e, "maxcpu");
        n.mem = integer(e, "mem");
        n.maxmem = integer(e, "maxmem");
        res.nodes.push_back(std::move(n));
        break;
    }
    case PveResType::qemu: {
        PveQemu q;
        readGuest(e, q);
        res.qemus.push_back(std::move(q));
        break;
    }
    case PveResType::lxc: {
        PveLxc l;
        readGuest(e, l);
        res.lxcs.push_back(std::move(l));
        break;
    }
    case PveResType::storage: {
        PveStorage s;
        readBase(e, s);
        s.storage = text(e, "storage");
        s.plugintype = text(e, "plugintype");
        s.content = text(e, "content");
        s.disk = integer(e, "disk");
        s.maxdisk = integer(e, "maxdisk");
        res.storages.push_back(std::move(s));
        break;
    }
    case PveResType::sdn: {
        PveSdn s;
        readBase(e, s);
        s.sdn = text(e, "sdn");
        res.sdns.push_back(std::move(s));
        break;
    }
    }
}

bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Percent-encoding leaves dots alone, so "." and ".." would reach the path as relative steps, and
// an empty segment would leave two slashes in a row.
void checkSegment(std::string_view s) {
    if (s.empty() || s == "." || s == "..") throw std::invalid_argument("invalid PVE path segment");
}

} // namespace

std::optional<PveResType> pveResTypeFromString(std::string_view type) {
    const std::string t = lower(type);
    if (t == "lxc") return PveResType::lxc;
    if (t == "qemu") return PveResType::qemu;
    if (t == "node") return PveResType::node;
    if (t == "storage") return PveResType::storage;
    if (t == "sdn") return PveResType::sdn;
    return std::nullopt;
}

std::string_view pveResTypeName(PveResType type) {
    switch (type) {
    case PveResType::lxc:
        return "LXC";
    case PveResType::qemu:
        return "QEMU";
    case PveResType::node:
        return "Node";
    case PveResType::storage:
        return "Storage";
    case PveResType::sdn:
        return "SDN";
    }
    return "";
}

std::size_t PveRes::size() const {
    return nodes.size() + qemus.size() + lxcs.size() + storages.size() + sdns.size();
}

// Each miss subtracts the length of the list passed over, making the index relative to the next
// one: with 2 nodes and 3 QEMU guests, index 4 becomes 2 and gives qemus[2]. The pointer leads
// into this object's vectors and dangles once they are changed or destroyed.
PveResRef PveRes::at(std::size_t index) const {
    if (index < nodes.size()) return &nodes[index];
    index -= nodes.size();
    if (index < qemus.size()) return &qemus[index];
    index -= qemus.size();
    if (index < lxcs.size()) return &lxcs[index];
    index -= lxcs.size();
    if (index < storages.size()) return &storages[index];
    index -= storages.size();
    if (index < sdns.size()) return &sdns[index];
    throw std::out_of_range("PveRes index out of range");
}

PveRes PveRes::parse(const nlohmann::json& data, const PveRes* previous) {
    if (!data.is_array()) throw std::invalid_argument("PVE resources: \"data\" is not a list");
    PveRes res;
    std::size_t index = 0;
    for (const Json& e : data) {
        // Only BadEntry is caught, so an unusable entry costs no more than itself; other
        // exceptions leave parse.
        try {
            addEntry(e, res);
        } catch (const BadEntry& bad) {
            // The position, counted from 0 over all entries, stands in when there is no text id: a
            // bare number as third element gives "entry 2: not an object".
            std::string where = "entry " + std::to_string(index);
            if (e.is_object()) {
                const Json* id = member(e, "id");
                if (id && id->is_string()) where = id->get<std::string>();
            }
            res.skipped.push_back(where + ": " + bad.what());
        }
        ++index;
    }
    // Each list is merged on its own: previous ids A, B and fresh ids B, C, A give A, B, C.
    if (previous) {
        pveKeepOrder(res.nodes, previous->nodes);
        pveKeepOrder(res.qemus, previous->qemus);
        pveKeepOrder(res.lxcs, previous->lxcs);
        pveKeepOrder(res.storages, previous->storages);
        pveKeepOrder(res.sdns, previous->sdns);
    }
    return res;
}

PveRes PveRes::parseAnswer(std::string_view body, const PveRes* previous) {
    const Json doc = parseRemoteJson(body);
    if (!doc.is_object()) throw std::invalid_argument("PVE resources: the answer is not an object");
    auto it = doc.find("data");
    if (it == doc.end()) throw std::invalid_argument("PVE resources: the answer has no \"data\"");
    return parse(*it, previous);
}

// Numbers are compared, not text: "7.4-1" gives major 7 and true, while "10.0" gives 10 and false,
// though as text it would sort before "8". "v7" has no leading digit and gives false.
bool pveVersionLow(const std::optional<std::string>& release) {
    if (!release) return false;
    const std::string& r = *release;
    std::size_t i = 0;
    // Up to two parts ("major.minor"); the rest ("-1", ".3") cannot move a
    // version across 8.0.
    long parts[2] = {0, 0};
    for (int p = 0; p < 2; ++p) {
        if (i >= r.size() || !std::isdigit(static_cast<unsigned char>(r[i]))) {
            if (p == 0) return false; // no number at all: nothing to compare
            break;
        }
        long v = 0;
        while (i < r.size() && std::isdigit(static_cast<unsigned char>(r[i]))) {
            // Further digits are still consumed but no longer added, which keeps v at 9999999 or
            // less and so clear of overflow on long input.
            if (v < 1000000) v = v * 10 + (r[i] - '0');
            ++i;
        }
        parts[p] = v;
        if (i < r.size() && r[i] == '.') {
            ++i;
        } else {
            break;
        }
    }
    return parts[0] < 8;
}

std::string pvePathSegment(std::string_view segment) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(segment.size());
    for (char ch : segment) {
        // The byte must be unsigned before the shift, or a negative char would index outside the
        // hex table. "/" (0x2F) becomes "%2F", and a multi-byte UTF-8 character gives one escape
        // per byte.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string pveStatusPath(std::string_view node, std::string_view id, std::string_view action) {
    checkSegment(node);
    checkSegment(action);
    if (id.empty()) throw std::invalid_argument("invalid PVE path segment");
    std::string path = "/api2/json/nodes/" + pvePathSegment(node);
    std::size_t start = 0;
    // The id is split before encoding, because encoding it whole would turn its separators into
    // "%2F". "qemu/100" on node "pve1" with action "start" gives
    // "/api2/json/nodes/pve1/qemu/100/status/start"; "qemu/" leaves an empty last segment and
    // throws.
    for (;;) {
        const std::size_t slash = id.find('/', start);
        const std::string_view seg =
            id.substr(start, slash == std::string_view::npos ? id.npos : slash - start);
        checkSegment(seg);
        path += '/';
        path += pvePathSegment(seg);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    path += "/status/";
    path += pvePathSegment(action);
    return path;
}

} // namespace corvane
