#pragma once

#include <optional>
#include <string>
#include <string_view>

// The shell commands the file browser runs on a server around a file name.
// Every name goes in as exactly one shell word (ShellQuote::shellWord):
// quotes, "$", blanks, line feeds and a leading "-" reach the command as
// they are.
namespace corvane::SftpCommands {

std::string touch(std::string_view path);
std::string removeRecursive(std::string_view path);
// `perm`: three octal digits such as "755"; anything else throws
// std::invalid_argument (it is not quoted).
std::string chmod(std::string_view perm, std::string_view path);

// The command that unpacks the archive at `path`, chosen by its suffix
// (case-sensitive; compound suffixes such as ".tar.gz" before their tails),
// or none for a suffix no unpacker is known for.
std::optional<std::string> decompress(std::string_view path);

} // namespace corvane::SftpCommands
