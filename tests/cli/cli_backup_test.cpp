// corvane-cli backup: writing, showing and restoring backups between two
// data directories.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <fstream>
#include <optional>
#include <sstream>

#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"
#include "fixtures/apache_dav_fixture.h"

namespace corvane::test {
namespace {

// Adds a second installation to the base fixture: cli() works on the fixture's own home, cliIn()
// on whichever directory the test passes.
class CliBackupTest : public CliTest {
protected:
    CliRun cliIn(const QTemporaryDir& dir, const QStringList& args) {
        // Only the home is set; the other options keep their defaults.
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

    // Leaving out the password has its own message, which is checked. For a wrong password only
    // the failure itself is required.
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
    // The tab and the newline enclose the number, so a count of 20 or 12 would not match.
    EXPECT_NE(shown.out.find("snippets\t2\n"), std::string::npos) << shown.out;
    // "uptime" is both a name and a script in the imported list, so this one search covers both
    // kinds of content.
    EXPECT_EQ(shown.out.find("uptime"), std::string::npos) << "no content is shown";

    // The new home shares nothing with the first one except the backup file, so the two snippets
    // listed below can only come from the restore.
    QTemporaryDir other;
    CliRun restored = cliIn(other, {"backup", "restore", QString::fromStdString(out), "--password-file",
                                    QString::fromStdString(pwFile)});
    ASSERT_EQ(restored.code, 0) << restored.err;
    CliRun listed = cliIn(other, {"snippets", "list", "--json"});
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_EQ(nlohmann::json::parse(listed.out).size(), 2u);
}

// Covers a create without a path, which has to report the default file name, and tells two exit
// codes apart: 1 for a command that failed on its input, 2 for a subcommand that does not exist.
TEST_F(CliBackupTest, DefaultFileAndDamagedInput) {
    CliRun created = cli({"backup", "create"});
    ASSERT_EQ(created.code, 0) << created.err;
    EXPECT_NE(created.out.find("corvane_bak.json"), std::string::npos);
    // The JSON stops inside an array, so it cannot be parsed.
    const std::string damaged = writeFile("damaged.json", R"({"version": 2, "date": 1, "spis": [)");
    CliRun r = cli({"backup", "restore", QString::fromStdString(damaged)});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(cli({"backup", "frobnicate"}).code, 2);
}

} // namespace
} // namespace corvane::test

namespace corvane::test {
namespace {

// Two installations, each its own HOME, syncing through one Apache folder
// with `corvane-cli sync` and the settings the app's dialog stores.
class CliSyncTest : public CliBackupTest {
protected:
    static std::string dataDir(const QTemporaryDir& h) { return h.path().toStdString() + "/.config/Corvane"; }

    // May be called again for the same home to change the password, as the test does with other.
    // An ASSERT failing in here returns from this helper only, not from the test that called it.
    void configure(const QTemporaryDir& h, const std::optional<std::string>& backupPassword) {
        // A first run makes the data directory and its key file.
        ASSERT_EQ(cliIn(h, {"snippets", "list"}).code, 0);
        {
            // The inner scope matters: QSettings writes its changes out when it is destroyed, so
            // prefs.ini is complete before the next run reads it.
            QSettings prefs(QString::fromStdString(dataDir(h) + "/prefs.ini"), QSettings::IniFormat);
            prefs.setValue("webdav_sync", true);
            prefs.setValue("webdav_url", QString::fromStdString(dav.url()));
            prefs.setValue("webdav_user", QString::fromStdString(dav.user()));
        }
        const std::string keyFile = dataDir(h) + "/secure_store.json";
        std::ifstream in(keyFile);
        // The file is read, changed and written back as a whole, because it also holds the key
        // made by the first run. Starting from an empty object would lose that key.
        nlohmann::json secrets = nlohmann::json::parse(in);
        secrets["webdav_pwd"] = dav.password();
        if (backupPassword) {
            secrets["bakPasswd"] = *backupPassword;
        } else {
            // Erasing an entry that is not there does nothing, so this also works on a fresh home.
            secrets.erase("bakPasswd");
        }
        // The temporary stream closes at the end of the statement, which puts the text on disk
        // before the function returns.
        std::ofstream(keyFile, std::ios::trunc) << secrets.dump();
    }

    // Returns the uploaded file's raw bytes, or an empty string if there is no such file. That is
    // why the test first asserts that the upload is not empty before comparing against it.
    std::string remote() const {
        std::ifstream in(dav.davDir() + "/vrel-apps/corvane_bak.json", std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    ApacheDavFixture dav;
    QTemporaryDir other;
};

TEST_F(CliSyncTest, TwoHomesSyncAndAnUnreadableRemoteIsLeftAlone) {
    // Has to run before configure(), while this home still has no remote.
    EXPECT_NE(cli({"sync"}).code, 0) << "no remote storage set";

    configure(home, "p1");
    const std::string s = writeFile("s.json", R"([{"name": "from-a", "script": "uptime"}])");
    ASSERT_EQ(cli({"snippets", "import", QString::fromStdString(s)}).code, 0);
    CliRun first = cli({"sync"});
    ASSERT_EQ(first.code, 0) << first.err;
    const std::string uploaded = remote();
    ASSERT_FALSE(uploaded.empty());
    EXPECT_EQ(uploaded.find("from-a"), std::string::npos) << "encrypted with the backup password";

    // This home knows the server but not the backup password, so it can fetch the remote file
    // without being able to read it.
    configure(other, std::nullopt);
    CliRun refused = cliIn(other, {"sync"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("nothing was uploaded"), std::string::npos) << refused.err;
    // The central check: a sync that cannot read the remote must not replace it with its own data.
    // The comparison is byte for byte.
    EXPECT_EQ(remote(), uploaded);

    // With the password added, the same home can now read the upload and receives the snippet made
    // in the first one.
    configure(other, "p1");
    CliRun second = cliIn(other, {"sync"});
    ASSERT_EQ(second.code, 0) << second.err;
    CliRun listed = cliIn(other, {"snippets", "list"});
    EXPECT_NE(listed.out.find("from-a"), std::string::npos) << listed.out;
}

} // namespace
} // namespace corvane::test
