// corvane-cli units against the loopback sshd, whose sessions run a
// systemctl printing captured output: the list as text and JSON, and the
// failures.

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"
#include "fixtures/fake_systemctl.h"
#include "fixtures/remove_tree.h"

namespace corvane::test {
namespace {

// Gives each test an sshd with the fake systemctl, unit files in the test user's home and one
// imported server.
class CliUnitsTest : public CliTest {
protected:
    // The sshd comes first, because the record needs its host and port.
    void SetUp() override {
        SshdFixture::Options o;
        o.fakeCommands = {fakeSystemctl()};
        sshd = std::make_unique<SshdFixture>(o);
        // These files go into the home of the test user, not into the temporary directory, so
        // `TearDown` has to remove them.
        writeUnitFiles(userHome() + "/.config/systemd/user",
                       {"backup.service", "backup.timer", "reloader.service", "broken.service"});
        nlohmann::json records = nlohmann::json::array();
        records.push_back(sshdRecord(*sshd, "one", SshdFixture::users().password.password));
        // Differs from the id "one", so a test can look the server up either way.
        records.back()["name"] = "first server";
        importRecords(records);
    }
    // The home outlives the test; files left here would be seen by the next one. `remove` accepts
    // that the calls file may not exist.
    void TearDown() override {
        removeTree(userHome() + "/.config");
        std::filesystem::remove(userHome() + "/systemctl-calls");
    }
    static std::string userHome() { return SshdFixture::users().password.home; }
    // A pointer, as the sshd is created in `SetUp` with its options and a test may stop it early.
    std::unique_ptr<SshdFixture> sshd;
};

// Asks for the same server by name, then by id.
TEST_F(CliUnitsTest, ListsTheUnitsAsTextAndJson) {
    CliRun r = cli({"units", "first server"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Compared whole, so order counts too. `SetUp` writes four unit files, but reloader.service
    // has no row.
    EXPECT_EQ(r.out,
              "user\tactive\ttimer\tbackup.timer\tRun backup every night\n"
              "user\tinactive\tservice\tbackup.service\tNightly backup of /srv=data to the NAS (keep=7)\n"
              "user\tfailed\tservice\tbroken.service\tService whose start command fails\n");

    r = cli({"units", "one", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto list = nlohmann::json::parse(r.out);
    ASSERT_EQ(list.size(), 3u) << r.out;
    // The id keeps the suffix, while name and type split it: backup.timer gives "backup" and
    // "timer".
    EXPECT_EQ(list[0], nlohmann::json({{"id", "backup.timer"},
                                       {"name", "backup"},
                                       {"description", "Run backup every night"},
                                       {"type", "timer"},
                                       {"scope", "user"},
                                       {"state", "active"}}));

    // Diagnostics go to stderr, which keeps them out of the list on stdout.
    r = cli({"units", "one", "--verbose"});
    EXPECT_NE(r.err.find("Unit state: reloading"), std::string::npos) << r.err;
}

TEST_F(CliUnitsTest, FailuresExitNonZero) {
    struct Case {
        QStringList args;
        int code;
        std::string err;
    };
    // Wrong arguments give 2; a well-formed call naming an unknown server gives 1.
    const Case usage[] = {
        {{"units"}, 2, "give a SERVER"},
        {{"units", "one", "two"}, 2, "one SERVER only"},
        {{"units", "one", "--all"}, 2, "unknown option --all"},
        {{"units", "nobody"}, 1, "no server with the id or the one name nobody"},
    };
    for (const Case& c : usage) {
        CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // Stopped after the argument cases, so that this call, with a known server, fails on the
    // connection.
    sshd->stop();
    CliRun r = cli({"units", "one"});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("corvane-cli units: "), std::string::npos) << r.err;
    // Empty output on failure cannot be taken for a list.
    EXPECT_EQ(r.out, "");
}

} // namespace
} // namespace corvane::test
