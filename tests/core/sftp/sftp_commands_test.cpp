// The browser's shell commands around hostile file names, run by the real
// sshd's shell: each name must reach touch, chmod, rm -r, tar and unzip as
// exactly itself.

#include <gtest/gtest.h>

#include <QProcess>

#include <set>

#include "core/sftp/sftp_commands.h"
#include "sftp_test_support.h"
#include "status/script/shell_quote.h"

namespace corvane::test {
namespace {

// Quotes, "$", blanks, line feeds, a leading "-", globs and "~".
const std::vector<std::string> hostileNames = {
    "it's",   "a \"b\"", "$HOME x", "$(touch pwned)",  "`touch pwned`", "line\nfeed",  "-rf",
    "--help", "*",       "~",       "; touch pwned #", "tab\there",     "back\\slash", "é ü",
};

// Gives each test a way to run a command inside its remote folder and to read that folder back
// over SFTP, which involves no shell quoting and so serves as an independent check.
class SftpCommandsTest : public RemoteDirTest {
protected:
    // Runs `command` in this test's folder; fails the test on a non-zero exit.
    void runHere(const std::string& command) {
        // The folder is quoted too, and "&&" keeps the command from running in the wrong place if
        // cd fails.
        ssh::ExecOptions o;
        o.cmd = "cd " + ShellQuote::shellWord(dir) + " && " + command;
        o.context = &context;
        ssh::ExecResult r = awaitFuture(ssh::SSHClientX::exec(*client, o));
        EXPECT_EQ(r.exitCode, 0) << command << "\n" << r.output.toStdString();
    }
    // Leaves out "." and "..", so an empty folder gives an empty set.
    std::set<std::string> listing(const std::string& path) {
        std::set<std::string> names;
        for (const auto& e : awaitFuture(sftp->list(path)))
            if (e.name != "." && e.name != "..") names.insert(e.name);
        return names;
    }
};

TEST_F(SftpCommandsTest, TouchChmodAndRemoveReachExactlyTheNamedFile) {
    for (const auto& name : hostileNames)
        runHere(SftpCommands::touch(name));
    // Comparing the whole set also finds surplus files. Unquoted, "$HOME x" would be split into
    // two words, and a substitution would create "pwned" in this folder.
    EXPECT_EQ(listing(dir), std::set<std::string>(hostileNames.begin(), hostileNames.end()));

    for (const auto& name : hostileNames) {
        runHere(SftpCommands::chmod("640", name));
        EXPECT_EQ(*awaitFuture(sftp->stat(dir + "/" + name)).mode & 0777, 0640u) << name;
    }
    // Absolute paths too, as the browser passes them.
    runHere(SftpCommands::chmod("604", dir + "/" + hostileNames[0]));
    EXPECT_EQ(*awaitFuture(sftp->stat(dir + "/" + hostileNames[0])).mode & 0777, 0604u);

    // The file is swapped for a non-empty folder of the same name, so only a recursive delete can
    // succeed. An expanded "*" would also delete the names still to come, and their sftp remove
    // would then fail.
    for (const auto& name : hostileNames) {
        const std::string folder = dir + "/" + name;
        awaitFuture(sftp->remove(folder));
        awaitFuture(sftp->mkdir(folder));
        awaitFuture(sftp->mkdir(folder + "/inner"));
        runHere(SftpCommands::removeRecursive(name));
    }
    EXPECT_TRUE(listing(dir).empty());
}

TEST_F(SftpCommandsTest, UnpacksRealArchivesUnderHostileNames) {
    // Archives made here with the real tools, then uploaded.
    writeFile(localPath("src/inside.txt"), "packed\n");
    const QString src = QString::fromStdString(localPath("src"));
    const std::string tgz = localPath("a.tar.gz");
    const std::string zip = localPath("a.zip");
    // With -C the archive holds "inside.txt" without its folder; zip gets the same effect from its
    // working directory. Both archives therefore unpack to the same single file.
    ASSERT_EQ(QProcess::execute("tar", {"czf", QString::fromStdString(tgz), "-C", src, "inside.txt"}), 0);
    QProcess z;
    z.setWorkingDirectory(src);
    z.start("zip", {"-q", QString::fromStdString(zip), "inside.txt"});
    ASSERT_TRUE(z.waitForFinished(30000));
    ASSERT_EQ(z.exitCode(), 0);

    for (const std::string base : {"it's $x", "-x `id`", "line\nfeed"}) {
        for (const auto& [archive, suffix] : {std::pair{tgz, ".tar.gz"}, std::pair{zip, ".zip"}}) {
            const std::string name = base + suffix;
            awaitFuture(sftp->upload(archive, dir + "/" + name));
            const auto command = SftpCommands::decompress(name);
            ASSERT_TRUE(command) << name;
            runHere(*command + " >/dev/null");
            EXPECT_EQ(listing(dir), (std::set<std::string>{name, "inside.txt"})) << *command;
            // Both files are removed after each round because the next one expects exactly two
            // entries, and unzip asks before it overwrites an existing file.
            awaitFuture(sftp->remove(dir + "/inside.txt"));
            awaitFuture(sftp->remove(dir + "/" + name));
        }
    }
}

// "x.tar.gz" also ends in ".gz", so the longer suffix must be tested first, or gunzip would leave
// a tar file. Unknown suffixes give nullopt, and case matters: ".z" is known, ".Z" is not. Quotes
// appear only where the path needs them, as with the blank in "a b.zip".
TEST(SftpCommandsTable, ChoosesTheUnpackerBySuffixCompoundFirst) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"/srv/x.tar.gz", "tar zxvf /srv/x.tar.gz"},
        {"/srv/x.gz", "gunzip /srv/x.gz"},
        {"/srv/x.Z", std::nullopt},
        {"/srv/x.z", "uncompress /srv/x.z"},
        {"/srv/gz", std::nullopt},
        {"/srv/x.tar.lz4", "lz4 -c -d /srv/x.tar.lz4 | tar xvf - "},
        {"/srv/x.rpm", "rpm2cpio /srv/x.rpm | cpio --quiet -id"},
        {"/srv/a b.zip", "unzip '/srv/a b.zip'"},
    };
    for (const auto& [path, command] : cases)
        EXPECT_EQ(SftpCommands::decompress(path), command) << path;
    // The mode is checked while the command is being built, so no command text comes out of a bad
    // one.
    EXPECT_THROW(SftpCommands::chmod("7; rm", "x"), std::invalid_argument);
    // The "./" prefix keeps chmod from reading the name as an option, which quoting alone would
    // not prevent.
    EXPECT_EQ(SftpCommands::chmod("755", "-x"), "chmod 755 ./-x");
}

} // namespace
} // namespace corvane::test
