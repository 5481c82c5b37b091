/*
 * Pins how a remote path maps to a local one below the files folder, and which names a local
 * rename accepts. Refusal is nullopt for the mapping but a returned error for the rename, where
 * nullopt means success.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/sftp/local_paths.h"

namespace corvane::test {
namespace {

// Empty and "." segments collapse, while ".." is refused even when it would resolve inside. The
// explicit length 4 keeps the NUL byte in the view.
TEST(SftpLocalPaths, RemotePathsStayInsideTheFilesFolder) {
    const std::pair<std::string_view, std::optional<QString>> cases[] = {
        {"/etc/nginx/nginx.conf", "/files/u@h:22/etc/nginx/nginx.conf"},
        {"//srv/./a//b", "/files/u@h:22/srv/a/b"},
        {"relative/x", "/files/u@h:22/relative/x"},
        {"/srv/../../etc/passwd", std::nullopt},
        {"..", std::nullopt},
        {"/srv/a..b", "/files/u@h:22/srv/a..b"},
        {std::string_view("/a\0b", 4), std::nullopt},
    };
    for (const auto& [remote, local] : cases)
        EXPECT_EQ(SftpLocalPaths::forRemote("/files/", "u@h:22", remote), local) << remote;
    for (std::string_view key : {"..", ".", "", "a/b", "u@../x:22"})
        EXPECT_EQ(SftpLocalPaths::forRemote("/files", key, "/x"), std::nullopt) << key;
}

// Only a whole name of ".." is refused, so "b..txt" passes.
TEST(SftpLocalPaths, RenameRefusesNamesThatLeaveTheFolder) {
    QTemporaryDir dir;
    const QString from = dir.filePath("a.txt");
    QFile(from).open(QIODevice::WriteOnly);
    for (std::string_view bad : {"", ".", "..", "../b.txt", "sub/b.txt", "b\\c"})
        EXPECT_TRUE(SftpLocalPaths::renameLocal(from, bad)) << bad;
    EXPECT_TRUE(QFile::exists(from));
    EXPECT_EQ(SftpLocalPaths::renameLocal(from, "b..txt"), std::nullopt);
    EXPECT_TRUE(QFile::exists(dir.filePath("b..txt")));
}

} // namespace
} // namespace corvane::test
