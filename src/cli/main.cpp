/*
 * Looks up the first argument among the registered subcommands and runs the match with the
 * remaining arguments and the standard streams; its return value becomes the exit status. A
 * missing or unknown name prints the usage to standard error, while requested help goes to
 * standard output with status 0. A StartupError thrown by the command ends the program with status
 * 1.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/subcommand.h"
#include "core/app/app_init.h"

namespace {

constexpr int startupFailedExitCode = 1;

void printUsage(std::ostream& os) {
    os << "usage: corvane-cli <command> [options]\n\ncommands:\n";
    for (const auto& cmd : corvane::cli::subcommands())
        os << "  " << cmd.name << "\t" << cmd.summary << "\n";
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        printUsage(std::cerr);
        return corvane::cli::usageExitCode;
    }
    std::string_view name = argv[1];
    if (name == "-h" || name == "--help" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    const auto* cmd = corvane::cli::findSubcommand(name);
    if (!cmd) {
        std::cerr << "corvane-cli: unknown command '" << name << "'\n";
        printUsage(std::cerr);
        return corvane::cli::usageExitCode;
    }
    // With only a name given, argc is 2 and both ends are equal, so the command gets an empty
    // list.
    std::vector<std::string_view> args(argv + 2, argv + argc);
    int rc = 0;
    try {
        rc = cmd->run(args, std::cout, std::cerr);
    } catch (const corvane::StartupError& e) {
        // The app's data could not be opened safely; nothing was written.
        std::cout.flush();
        std::cerr << "corvane-cli: " << e.what() << "\n";
        return startupFailedExitCode;
    }
    std::cout.flush();
    return rc;
}
