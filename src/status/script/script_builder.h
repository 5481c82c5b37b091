#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane {

// A server's custom commands, display name -> shell command, in the order the
// user entered them (the script and the parsed output keep that order).
using CustomCmds = nlohmann::ordered_map<std::string, std::string>;

// Names of command types the status function leaves out.
using DisabledCmdTypes = std::vector<std::string>;

// Problems met while building a script that the caller should log (the status
// library has no logger), e.g. a custom command skipped for its name.
using ScriptWarnings = std::vector<std::string>;

// The POSIX sh script for Linux, BSD and macOS hosts. The text ends without a
// final line feed.
struct UnixScriptBuilder {
    static std::string buildScript(const CustomCmds& customCmds, const DisabledCmdTypes& disabledCmdTypes,
                                   ScriptWarnings* warnings = nullptr);
};

// The PowerShell script for Windows hosts. The text ends with a line feed.
struct WindowsScriptBuilder {
    static std::string buildScript(const CustomCmds& customCmds, const DisabledCmdTypes& disabledCmdTypes,
                                   ScriptWarnings* warnings = nullptr);
};

} // namespace corvane
