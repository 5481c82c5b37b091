#include "status/script/shell_func_manager.h"

#include <stdexcept>

#include "status/script/shell_quote.h"

namespace corvane {

std::string ScriptPaths::getScriptDir(std::string_view serverId, bool isWindows) {
    auto it = dirs_.find(serverId);
    if (it == dirs_.end())
        it = dirs_.emplace(std::string(serverId), isWindows ? std::string(windowsDefaultDir) : unixDefault_)
                 .first;
    return it->second;
}

std::string ScriptPaths::switchScriptDir(std::string_view serverId, bool isWindows) {
    std::string next = isWindows ? std::string(windowsAlternateDir) : unixAlternate_;
    if (auto it = dirs_.find(serverId); it != dirs_.end()) {
        const std::string& cur = it->second;
        if (cur == unixDefault_)
            next = unixAlternate_;
        else if (cur == windowsDefaultDir)
            next = windowsAlternateDir;
        else if (cur == unixAlternate_)
            next = unixDefault_;
        else if (cur == windowsAlternateDir)
            next = windowsDefaultDir;
    }
    dirs_.insert_or_assign(std::string(serverId), next);
    return next;
}

std::string ShellFuncManager::allScript(const CustomCmds& customCmds,
                                        const DisabledCmdTypes& disabledCmdTypes, SystemType systemType,
                                        ScriptWarnings* warnings) {
    if (systemType == SystemType::windows)
        return WindowsScriptBuilder::buildScript(customCmds, disabledCmdTypes, warnings);
    return UnixScriptBuilder::buildScript(customCmds, disabledCmdTypes, warnings);
}

std::string ShellFuncManager::normalizeDir(std::string_view dir, bool isWindows) {
    const char sep = isWindows ? '\\' : '/';
    while (!dir.empty() && dir.back() == sep)
        dir.remove_suffix(1);
    return std::string(dir);
}

std::string ShellFuncManager::getScriptDir(ScriptPaths& paths, std::string_view serverId,
                                           SystemType systemType,
                                           const std::optional<std::string>& customScriptDir) {
    const bool isWindows = systemType == SystemType::windows;
    // An empty custom directory is no choice at all: it would put the script
    // at the root of the file system.
    if (customScriptDir && !customScriptDir->empty()) return normalizeDir(*customScriptDir, isWindows);
    return paths.getScriptDir(serverId, isWindows);
}

std::string ShellFuncManager::scriptPathIn(std::string_view dir, SystemType systemType) {
    std::string out(dir);
    if (systemType == SystemType::windows)
        out.append("\\").append(ScriptPaths::windowsFileName);
    else
        out.append("/").append(ScriptPaths::unixFileName);
    return out;
}

std::string ShellFuncManager::getScriptPath(ScriptPaths& paths, std::string_view serverId,
                                            SystemType systemType,
                                            const std::optional<std::string>& customScriptDir) {
    return scriptPathIn(getScriptDir(paths, serverId, systemType, customScriptDir), systemType);
}

std::string ShellFuncManager::installShellCmdFor(std::string_view dir, SystemType systemType) {
    const std::string path = scriptPathIn(dir, systemType);
    if (systemType == SystemType::windows) {
        if (auto problem = ShellQuote::windowsPathProblem(path)) throw std::invalid_argument(*problem);
        return "New-Item -ItemType Directory -Force -Path '" + ShellQuote::powerShellSingleQuoted(dir) +
               "' | Out-Null; $content = [System.Console]::In.ReadToEnd(); Set-Content -Path '" +
               ShellQuote::powerShellSingleQuoted(path) + "' -Value $content -Encoding UTF8";
    }
    // The default directory sits in /tmp, shared with every local user: it is
    // used only when it is a real directory of the login user (not a link
    // someone planted, which could be swapped between check and write), and is
    // made private. The script is written to a file of this shell's own and
    // renamed over the old one: a rename replaces a link left in its place
    // instead of following it, and a status run started meanwhile (another
    // record of the same login on the same host) reads the old script or the
    // new one, never a half-written one. On refusal the script on standard
    // input is drained, so the caller's write does not fail, and the error
    // printed makes the caller switch to the other directory.
    const std::string d = ShellQuote::shellPath(dir);
    const std::string p = ShellQuote::shellPath(path);
    const std::string t = p + ".$$";
    return "mkdir -p " + d + "\n" +                                                            //
           "if [ -d " + d + " ] && [ ! -L " + d + " ] && [ -O " + d + " ] && chmod 700 " + d + //
           "; then\n" +                                                                        //
           "cat > " + t + " && chmod 755 " + t + " && mv -f " + t + " " + p + " || rm -f " + t + "\n" +
           "else\n" +            //
           "cat > /dev/null\n" + //
           "echo \"Script directory refused (not a private directory of this user):\" " + d + " >&2\n" +
           "fi\n";
}

std::string ShellFuncManager::getInstallShellCmd(ScriptPaths& paths, std::string_view serverId,
                                                 SystemType systemType,
                                                 const std::optional<std::string>& customScriptDir) {
    return installShellCmdFor(getScriptDir(paths, serverId, systemType, customScriptDir), systemType);
}

} // namespace corvane
