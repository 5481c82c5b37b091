#pragma once

#include <QDateTime>
#include <QFuture>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The device's own file operations behind the local file page: listing a
// folder, renaming, deleting, importing from elsewhere and the size limit of
// the text editor. Everything here touches the disk: run it off the UI
// thread (listDirAsync does).
namespace corvane::LocalFiles {

enum class SortType { name, size, time };

struct Entry {
    QString path; // absolute
    QString name; // last segment of path
    bool isDir = false;
    std::int64_t size = 0; // bytes; 0 for folders
    QDateTime modified;
};

struct Listing {
    std::vector<Entry> entries;
    QString error; // empty when the folder could be read
};

// Ascending only: name compares the full paths by UTF-16 code units, size
// and time compare their fields and fall back on the path so the order is
// always the same.
void sort(std::vector<Entry>& entries, SortType by);

// One level of `dir` ("." and ".." left out, hidden entries kept), sorted.
// Symbolic links count as what they point to.
Listing listDir(const QString& dir, SortType by);
QFuture<Listing> listDirAsync(const QString& dir, SortType by);

// Renames in place (same folder); refuses names with a separator, "." and
// "..", and a taken name. The reason when it did not.
std::optional<QString> rename(const QString& path, const QString& newName);

// Deletes a file, or a folder with everything below it; a symbolic link is
// removed, never followed. The reason when something was left.
std::optional<QString> remove(const QString& path);

// The name an imported file takes: the last segment of `source`, or
// "imported" when that is empty or not a plain name.
QString importName(const QString& source);

// Copies `source` into `dir` (made with its parents when missing) under
// importName(source). A file of that name is replaced all at once: until
// the copy is complete the old one stays as it was. Gives the new file's
// path, or the reason in `error`.
std::optional<QString> importInto(const QString& source, const QString& dir, QString* error);

// Files above this many bytes are not opened in the text editor.
inline constexpr std::int64_t maxEditBytes = 1048576;
// How the limit reads in the refusal ("max 1m").
inline constexpr const char* maxEditText = "1m";
inline bool tooLargeToEdit(std::int64_t size) {
    return size > maxEditBytes;
}

} // namespace corvane::LocalFiles
