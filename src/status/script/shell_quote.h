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
// single-quoted, with a
// leading "~/" kept outside the quotes so it still expands to the home
// directory.
std::string shellPath(std::string_view path);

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
