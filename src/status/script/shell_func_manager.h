#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "status/script/script_builder.h"
#include "status/script/shell_func.h"
#include "status/system_type.h"

namespace corvane {

// Where the script lives on each server. The directory chosen per server id
// lives only in memory for one run of the application: after a restart every
// server starts again at the default directory.
class ScriptPaths {
public:
    static constexpr std::string_view unixFileName = "corvanem_v67.sh";
    static constexpr std::string_view windowsFileName = "corvanem_v67.ps1";
    static constexpr std::string_view unixDefaultDir = "/tmp/corvane";
    static constexpr std::string_view windowsDefaultDir = "%TEMP%/corvane";
    static constexpr std::string_view unixAlternateDir = "~/.config/corvane";
    static constexpr std::string_view windowsAlternateDir = "%USERPROFILE%/.config/corvane";

    ScriptPaths() = default;
    // Other Unix candidates than the standard two (tests keep their scripts
    // apart from the shared ones).
    ScriptPaths(std::string unixDefault, std::string unixAlternate)
        : unixDefault_(std::move(unixDefault)), unixAlternate_(std::move(unixAlternate)) {}

    // The stored directory of the server; stores and returns the default when
    // there is none yet.
    std::string getScriptDir(std::string_view serverId, bool isWindows);

    // Replaces the server's directory by the other candidate and returns it.
    std::string switchScriptDir(std::string_view serverId, bool isWindows);

private:
    std::string unixDefault_{unixDefaultDir};
    std::string unixAlternate_{unixAlternateDir};
    std::map<std::string, std::string, std::less<>> dirs_;
};

// Everything the rest of the system needs from the status script: its text,
// where it goes and the command that writes it there.
struct ShellFuncManager {
    // The whole script for the family (Windows builder for windows, Unix builder
    // otherwise).
    static std::string allScript(const CustomCmds& customCmds, const DisabledCmdTypes& disabledCmdTypes,
                                 SystemType systemType, ScriptWarnings* warnings = nullptr);

    // Removes trailing path separators ("/" on Unix, "\" on Windows).
    static std::string normalizeDir(std::string_view dir, bool isWindows);

    // The server's directory: its custom script directory (normalized) when it
    // has a non-empty one, else the one kept in `paths`.
    static std::string getScriptDir(ScriptPaths& paths, std::string_view serverId, SystemType systemType,
                                    const std::optional<std::string>& customScriptDir = std::nullopt);
    static std::string getScriptPath(ScriptPaths& paths, std::string_view serverId, SystemType systemType,
                                     const std::optional<std::string>& customScriptDir = std::nullopt);
    // Directory + separator ("/" or "\") + file name.
    static std::string scriptPathIn(std::string_view dir, SystemType systemType);

    // The command that creates the directory and writes the script read from
    // standard input. On Unix it refuses (printing an error, which makes the
    // caller switch directories) a directory that is a symlink or not owned by
    // the login user, makes the directory private and removes the old file
    // before writing, so a planted link is never followed. Prints nothing on
    // success. Throws std::invalid_argument for a Windows directory that cannot
    // be quoted safely (ShellQuote::windowsPathProblem).
    static std::string getInstallShellCmd(ScriptPaths& paths, std::string_view serverId,
                                          SystemType systemType,
                                          const std::optional<std::string>& customScriptDir = std::nullopt);
    static std::string installShellCmdFor(std::string_view dir, SystemType systemType);

    static std::string switchScriptDir(ScriptPaths& paths, std::string_view serverId, SystemType systemType) {
        return paths.switchScriptDir(serverId, systemType == SystemType::windows);
    }
};

} // namespace corvane
