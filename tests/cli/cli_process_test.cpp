// corvane-cli ps and kill against the loopback sshd, through the app's own
// connection, status script and process function.

#include <QThread>

#include <random>

#include "cli_test_fixture.h"

namespace corvane::test {
namespace {

// Starts a long sleep under the sshd's password account, finds it again with ps by its PID, and
// ends it with kill. The command line carries a random number, so the checks can tell this process
// from another sleep. The second test starts no sshd and imports no server: its arguments have to
// be refused before a connection is tried.
class CliProcessTest : public CliTest {};

TEST_F(CliProcessTest, ListsAndStopsAProcess) {
    SshdFixture sshd;
    importRecords(nlohmann::json::array({sshdRecord(sshd, "box", SshdFixture::users().password.password)}));
    const SshdTestUser& user = SshdFixture::users().password;
    std::random_device rd;
    // From 50000 to 99999 seconds, so the process outlives the test unless kill ends it.
    const std::string seconds = std::to_string(50000 + rd() % 50000);
    // With its input and output redirected, the background sleep does not hold the session's
    // streams open, and runAs gets just the PID that echo prints.
    const std::string pid =
        sshd.runAs(user, "nohup sleep " + seconds + " >/dev/null 2>&1 </dev/null & echo $!");
    const std::int64_t n = std::stoll(pid);

    CliRun r = cli({"ps", "box", "--json", "--sort", "pid"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["id"], "box");
    EXPECT_TRUE(j["error"].is_null());
    bool found = false;
    // Starting from 0 and demanding a strictly larger PID each time checks the sorting and rules
    // out duplicates.
    std::int64_t last = 0;
    for (const auto& p : j["procs"]) {
        EXPECT_GT(p["pid"].get<std::int64_t>(), last);
        last = p["pid"];
        if (p["pid"] == n) {
            found = true;
            EXPECT_EQ(p["command"], "sleep " + seconds);
            EXPECT_EQ(p["user"], user.name);
            EXPECT_TRUE(p["cpu"].is_number());
        }
    }
    EXPECT_TRUE(found) << r.out;

    r = cli({"ps", "box", "--sort", "name"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("     PID USER          %CPU  %MEM COMMAND\n")) << r.out;
    EXPECT_NE(r.out.find(" sleep " + seconds + "\n"), std::string::npos) << r.out;

    r = cli({"kill", "box", QString::number(n)});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "stopped " + std::to_string(n) + " (sleep " + seconds + ")\n");
    // Gone now: no longer listed, so nothing is sent. Until its reaper
    // collects it (slow on a loaded machine) it may still be listed as a
    // zombie, which is refused as another command.
    for (int i = 0; i < 20; ++i) {
        r = cli({"kill", "box", QString::number(n)});
        if (r.err.find("lists no process ") != std::string::npos) break;
        QThread::msleep(500);
    }
    // r holds the last answer, whether the loop broke off early or used up its 20 tries, about 10
    // s of waiting plus the calls themselves.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("lists no process " + std::to_string(n)), std::string::npos) << r.err;
}

TEST_F(CliProcessTest, RefusesWhatItCannotDo) {
    struct Case {
        QStringList args;
        int code;
        const char* says;
    };
    // No record named box exists here, so the status 2 cases also show that arguments are checked
    // before the server is looked up.
    const Case cases[] = {
        {{"ps"}, 2, "give one SERVER"},
        {{"ps", "box", "--sort", "size"}, 2, "--sort takes cpu, mem, pid, user or name"},
        {{"kill", "box", "0"}, 2, "a PID from 1 to 2147483647"},
        {{"kill", "box", "-1"}, 2, "unknown option -1"},
        {{"kill", "box", "12x"}, 2, "a PID from 1"},
        {{"ps", "nobody-here"}, 1, "no server with the id or the one name nobody-here"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace corvane::test
