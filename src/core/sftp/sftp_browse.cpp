/*
 * Computes paths, listing orders and menu choices from plain values; the one piece of state is the
 * history in AbsolutePath, a stack that update() pushes and undo() pops. clean() prepares a raw
 * listing, and displayOrder() then returns indices into the vector it is given without moving
 * entries, so they are valid just as long as that vector stays unchanged. The two use different
 * name orders: clean() is case-sensitive, nameBefore() ignores case first.
 */
#include "core/sftp/sftp_browse.h"

#include <QString>

#include <algorithm>

#include "core/sftp/sftp_commands.h"
#include "core/sftp/unix_perm.h"
#include "foundation/utils/chain_comparator.h"

namespace corvane {

void AbsolutePath::update(std::string_view newPath) {
    // Pushed even when the path ends up the same, as with ".." at "/", so one undo() matches one
    // update().
    history_.push_back(path_);
    if (newPath == "..") {
        const auto slash = path_.rfind('/');
        // "/home/me" has its last slash at 5 and becomes "/home"; "/home" has it at 0, where the
        // cut would leave an empty path, so "/" is set.
        path_ = slash == std::string::npos || slash == 0 ? "/" : path_.substr(0, slash);
    } else if (newPath.starts_with('/')) {
        path_ = std::string(newPath);
    } else {
        path_ = SftpBrowse::join(path_, newPath);
    }
}

bool AbsolutePath::undo() {
    if (history_.empty()) return false;
    path_ = std::move(history_.back());
    history_.pop_back();
    return true;
}

namespace SftpBrowse {

std::string join(std::string_view dir, std::string_view name) {
    std::string out(dir);
    // An empty dir also gets the slash, so join("", "a") is "/a".
    if (!out.ends_with('/')) out += '/';
    out += name;
    return out;
}

std::string lastSegment(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

namespace {
// Code-unit order is that of UTF-16, as names are shown; invalid UTF-8
// sorts by its replacement characters.
QString utf16(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

std::vector<ssh::SftpAttrs> clean(std::vector<ssh::SftpAttrs> entries, std::string_view path) {
    std::erase_if(entries,
                  [&](const ssh::SftpAttrs& e) { return e.name == "." || (e.name == ".." && path == "/"); });
    std::stable_sort(entries.begin(), entries.end(), [](const ssh::SftpAttrs& a, const ssh::SftpAttrs& b) {
        const QString qa = utf16(a.name), qb = utf16(b.name);
        // Different invalid byte sequences can decode to the same text; comparing the raw bytes
        // then keeps the result independent of the server's order.
        return qa != qb ? qa < qb : a.name < b.name;
    });
    return entries;
}

bool nameBefore(std::string_view a, std::string_view b) {
    const QString qa = utf16(a), qb = utf16(b);
    if (const int c = qa.compare(qb, Qt::CaseInsensitive); c != 0) return c < 0;
    // The operands are swapped to put the greater name first. Identical names give false both
    // ways, which sorting requires and displayOrder() reads as a tie.
    return qb < qa;
}

bool isFolder(const ssh::SftpAttrs& e) {
    if (e.type != ssh::SftpFileType::unknown) return e.isDir();
    // The mask isolates the file type: 0040755 gives 0040000, a folder, and 0100644 gives 0100000,
    // a file. Testing the single bit would also accept a block device, 0060000. Without a mode the
    // entry counts as no folder.
    return e.mode && (*e.mode & 0170000) == 0040000;
}

std::vector<std::size_t> displayOrder(const std::vector<ssh::SftpAttrs>& entries, SftpSortOption option,
                                      bool foldersFirst) {
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto cmp = ChainComparator<ssh::SftpAttrs>::create();
    // Added before the sort key so that it outranks it, and without option.reversed so that
    // folders stay on top in both directions.
    if (foldersFirst) cmp = cmp.thenTrueFirst([](const ssh::SftpAttrs& e) { return isFolder(e); });
    switch (option.sortBy) {
    case SftpSortType::name:
        cmp = cmp.thenWithComparator(
            [](const ssh::SftpAttrs& a, const ssh::SftpAttrs& b) {
                return nameBefore(a.name, b.name) ? -1 : nameBefore(b.name, a.name) ? 1 : 0;
            },
            option.reversed);
        break;
    case SftpSortType::time:
        cmp = cmp.thenCompareBy([](const ssh::SftpAttrs& e) { return e.mtime.value_or(0); }, option.reversed);
        break;
    case SftpSortType::size:
        cmp = cmp.thenCompareBy([](const ssh::SftpAttrs& e) { return e.size.value_or(0); }, option.reversed);
        break;
    }
    // Entries the chain finds equal keep their input order, so files of equal size stay in name
    // order when the input came from clean().
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return cmp(entries[a], entries[b]); });
    return order;
}

std::vector<SftpItemAction> itemActions(const ssh::SftpAttrs& entry) {
    std::vector<SftpItemAction> out{SftpItemAction::remove, SftpItemAction::rename, SftpItemAction::copyPath,
                                    SftpItemAction::permissions};
    if (isFolder(entry)) return out;
    out.push_back(SftpItemAction::edit);
    out.push_back(SftpItemAction::download);
    // Used purely as a test: a name that yields an unpacking command gets the action.
    if (SftpCommands::decompress(entry.name)) out.push_back(SftpItemAction::decompress);
    return out;
}

std::string homePath(std::string_view user) {
    return user == "root" ? std::string("/root") : "/home/" + std::string(user);
}

bool tooLargeToEdit(std::optional<std::uint64_t> size) {
    // The limit itself is allowed: 1048576 bytes can be edited, 1048577 cannot.
    return !size || *size > maxEditSize;
}

std::string permString(std::optional<std::uint32_t> mode) {
    return mode ? UnixPerm::fromMode(*mode).str() : std::string();
}

std::vector<std::string> goToSuggestions(const std::vector<std::string>& remembered, std::string_view typed) {
    std::vector<std::string> out;
    // The match is case-sensitive and may start anywhere in the path; empty typed text matches
    // each remembered path.
    for (const auto& p : remembered)
        if (p.find(typed) != std::string::npos) out.push_back(p);
    return out;
}

} // namespace SftpBrowse
} // namespace corvane
