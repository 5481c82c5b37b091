/*
 * Builds the text of one script per platform: a fixed header, one function for each ShellFunc,
 * then a dispatcher that picks the function from the first argument. The function bodies come from
 * unixBody and windowsBody, which join the enabled status commands through segmentText. Custom
 * commands are appended to the status function alone, each behind its own marker line. Functions
 * and dispatcher branches are generated from the same ShellFuncX::values list, so each flag has a
 * function to call.
 */
#include "status/script/script_builder.h"

#include <algorithm>

#include "status/script/script_constants.h"
#include "status/script/shell_func.h"
#include "status/script/shell_quote.h"
#include "status/script/status_cmd_type.h"
#include "status/text_utils.h"

namespace corvane {
namespace {

bool isDisabled(const DisabledCmdTypes& disabled, std::string_view name) {
    return std::find(disabled.begin(), disabled.end(), name) != disabled.end();
}

// Each enabled command preceded by its divider (so by its marker line),
// trailing white space removed at the end.
template <CmdType T> std::string segmentText(const DisabledCmdTypes& disabled) {
    // A disabled command loses its divider along with its text, so its marker is absent from the
    // script's output and a segment cannot be located by a fixed position.
    std::string out;
    for (T type : allCmdTypes<T>()) {
        if (isDisabled(disabled, name(type))) continue;
        out += divider(type);
        out += cmd(type);
    }
    // Only the length of the trimmed view is used, so the string is cut in place. With every
    // command disabled the result is empty, which the Unix caller has to handle.
    out.resize(text::trimRight(out).size());
    return out;
}

// A name on a line of its own can hold anything but a line break: one would
// end the marker line early and leave the rest of the name as a command.
bool usableName(const std::string& name, ScriptWarnings* warnings) {
    if (!ShellQuote::hasLineBreak(name)) return true;
    // Without a warnings list the command is still skipped, just silently.
    if (warnings) warnings->push_back("Custom command skipped: its name contains a line break");
    return false;
}

// The custom-command marker of the Unix script. Ordinary names give the plain
// `echo "CorvaneCusCmdSep.<name>"`. echo implementations disagree about
// backslashes (dash expands \n, \c ...; bash prints them), so a name holding
// one is printed with printf, which every shell treats the same.
std::string unixCustomMarker(std::string_view name) {
    std::string quoted = ShellQuote::shDoubleQuoted(name);
    // The name is passed as an argument to %s and is not part of the format, so printf leaves its
    // backslashes and percent signs alone. The doubled backslash here is C++ escaping: the script
    // contains '%s\n'.
    if (name.find('\\') != name.npos)
        return "printf '%s\\n' \"" + std::string(ScriptConstants::customCmdSeparator) + quoted + "\"";
    return "echo \"" + std::string(ScriptConstants::customCmdSeparator) + quoted + "\"";
}

std::string unixCustomBlock(const CustomCmds& customCmds, ScriptWarnings* warnings) {
    std::string out;
    for (const auto& [name, command] : customCmds) {
        if (!usableName(name, warnings)) continue;
        out += '\n';
        out += unixCustomMarker(name);
        out += '\n';
        // The command goes in verbatim because it is shell code, not data. The block is added
        // after the body has been indented, so a multi-line command keeps its own line starts; a
        // here-document's end mark, for example, would no longer match behind a tab.
        out += command;
    }
    return out;
}

std::string windowsCustomBlock(const CustomCmds& customCmds, ScriptWarnings* warnings) {
    std::string out;
    for (const auto& [name, command] : customCmds) {
        if (!usableName(name, warnings)) continue;
        // Only the marker and the first line of the command are indented; later lines stay as
        // given, which matters for a PowerShell here-string, whose closing mark must start its
        // line.
        out += "\n    Write-Host \"";
        out += ScriptConstants::customCmdSeparator;
        out += ShellQuote::powerShellDoubleQuoted(name);
        out += "\"\n    ";
        out += command;
    }
    return out;
}

// True when both signs are empty, which means Linux: the "then" branch holds the Linux commands
// and "else" those for BSD and macOS.
constexpr std::string_view bsdOrMacTest = "if [ \"$macSign\" = \"\" ] && [ \"$bsdSign\" = \"\" ]; then";

// An empty branch (every segment disabled) is a syntax error in sh.
std::string nonEmptyBranch(std::string text) {
    return text.empty() ? std::string(":") : text;
}

std::string unixBody(ShellFunc func, const DisabledCmdTypes& disabled) {
    std::string out;
    // Root runs the command directly; other users go through sudo -S, which reads the password
    // from standard input, so the caller has to supply it there. The lambda assigns to `out` and
    // does not append, so it must be the first thing to write there.
    auto privileged = [&out](std::string_view cmd) {
        out = "if [ \"$userId\" = \"0\" ]; then\n\t";
        out.append(cmd).append("\nelse\n\tsudo -S ").append(cmd).append("\nfi");
    };
    switch (func) {
    case ShellFunc::status:
        out = bsdOrMacTest;
        out += "\n\t";
        out += nonEmptyBranch(segmentText<StatusCmdType>(disabled));
        out += "\nelse\n\t";
        out += nonEmptyBranch(segmentText<BSDStatusCmdType>(disabled));
        out += "\nfi";
        break;
    case ShellFunc::process:
        out = bsdOrMacTest;
        // isBusybox holds the matching line of ls output when /bin/sh links to BusyBox, so any
        // non-empty value selects the plain `ps w` form.
        out += "\n\tif [ \"$isBusybox\" != \"\" ]; then\n\t\tps w\n\telse\n\t\tps -aux\n\tfi\nelse\n\tps "
               "-ax\nfi";
        break;
    case ShellFunc::shutdown:
    case ShellFunc::reboot:
    case ShellFunc::suspend:
        // The dereference relies on privilegedCommand returning a value for each of the three
        // cases above.
        privileged(*ShellFuncX::privilegedCommand(func));
        break;
    }
    return out;
}

std::string windowsBody(ShellFunc func, const DisabledCmdTypes& disabled) {
    switch (func) {
    case ShellFunc::status:
        // This may be empty when everything is disabled; PowerShell accepts an empty function
        // body, so no placeholder is needed as in sh.
        return segmentText<WindowsStatusCmdType>(disabled);
    case ShellFunc::process:
        return "Get-Process | Select-Object ProcessName, Id, CPU, WorkingSet | ConvertTo-Json";
    case ShellFunc::shutdown:
        return "Stop-Computer -Force";
    case ShellFunc::reboot:
        return "Restart-Computer -Force";
    case ShellFunc::suspend:
        // The assembly has to be loaded first, or the type named in the second statement cannot be
        // resolved.
        return "Add-Type -AssemblyName System.Windows.Forms; "
               "[System.Windows.Forms.Application]::SetSuspendState('Suspend', $false, $false)";
    }
    return {};
}

// Every line gets `indent` in front; `skipEmpty` leaves empty lines empty.
std::string indentLines(std::string_view body, std::string_view indent, bool skipEmpty) {
    std::string out;
    bool first = true;
    text::forEachLine(body, [&](std::string_view line) {
        // The break is written before each line except the first, so the result has no extra line
        // break at its end: "a", an empty line and "b" with skipEmpty become indented "a", a bare
        // line and indented "b".
        if (!first) out += '\n';
        first = false;
        if (!(skipEmpty && line.empty())) out += indent;
        out += line;
    });
    return out;
}

// The variables set here are read by the function bodies, so they must be assigned before the
// dispatcher runs. After the exec line, error output of everything that follows is discarded.
constexpr std::string_view unixHeader = "#!/bin/sh\n"
                                        "# Script for Corvane app v1.0.1206\n"
                                        "# DO NOT delete this file while app is running\n"
                                        "\n"
                                        "export LANG=en_US.UTF-8\n"
                                        "\n"
                                        "# If macSign & bsdSign are both empty, then it's linux\n"
                                        "macSign=$(uname -a 2>&1 | grep \"Darwin\")\n"
                                        "bsdSign=$(uname -a 2>&1 | grep \"BSD\")\n"
                                        "\n"
                                        "# Link /bin/sh to busybox?\n"
                                        "isBusybox=$(ls -l /bin/sh | grep \"busybox\")\n"
                                        "\n"
                                        "userId=$(id -u)\n"
                                        "\n"
                                        "exec 2>/dev/null\n"
                                        "\n"
                                        "\n";

constexpr std::string_view windowsHeader = "# PowerShell script for Corvane app v1.0.1206\n"
                                           "# DO NOT delete this file while app is running\n"
                                           "\n"
                                           "$ErrorActionPreference = \"SilentlyContinue\"\n"
                                           "\n";

} // namespace

std::string UnixScriptBuilder::buildScript(const CustomCmds& customCmds,
                                           const DisabledCmdTypes& disabledCmdTypes,
                                           ScriptWarnings* warnings) {
    std::string out(unixHeader);
    for (ShellFunc func : ShellFuncX::values) {
        out += ShellFuncX::funcName(func);
        out += "() {\n";
        out += indentLines(unixBody(func, disabledCmdTypes), "\t", false);
        out += '\n';
        // The block lands after the closing "fi" of the system test, so custom commands run on
        // Linux, BSD and macOS alike.
        if (func == ShellFunc::status) out += unixCustomBlock(customCmds, warnings);
        // The line break before the brace is required: sh recognises "}" only where a command can
        // start, and a custom command may end without a break or in a comment.
        out += "\n}\n\n";
    }
    // The dispatcher comes last because sh defines functions as it reads the script, and they must
    // exist before a branch calls one.
    out += "case $1 in\n";
    for (ShellFunc func : ShellFuncX::values) {
        out += "  '-";
        out += ShellFuncX::flag(func);
        out += "')\n    ";
        out += ShellFuncX::funcName(func);
        out += "\n    ;;\n";
    }
    // The message goes to standard output, since the header has already silenced standard error.
    out += "  *)\n    echo \"Invalid argument $1\"\n    ;;\nesac";
    return out;
}

std::string WindowsScriptBuilder::buildScript(const CustomCmds& customCmds,
                                              const DisabledCmdTypes& disabledCmdTypes,
                                              ScriptWarnings* warnings) {
    std::string out(windowsHeader);
    for (ShellFunc func : ShellFuncX::values) {
        out += "function ";
        out += ShellFuncX::funcName(func);
        out += " {\n    ";
        out += indentLines(windowsBody(func, disabledCmdTypes), "    ", true);
        if (func == ShellFunc::status) out += windowsCustomBlock(customCmds, warnings);
        out += "\n}\n\n";
    }
    out += "switch ($args[0]) {\n";
    for (ShellFunc func : ShellFuncX::values) {
        out += "    \"-";
        out += ShellFuncX::flag(func);
        out += "\" { ";
        out += ShellFuncX::funcName(func);
        out += " }\n";
    }
    // The $( ) is needed inside the quotes: a bare $args[0] there would expand the whole array and
    // then print "[0]" literally.
    out += "    default { Write-Host \"Invalid argument $($args[0])\" }\n}\n";
    return out;
}

} // namespace corvane
