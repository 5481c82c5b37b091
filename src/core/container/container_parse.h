#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/container/container_records.h"
#include "core/container/container_type.h"

// The commands sent to a container engine and the reading of what it prints.
// Pure functions: no I/O. Every reader takes the engine's text as untrusted:
// bad text throws (std::exception), never crashes, and JSON nesting is bounded.
namespace corvane::ContainerX {

// Printed between the parts of the combined run.
inline constexpr std::string_view separator = "CorvaneSep";

// The words of the Podman usage texts; the screen may pass its own.
struct StatsLabels {
    std::string avg = "Avg:";
    std::string read = "Read";
    std::string write = "Write";
};

// The engine as the commands start: "docker", or "sudo -S docker" when sudo
// is needed. sudo drops the caller's environment, so under sudo a host is
// given to Docker as its -H option (quoted) instead of through DOCKER_HOST.
std::string engine(ContainerType type, bool sudo, std::string_view host = {});

// The text of one part of the combined run; `includeStats` off makes the
// stats part "echo PASS".
std::string cmdText(ContainerCmdType cmd, ContainerType type, std::string_view engine, bool includeStats);

// The four parts in order, joined by a line feed, "echo CorvaneSep" and a
// line feed.
std::string combined(ContainerType type, std::string_view engine, bool includeStats);

// "export LANG=en_US.UTF-8 && " + text, with "export DOCKER_HOST=<host> && "
// in front when a host is set (quoted as one shell word).
std::string wrap(std::string_view text, std::string_view host);

// Whether the shell or the engine said the engine is missing: "command not
// found", "Unknown command" or "Command '<word>' not found" (plain text
// checks; the exit code 127 is the caller's).
bool isNotInstalled(std::string_view output);

// The output cut at every `separator`.
std::vector<std::string_view> segments(std::string_view output);

// "Client" → "Version" of the version part.
std::string parseVersion(std::string_view text);

// The containers part: one JSON array, or one JSON object per line.
std::vector<ContainerPs> parsePs(ContainerType type, std::string_view text);

// The images part: one JSON array, or one JSON object per line.
std::vector<ContainerImg> parseImages(ContainerType type, std::string_view text);

// Whether a stats line's id names this container: one of the two is a
// prefix of the other (the stats show the 12-character short id, the lists
// the full one); an empty id names nothing.
bool idsMatch(std::string_view containerId, std::string_view statsId);

// Fills cpu, mem, net and disk of every container from the stats part (one
// JSON array or one object per line). Reads Docker's texts ("CPUPerc",
// "MemUsage" ...), Podman's lower-case texts ("cpu_percent" ...) and
// Podman's numbers ("CPU", "MemUsage", "NetInput" ...). A container without
// a matching line keeps no figures.
void applyStats(std::string_view text, std::vector<ContainerPs>& items, const StatsLabels& labels = {});

} // namespace corvane::ContainerX
