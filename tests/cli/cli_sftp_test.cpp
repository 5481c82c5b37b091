// corvane-cli sftp against the loopback sshd: listing, copies both ways,
// folders, and the server's errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// Copies files and folders to the loopback sshd and back through the CLI, comparing names and
// whole contents. The sshd runs on the same machine, so a remote path can also be opened directly,
// which lets a test check an upload without relying on the download. SetUp imports one record that
// goes by the id "one" and the name "first server". The second test checks the exit status and
// message of transfers and command lines that must fail.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::map<std::string, std::string> treeOf(const fs::path& root) {
    std::map<std::string, std::string> files;
    // Only regular files are collected, keyed by their path below the root, so two trees at
    // different places compare equal. Empty folders do not show up.
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = slurp(e.path());
    return files;
}

class CliSftpTest : public CliTest {
protected:
    void SetUp() override {
        nlohmann::json records = nlohmann::json::array();
        records.push_back(sshdRecord(sshd, "one", SshdFixture::users().password.password));
        records.back()["name"] = "first server";
        importRecords(records);
    }
    SshdFixture sshd;
    QString q(const std::string& s) { return QString::fromStdString(s); }
};

TEST_F(CliSftpTest, CopiesFilesAndFoldersBothWaysAndLists) {
    const std::string local = writeFile("hello.txt", "hello over sftp\n");
    // The quote, space and dollar sign would change the path if a shell got to interpret it.
    const std::string remote = userDir() + "/it's $x.txt";
    CliRun r = cli({"sftp", "put", "one", q(local), q(remote)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "") << "no progress bar without a terminal";
    EXPECT_EQ(slurp(remote), "hello over sftp\n");

    r = cli({"sftp", "ls", "first server", q(userDir()), "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto list = nlohmann::json::parse(r.out);
    // The upload is the folder's one entry, so "." and ".." must not be listed.
    ASSERT_EQ(list.size(), 1u) << r.out;
    EXPECT_EQ(list[0]["name"], "it's $x.txt");
    EXPECT_EQ(list[0]["type"], "file");
    // "hello over sftp" is 15 bytes, plus the newline.
    EXPECT_EQ(list[0]["size"], 16);
    r = cli({"sftp", "ls", "one", q(userDir())});
    EXPECT_NE(r.out.find("16\t"), std::string::npos) << r.out;

    // The test does not create the folder "back", so get has to make it.
    const std::string back = home.filePath("back/copy.txt").toStdString();
    r = cli({"sftp", "get", "one", q(remote), q(back)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(slurp(back), "hello over sftp\n");

    // A folder, with names a shell would trip over.
    const fs::path src = home.filePath("src").toStdString();
    std::map<std::string, std::string> expected;
    // Each file holds its own relative path, so contents that end up under the wrong name are
    // noticed. One name starts with a dash like an option, and another has quotes and backticks.
    for (const char* rel : {"a/-n 1.txt", "a/b/\"q\" `x`", "c.txt", "a/b/c/d/e"}) {
        fs::create_directories((src / rel).parent_path());
        std::ofstream(src / rel) << rel;
        expected[rel] = rel;
    }
    r = cli({"sftp", "put", "-r", "one", q(src.string()), q(userDir() + "/tree")});
    ASSERT_EQ(r.code, 0) << r.err;
    // The contents of src land directly in "tree", not in a src folder inside it.
    EXPECT_EQ(treeOf(userDir() + "/tree"), expected);
    const fs::path again = home.filePath("again").toStdString();
    // Here -r follows the server name, while the put above has it in front; both places are
    // accepted.
    r = cli({"sftp", "get", "one", "-r", q(userDir() + "/tree"), q(again.string())});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(treeOf(again), expected);
}

TEST_F(CliSftpTest, FailsWithTheServersErrorOrAUsage) {
    struct Case {
        QStringList args;
        int code;
        std::string err;
    };
    const std::string local = writeFile("x.txt", "x");
    const Case cases[] = {
        {{"sftp", "get", "one", q(userDir() + "/missing"), home.filePath("m")}, 1, "corvane-cli sftp: "},
        {{"sftp", "put", "one", q(local), "/root/denied"}, 1, "corvane-cli sftp: "},
        {{"sftp", "ls", "one", "/no/such/folder"}, 1, "corvane-cli sftp: "},
        {{"sftp", "put", "one", home.filePath("none"), q(userDir() + "/x")}, 1, "local file not exists"},
        {{"sftp", "get", "nobody", "/x", "y"}, 1, "no server with the id or the one name nobody"},
        {{"sftp", "get", "one", "/x"}, 2, "get takes three arguments"},
        {{"sftp", "rm", "one", "/x"}, 2, "unknown command rm"},
    };
    for (const Case& c : cases) {
        CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // The server's wording is not fixed in the cases, but some must follow: after the 18
        // characters of "corvane-cli sftp: " stderr needs at least three more.
        EXPECT_GT(r.err.size(), c.err.size() + 2) << "the reason follows: " << r.err;
    }
    // The failed get of the missing file must not leave an empty local file behind.
    EXPECT_FALSE(fs::exists(home.filePath("m").toStdString()));
}

} // namespace
} // namespace corvane::test
