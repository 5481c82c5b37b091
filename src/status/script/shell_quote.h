#pragma once

#include <optional>
#include <string>
#include <string_view>

// Quoting of outside text (paths, custom-command names) placed into the
// commands and scripts run on a server.
namespace corvane::ShellQuote {

// True when every character is a letter, digit or one of _ . / % + , : @ ~ -
// (nothing sh would interpret in a word).
bool isSafePath(std::string_view path);

// A path as one sh word: unchanged when safe, otherwise (also when empty)
// single-quoted, with a leading "~/" kept outside the quotes so it still
// expands to the home directory. A relative path starting with "-" gets "./"
// in front: sh, mkdir, chmod... would read it as an option.
std::string shellPath(std::string_view path);

// Any text as exactly one sh word that the shell leaves untouched: no
// expansion (not even a leading "~"), no splitting, line feeds kept. Safe
// text stays bare, anything else is single-quoted. A word starting with "-"
// gets "./" in front so that no command reads a relative file name as an
// option. Every command the app builds around a file name uses this.
std::string shellWord(std::string_view text);

// Why `path` cannot stand in the command lines run on a Windows host, or none
// when it can. Those lines reach either cmd.exe or PowerShell, whichever the
// server's SSH login runs, and a path must mean the same to both: inside
// double quotes (the command line of a function) and inside PowerShell's
// single quotes, which cmd does not know (the install command). Refused are
// line breaks and other control characters, double quotes (also the
// typographic ones PowerShell accepts), $ and ` (PowerShell expands them
// inside double quotes), & | < > (cmd's operators outside quotes), a % that
// does not enclose a variable name such as %TEMP% (cmd expands those, which
// the default directories rely on) and a trailing backslash (it would escape
// the closing quote). No valid Windows file name needs any of these but $,
// &, % and `.
std::optional<std::string> windowsPathProblem(std::string_view path);

// Any text single-quoted for sh, always, exactly as it is: a leading "-" or
// "~" stays (for arguments that are not file names).
std::string singleQuoted(std::string_view text);

// Text for inside a PowerShell single-quoted string: quote characters doubled.
std::string powerShellSingleQuoted(std::string_view text);

// Text for inside sh double quotes: \ " $ and ` get a backslash.
std::string shDoubleQuoted(std::string_view text);

// Text for inside PowerShell double quotes: " $ ` (and the typographic double
// quotes PowerShell also accepts as delimiters) get a backquote.
std::string powerShellDoubleQuoted(std::string_view text);

// True when the text holds a line break (LF or CR): such a custom-command name
// cannot sit on one marker line.
bool hasLineBreak(std::string_view text);

} // namespace corvane::ShellQuote
