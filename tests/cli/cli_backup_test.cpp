// corvane-cli backup: writing, showing and restoring backups between two
// data directories.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"

namespace corvane::test {
namespace {

class CliBackupTest : public CliTest {
protected:
    CliRun cliIn(const QTemporaryDir& dir, const QStringList& args) {
        CliOptions o;
        o.home = dir.path().toStdString();
        return runCli(args, o);
    }
};

TEST_F(CliBackupTest, CreateShowRestoreBetweenTwoInstallations) {
    const std::string snippets =
        writeFile("s.json", R"([{"name": "uptime", "script": "uptime"}, {"name": "disk", "script": "df"}])");
    ASSERT_EQ(cli({"snippets", "import", QString::fromStdString(snippets)}).code, 0);
    const std::string pwFile = writeFile("pw", "s3cret pass\n");
    const std::string out = home.filePath("bak.json").toStdString();

    CliRun created = cli(
        {"backup", "create", "--password-file", QString::fromStdString(pwFile), QString::fromStdString(out)});
    ASSERT_EQ(created.code, 0) << created.err;
    EXPECT_NE(created.out.find("(encrypted)"), std::string::npos);

    CliRun noPw = cli({"backup", "show", QString::fromStdString(out)});
    EXPECT_NE(noPw.code, 0);
    EXPECT_NE(noPw.err.find("Backup is encrypted but no password provided"), std::string::npos);
    const std::string wrongPw = writeFile("wrong", "nope");
    CliRun wrong = cli(
        {"backup", "show", QString::fromStdString(out), "--password-file", QString::fromStdString(wrongPw)});
    EXPECT_NE(wrong.code, 0);

    CliRun shown = cli(
        {"backup", "show", QString::fromStdString(out), "--password-file", QString::fromStdString(pwFile)});
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("snippets\t2\n"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find("uptime"), std::string::npos) << "no content is shown";

    QTemporaryDir other;
    CliRun restored = cliIn(other, {"backup", "restore", QString::fromStdString(out), "--password-file",
                                    QString::fromStdString(pwFile)});
    ASSERT_EQ(restored.code, 0) << restored.err;
    CliRun listed = cliIn(other, {"snippets", "list", "--json"});
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_EQ(nlohmann::json::parse(listed.out).size(), 2u);
}

TEST_F(CliBackupTest, DefaultFileAndDamagedInput) {
    CliRun created = cli({"backup", "create"});
    ASSERT_EQ(created.code, 0) << created.err;
    EXPECT_NE(created.out.find("corvane_bak.json"), std::string::npos);
    const std::string damaged = writeFile("damaged.json", R"({"version": 2, "date": 1, "spis": [)");
    CliRun r = cli({"backup", "restore", QString::fromStdString(damaged)});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(cli({"backup", "frobnicate"}).code, 2);
}

} // namespace
} // namespace corvane::test
