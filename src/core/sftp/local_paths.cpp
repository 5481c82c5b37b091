/*
 * Builds a local path from remote text one checked segment at a time, and renames local entries
 * within their folder, refusing unsuitable names instead of repairing them.
 */
#include "core/sftp/local_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvane::SftpLocalPaths {

bool isPlainName(std::string_view name) {
    // The explicit length 3 keeps the NUL in the searched set; a view made from the bare literal
    // would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::optional<QString> forRemote(const QString& filesDir, std::string_view serverKey,
                                 std::string_view remotePath) {
    if (!isPlainName(serverKey) || remotePath.find('\0') != remotePath.npos) return std::nullopt;
    QString out = QDir::cleanPath(filesDir) + "/" +
                  QFile::decodeName(QByteArray(serverKey.data(), qsizetype(serverKey.size())));
    std::size_t at = 0;
    // For "a/b", at goes 0, 2, 4 and the loop ends. A trailing slash gives one last empty segment,
    // which is skipped.
    while (at <= remotePath.size()) {
        const std::size_t end = std::min(remotePath.find('/', at), remotePath.size());
        const std::string_view seg = remotePath.substr(at, end - at);
        at = end + 1;
        if (seg.empty() || seg == ".") continue;
        // A backslash separates folders on Windows, so "..\x" would otherwise pass as one
        // harmless-looking segment.
        if (seg == ".." || seg.find('\\') != seg.npos) return std::nullopt;
        out += "/" + QFile::decodeName(QByteArray(seg.data(), qsizetype(seg.size())));
    }
    return out;
}

std::optional<std::string> renameLocal(const QString& path, std::string_view newName) {
    if (!isPlainName(newName)) return "A name may not be empty, \".\" or \"..\", nor hold \"/\" or \"\\\"";
    const QFileInfo from(path);
    const QString to =
        from.absolutePath() + "/" + QFile::decodeName(QByteArray(newName.data(), qsizetype(newName.size())));
    // exists() follows links and is false for a dangling one, hence the separate link test.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) return "The name is taken";
    if (!QDir().rename(from.absoluteFilePath(), to)) return "Renaming failed";
    return std::nullopt;
}

} // namespace corvane::SftpLocalPaths
