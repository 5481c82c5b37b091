#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/systemd/systemd_unit.h"

// The two scripts that read a server's units and the parsing of what they
// print. Pure functions: the provider runs the scripts.
namespace corvane::SystemdUnitX {

// Printed on a line of its own before the properties of each unit.
inline constexpr std::string_view separator = "CorvaneSep";

// Lists the unit files (services, sockets, mounts, timers), one per line,
// each marked with its scope: "system /etc/systemd/system/nginx.service",
// "user /home/me/.config/systemd/user/backup.timer". The user directory is
// found through $HOME on the server. Only a root login lists system units:
// for any other user the script does not look at /etc/systemd/system.
std::string listScript(bool isRoot);

// The unit file names (nginx.service) of a listing, per scope, each once, in
// the order listed. A line that is neither a system nor a user unit file is
// logged as the warning "Unknown unit: " + line and left out, as is a name
// that systemd would not take (see isUnitName). Template files
// (worker@.service) are left out silently: only their instances can be
// queried.
struct UnitFiles {
    std::vector<std::string> system;
    std::vector<std::string> user;
};
UnitFiles sortUnitFiles(std::string_view listing);

// Whether systemd could take `name` as a unit's name: letters, digits and
// ":-_.\@", a known type suffix after the last ".", a non-empty part before
// it, at most 255 bytes, and no leading "-" (the unit would read as an option).
bool isUnitName(std::string_view name);

// One command printing, for each unit, the separator line and then all its
// properties (`systemctl show`, with --user for user units).
std::string showScript(const std::vector<std::string>& units, SystemdUnitScope scope);

// The units in the output of showScript, in display order (see sortUnits).
// A unit whose type or state is not one the page knows (a reloading service,
// a unit systemctl refused to show) is logged as the warning "Unit type: " or
// "Unit state: " with the word and left out; the others are kept.
std::vector<SystemdUnit> parseUnits(std::string_view output, SystemdUnitScope scope);

// Active units first, then by name (by the full name where two share one).
void sortUnits(std::vector<SystemdUnit>& units);

} // namespace corvane::SystemdUnitX
