#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// Where remote files land on the device, and the names the device's own
// file operations accept. Remote paths and server records are outside text:
// nothing built from them may leave the files folder.
namespace corvane::SftpLocalPaths {

// True for a name that stays one entry of its folder: not empty, not "." or
// "..", no "/", "\" or NUL.
bool isPlainName(std::string_view name);

// filesDir/serverKey/<remote path>, with empty and "." segments of the
// remote path dropped. None when serverKey is not a plain name or the
// remote path holds a ".." segment or a NUL (refused, not resolved).
std::optional<QString> forRemote(const QString& filesDir, std::string_view serverKey,
                                 std::string_view remotePath);

// Renames the file or folder at `path` to `newName` in the same folder.
// Returns why it did not: a name that is not plain, an existing target, or
// the system's refusal.
std::optional<std::string> renameLocal(const QString& path, std::string_view newName);

} // namespace corvane::SftpLocalPaths
