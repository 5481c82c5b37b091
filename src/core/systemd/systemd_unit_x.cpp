/*
 * Finds a server's systemd units in two rounds of shell script and text parsing. The output of
 * listScript() goes to sortUnitFiles(), which splits the file names by scope; showScript() then
 * builds one query for the names of one scope, and parseUnits() turns its output into sorted
 * SystemdUnit values. The scope given to parseUnits() must be the one the query was built with,
 * since it is copied into each unit and not read from the output. Nothing is kept between calls,
 * and a line or unit that can't be used is dropped without stopping the rest.
 */
#include "core/systemd/systemd_unit_x.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "foundation/logger/logger.h"
#include "status/script/shell_quote.h"

namespace corvane::SystemdUnitX {

namespace {

constexpr std::string_view systemDir = "/etc/systemd/system/";
constexpr std::string_view userDirPart = "/.config/systemd/user/";
// systemd's limit on a unit name, without the terminating NUL.
constexpr std::size_t maxUnitNameLength = 255;

// The result is a view into the caller's text, so it lasts only as long as that text does.
std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool isUnitNameChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c == ':' || c == '-' || c == '_' || c == '.' || c == '\\' || c == '@';
}

// Calls `fn` with every line of `text`, without its line feed.
template <class Fn> void forEachLine(std::string_view text, Fn fn) {
    // A line feed at the very end yields no extra empty line, but empty lines in between are
    // passed on: "a\n\nb\n" gives "a", "" and "b".
    while (!text.empty()) {
        const auto nl = text.find('\n');
        fn(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

// What one unit's piece of the show output says.
struct Piece {
    // Set by a separator line. Until then finish() has nothing to turn into a unit.
    bool started = false;
    std::string id;
    std::string state;
    std::optional<std::string> description;
};

// The value of a "Key=value" line (everything after the first "="; a
// Description may hold more of them), or none for another key.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
    // The size check comes first because it makes the index key.size() valid. Requiring "=" right
    // there keeps "Id" from matching a longer key that merely begins with it. "Id=" alone gives an
    // empty value, not none.
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != '=') return std::nullopt;
    return line.substr(key.size() + 1);
}

// Splits the Id at its last dot: foo.bar.service has the type word "service" and the name
// "foo.bar".
std::optional<SystemdUnit> toUnit(const Piece& piece, SystemdUnitScope scope) {
    const auto dot = piece.id.rfind('.');
    const std::string typeWord = dot == std::string::npos ? std::string() : piece.id.substr(dot + 1);
    const auto type = systemdUnitTypeOf(lower(typeWord));
    // A piece without an Id, as when systemctl printed an error instead of properties, has an
    // empty type word and ends here. So does an Id without a dot, which means dot is a real
    // position when the name is cut below.
    if (!type || dot == 0) {
        log::Logger::app().warning("Unit type: " + typeWord);
        return std::nullopt;
    }
    const auto state = systemdUnitStateOf(lower(piece.state));
    if (!state) {
        log::Logger::app().warning("Unit state: " + piece.state);
        return std::nullopt;
    }
    SystemdUnit unit;
    unit.id = piece.id;
    unit.name = piece.id.substr(0, dot);
    unit.description = piece.description;
    unit.type = *type;
    unit.scope = scope;
    unit.state = *state;
    return unit;
}

} // namespace

std::string listScript(bool isRoot) {
    std::string s =
        "get_files() {\n"
        "  unit_type=$1\n"
        "  base_dir=$2\n"
        "  scope=$3\n"
        "\n"
        "  # If base_dir is not a directory, return\n"
        "  if [ ! -d \"$base_dir\" ]; then\n"
        "    return\n"
        "  fi\n"
        "\n"
        "  find \"$base_dir\" -type f -name \"*.$unit_type\" -print | sort | sed \"s|^|$scope |\"\n"
        "}\n"
        "\n"
        "get_type_files() {\n"
        "    unit_type=$1\n"
        "    base_dir=\"\"\n"
        "\n";
    // Within each type the system files are printed before the user files, and the types come in
    // the order of the shell's list, so a listing is grouped by type first.
    if (isRoot) s += "get_files $unit_type /etc/systemd/system system\n";
    s += "get_files $unit_type \"$HOME/.config/systemd/user\" user\n"
         "\n"
         "}\n"
         "\n"
         "types=\"service socket mount timer\"\n"
         "\n"
         "for type in $types; do\n"
         "    get_type_files $type\n"
         "done\n";
    return s;
}

bool isUnitName(std::string_view name) {
    // The empty check must stay ahead of front(), which needs at least one character.
    if (name.empty() || name.size() > maxUnitNameLength || name.front() == '-') return false;
    if (!std::all_of(name.begin(), name.end(), isUnitNameChar)) return false;
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    return systemdUnitTypeOf(name.substr(dot + 1)).has_value();
}

UnitFiles sortUnitFiles(std::string_view listing) {
    UnitFiles files;
    std::set<std::string> seenSystem, seenUser;
    forEachLine(listing, [&](std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.empty()) return;
        // Only the first space divides mark from path, so a path may contain more. Without any
        // space the whole line is the mark and the path is empty, which fails both scope tests
        // below.
        const auto space = line.find(' ');
        const std::string_view mark = line.substr(0, space);
        const std::string_view path =
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        const bool system = mark == "system" && path.starts_with(systemDir);
        const bool user =
            mark == "user" && path.starts_with('/') && path.find(userDirPart) != std::string_view::npos;
        // find descends into subdirectories, so the name is whatever follows the last slash. With
        // no slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole path.
        const std::string_view name = path.substr(path.rfind('/') + 1);
        if ((!system && !user) || name.empty()) {
            log::Logger::app().warning("Unknown unit: " + std::string(line));
            return;
        }
        // worker@.service: a template, which systemctl refuses to show.
        if (const auto dot = name.rfind('.');
            dot != std::string_view::npos && dot > 0 && name[dot - 1] == '@')
            return;
        // Comes after the template test because "@" is a permitted character: worker@.service
        // would pass here and be queried.
        if (!isUnitName(name)) {
            log::Logger::app().warning("Unknown unit: " + std::string(line));
            return;
        }
        // One set per scope: a name found in two subdirectories of a scope is kept once, while a
        // name present in both scopes is kept in both.
        auto& seen = system ? seenSystem : seenUser;
        if (!seen.insert(std::string(name)).second) return;
        (system ? files.system : files.user).emplace_back(name);
    });
    return files;
}

std::string showScript(const std::vector<std::string>& units, SystemdUnitScope scope) {
    std::string s = "for unit in";
    for (const auto& u : units)
        s += " " + ShellQuote::shellWord(u);
    s += "; do\n";
    s += "  echo ";
    s += separator;
    s += "\n";
    // Errors in line with the properties: a refusal then stands in its unit's piece.
    s += scope == SystemdUnitScope::user ? "  systemctl --user show --no-pager \"$unit\" 2>&1\n"
                                         : "  systemctl show --no-pager \"$unit\" 2>&1\n";
    s += "done\n";
    return s;
}

void sortUnits(std::vector<SystemdUnit>& units) {
    std::stable_sort(units.begin(), units.end(), [](const SystemdUnit& a, const SystemdUnit& b) {
        // false sorts before true, so active units lead. Every other state, failed included, ranks
        // the same and is ordered by name, then Id: backup.service comes before backup.timer.
        const bool aIdle = a.state != SystemdUnitState::active;
        const bool bIdle = b.state != SystemdUnitState::active;
        return std::tie(aIdle, a.name, a.id) < std::tie(bIdle, b.name, b.id);
    });
}

std::vector<SystemdUnit> parseUnits(std::string_view output, SystemdUnitScope scope) {
    std::vector<SystemdUnit> units;
    Piece piece;
    // Closes the piece being read and resets it, so no property leaks into the next unit.
    const auto finish = [&] {
        if (!piece.started) return;
        if (auto unit = toUnit(piece, scope)) units.push_back(std::move(*unit));
        piece = Piece{};
    };
    forEachLine(output, [&](std::string_view raw) {
        std::string_view line = raw;
        // Only the carriage return is removed here, so spaces inside or around a description
        // survive; Id and ActiveState are trimmed separately.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (trim(line) == separator) {
            finish();
            piece.started = true;
            return;
        }
        // Text before the first separator (a login banner, say) is no unit's.
        if (!piece.started) return;
        // The first non-empty Id of a piece wins, and likewise for the state. The properties may
        // come in any order.
        if (auto v = valueOf(line, "Id"); v && piece.id.empty()) {
            piece.id = std::string(trim(*v));
        } else if (auto v = valueOf(line, "ActiveState"); v && piece.state.empty()) {
            piece.state = std::string(trim(*v));
        } else if (auto v = valueOf(line, "Description"); v && !piece.description) {
            if (!v->empty()) piece.description = std::string(*v);
        }
    });
    // No separator follows the last unit, so its piece is closed here.
    finish();
    sortUnits(units);
    return units;
}

} // namespace corvane::SystemdUnitX
