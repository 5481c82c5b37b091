// corvane-cli run: one command or snippet on several servers of the loopback
// sshd at once, one of them failing.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"

namespace corvane::test {
namespace {

// Runs one command or snippet on several records at once and checks how the separate outcomes
// combine into one exit status. Two records reach the same loopback sshd and a third is refused at
// connect, so a single call can show success and failure side by side. Each test starts the sshd,
// imports the three records and then reads either the text blocks or the JSON lines, looked up by
// server id. The status is 0 only when every chosen server answered and its command succeeded.
class CliRunTest : public CliTest {
protected:
    // "one" and "two" log in; "down" points at a port where nothing listens.
    void importThree(const SshdFixture& sshd) {
        const std::string pwd = SshdFixture::users().password.password;
        nlohmann::json records = nlohmann::json::array();
        records.push_back(sshdRecord(sshd, "one", pwd));
        // The tags overlap: web selects one and two, db selects two and down.
        records.back()["tags"] = {"web"};
        records.push_back(sshdRecord(sshd, "two", pwd));
        records.back()["tags"] = {"web", "db"};
        records.push_back(sshdRecord(sshd, "down", pwd));
        // Replaces the sshd's port, so the connection fails before any login.
        records.back()["port"] = freePort();
        records.back()["tags"] = {"db"};
        importRecords(records);
    }

    void importSnippets(const std::string& json) {
        CliRun r = cli({"snippets", "import", QString::fromStdString(writeFile("snippets.json", json))});
        // A failure here returns from this helper only; the calling test goes on.
        ASSERT_EQ(r.code, 0) << r.err;
    }
};

TEST_F(CliRunTest, RunsOnEveryChosenServerAndFailsWhenOneFails) {
    SshdFixture sshd;
    importThree(sshd);
    const std::string user = SshdFixture::users().password.name;

    // The words after -- reach the remote shell as one command line: it expands $(id -un), splits
    // at the semicolon and sends the second echo to stderr.
    CliRun r = cli({"run", "--all", "--", "echo", "out-$(id -un);", "echo", "err", ">&2"});
    EXPECT_EQ(r.code, 1) << "the server that is down fails the run\n" << r.out << r.err;
    for (const char* id : {"one", "two"}) {
        // Matched as one piece, so the header, stdout and stderr of a server have to stand
        // together and not mix with another server's output.
        const std::string block =
            std::string("=== ") + id + " (" + id + "): exit 0 ===\nout-" + user + "\n--- stderr ---\nerr\n";
        EXPECT_NE(r.out.find(block), std::string::npos) << r.out;
    }
    EXPECT_NE(r.out.find("=== down (down): failed: connect: "), std::string::npos) << r.out;

    // The same as one JSON object per server, and a failing command.
    r = cli({"run", "--tag", "db", "--tag", "web", "--json", "--", "echo", "$(hostname)-x;", "exit", "3"});
    EXPECT_EQ(r.code, 1);
    auto results = linesById(r.out);
    // The two tags add up: two and down from db, one and two from web, which makes three servers.
    ASSERT_EQ(results.size(), 3u) << r.out;
    for (const char* id : {"one", "two"}) {
        EXPECT_EQ(results[id]["name"], id);
        // The command's own status 3 is reported per server, while the CLI itself exits with 1.
        EXPECT_EQ(results[id]["exitCode"], 3) << r.out;
        EXPECT_TRUE(results[id]["stdout"].get<std::string>().ends_with("-x\n")) << r.out;
        EXPECT_EQ(results[id]["stderr"], "");
        // The err object is for a run that could not be completed; a command that ends with a
        // non-zero status is not such a case.
        EXPECT_FALSE(results[id].contains("err"));
    }
    EXPECT_EQ(results["down"]["exitCode"], nullptr);
    EXPECT_EQ(results["down"]["err"]["kind"], "connect") << r.out;

    // Only servers that answer and commands that succeed: exit status 0.
    r = cli({"run", "--server", "two", "--server", "one", "--json", "--", "true"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(linesById(r.out).size(), 2u);
}

TEST_F(CliRunTest, FillsASnippetInForEachServerAndRefusesTerminalKeys) {
    SshdFixture sshd;
    importThree(sshd);
    // The "keys" snippet would create this file, so its absence at the end shows that the script
    // never ran.
    const std::string flag = userDir() + "/typed";
    // The raw string is split to insert the flag's path. ${HOME} is not a server field and has to
    // reach the remote shell untouched, which then fills in the account's home folder.
    importSnippets(R"([{"name": "whoami", "script": "echo ${user}@${host}:${port} ${id} ${name} ${HOME}"},
                      {"name": "keys", "script": "touch )" +
                   flag + R"(${enter} ${CTRL+c}${sleep:1}"}])");

    CliRun r = cli({"run", "--tag", "web", "--snippet", "whoami", "--json"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    auto results = linesById(r.out);
    const std::string user = SshdFixture::users().password.name;
    for (const char* id : {"one", "two"})
        EXPECT_EQ(results[id]["stdout"], user + "@127.0.0.1:" + std::to_string(sshd.port()) + " " + id + " " +
                                             id + " " + SshdFixture::users().password.home + "\n")
            << r.out;

    r = cli({"run", "--all", "--snippet", "keys"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "") << "nothing ran";
    EXPECT_NE(r.err.find("the snippet \"keys\" needs a terminal for ${enter} ${CTRL+c} ${sleep:1}"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(flag));
}

TEST_F(CliRunTest, StuckServersFailAtTheirDeadline) {
    SshdFixture sshd;
    importThree(sshd);
    QElapsedTimer clock;
    clock.start();
    CliRun r = cli({"run", "--all", "--timeout", "2", "--json", "--", "echo started; sleep 30"});
    // Well below the 30 s sleep, so the CLI cannot have waited for the commands to end, yet far
    // enough above the 2 s deadline for a slow machine.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(r.code, 1);
    auto results = linesById(r.out);
    ASSERT_EQ(results.size(), 3u) << r.out;
    EXPECT_EQ(results["down"]["err"]["kind"], "connect");
    EXPECT_TRUE(r.out.starts_with(R"({"id":"down")")) << "printed as it failed, not held up by the others";
    for (const char* id : {"one", "two"}) {
        EXPECT_EQ(results[id]["err"]["kind"], "timeout") << r.out;
        EXPECT_EQ(results[id]["err"]["message"], "Timed out: the command ran longer than 2 s");
        EXPECT_EQ(results[id]["stdout"], "started\n") << "what came before the deadline is kept";
    }
}

TEST_F(CliRunTest, RefusesWhatItCannotRun) {
    SshdFixture sshd;
    importThree(sshd);
    struct Case {
        QStringList args;
        int code;
        std::string error;
    };
    // In the first case "one" exists, but two unknown ids beside it stop the whole run, and the
    // message names just those two.
    for (const Case& c : {
             Case{{"run", "--server", "one", "--server", "nope", "--server", "gone", "--", "true"},
                  1,
                  "no server with id nope gone"},
             Case{{"run", "--tag", "mail", "--", "true"}, 1, "no server has the tag mail"},
             Case{{"run", "--all", "--snippet", "missing"}, 1, "no snippet named \"missing\""},
             Case{{"run", "--all"}, 2, "give either --snippet NAME or -- COMMAND"},
             Case{{"run", "--all", "--tag", "web", "--", "true"}, 2, "one of --server, --tag or --all"},
             Case{{"run", "--all", "--snippet", "x", "--", "true"}, 2, "give either"},
             Case{{"run", "--all", "--timeout", "0", "--", "true"}, 2, "--timeout takes"},
             Case{{"run", "--all", "--"}, 2, "-- needs a command"},
         }) {
        CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << ": " << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << c.args.join(' ').toStdString() << ": " << r.err;
        // These servers would answer, so a command that ran anyway would have printed a result
        // here.
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace corvane::test
