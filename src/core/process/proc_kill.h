#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Stopping a listed process. Between the listing and the user's OK the
// process may have ended and its PID been given to another program, so the
// remote command first reads what runs under the PID now and sends the
// signal only when that is still the listed command. kill's default signal
// (TERM), no privilege elevation: a process of another user stays alive
// (kill's own error comes back as the failure).
namespace corvane::ProcKill {

// A PID that may be signalled: 1 to 2^31 - 1. Never 0 or negative ("kill 0"
// and "kill -1" signal whole process groups, or every process there is).
bool validPid(std::int64_t pid);

// A command line as compared: runs of blanks and line breaks become one
// space, none at either end (the table's columns are cut at blanks, and the
// listing joins the command's pieces with single spaces).
std::string normalized(std::string_view command);

// The sh command line for a Unix server: prints nothing and ends with
// kill's exit status when the PID still runs `listedCommand`; ends with
// goneExitCode when no such process is left, or with changedExitCode,
// printing the command that runs there now, when that is another one.
// Throws std::invalid_argument for a PID that validPid refuses or an empty
// command.
std::string command(std::int64_t pid, std::string_view listedCommand);

inline constexpr int goneExitCode = 3;
inline constexpr int changedExitCode = 4;
// A table cut at the terminal's width (BSD and macOS ps without a terminal
// stop at 79 columns) lists only the start of a long command line: a listed
// command this long also matches a longer one that starts with it.
inline constexpr std::size_t cutCommandLength = 40;

struct Outcome {
    enum class Kind { stopped, gone, changed, failed };
    Kind kind = Kind::failed;
    // changed: the command now under the PID; failed: what the server said
    // (kill's error), possibly empty.
    std::string detail;
};

// How a run of command() ended; no exit code counts as failed.
Outcome outcomeOf(std::optional<int> exitCode, std::string_view output);

} // namespace corvane::ProcKill
