/*
 * Tests the parts of the file browser that need no server: path arithmetic with its back history,
 * cleaning and ordering of a listing, the actions offered per entry, and permission bits. Entries
 * are made by small helpers and passed to static functions of SftpBrowse, so each expectation
 * depends only on its inputs. AbsolutePath and UnixPerm are the two types here whose objects are
 * changed in place and then read back.
 */
#include <gtest/gtest.h>

#include "core/sftp/sftp_browse.h"
#include "core/sftp/unix_perm.h"

namespace corvane::test {
namespace {

using ssh::SftpAttrs;
using ssh::SftpFileType;

// The mode combines the regular-file type bits with permissions 0644. Size and time default to 0,
// which the ordering test relies on for its "none" entry.
SftpAttrs file(std::string name, std::uint64_t size = 0, std::int64_t mtime = 0) {
    SftpAttrs a;
    a.name = std::move(name);
    a.type = SftpFileType::regular;
    a.size = size;
    a.mtime = mtime;
    a.mode = 0100644;
    return a;
}

// Type and mode are overwritten after the call to file(), which had set them for a regular file.
SftpAttrs folder(std::string name, std::uint64_t size = 4096, std::int64_t mtime = 0) {
    SftpAttrs a = file(std::move(name), size, mtime);
    a.type = SftpFileType::directory;
    a.mode = 040755;
    return a;
}

std::vector<std::string> namesOf(const std::vector<SftpAttrs>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.name);
    return out;
}

// displayOrder returns indexes into the given entries, not copies, so they are turned into names
// here to keep the expected lists readable.
std::vector<std::string> shown(const std::vector<SftpAttrs>& entries, SftpSortOption option,
                               bool foldersFirst) {
    std::vector<std::string> out;
    for (std::size_t i : SftpBrowse::displayOrder(entries, option, foldersFirst))
        out.push_back(entries[i].name);
    return out;
}

// A relative target is appended, an absolute one replaces the path, and ".." goes up one level but
// stops at "/". Each update records the previous path exactly as given, so "/a/" keeps its slash
// in the history, and ".." at the root is recorded although the path stays the same.
TEST(AbsolutePath, UpdateRules) {
    struct Case {
        std::string from, to, expected;
    };
    const Case cases[] = {
        {"/var", "log", "/var/log"}, {"/", "etc", "/etc"}, {"/var/log", "..", "/var"},
        {"/var", "..", "/"},         {"/", "..", "/"},     {"/var/log", "/srv", "/srv"},
        {"/a", "b/c", "/a/b/c"},     {"/a/", "b", "/a/b"}, {"/a b", "$x 'y'", "/a b/$x 'y'"},
    };
    for (const auto& c : cases) {
        AbsolutePath p(c.from);
        p.update(c.to);
        EXPECT_EQ(p.path(), c.expected) << c.from << " + " << c.to;
        EXPECT_EQ(p.history(), std::vector<std::string>{c.from});
    }
}

// Two updates allow two undos: "/var/log/nginx" goes back to "/var/log" and then "/home/u". With
// nothing left, undo returns false and leaves the path alone, so calling it again is harmless.
TEST(AbsolutePath, BackWalksTheHistoryThenStops) {
    AbsolutePath p("/home/u");
    EXPECT_FALSE(p.undo());
    EXPECT_EQ(p.path(), "/home/u");
    p.update("/var/log");
    p.update("nginx");
    EXPECT_EQ(p.path(), "/var/log/nginx");
    EXPECT_TRUE(p.undo());
    EXPECT_EQ(p.path(), "/var/log");
    EXPECT_TRUE(p.undo());
    EXPECT_EQ(p.path(), "/home/u");
    EXPECT_FALSE(p.undo());
    EXPECT_EQ(p.path(), "/home/u");
}

// Sorting is by byte value, which puts "!" and "-" ahead of "." and "B" ahead of "b". The parent
// entry ".." is kept in "/srv" but dropped at "/", where there is nothing above.
TEST(SftpBrowse, CleanDropsDotsByNameNotPosition) {
    // Names sorting before "." (such as "!" or "-x") must not push it out
    // of first place and keep it.
    const std::vector<SftpAttrs> raw = {file("b"),   folder(".."), file("!x"),
                                        folder("."), file("-rf"),  file("B")};
    EXPECT_EQ(namesOf(SftpBrowse::clean(raw, "/srv")),
              (std::vector<std::string>{"!x", "-rf", "..", "B", "b"}));
    EXPECT_EQ(namesOf(SftpBrowse::clean(raw, "/")), (std::vector<std::string>{"!x", "-rf", "B", "b"}));
    EXPECT_TRUE(SftpBrowse::clean({}, "/").empty());
}

// Names compare without regard to case, and equal ones keep their input order, so "abc" stays
// before "ABC". Reversing flips that tie too, but does not move folders behind files when
// foldersFirst is set. By size without grouping the order is 0, 10, 20, 30, 100, 4096, with
// folders mixed in by their own size.
TEST(SftpBrowse, DisplayOrder) {
    const std::vector<SftpAttrs> entries = {
        file("abc", 30, 3), file("ABC", 10, 1),      folder("zeta", 4096, 2),
        file("Abd", 20, 5), folder("alpha", 100, 9), file("none"),
    };
    // Entry 5 is "none", whose size and time are 0. With both removed, every case must still give
    // the same order.
    std::vector<SftpAttrs> noSize = entries;
    noSize[5].size.reset();
    noSize[5].mtime.reset();
    struct Case {
        SftpSortOption option;
        bool foldersFirst;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{SftpSortType::name, false}, true, {"alpha", "zeta", "abc", "ABC", "Abd", "none"}},
        {{SftpSortType::name, false}, false, {"abc", "ABC", "Abd", "alpha", "none", "zeta"}},
        {{SftpSortType::name, true}, true, {"zeta", "alpha", "none", "Abd", "ABC", "abc"}},
        {{SftpSortType::size, false}, true, {"alpha", "zeta", "none", "ABC", "Abd", "abc"}},
        {{SftpSortType::size, true}, true, {"zeta", "alpha", "abc", "Abd", "ABC", "none"}},
        {{SftpSortType::size, false}, false, {"none", "ABC", "Abd", "abc", "alpha", "zeta"}},
        {{SftpSortType::time, false}, true, {"zeta", "alpha", "none", "ABC", "abc", "Abd"}},
        {{SftpSortType::time, true}, false, {"alpha", "Abd", "abc", "zeta", "ABC", "none"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(entries, c.option, c.foldersFirst), c.expected)
            << int(c.option.sortBy) << c.option.reversed << c.foldersFirst;
        EXPECT_EQ(shown(noSize, c.option, c.foldersFirst), c.expected) << "absent size and time count as 0";
    }
}

// Choosing the active key again flips the direction; choosing another key keeps it. So size
// reversed becomes time reversed, not time ascending.
TEST(SftpBrowse, SortMenuTogglesTheActiveKeyAndKeepsTheDirection) {
    SftpSortOption o;
    o = o.choose(SftpSortType::size);
    EXPECT_EQ(o, (SftpSortOption{SftpSortType::size, false}));
    o = o.choose(SftpSortType::size);
    EXPECT_EQ(o, (SftpSortOption{SftpSortType::size, true}));
    o = o.choose(SftpSortType::time);
    EXPECT_EQ(o, (SftpSortOption{SftpSortType::time, true}));
    o = o.choose(SftpSortType::time);
    EXPECT_EQ(o, (SftpSortOption{SftpSortType::time, false}));
}

// The unpack action is appended last and depends on type as well as name: a folder called
// "x.tar.gz" gets the base actions only. The suffix is case-sensitive and needs its dot, so "x.z"
// matches while "x.Z", "gz" and "xgz" do not.
TEST(SftpBrowse, ItemActions) {
    using A = SftpItemAction;
    const std::vector<A> base = {A::remove, A::rename, A::copyPath, A::permissions};
    const std::vector<A> fileActions = {A::remove,      A::rename, A::copyPath,
                                        A::permissions, A::edit,   A::download};
    std::vector<A> withUnpack = fileActions;
    withUnpack.push_back(A::decompress);
    EXPECT_EQ(SftpBrowse::itemActions(folder("x.tar.gz")), base);
    for (const char* name : {"x.tar.gz", "x.gz", "x.zip", "a b.tgz", "x.tar.lz4", "x.z"})
        EXPECT_EQ(SftpBrowse::itemActions(file(name)), withUnpack) << name;
    for (const char* name : {"x.Z", "x.GZ", "gz", "x.txt", ".", "xgz"})
        EXPECT_EQ(SftpBrowse::itemActions(file(name)), fileActions) << name;
}

TEST(SftpBrowse, SmallRules) {
    EXPECT_EQ(SftpBrowse::homePath("root"), "/root");
    EXPECT_EQ(SftpBrowse::homePath("alice"), "/home/alice");
    EXPECT_EQ(SftpBrowse::join("/", "etc"), "/etc");
    EXPECT_EQ(SftpBrowse::join("/srv/data", "a.txt"), "/srv/data/a.txt");
    EXPECT_EQ(SftpBrowse::lastSegment("/home/u/x y.txt"), "x y.txt");
    EXPECT_EQ(SftpBrowse::lastSegment("plain"), "plain");
    // An unknown size counts as too large, so such a file is not opened on a guess. The limit
    // itself is still allowed: 1048576 bytes pass and 1048577 do not.
    EXPECT_TRUE(SftpBrowse::tooLargeToEdit(std::nullopt));
    EXPECT_TRUE(SftpBrowse::tooLargeToEdit(2 * 1048576));
    EXPECT_TRUE(SftpBrowse::tooLargeToEdit(1048577));
    EXPECT_FALSE(SftpBrowse::tooLargeToEdit(1048576));
    EXPECT_FALSE(SftpBrowse::tooLargeToEdit(0));
    // The typed text may match inside a path, as "var" does in "/var/log", but letter case has to
    // agree.
    EXPECT_EQ(SftpBrowse::goToSuggestions({"/var/log", "/srv", "/var/www"}, "var"),
              (std::vector<std::string>{"/var/log", "/var/www"}));
    EXPECT_EQ(SftpBrowse::goToSuggestions({"/Var"}, "var"), std::vector<std::string>{});
}

// Only the low nine bits survive. 0104751 carries a file type and the setuid bit, yet reads as
// "rwxr-x--x" and 751, so a mode rebuilt from UnixPerm has lost those upper bits.
TEST(UnixPerm, ModeTextAndOctal) {
    struct Case {
        std::optional<std::uint32_t> mode;
        std::string str, perm;
    };
    const Case cases[] = {
        {0100755, "rwxr-xr-x", "755"}, {040700, "rwx------", "700"}, {0644, "rw-r--r--", "644"},
        {0104751, "rwxr-x--x", "751"}, {0, "---------", "000"},      {0777, "rwxrwxrwx", "777"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SftpBrowse::permString(c.mode), c.str);
        const UnixPerm p = UnixPerm::fromMode(*c.mode);
        EXPECT_EQ(p.perm(), c.perm);
        EXPECT_EQ(p.mode(), *c.mode & 0777);
    }
    EXPECT_EQ(SftpBrowse::permString(std::nullopt), "");

    UnixPerm p = UnixPerm::fromMode(0644);
    // op gives access to the stored bits themselves, so setting group write changes p: 644 becomes
    // 664.
    p.op(UnixPermScope::group).w = true;
    EXPECT_EQ(p.perm(), "664");
}

} // namespace
} // namespace corvane::test
