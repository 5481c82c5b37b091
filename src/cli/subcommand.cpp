/*
 * Keeps the process-wide table of subcommands that registration objects fill and lookups by name
 * read. Insertion keeps it sorted, so listing it needs no further sort. It also turns a caught
 * exception into text for the commands.
 */
#include "cli/subcommand.h"

#include <algorithm>

namespace corvane::cli {
namespace {

// Function-local so registrations from other files' static initialisers find
// it constructed whatever the initialisation order.
std::vector<Subcommand>& registry() {
    static std::vector<Subcommand> all;
    return all;
}

} // namespace

const std::vector<Subcommand>& subcommands() {
    return registry();
}

const Subcommand* findSubcommand(std::string_view name) {
    // The returned pointer points into the vector, so a later registration may invalidate it.
    for (const Subcommand& cmd : registry())
        if (cmd.name == name) return &cmd;
    return nullptr;
}

SubcommandRegistration::SubcommandRegistration(Subcommand cmd) {
    auto& all = registry();
    // upper_bound places a repeated name after the earlier one, so findSubcommand returns the one
    // registered first.
    all.insert(std::upper_bound(all.begin(), all.end(), cmd,
                                [](const Subcommand& a, const Subcommand& b) { return a.name < b.name; }),
               cmd);
}

std::string failureText(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the stored exception's type is reached; error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace corvane::cli
