#pragma once

#include <exception>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// corvane-cli's subcommands. Each lives in its own file and registers itself
// with a file-scope SubcommandRegistration:
//
//   const corvane::cli::SubcommandRegistration reg{
//       {"parse", "parse one captured status output", &runParse}};
//
// main() looks the first argument up here and hands it the rest.
namespace corvane::cli {

using Args = std::span<const std::string_view>;

struct Subcommand {
    std::string_view name;
    std::string_view summary;
    // Returns the process exit code; the usage error code is 2.
    int (*run)(Args args, std::ostream& out, std::ostream& err);
};

// The registered subcommands, sorted by name.
const std::vector<Subcommand>& subcommands();
const Subcommand* findSubcommand(std::string_view name);

struct SubcommandRegistration {
    explicit SubcommandRegistration(Subcommand cmd);
};

inline constexpr int usageExitCode = 2;

// What a failure says: its what(), or "unknown error" for anything else.
std::string failureText(const std::exception_ptr& error);

} // namespace corvane::cli
