/*
 * Converts a server record and its nested options to JSON and to numbered store fields and back,
 * and derives what callers need from a record: the user@ip:port identity, the split alternative
 * address, a hash and the test for giving up a live connection. The JSON route runs through toJson
 * and fromJson, the store route through the StoreType specialisations; in both, the outer record
 * hands its nested parts to their own converters. An absent option is left out of the JSON and
 * read back as absent. ServerStore::migrateIds relies on the old identity and on a missing id
 * coming back as empty text.
 */
#include "core/server/spi.h"

#include <functional>
#include <limits>

#include "core/server/system_type_store.h"
#include "core/store/json_read.h"
#include "core/store/record_fields.h"
#include "foundation/utils/short_id.h"
#include "ssh/ssh_err.h"

namespace corvane {

namespace {

using json::RecordJsonError;

// Writes no key at all for an absent value, so an unset option and an option set to "" stay
// different in the JSON.
void putIf(Json& out, const char* key, const std::optional<std::string>& v) {
    if (v) out[key] = *v;
}

// A missing name gives no override, but an unknown one throws instead of being dropped, so a
// misspelt type rejects the whole record.
std::optional<SystemType> systemTypeFromJson(const Json& obj) {
    auto name = json::optText(obj, "customSystemType");
    if (!name) return std::nullopt;
    auto type = systemTypeFromName(*name);
    if (!type) throw RecordJsonError("\"customSystemType\" is not a known system type: " + *name);
    return type;
}

// Absent gives "" (the record is given an id at the next start); a non-empty
// text is kept; anything else present gets a fresh id at once.
std::string idFromJson(const Json& obj) {
    auto it = obj.find("id");
    if (it == obj.end()) return {};
    // For example "id": "" or "id": 5 ends in a generated id. The record's store key then differs
    // from its id, which migrateIds detects and repairs by moving the record.
    if (it->is_string() && !it->get_ref<const std::string&>().empty()) return it->get<std::string>();
    return ShortId::generate();
}

// Shifting the running seed into the mix makes the result depend on the order of calls, so
// swapping the values of two fields normally changes the hash.
void hashCombine(std::size_t& seed, std::size_t h) {
    seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// An absent value still mixes in a 0, so the step is not skipped and the fields that follow are
// mixed into a different seed.
template <class T> void hashOpt(std::size_t& seed, const std::optional<T>& v) {
    hashCombine(seed, v ? std::hash<T>{}(*v) : 0);
}

// Elements are mixed in sequence because vector equality depends on order too: {"a", "b"} and
// {"b", "a"} are different lists. An empty list leaves the seed as it was, while an absent one
// mixes in 0.
void hashList(std::size_t& seed, const std::optional<std::vector<std::string>>& v) {
    if (!v) return hashCombine(seed, 0);
    for (const auto& s : *v)
        hashCombine(seed, std::hash<std::string>{}(s));
}

// Order-independent, matching StrMap equality.
void hashMap(std::size_t& seed, const std::optional<StrMap>& v) {
    if (!v) return hashCombine(seed, 0);
    // Key and value are first mixed into one number per entry, which ties them together; the entry
    // numbers are then added, and since addition commutes the order of entries drops out. Feeding
    // entries straight into the seed would give equal maps different hashes.
    std::size_t sum = 0;
    for (const auto& [k, s] : *v) {
        std::size_t e = std::hash<std::string>{}(k);
        hashCombine(e, std::hash<std::string>{}(s));
        sum += e;
    }
    hashCombine(seed, sum);
}

} // namespace

// --- ServerCustom -----------------------------------------------------------

Json ServerCustom::toJson() const {
    Json out = Json::object();
    putIf(out, "pveAddr", pveAddr);
    out["pveIgnoreCert"] = pveIgnoreCert;
    if (cmds) out["cmds"] = json::textMap(*cmds);
    putIf(out, "preferTempDev", preferTempDev);
    putIf(out, "logoUrl", logoUrl);
    putIf(out, "netDev", netDev);
    putIf(out, "scriptDir", scriptDir);
    return out;
}

ServerCustom ServerCustom::fromJson(const Json& j) {
    json::requireObject(j, "ServerCustom");
    ServerCustom c;
    c.pveAddr = json::optText(j, "pveAddr");
    // A record that does not mention the certificate option reads as false, the same default as
    // the struct's.
    c.pveIgnoreCert = json::optBool(j, "pveIgnoreCert").value_or(false);
    c.cmds = json::optTextMap(j, "cmds");
    c.preferTempDev = json::optText(j, "preferTempDev");
    c.logoUrl = json::optText(j, "logoUrl");
    c.netDev = json::optText(j, "netDev");
    c.scriptDir = json::optText(j, "scriptDir");
    return c;
}

// --- WakeOnLanCfg JSON (sending lives in wake_on_lan.cpp) -------------------

Json WakeOnLanCfg::toJson() const {
    Json out = Json::object();
    out["mac"] = mac;
    out["ip"] = ip;
    putIf(out, "pwd", pwd);
    return out;
}

// Address and MAC must be present as text, but their form is not judged here; validate() does that
// before a packet is sent.
WakeOnLanCfg WakeOnLanCfg::fromJson(const Json& j) {
    json::requireObject(j, "WakeOnLanCfg");
    WakeOnLanCfg c;
    c.mac = json::requireText(j, "mac");
    c.ip = json::requireText(j, "ip");
    c.pwd = json::optText(j, "pwd");
    return c;
}

// --- Spi --------------------------------------------------------------------

std::string Spi::oldId() const {
    return user + "@" + ip + ":" + std::to_string(port);
}

std::string Spi::toString() const {
    return "Spi<" + oldId() + ">";
}

Json Spi::toJson() const {
    Json out = Json::object();
    out["name"] = name;
    out["ip"] = ip;
    out["port"] = port;
    out["user"] = user;
    putIf(out, "pwd", pwd);
    putIf(out, "pubKeyId", pubKeyId);
    if (tags) out["tags"] = json::textList(*tags);
    putIf(out, "alterUrl", alterUrl);
    out["autoConnect"] = autoConnect;
    putIf(out, "jumpId", jumpId);
    if (custom) out["custom"] = custom->toJson();
    if (wolCfg) out["wolCfg"] = wolCfg->toJson();
    if (envs) out["envs"] = json::textMap(*envs);
    out["id"] = id;
    // Stored by name, not by number, because systemTypeFromJson looks the type up by name.
    if (customSystemType) out["customSystemType"] = std::string(systemTypeName(*customSystemType));
    if (disabledCmdTypes) out["disabledCmdTypes"] = json::textList(*disabledCmdTypes);
    return out;
}

std::string Spi::toJsonString() const {
    // Replace rather than throw on text that is not UTF-8.
    return toJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The passwords are erased from the JSON copy, so the record itself keeps them. Both are optional
// when read, which is why the result still passes fromJson.
std::string Spi::toShareJsonString() const {
    Json out = toJson();
    out.erase("pwd");
    // The key exists only when Wake-on-LAN is configured, so it is looked up first.
    if (auto w = out.find("wolCfg"); w != out.end()) w->erase("pwd");
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Spi Spi::fromJson(const Json& j) {
    json::requireObject(j, "Spi");
    Spi s;
    s.name = json::requireText(j, "name");
    s.ip = json::requireText(j, "ip");
    s.port = json::requireInt(j, "port");
    s.user = json::requireText(j, "user");
    s.pwd = json::optText(j, "pwd");
    s.pubKeyId = json::optText(j, "pubKeyId");
    s.tags = json::optTextList(j, "tags");
    s.alterUrl = json::optText(j, "alterUrl");
    // Missing means true here, unlike pveIgnoreCert, which falls back to false.
    s.autoConnect = json::optBool(j, "autoConnect").value_or(true);
    s.jumpId = json::optText(j, "jumpId");
    // A nested object that fails to convert throws out of this function as well, so no half-read
    // record is returned.
    if (const Json* c = json::member(j, "custom")) s.custom = ServerCustom::fromJson(*c);
    if (const Json* w = json::member(j, "wolCfg")) s.wolCfg = WakeOnLanCfg::fromJson(*w);
    s.envs = json::optTextMap(j, "envs");
    s.id = idFromJson(j);
    s.customSystemType = systemTypeFromJson(j);
    s.disabledCmdTypes = json::optTextList(j, "disabledCmdTypes");
    return s;
}

AlterUrl Spi::fromStringUrl() const {
    if (!alterUrl) throw SSHErr(SSHErrType::connect, "alterUrl is null");
    const std::string& url = *alterUrl;
    auto at = url.find('@');
    // Exactly one @ is accepted: none leaves no user part, and a second would make the split
    // ambiguous.
    if (at == std::string::npos || url.find('@', at + 1) != std::string::npos)
        throw SSHErr(SSHErrType::connect, "alterUrl no @");
    std::string userPart = url.substr(0, at);
    std::string hostPart = url.substr(at + 1);
    // The last colon, so a bracketed IPv6 host keeps its colons (and brackets).
    auto colon = hostPart.rfind(':');
    // With "root@[::1]:2222" the host part is "[::1]:2222"; the last colon splits it into host
    // "[::1]" and port text "2222".
    if (colon == std::string::npos) throw SSHErr(SSHErrType::connect, "alterUrl no :");
    std::string portText = hostPart.substr(colon + 1);
    int port = 0;
    bool ok = !portText.empty() && portText.size() <= 5;
    for (char ch : portText) {
        if (ch < '0' || ch > '9') {
            ok = false;
            break;
        }
        port = port * 10 + (ch - '0');
    }
    // Five digits can still exceed the port range, so "70000" fails here although it passed the
    // length test; "0" and an empty port fail too.
    if (!ok || port < 1 || port > 65535) throw SSHErr(SSHErrType::connect, "alterUrl port error");
    return AlterUrl{hostPart.substr(0, colon), userPart, port};
}

// Compares the fields that decide how the connection is made, plus the custom commands. Changing
// the port from 22 to 2222 returns true, while a new name, tag or environment map returns false.
bool Spi::shouldReconnect(const Spi& other) const {
    // No custom block and a custom block without commands both yield nullopt, so adding just a
    // logo URL does not force a reconnect.
    auto cmdsOf = [](const Spi& s) { return s.custom ? s.custom->cmds : std::nullopt; };
    return user != other.user || ip != other.ip || port != other.port || pwd != other.pwd ||
           pubKeyId != other.pubKeyId || alterUrl != other.alterUrl || jumpId != other.jumpId ||
           cmdsOf(*this) != cmdsOf(other);
}

Spi Spi::example() {
    Spi s;
    s.name = "name";
    s.ip = "ip";
    s.port = 22;
    s.user = "root";
    s.pwd = "pwd";
    s.pubKeyId = "private_key_id";
    s.tags = std::vector<std::string>{"tag1", "tag2"};
    s.alterUrl = "user@ip:port";
    s.autoConnect = true;
    s.jumpId = "jump_server_id";
    s.id = "id";
    ServerCustom c;
    c.pveAddr = "https://127.0.0.1:8006";
    c.pveIgnoreCert = false;
    c.cmds = StrMap{{"echo", "echo hello"}};
    c.preferTempDev = "nvme-pci-0400";
    c.logoUrl = "https://example.com/logo.png";
    s.custom = c;
    return s;
}

// Covers the same fields as the defaulted operator==, nested ones included. Equal records must
// hash equally, so a field left out of the comparison must not be mixed in here.
std::size_t hashValue(const Spi& s) {
    std::size_t seed = 0;
    std::hash<std::string> h;
    hashCombine(seed, h(s.name));
    hashCombine(seed, h(s.ip));
    hashCombine(seed, std::hash<int>{}(s.port));
    hashCombine(seed, h(s.user));
    hashOpt(seed, s.pwd);
    hashOpt(seed, s.pubKeyId);
    hashList(seed, s.tags);
    hashOpt(seed, s.alterUrl);
    // Uses 1 and 2 so that neither state equals the 0 mixed in for absent values.
    hashCombine(seed, s.autoConnect ? 1 : 2);
    hashOpt(seed, s.jumpId);
    if (s.custom) {
        const ServerCustom& c = *s.custom;
        hashOpt(seed, c.pveAddr);
        hashCombine(seed, c.pveIgnoreCert ? 1 : 2);
        hashMap(seed, c.cmds);
        hashOpt(seed, c.preferTempDev);
        hashOpt(seed, c.logoUrl);
        hashOpt(seed, c.netDev);
        hashOpt(seed, c.scriptDir);
    } else {
        hashCombine(seed, 0);
    }
    if (s.wolCfg) {
        hashCombine(seed, h(s.wolCfg->mac));
        hashCombine(seed, h(s.wolCfg->ip));
        hashOpt(seed, s.wolCfg->pwd);
    } else {
        hashCombine(seed, 0);
    }
    hashMap(seed, s.envs);
    hashCombine(seed, h(s.id));
    // The added 1 keeps the enumerator with value 0 apart from "not set".
    hashCombine(seed, s.customSystemType ? static_cast<std::size_t>(*s.customSystemType) + 1 : 0);
    hashList(seed, s.disabledCmdTypes);
    return seed;
}

} // namespace corvane

// --- store encodings --------------------------------------------------------

namespace corvane::store {

namespace f = fields;

// The count given to beginRecord matches the number of fields written, and read() finds each value
// by its field number, so both functions must change together.
void StoreType<WakeOnLanCfg>::write(Writer& w, const WakeOnLanCfg& c) {
    w.beginRecord(3);
    w.writeField(0, Value(c.mac));
    w.writeField(1, Value(c.ip));
    w.writeField(2, f::textOrNull(c.pwd));
}

WakeOnLanCfg StoreType<WakeOnLanCfg>::read(Reader& r) {
    auto fs = r.readRecordFields();
    WakeOnLanCfg c;
    c.mac = f::requireText(fs, 0, name);
    c.ip = f::requireText(fs, 1, name);
    c.pwd = f::optText(fs, 2, name);
    return c;
}

void StoreType<ServerCustom>::write(Writer& w, const ServerCustom& c) {
    // Field numbers start at 1: the stored format has no field 0 here.
    w.beginRecord(7);
    w.writeField(1, f::textOrNull(c.pveAddr));
    w.writeField(2, Value(c.pveIgnoreCert));
    w.writeField(3, f::textMapOrNull(c.cmds));
    w.writeField(4, f::textOrNull(c.preferTempDev));
    w.writeField(5, f::textOrNull(c.logoUrl));
    w.writeField(6, f::textOrNull(c.netDev));
    w.writeField(7, f::textOrNull(c.scriptDir));
}

ServerCustom StoreType<ServerCustom>::read(Reader& r) {
    auto fs = r.readRecordFields();
    ServerCustom c;
    c.pveAddr = f::optText(fs, 1, name);
    c.pveIgnoreCert = f::optBool(fs, 2, name).value_or(false);
    c.cmds = f::optTextMap(fs, 3, name);
    c.preferTempDev = f::optText(fs, 4, name);
    c.logoUrl = f::optText(fs, 5, name);
    c.netDev = f::optText(fs, 6, name);
    c.scriptDir = f::optText(fs, 7, name);
    return c;
}

void StoreType<Spi>::write(Writer& w, const Spi& s) {
    // Sixteen fields, numbered 0 to 15. Records already stored carry these numbers, so giving a
    // number a new meaning would make old data read into the wrong member.
    w.beginRecord(16);
    w.writeField(0, Value(s.name));
    w.writeField(1, Value(s.ip));
    w.writeField(2, Value(std::int64_t{s.port}));
    w.writeField(3, Value(s.user));
    w.writeField(4, f::textOrNull(s.pwd));
    w.writeField(5, f::textOrNull(s.pubKeyId));
    w.writeField(6, f::textListOrNull(s.tags));
    w.writeField(7, f::textOrNull(s.alterUrl));
    w.writeField(8, Value(s.autoConnect));
    w.writeField(9, f::textOrNull(s.jumpId));
    // Nested records are written through their own StoreType, with an empty Value marking an
    // absent one.
    w.writeField(10, s.custom ? Value::of(*s.custom) : Value());
    w.writeField(11, s.wolCfg ? Value::of(*s.wolCfg) : Value());
    w.writeField(12, f::textMapOrNull(s.envs));
    w.writeField(13, Value(s.id));
    w.writeField(14, s.customSystemType ? Value::of(*s.customSystemType) : Value());
    w.writeField(15, f::textListOrNull(s.disabledCmdTypes));
}

Spi StoreType<Spi>::read(Reader& r) {
    auto fs = r.readRecordFields();
    Spi s;
    s.name = f::requireText(fs, 0, name);
    s.ip = f::requireText(fs, 1, name);
    std::int64_t port = f::requireInt(fs, 2, name);
    // The store holds 64-bit integers; the range is checked before the cast so that a large number
    // cannot be cut down to a different port.
    if (port < std::numeric_limits<int>::min() || port > std::numeric_limits<int>::max())
        f::wrongKind(2, name);
    s.port = static_cast<int>(port);
    s.user = f::requireText(fs, 3, name);
    s.pwd = f::optText(fs, 4, name);
    s.pubKeyId = f::optText(fs, 5, name);
    s.tags = f::optTextList(fs, 6, name);
    s.alterUrl = f::optText(fs, 7, name);
    s.autoConnect = f::optBool(fs, 8, name).value_or(true);
    s.jumpId = f::optText(fs, 9, name);
    s.custom = f::optCustom<ServerCustom>(fs, 10, name);
    s.wolCfg = f::optCustom<WakeOnLanCfg>(fs, 11, name);
    s.envs = f::optTextMap(fs, 12, name);
    // A record stored without an id reads as "", the mark by which migrateIds picks out records
    // that need one.
    s.id = f::optText(fs, 13, name).value_or("");
    s.customSystemType = f::optCustom<SystemType>(fs, 14, name);
    s.disabledCmdTypes = f::optTextList(fs, 15, name);
    return s;
}

} // namespace corvane::store
