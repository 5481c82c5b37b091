/*
 * Builds shell command lines as text and runs none of them: fixed program text is joined to a path
 * that has gone through ShellQuote::shellWord. Unpacking is driven by a table whose rows are
 * scanned from the top until one suffix fits the path.
 */
#include "core/sftp/sftp_commands.h"

#include <stdexcept>

#include "status/script/shell_quote.h"

namespace corvane::SftpCommands {
namespace {

// One row of the table. `suffix` is written without its leading dot, and the quoted path goes
// between `before` and `after`, which lets a row describe a pipeline as well as a plain command.
struct Unpacker {
    std::string_view suffix;
    std::string_view before; // the command up to the file
    std::string_view after;  // and after it
};

// In the order they are tried.
constexpr Unpacker unpackers[] = {
    {"tar.gz", "tar zxvf ", ""},
    {"tgz", "tar zxvf ", ""},
    {"tar.bz2", "tar jxvf ", ""},
    {"tbz2", "tar jxvf ", ""},
    {"tar.xz", "tar --xz -xvf ", ""},
    {"txz", "tar --xz -xvf ", ""},
    {"tar.lzma", "tar --lzma -xvf ", ""},
    {"tlz", "tar --lzma -xvf ", ""},
    {"tar.zst", "tar --zstd -xvf ", ""},
    {"tzst", "tar --zstd -xvf ", ""},
    {"tar", "tar xvf ", ""},
    {"tar.lz", "tar xvf ", ""},
    {"tar.lz4", "lz4 -c -d ", " | tar xvf - "},
    {"gz", "gunzip ", ""},
    {"bz2", "bunzip2 ", ""},
    {"xz", "unxz ", ""},
    {"lzma", "unlzma ", ""},
    {"z", "uncompress ", ""},
    {"zip", "unzip ", ""},
    {"war", "unzip ", ""},
    {"jar", "unzip ", ""},
    {"ear", "unzip ", ""},
    {"sublime-package", "unzip ", ""},
    {"ipa", "unzip ", ""},
    {"ipsw", "unzip ", ""},
    {"apk", "unzip ", ""},
    {"xpi", "unzip ", ""},
    {"aar", "unzip ", ""},
    {"whl", "unzip ", ""},
    {"rar", "unrar x -ad ", ""},
    {"rpm", "rpm2cpio ", " | cpio --quiet -id"},
    {"7z", "7za x ", ""},
    {"zst", "unzstd ", ""},
    {"cab", "cabextract ", ""},
    {"exe", "cabextract ", ""},
    {"cpio", "cpio -idmvF ", ""},
    {"obscpio", "cpio -idmvF ", ""},
    {"zpaq", "zpaq x ", ""},
};

} // namespace

std::string touch(std::string_view path) {
    return "touch " + ShellQuote::shellWord(path);
}

std::string removeRecursive(std::string_view path) {
    return "rm -r " + ShellQuote::shellWord(path);
}

std::string chmod(std::string_view perm, std::string_view path) {
    // The digits enter the command unquoted, so length and content are both checked first: "75",
    // "0755" and "798" all throw.
    if (perm.size() != 3 || perm.find_first_not_of("01234567") != perm.npos)
        throw std::invalid_argument("a permission is three octal digits");
    return "chmod " + std::string(perm) + " " + ShellQuote::shellWord(path);
}

std::optional<std::string> decompress(std::string_view path) {
    for (const Unpacker& u : unpackers) {
        // The path must be longer than the suffix and have a dot right before it: "notes.tar.lz4"
        // fits "tar.lz4", while "zip" and "myzip" fit nothing. The length test comes first because
        // it keeps the index on the next line in range.
        if (path.size() > u.suffix.size() && path.ends_with(u.suffix) &&
            path[path.size() - u.suffix.size() - 1] == '.')
            return std::string(u.before) + ShellQuote::shellWord(path) + std::string(u.after);
    }
    return std::nullopt;
}

} // namespace corvane::SftpCommands
