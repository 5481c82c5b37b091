#pragma once

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/subcommand.h"

// The shape shared by the subcommands that keep one kind of the app's
// records: `import FILE`, `list` and `remove KEY`, each with its own flags,
// and --verbose everywhere.
namespace corvane::cli {

struct RecordCommand {
    std::string action;  // "import", "list" or "remove"
    std::string operand; // the file or key; empty for list
    std::set<std::string, std::less<>> flags;
    bool verbose = false;

    bool has(std::string_view flag) const { return flags.contains(flag); }
};

// The flags each action takes, besides --verbose.
using ActionFlags = std::map<std::string, std::vector<std::string_view>, std::less<>>;

// The command, or the exit code when there is nothing to run: 0 after
// printing `usage` for -h/--help, usageExitCode after printing what was
// wrong. `name` is the subcommand's ("servers").
std::variant<RecordCommand, int> parseRecordCommand(std::string_view name, Args args, std::string_view usage,
                                                    const ActionFlags& actionFlags, std::ostream& out,
                                                    std::ostream& err);

} // namespace corvane::cli
