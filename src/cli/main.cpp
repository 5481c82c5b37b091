#include <iostream>
#include <string_view>
#include <vector>

#include "cli/subcommand.h"

namespace {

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
    std::vector<std::string_view> args(argv + 2, argv + argc);
    int rc = cmd->run(args, std::cout, std::cerr);
    std::cout.flush();
    return rc;
}
