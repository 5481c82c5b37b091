#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ssh/sftp_client.h"

// The file browser's rules that need no connection: where a path leads, what
// a listing shows and in which order, what an item's menu offers.
namespace corvane {

// The folder shown and the folders shown before it.
class AbsolutePath {
public:
    explicit AbsolutePath(std::string path = "/") : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    const std::vector<std::string>& history() const { return history_; }

    // Remembers the current path, then: ".." goes to the parent, a path
    // starting with "/" replaces it, anything else is appended as a child.
    void update(std::string_view newPath);
    // Back to the last remembered path; false (and no change) when none.
    bool undo();

private:
    std::string path_;
    std::vector<std::string> history_;
};

enum class SftpSortType { name, time, size };

struct SftpSortOption {
    SftpSortType sortBy = SftpSortType::name;
    bool reversed = false;

    // The sort menu: the active key flips the direction, another key is
    // taken with the direction kept.
    SftpSortOption choose(SftpSortType type) const {
        return type == sortBy ? SftpSortOption{sortBy, !reversed} : SftpSortOption{type, reversed};
    }
    bool operator==(const SftpSortOption&) const = default;
};

enum class SftpItemAction { remove, rename, copyPath, permissions, edit, download, decompress };

namespace SftpBrowse {

// Files larger than this are not opened in the app's editor.
inline constexpr std::uint64_t maxEditSize = 1048576;

// `dir` + "/" + name, without doubling the slash at the root.
std::string join(std::string_view dir, std::string_view name);
// The text after the last "/" (the whole text without one).
std::string lastSegment(std::string_view path);

// A raw listing as it is shown: "." dropped, ".." dropped at the root, the
// rest sorted by name in code-unit order. Entries are matched by name, not
// by where the server put them.
std::vector<ssh::SftpAttrs> clean(std::vector<ssh::SftpAttrs> entries, std::string_view path);

// Names compared ignoring case; names equal but for case put the greater in
// code-unit order first ("abc" before "ABC").
bool nameBefore(std::string_view a, std::string_view b);

// Indices of `entries` in display order: folders first when asked (never
// reversed), then by the chosen key (absent time or size counts as 0).
std::vector<std::size_t> displayOrder(const std::vector<ssh::SftpAttrs>& entries, SftpSortOption option,
                                      bool foldersFirst);

// A folder for the browser: the directory type, or a mode with the folder bit
// when the server sent no type.
bool isFolder(const ssh::SftpAttrs& entry);

// The item menu, in order; the file actions only for non-folders, unpacking
// only for names with a known archive suffix.
std::vector<SftpItemAction> itemActions(const ssh::SftpAttrs& entry);

// "/root" for root, else "/home/" + user.
std::string homePath(std::string_view user);

// Whether the app's editor refuses a file of this size (absent counts as too large).
bool tooLargeToEdit(std::optional<std::uint64_t> size);

// Such as "rwxr-xr-x"; empty without a mode.
std::string permString(std::optional<std::uint32_t> mode);

// The "Go to" suggestions: the remembered paths that contain the typed text.
std::vector<std::string> goToSuggestions(const std::vector<std::string>& remembered, std::string_view typed);

} // namespace SftpBrowse
} // namespace corvane
