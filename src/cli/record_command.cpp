/*
 * Turns the arguments of a record subcommand into a RecordCommand, or into an exit code when there
 * is nothing to run. One pass sorts them into words and flags; the flags and the number of words
 * are checked afterwards, so `list --bad --help` still prints the usage and returns 0.
 */
#include "cli/record_command.h"

#include <algorithm>
#include <ostream>

namespace corvane::cli {

std::variant<RecordCommand, int> parseRecordCommand(std::string_view name, Args args, std::string_view usage,
                                                    const ActionFlags& actionFlags, std::ostream& out,
                                                    std::ostream& err) {
    std::vector<std::string> words;
    RecordCommand cmd;
    for (std::string_view a : args) {
        if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        }
        if (a == "--verbose") {
            cmd.verbose = true;
        } else if (a.starts_with("--")) {
            cmd.flags.emplace(a);
        } else {
            words.emplace_back(a);
        }
    }
    // Checked against the flags of all actions first, so a misspelt flag is named; a known flag on
    // the wrong action gets just the usage text.
    for (const auto& flag : cmd.flags) {
        const bool known = std::any_of(actionFlags.begin(), actionFlags.end(), [&](const auto& entry) {
            return std::find(entry.second.begin(), entry.second.end(), flag) != entry.second.end();
        });
        if (!known) {
            err << "corvane-cli " << name << ": unknown option " << flag << "\n" << usage;
            return usageExitCode;
        }
    }
    cmd.action = words.empty() ? "" : words[0];
    const auto allowed = actionFlags.find(cmd.action);
    const std::size_t wordCount = cmd.action == "list" ? 1 : 2;
    // `allowed` may be the end iterator; wellFormed is then false and keeps the loop below from
    // dereferencing it.
    bool wellFormed = allowed != actionFlags.end() && words.size() == wordCount;
    for (const auto& flag : cmd.flags)
        if (wellFormed &&
            std::find(allowed->second.begin(), allowed->second.end(), flag) == allowed->second.end())
            wellFormed = false;
    if (!wellFormed) {
        err << usage;
        return usageExitCode;
    }
    if (wordCount == 2) cmd.operand = words[1];
    return cmd;
}

} // namespace corvane::cli
