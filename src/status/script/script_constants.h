#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace corvane {

// Segment name -> trimmed text. Transparent comparison so lookups take
// string_view without a copy.
using ParsedOutput = std::map<std::string, std::string, std::less<>>;

struct ScriptConstants {
    static constexpr std::string_view separatorWord = "CorvaneSep";
    // Marker line of a status segment: this prefix and the command type's name.
    static constexpr std::string_view separator = "CorvaneSep.";
    // Marker line of a custom command: this prefix and the command's name.
    static constexpr std::string_view customCmdSeparator = "CorvaneCusCmdSep.";

    // Remote output beyond this is cut off before parsing: a status output is a
    // few tens of KB, and a runaway command must not make us hold gigabytes.
    static constexpr std::size_t maxOutputBytes = 4u * 1024u * 1024u;

    // "CorvaneSep." + name, e.g. "CorvaneSep.cpu".
    static std::string getCmdSeparator(std::string_view name);
    // "\necho CorvaneSep.<name>\n\t": what stands before each command in the script.
    static std::string getCmdDivider(std::string_view name);

    // Cuts the status function's output at its marker lines. Lines before the
    // first marker (login banners) are dropped; every text is trimmed; a key
    // seen twice keeps its last text; a custom command named like a status
    // segment therefore replaces it, since custom commands come last.
    static ParsedOutput parseScriptOutput(std::string_view output);
};

} // namespace corvane
