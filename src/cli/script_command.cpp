// corvane-cli script: the status script of a family exactly as it is
// installed, or its install command, or the command line of one function.

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "cli/subcommand.h"
#include "status/script/shell_func_manager.h"
#include "status/system_type.h"

namespace corvane::cli {
namespace {

// Turns the options of one run into one of three texts: the whole script, the command that
// installs it, or the command line that calls one function. runScript reads the arguments in a
// single pass, checks the combination afterwards, and leaves the text itself to ShellFuncManager
// and ShellFuncX. Only the requested text goes to `out`; complaints and warnings go to `err`, so
// redirected output stays exact. The registration at the end ties runScript to its subcommand
// name.
constexpr std::string_view usage =
    "usage: corvane-cli script --family linux|bsd|windows [--custom NAME=CMD ...] [--disable NAME ...]\n"
    "                          [--script-dir DIR] [--install | --exec FUNC]\n"
    "  prints the status script exactly as installed (no line feed added);\n"
    "  --install prints the command that writes it, --exec FUNC (status, process,\n"
    "  shutdown, reboot, suspend, or their flags s, p, sd, r, sp) the command line\n"
    "  that runs one of its functions. --script-dir stands for a server's custom\n"
    "  script directory.\n";

// Tries the argument as a full name first, then as a flag. At most one leading dash is dropped
// before the flag comparison, so "sd" and "-sd" give the same function.
std::optional<ShellFunc> funcFromArg(std::string_view arg) {
    if (auto f = ShellFuncX::fromName(arg)) return f;
    if (arg.starts_with('-')) arg.remove_prefix(1);
    for (ShellFunc f : ShellFuncX::values)
        if (ShellFuncX::flag(f) == arg) return f;
    return std::nullopt;
}

int runScript(Args args, std::ostream& out, std::ostream& err) {
    std::optional<SystemType> family;
    CustomCmds customCmds;
    DisabledCmdTypes disabled;
    std::optional<std::string> scriptDir;
    bool install = false;
    std::optional<ShellFunc> execFunc;

    // Returns the exit code as well as printing, so a caller can end the run with `return
    // fail(...)`.
    auto fail = [&err](std::string_view msg) {
        err << "corvane-cli script: " << msg << "\n" << usage;
        return usageExitCode;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        // Advances `i` past the value so the loop does not read it again as an option. The next
        // word is taken whatever it looks like: in "--family --install" the family name is
        // "--install".
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        } else if (a == "--install") {
            install = true;
        } else if (a == "--family" || a == "--custom" || a == "--disable" || a == "--script-dir" ||
                   a == "--exec") {
            auto v = value();
            if (!v) return fail(std::string(a) + " needs a value");
            if (a == "--family") {
                family = systemTypeFromName(*v);
                if (!family) return fail("unknown family '" + std::string(*v) + "'");
            } else if (a == "--custom") {
                // Splits at the first '=' only, so "up=a=b" stores the command "a=b" under the
                // name "up".
                auto eq = v->find('=');
                if (eq == v->npos) return fail("--custom needs NAME=CMD");
                customCmds[std::string(v->substr(0, eq))] = std::string(v->substr(eq + 1));
            } else if (a == "--disable") {
                disabled.emplace_back(*v);
            } else if (a == "--script-dir") {
                scriptDir = std::string(*v);
            } else {
                execFunc = funcFromArg(*v);
                if (!execFunc) return fail("unknown function '" + std::string(*v) + "'");
            }
        } else {
            return fail("unknown option '" + std::string(a) + "'");
        }
    }
    // Checked after the loop so that the options may come in any order.
    if (!family) return fail("--family is required");
    if (install && execFunc) return fail("--install and --exec exclude each other");

    // One server, one run: the directory is the default (or --script-dir).
    ScriptPaths paths;
    constexpr std::string_view serverId = "cli";
    if (install || execFunc) {
        try {
            // Both commands get the same paths, server id and directory, so --exec refers to the
            // place --install writes to.
            out << (install
                        ? ShellFuncManager::getInstallShellCmd(paths, serverId, *family, scriptDir)
                        : ShellFuncX::exec(
                              *execFunc, ShellFuncManager::getScriptPath(paths, serverId, *family, scriptDir),
                              *family));
        } catch (const std::invalid_argument& e) { // a directory that cannot be quoted
            err << "corvane-cli script: " << e.what() << "\n";
            return 1;
        }
    } else {
        // Only this branch uses the --custom and --disable values. Warnings do not change the exit
        // status.
        ScriptWarnings warnings;
        out << ShellFuncManager::allScript(customCmds, disabled, *family, &warnings);
        for (const auto& w : warnings)
            err << "corvane-cli script: warning: " << w << "\n";
    }
    // A write error recorded by the stream becomes exit status 1.
    return out ? 0 : 1;
}

const SubcommandRegistration registration{
    {"script", "print the status script, its install command or a function's command line", &runScript}};

} // namespace
} // namespace corvane::cli
