// corvane-cli as a user runs it: the built binary, its own data directory
// (HOME points at a temporary one), and for `monitor` the loopback sshd.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"
#include "fixtures/cli_run.h"
#include "fixtures/lsblk_mounts.h"
#include "fixtures/sshd_fixture.h"

namespace corvane::test {
namespace {

// Follows two records through import, both list formats, replacement and removal. The first has an
// id and tags, the second neither, so the second shows how a missing id is filled in.
TEST_F(CliTest, ServersImportListAndRemove) {
    const std::string file = writeFile("servers.json", R"([
        {"name": "web", "ip": "192.0.2.10", "port": 22, "user": "root", "pwd": "s3cret", "id": "web1",
         "tags": ["eu", "prod"]},
        {"name": "db", "ip": "192.0.2.11", "port": 2222, "user": "admin"}
    ])");
    CliRun r = cli({"servers", "import", QString::fromStdString(file)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "imported 2 server(s): 2 added, 0 replaced\n");

    r = cli({"servers", "list"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, "web1\tweb\troot@192.0.2.10:22\teu,prod");
    // The id of this record is generated, so the line is searched from the tab after the id and
    // not compared whole.
    EXPECT_NE(second.find("\tdb\tadmin@192.0.2.11:2222"), std::string::npos) << second;
    // The text before the first tab, kept to check at the end that removing web1 leaves this
    // record alone.
    const std::string dbId = second.substr(0, second.find('\t'));
    EXPECT_FALSE(dbId.empty()) << "a record without an id gets one";

    r = cli({"servers", "list", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto list = nlohmann::json::parse(r.out);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["id"], "web1");
    EXPECT_FALSE(list[0].contains("pwd")) << "passwords are never printed";
    // The missing key alone would not rule out the password under another name, so the whole
    // output is searched too.
    EXPECT_EQ(r.out.find("s3cret"), std::string::npos);

    // Importing the same id again replaces the record.
    r = cli(
        {"servers", "import",
         QString::fromStdString(writeFile(
             "one.json", R"({"name": "web2", "ip": "192.0.2.12", "port": 22, "user": "u", "id": "web1"})"))});
    // The name changed from web to web2 and still counts as replaced: records are matched by id,
    // not by name.
    EXPECT_EQ(r.out, "imported 1 server(s): 0 added, 1 replaced\n") << r.err;

    r = cli({"servers", "remove", "web1"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The second removal finds nothing and must say so with code 1.
    r = cli({"servers", "remove", "web1"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("no server with id web1"), std::string::npos);
    r = cli({"servers", "list"});
    EXPECT_EQ(r.out.find("web"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(dbId), std::string::npos);
}

// Goes through files that fail at different points: parsing, the outer type, a field's type, a
// port range and empty required fields. None of them may leave a record behind.
TEST_F(CliTest, ServersImportRejectsBadFilesWhole) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The third file starts with a valid record, and its error names "record 2", counted from 1.
    // If records were stored while reading, "a" would show up in the list after the loop.
    for (
        const Case& c :
        {Case{"not json", "parse error"}, Case{"42", "expected a list"},
         Case{
             R"([{"name": "a", "ip": "h", "port": 22, "user": "u"}, {"name": "b", "ip": 5, "port": 22, "user": "u"}])",
             "record 2"},
         Case{R"([{"name": "a", "ip": "h", "user": "u", "port": 70000}])", "port out of range"},
         Case{R"([{"name": "no address", "ip": "", "port": 22, "user": ""}])", "ip and user are required"}}) {
        CliRun r = cli({"servers", "import", QString::fromStdString(writeFile("bad.json", c.text))});
        EXPECT_EQ(r.code, 1) << c.text;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << c.text << " -> " << r.err;
    }
    // One check after the loop is enough, since the home starts empty and a record from any of the
    // files would still be listed.
    EXPECT_EQ(cli({"servers", "list"}).out, "") << "nothing was imported";
    // A file that cannot be read gives 1, like a bad one; an unknown subcommand is wrong usage and
    // gives 2.
    EXPECT_EQ(cli({"servers", "import", "/nonexistent.json"}).code, 1);
    EXPECT_EQ(cli({"servers", "frobnicate"}).code, 2);
}

// Reads /proc/meminfo word by word. From "MemTotal: 16384 kB" it takes the key, then 16384 as the
// number; other words are passed over. Returns -1 if the entry is missing or has no number.
std::int64_t memTotalKb() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    std::int64_t v = 0;
    while (in >> key)
        if (key == "MemTotal:" && (in >> v)) return v;
    return -1;
}

// Monitors three records of the loopback sshd: one that logs in, one with a wrong password and one
// whose user would have to be asked. The last two must end as failures instead of waiting for
// input.
TEST_F(CliTest, MonitorOnceShowsThisMachineAndFailsWithoutPrompting) {
    SshdFixture sshd;
    const auto& users = SshdFixture::users();
    nlohmann::json records = nlohmann::json::array();
    records.push_back(sshdRecord(sshd, "good", users.password.password));
    records.push_back(sshdRecord(sshd, "badpwd", "wrong"));
    records.push_back(sshdRecord(sshd, "kbd", "")); // keyboard-interactive only: would need a dialog
    // Changes the record just pushed, so it has to follow directly after its `push_back`.
    records.back()["user"] = users.kbd.name;
    importRecords(records);

    CliRun r = cli({"monitor", "--once", "--json"});
    // One failed server is enough for code 1, even though another one finished.
    EXPECT_EQ(r.code, 1) << "a server failed" << r.err;
    auto byId = linesById(r.out);
    // Stops here on a wrong count, because `byId[...]` below would quietly add a null entry for a
    // missing id.
    ASSERT_EQ(byId.size(), 3u) << r.out;
    const auto& good = byId["good"];
    EXPECT_EQ(good["state"], "finished") << good.dump();
    // The sshd runs on this machine, so the total must match the local value exactly.
    EXPECT_EQ(good["mem"]["total"], memTotalKb());
    // In a chroot or a container lsblk shows no mounted file system.
    EXPECT_EQ(good["disk"]["size"].get<std::int64_t>() > 0, !lsblkMountsWithSize().empty()) << good.dump();
    EXPECT_FALSE(good["uptime"].get<std::string>().empty());
    for (const char* id : {"badpwd", "kbd"}) {
        EXPECT_EQ(byId[id]["state"], "failed") << id;
        EXPECT_EQ(byId[id]["err"]["kind"], "auth") << id;
    }

    r = cli({"monitor", "--once"});
    EXPECT_NE(r.out.find("good  finished  cpu "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("badpwd  failed  auth: "), std::string::npos) << r.out;
}

// Checks that a silent server neither holds back the output of the others nor keeps the command
// running past its timeout.
TEST_F(CliTest, MonitorOncePrintsEachServerAsItAnswersAndReportsTheSilentOnesFailed) {
    SshdFixture sshd;
    const std::string pwd = SshdFixture::users().password.password;
    // "stuck" runs a custom command that waits as long as the flag exists.
    const std::string flag = userDir() + "/hang";
    // The flag must exist before the monitor starts, or the remote loop would end at once and
    // "stuck" would answer.
    std::ofstream(flag).close();
    nlohmann::json records = nlohmann::json::array();
    records.push_back(sshdRecord(sshd, "good", pwd));
    records.push_back(sshdRecord(sshd, "stuck", pwd));
    records.back()["custom"]["cmds"] = {{"wait", "while [ -e " + flag + " ]; do sleep 0.2; done"}};
    records.push_back(sshdRecord(sshd, "jump", pwd)); // left disconnected on purpose
    records.back()["autoConnect"] = false;
    importRecords(records);

    // With --interval 10 a step of an update may take 30 s: the overall
    // deadline of 20 s comes first.
    QElapsedTimer clock;
    clock.start();
    // Started without waiting for the end, unlike `cli`, so that output can be read while the
    // process still runs.
    auto p = startCli({"monitor", "--once", "--json", "--interval", "10", "--timeout", "20"}, options());
    std::string out;
    bool runningWhenGoodArrived = false;
    // Ends when good's line has arrived, when the process has stopped or after 60 s, so a missing
    // line cannot hang the test.
    while (clock.elapsed() < 60000 && out.find("\"id\":\"good\"") == std::string::npos &&
           p->state() != QProcess::NotRunning) {
        p->waitForReadyRead(200);
        out += p->readAllStandardOutput().toStdString();
        // Taken again after each read. If good's line came only with output collected after the
        // process had ended, this is false and the check below fails.
        runningWhenGoodArrived = p->state() != QProcess::NotRunning;
    }
    EXPECT_TRUE(runningWhenGoodArrived) << "the answering server is printed while the other one is silent";
    EXPECT_TRUE(p->waitForFinished(60000));
    out += p->readAllStandardOutput().toStdString();
    // Lets the remote loop finish. It must come after the process has ended: removed earlier, the
    // flag would let "stuck" answer before the timeout.
    std::filesystem::remove(flag);
    // The clock started before the process, so less than 20 s would mean that the command gave up
    // early.
    EXPECT_GE(clock.elapsed(), 20000);
    EXPECT_EQ(p->exitCode(), 1) << p->readAllStandardError().toStdString();

    auto byId = linesById(out);
    ASSERT_EQ(byId.size(), 3u) << out;
    EXPECT_EQ(byId["good"]["state"], "finished") << out;
    EXPECT_EQ(byId["jump"]["state"], "disconnected") << out;
    EXPECT_EQ(byId["stuck"]["state"], "failed") << out;
    // The 20 comes from `--timeout`, and the state tells how far the server got: it was still
    // loading.
    EXPECT_EQ(byId["stuck"]["err"]["message"], "No answer within 20 s (state loading)") << out;
}

// Here the disconnected server is the only one that does not finish, so code 0 shows that it does
// not count as a failure. In the test above, "stuck" causes the 1.
TEST_F(CliTest, MonitorOnceDoesNotCountAServerLeftDisconnectedAsFailed) {
    SshdFixture sshd;
    nlohmann::json records = nlohmann::json::array();
    records.push_back(sshdRecord(sshd, "good", SshdFixture::users().password.password));
    records.push_back(sshdRecord(sshd, "jump", "")); // autoConnect off: never tried
    records.back()["autoConnect"] = false;
    importRecords(records);

    CliRun r = cli({"monitor", "--once"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("good  finished  cpu "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("jump  disconnected\n"), std::string::npos) << r.out;
}

} // namespace
} // namespace corvane::test
