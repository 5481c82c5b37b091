#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>

#include "core/files/local_files.h"
#include "core/files/local_path.h"

namespace corvane::test {
namespace {

using LocalFiles::Entry;
using LocalFiles::SortType;

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList names(const std::vector<Entry>& entries) {
    QStringList out;
    for (const Entry& e : entries)
        out << e.name;
    return out;
}

TEST(LocalPath, MovesBelowItsRootAndNeverAbove) {
    struct Case {
        const char* root;
        std::vector<const char*> updates;
        const char* path;
        bool canBack;
        const char* name;
    };
    const Case cases[] = {
        {"/data/files", {}, "/data/files/", false, ""},
        {"/data/files/", {}, "/data/files/", false, ""},
        {"/data/files", {"srv"}, "/data/files/srv", true, "srv"},
        {"/data/files", {"srv", "etc", "nginx"}, "/data/files/srv/etc/nginx", true, "nginx"},
        {"/data/files", {"srv", "etc", ".."}, "/data/files/srv", true, "srv"},
        {"/data/files", {"srv", ".."}, "/data/files/", false, ""},
        {"/data/files", {"..", "..", ".."}, "/data/files/", false, ""},
        {"/data/files", {"srv", "etc", "/"}, "/data/files/", false, ""},
        {"/data/files", {"srv", ""}, "/data/files/srv", true, "srv"},
        {"/", {}, "/", false, ""},
        {"/", {"tmp"}, "/tmp", true, "tmp"},
    };
    for (const Case& c : cases) {
        LocalPath p(QString::fromUtf8(c.root), QStringLiteral("/"));
        for (const char* u : c.updates)
            p.update(QString::fromUtf8(u));
        EXPECT_EQ(p.path(), QString::fromUtf8(c.path)) << c.root << " " << c.updates.size();
        EXPECT_EQ(p.canBack(), c.canBack) << c.path;
        EXPECT_EQ(p.name(), QString::fromUtf8(c.name)) << c.path;
    }
    LocalPath win(QStringLiteral("C:\\files\\"), QStringLiteral("\\"));
    win.update(QStringLiteral("a"));
    win.update(QStringLiteral("b"));
    EXPECT_EQ(win.path(), QStringLiteral("C:\\files\\a\\b"));
    win.update(QStringLiteral(".."));
    EXPECT_EQ(win.path(), QStringLiteral("C:\\files\\a"));
}

TEST(LocalFiles, ListsOneLevelWithTypesAndSortsByEachKey) {
    QTemporaryDir dir;
    writeFile(dir.filePath("b.txt"), QByteArray(300, 'x'));
    writeFile(dir.filePath("a.txt"), QByteArray(10, 'x'));
    writeFile(dir.filePath("Z.log"), QByteArray(20, 'x'));
    writeFile(dir.filePath(".hidden"), QByteArray(5, 'x'));
    writeFile(dir.filePath("sub/deep.txt"), "below");
    const auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    int minute = 0;
    for (const char* name : {"a.txt", "Z.log", "b.txt", ".hidden", "sub"})
        std::filesystem::last_write_time(dir.filePath(QString::fromUtf8(name)).toStdString(),
                                         base + std::chrono::minutes(minute++));

    const auto byName = LocalFiles::listDir(dir.path(), SortType::name);
    EXPECT_TRUE(byName.error.isEmpty());
    // Code units: "." < "Z" < "a" < "b" < "s".
    EXPECT_EQ(names(byName.entries), (QStringList{".hidden", "Z.log", "a.txt", "b.txt", "sub"}));
    for (const Entry& e : byName.entries) {
        EXPECT_EQ(e.isDir, e.name == "sub");
        EXPECT_EQ(e.path, QDir(dir.path()).filePath(e.name));
    }
    EXPECT_EQ(byName.entries[2].size, 10);
    EXPECT_EQ(names(LocalFiles::listDir(dir.path(), SortType::size).entries),
              (QStringList{"sub", ".hidden", "a.txt", "Z.log", "b.txt"}));
    EXPECT_EQ(names(LocalFiles::listDir(dir.path(), SortType::time).entries),
              (QStringList{"a.txt", "Z.log", "b.txt", ".hidden", "sub"}));

    auto later = LocalFiles::listDirAsync(dir.filePath("sub"), SortType::name);
    later.waitForFinished();
    EXPECT_EQ(names(later.result().entries), QStringList{"deep.txt"});
    EXPECT_FALSE(LocalFiles::listDir(dir.filePath("missing"), SortType::name).error.isEmpty());
}

TEST(LocalFiles, RenameRefusesNamesThatLeaveTheFolderAndTakenNames) {
    QTemporaryDir dir;
    const QString from = dir.filePath("a.txt");
    writeFile(from, "a");
    writeFile(dir.filePath("taken.txt"), "t");
    for (const char* bad : {"", ".", "..", "../b.txt", "sub/b.txt", "/etc/x", "taken.txt"})
        EXPECT_TRUE(LocalFiles::rename(from, QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(readFile(from), "a");
    EXPECT_EQ(readFile(dir.filePath("taken.txt")), "t");
    EXPECT_EQ(LocalFiles::rename(from, QStringLiteral("ü b..txt")), std::nullopt);
    EXPECT_FALSE(QFile::exists(from));
    EXPECT_EQ(readFile(dir.filePath("ü b..txt")), "a");
}

TEST(LocalFiles, DeletingAFolderDeletesItsContentsButNotWhatLinksPointTo) {
    QTemporaryDir dir;
    QTemporaryDir outside;
    writeFile(outside.filePath("keep.txt"), "keep");
    writeFile(dir.filePath("tree/a/b/c.txt"), "c");
    writeFile(dir.filePath("tree/top.txt"), "t");
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("tree/a/link")));
    writeFile(dir.filePath("single.txt"), "s");

    EXPECT_EQ(LocalFiles::remove(dir.filePath("tree")), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("tree")));
    EXPECT_EQ(readFile(outside.filePath("keep.txt")), "keep");
    EXPECT_EQ(LocalFiles::remove(dir.filePath("single.txt")), std::nullopt);
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(LocalFiles::remove(dir.filePath("never.txt")));
}

TEST(LocalFiles, ImportReplacesASameNamedFileAndMakesItsFolder) {
    QTemporaryDir src;
    QTemporaryDir files;
    writeFile(src.filePath("notes.txt"), "new text");
    const QString into = files.filePath("srv/etc");
    writeFile(into + "/notes.txt", "old text, longer than the new");

    QString error;
    EXPECT_EQ(LocalFiles::importInto(src.filePath("notes.txt"), into, &error), into + "/notes.txt");
    EXPECT_EQ(readFile(into + "/notes.txt"), "new text");
    EXPECT_EQ(QDir(into).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});

    EXPECT_EQ(LocalFiles::importInto(src.filePath("notes.txt"), files.filePath("new/deep"), &error),
              files.filePath("new/deep/notes.txt"));
    EXPECT_EQ(LocalFiles::importInto(src.filePath("none.txt"), into, &error), std::nullopt);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(into + "/notes.txt"), "new text");

    EXPECT_EQ(LocalFiles::importName(QStringLiteral("/a/b/c.tar.gz")), "c.tar.gz");
    for (const char* nameless : {"", "/a/b/", "/a/..", "."})
        EXPECT_EQ(LocalFiles::importName(QString::fromUtf8(nameless)), "imported") << nameless;
}

TEST(LocalFiles, TheEditorTakesFilesUpToOneMebibyte) {
    EXPECT_FALSE(LocalFiles::tooLargeToEdit(0));
    EXPECT_FALSE(LocalFiles::tooLargeToEdit(1048576));
    EXPECT_TRUE(LocalFiles::tooLargeToEdit(1048577));
    EXPECT_TRUE(LocalFiles::tooLargeToEdit(2 << 20));
}

} // namespace
} // namespace corvane::test
