/*
 * Builds the shell commands that query a Docker or Podman engine and turns the JSON they print
 * into container and image records. One combined command prints four parts; segments cuts its
 * output apart and each part goes to its own reader. The readers split a part into JSON objects
 * and pick fields by key, allowing for the spellings and value types that differ between engines.
 * An absent or oddly typed field mostly leaves its member empty, while text that is not the
 * expected JSON throws. applyStats comes after parsePs, because it fills figures into containers
 * that already exist.
 */
#include "core/container/container_parse.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "status/bounded_json.h"
#include "status/metrics/size_format.h"
#include "status/script/shell_quote.h"

namespace corvane::ContainerX {

namespace {

using nlohmann::json;

// Only narrows the view: the result points into the caller's buffer and must not outlive it. A
// text of blanks alone comes back empty.
std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The JSON objects of a part: Podman prints one array, Docker one object
// per line.
std::vector<json> objects(std::string_view text) {
    std::vector<json> out;
    // Blank text matches no array, gives one empty line in the loop below and so returns an empty
    // list, not an error.
    const std::string_view all = trim(text);
    if (all.starts_with('[') && all.ends_with(']')) {
        json doc = parseRemoteJson(all);
        if (!doc.is_array()) throw std::invalid_argument("not a JSON array");
        for (auto& e : doc) {
            // One element of the wrong kind rejects the whole part, so callers never receive a
            // shortened list.
            if (!e.is_object()) throw std::invalid_argument("not a JSON object");
            out.push_back(std::move(e));
        }
        return out;
    }
    std::size_t pos = 0;
    // pos moves one past each line feed and to size + 1 after the last line, which ends the loop:
    // for "{}\n{}" (size 5) it is 0, 3, 6.
    while (pos <= all.size()) {
        auto end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        // Trimming each line also removes the "\r" of CRLF output.
        const std::string_view line = trim(all.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) continue;
        json doc = parseRemoteJson(line);
        if (!doc.is_object()) throw std::invalid_argument("not a JSON object");
        out.push_back(std::move(doc));
    }
    return out;
}

// A missing key, a null and a value of another type all give nullopt. An empty string counts as
// present, so callers that mind must test for it.
std::optional<std::string> text(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The first key of `keys` holding text.
std::optional<std::string> firstText(const json& o, std::initializer_list<const char*> keys) {
    // A key whose value is not text is passed over: {"ID": 5, "Id": "ab"} gives "ab" for the keys
    // ID, Id.
    for (const char* k : keys)
        if (auto t = text(o, k)) return t;
    return std::nullopt;
}

std::optional<double> number(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

// A fraction such as 1.0 and a quoted number both give nullopt; countText and podmanPs try text
// separately.
std::optional<std::int64_t> integer(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    return std::nullopt;
}

// A text, or the text at `index` of an array ("Names" is either).
std::optional<std::string> textOrAt(const json& o, const char* key, std::size_t index = 0) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // An index past the end gives nullopt, which lets image() fall back to the first name. For a
    // plain string the index plays no part.
    if (it->is_array() && index < it->size() && (*it)[index].is_string())
        return (*it)[index].get<std::string>();
    return std::nullopt;
}

// "2021-03-04T05:06:07.123456789+01:00" (Podman before 4 printed its
// "Created" so): seconds since the epoch; the fraction beyond milliseconds
// is dropped because Qt reads no more.
std::optional<std::int64_t> parseDateTime(const std::string& s) {
    QString t = QString::fromStdString(s);
    if (auto dot = t.indexOf(QLatin1Char('.')); dot > 0) {
        qsizetype end = dot + 1;
        while (end < t.size() && t[end].isDigit())
            ++end;
        // In the example above the dot is at 19 and end at 29, so left(23) keeps ".123" and
        // mid(29) keeps "+01:00". A fraction of fewer than three digits stays whole.
        t = t.left(std::min(end, dot + 4)) + t.mid(end);
    }
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    // An unreadable date leaves the field empty instead of failing the whole containers part.
    if (!dt.isValid()) return std::nullopt;
    return dt.toSecsSinceEpoch();
}

// Go's zero time (year 1) means "never" in Podman's output.
std::optional<std::int64_t> epochOrNone(std::optional<std::int64_t> v) {
    // Year 1 lies before 1970 and is therefore negative in epoch seconds; 0 is dropped too.
    if (v && *v <= 0) return std::nullopt;
    return v;
}

// Paused, restarting and stopping containers count as running. The comparison is exact, so any
// other word, or another letter case, means not running.
bool stateRunning(std::string_view state) {
    return state == "running" || state == "paused" || state == "restarting" || state == "stopping";
}

ContainerPs dockerPs(const json& o) {
    ContainerPs p;
    p.kind = ContainerType::docker;
    p.id = firstText(o, {"ID", "Id"});
    // Several names come comma-separated.
    if (auto names = textOrAt(o, "Names")) p.name = names->substr(0, names->find(','));
    if (auto image = text(o, "Image")) p.image = std::string(trim(*image));
    // The shown state is the descriptive "Status" text; "State", the single word, only decides
    // whether the container runs.
    p.state = text(o, "Status");
    // Without a usable "State" the status text decides: "Exited (0) 3 days ago" is not running,
    // other texts are, and no status at all is not running.
    if (auto state = text(o, "State"); state && !state->empty())
        p.running = stateRunning(*state);
    else
        p.running = p.state && p.state->find("Exited") == std::string::npos;
    return p;
}

ContainerPs podmanPs(const json& o) {
    ContainerPs p;
    p.kind = ContainerType::podman;
    p.id = firstText(o, {"Id", "ID"});
    p.name = textOrAt(o, "Names");
    p.image = text(o, "Image");
    // "Exited" is false for a container that was created and never started:
    // the state tells running apart from that.
    if (auto state = text(o, "State"); state && !state->empty()) {
        p.running = stateRunning(*state);
    } else {
        // Reached only without a "State". A missing "Exited", or one that is not a boolean, counts
        // as running.
        auto exited = o.find("Exited");
        p.running = !(exited != o.end() && exited->is_boolean() && exited->get<bool>());
    }
    if (auto cmd = o.find("Command"); cmd != o.end() && cmd->is_array()) {
        for (const auto& part : *cmd)
            if (part.is_string()) p.command.push_back(part.get<std::string>());
    }
    // "Created" may be a number of seconds or a date text; both end as epoch seconds and pass the
    // same zero check below.
    if (auto created = integer(o, "Created"))
        p.created = created;
    else if (auto t = text(o, "Created"))
        p.created = parseDateTime(*t);
    p.created = epochOrNone(p.created);
    p.startedAt = epochOrNone(integer(o, "StartedAt"));
    return p;
}

// "docker.io/library/nginx:1.25" → repository and tag; the tag's colon is
// the one after the last "/" (a registry may have a port), a digest ("@")
// leaves no tag.
void splitName(const std::string& name, ContainerImg& img) {
    // Without an "@" the position is npos, and substr(0, npos) keeps the whole name.
    const auto at = name.find('@');
    const std::string ref = name.substr(0, at);
    const auto slash = ref.rfind('/');
    const auto colon = ref.rfind(':');
    // In "localhost:5000/nginx" the colon (9) comes before the slash (14), so it belongs to the
    // port and the whole text is the repository. In "docker.io/library/nginx:1.25" the colon (23)
    // follows the last slash (17), which gives the tag "1.25".
    if (at == std::string::npos && colon != std::string::npos &&
        (slash == std::string::npos || colon > slash)) {
        img.repository = ref.substr(0, colon);
        img.tag = ref.substr(colon + 1);
    } else {
        img.repository = ref;
    }
}

// Text is kept as it is and an integer becomes its decimal digits, so both engines fill the same
// text member.
std::optional<std::string> countText(const json& o, const char* key) {
    if (auto t = text(o, key)) return t;
    if (auto n = integer(o, key)) return std::to_string(*n);
    return std::nullopt;
}

// `nameIndex`: Podman lists an image once per name, each time with all its
// names; the n-th listing of an id stands for its n-th name.
ContainerImg image(ContainerType type, const json& o, std::size_t nameIndex) {
    ContainerImg img;
    img.kind = type;
    img.repository = firstText(o, {"Repository", "repository"});
    img.tag = firstText(o, {"Tag", "tag"});
    // The names are consulted only when no repository key holds text.
    if (!img.repository) {
        auto name = textOrAt(o, "Names", nameIndex);
        // More listings than names: the surplus ones take the first name instead of staying
        // nameless.
        if (!name) name = textOrAt(o, "Names");
        if (name) splitName(*name, img);
    }
    img.id = firstText(o, {"ID", "Id"}).value_or("");
    if (auto size = text(o, "Size"))
        img.size = size;
    else if (auto n = number(o, "Size"))
        img.size = bytes2Str(*n);
    img.containers = countText(o, "Containers");
    if (type == ContainerType::docker) {
        img.created = text(o, "CreatedAt");
        // The throw leaves parseImages, so one such Docker image fails the whole part.
        if (!img.created) throw std::invalid_argument("image without CreatedAt");
    } else {
        // Podman's number of seconds stays as decimal text here; it is not turned into a date.
        img.created = countText(o, "Created");
        if (!img.created) img.created = text(o, "CreatedAt");
    }
    return img;
}

// to_chars ignores the locale, so the decimal mark is always a point: 12.34 gives "12.3". A value
// too long for the buffer gives "0.0".
std::string oneDecimal(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0.0");
}

// The stats of one container, whichever shape the engine printed.
void fill(const json& o, ContainerPs& p, const StatsLabels& labels) {
    // A missing or non-numeric member counts as 0, so a pair with only one side given still prints
    // both.
    const auto n = [&](const char* key) { return number(o, key).value_or(0); };
    // The keys present choose the shape, figure by figure, so the engine type is not needed.
    // Numbers 2.54 and 1.2 for "CPU" and "AvgCPU" give "2.5% / Avg: 1.2%" with the default labels.
    if (auto cpu = text(o, "CPUPerc")) {
        p.cpu = cpu;
    } else if (auto lower = text(o, "cpu_percent")) {
        p.cpu = *lower;
        if (auto avg = text(o, "avg_cpu")) *p.cpu += " / " + labels.avg + " " + *avg;
    } else if (o.contains("CPU")) {
        p.cpu = oneDecimal(n("CPU")) + "% / " + labels.avg + " " + oneDecimal(n("AvgCPU")) + "%";
    }

    // "MemUsage" is a text in one shape and a number in another. firstText skips the number, so
    // the text must be tried before the branch that formats usage and limit.
    if (auto mem = firstText(o, {"MemUsage", "mem_usage"}))
        p.mem = mem;
    else if (o.contains("MemUsage"))
        p.mem = bytes2Str(n("MemUsage")) + " / " + bytes2Str(n("MemLimit"));

    if (auto net = firstText(o, {"NetIO", "net_io"}))
        p.net = net;
    else if (o.contains("NetInput") || o.contains("NetOutput"))
        p.net = "↓ " + bytes2Str(n("NetInput")) + " / ↑ " + bytes2Str(n("NetOutput"));

    // Block input is what was read from the disks, block output what was
    // written.
    if (auto disk = firstText(o, {"BlockIO", "block_io"}))
        p.disk = disk;
    else if (o.contains("BlockInput") || o.contains("BlockOutput"))
        p.disk = labels.read + " " + bytes2Str(n("BlockInput")) + " / " + labels.write + " " +
                 bytes2Str(n("BlockOutput"));
}

} // namespace

std::string engine(ContainerType type, bool sudo, std::string_view host) {
    std::string name(containerTypeName(type));
    if (!sudo) return name;
    // With -S sudo reads the password from standard input, so no terminal is needed.
    std::string out = "sudo -S " + name;
    // Only the sudo form carries the host; without sudo the DOCKER_HOST exported by wrap reaches
    // the engine.
    if (type == ContainerType::docker && !host.empty()) out += " -H " + ShellQuote::shellWord(host);
    return out;
}

std::string cmdText(ContainerCmdType cmd, ContainerType type, std::string_view engine, bool includeStats) {
    (void)type; // both engines take the same options now that Docker's ps is JSON too
    // The template prints each record as JSON; the double quotes keep it one shell word despite
    // its space.
    static constexpr std::string_view json = " --format \"{{json .}}\"";
    std::string e(engine);
    switch (cmd) {
    case ContainerCmdType::version:
        return e + " version" + std::string(json);
    case ContainerCmdType::ps:
        return e + " ps -a" + std::string(json);
    case ContainerCmdType::stats:
        // The placeholder keeps four parts in the output, so the images stay at index 3 whether or
        // not stats are wanted.
        return includeStats ? e + " stats --no-stream" + std::string(json) : std::string("echo PASS");
    case ContainerCmdType::images:
        return e + " image ls" + std::string(json);
    }
    return {};
}

std::string combined(ContainerType type, std::string_view engine, bool includeStats) {
    std::string out;
    // ContainerProvider::read picks the parts by index in this order: version 0, ps 1, stats 2,
    // images 3. Change both together.
    for (auto cmd : {ContainerCmdType::version, ContainerCmdType::ps, ContainerCmdType::stats,
                     ContainerCmdType::images}) {
        // Line feeds instead of "&&" let the later parts run, and their separators print, even
        // when an earlier command fails.
        if (!out.empty()) out += "\necho " + std::string(separator) + "\n";
        out += cmdText(cmd, type, engine, includeStats);
    }
    return out;
}

std::string wrap(std::string_view text, std::string_view host) {
    std::string out;
    // An export lasts for the rest of the shell, so it also covers the later lines of a combined
    // command.
    if (!host.empty()) out = "export DOCKER_HOST=" + ShellQuote::shellWord(host) + " && ";
    // isNotInstalled and the sudo probe search for English messages, hence the fixed language.
    return out + "export LANG=en_US.UTF-8 && " + std::string(text);
}

bool isNotInstalled(std::string_view output) {
    if (output.find("command not found") != std::string_view::npos) return true;
    if (output.find("Unknown command") != std::string_view::npos) return true;
    // Ubuntu's handler: "Command 'docker' not found, but can be installed with: ..."
    static constexpr std::string_view open = "Command '";
    static constexpr std::string_view close = "' not found";
    // Starting again at at + 1 lets a later match count after an earlier "Command '" that did not
    // fit.
    for (auto at = output.find(open); at != std::string_view::npos; at = output.find(open, at + 1)) {
        std::size_t i = at + open.size();
        const std::size_t wordStart = i;
        while (i < output.size() && (std::isalnum(static_cast<unsigned char>(output[i])) || output[i] == '_'))
            ++i;
        // The word must have at least one character and run right up to the closing quote:
        // 'docker' fits, while 'docker-compose' stops at the hyphen and does not.
        if (i > wordStart && output.substr(i, close.size()) == close) return true;
    }
    return false;
}

// Three separators give four parts, and text without one gives a single part. The views point into
// output, which must outlive them; line feeds beside a separator stay and are trimmed by the
// readers.
std::vector<std::string_view> segments(std::string_view output) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    for (;;) {
        const auto at = output.find(separator, pos);
        if (at == std::string_view::npos) {
            out.push_back(output.substr(pos));
            return out;
        }
        out.push_back(output.substr(pos, at - pos));
        pos = at + separator.size();
    }
}

std::string parseVersion(std::string_view text) {
    const json doc = parseRemoteJson(trim(text));
    // at() throws when either key is missing and get() when the version is not text, so the caller
    // always gets a version or an exception.
    return doc.at("Client").at("Version").get<std::string>();
}

std::vector<ContainerPs> parsePs(ContainerType type, std::string_view text) {
    std::vector<ContainerPs> out;
    for (const auto& o : objects(text))
        out.push_back(type == ContainerType::podman ? podmanPs(o) : dockerPs(o));
    return out;
}

std::vector<ContainerImg> parseImages(ContainerType type, std::string_view text) {
    std::vector<ContainerImg> out;
    std::map<std::string, std::size_t> seen;
    for (const auto& o : objects(text)) {
        const std::string id = firstText(o, {"ID", "Id"}).value_or("");
        // The count is passed before it rises: an id listed twice with the names "a:1" and "b:2"
        // takes index 0, then 1.
        out.push_back(image(type, o, seen[id]++));
    }
    return out;
}

bool idsMatch(std::string_view containerId, std::string_view statsId) {
    // Every text starts with the empty text, so without this test an empty id would match any
    // container.
    if (containerId.empty() || statsId.empty()) return false;
    return containerId.starts_with(statsId) || statsId.starts_with(containerId);
}

void applyStats(std::string_view text, std::vector<ContainerPs>& items, const StatsLabels& labels) {
    // Parsing all lines first means bad text throws before any container has been changed.
    const std::vector<json> stats = objects(text);
    for (auto& p : items) {
        if (!p.id || p.id->empty()) continue;
        for (const auto& o : stats) {
            const auto statsId = firstText(o, {"ID", "ContainerID", "id", "Id"});
            if (!statsId || !idsMatch(*p.id, *statsId)) continue;
            fill(o, p, labels);
            // The first matching line wins; later lines for the same id are not looked at.
            break;
        }
    }
}

} // namespace corvane::ContainerX
