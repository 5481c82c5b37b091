// corvane-cli containers against the loopback sshd, where the real docker
// command line client talks to FakeDockerEngine: listing, commands, the
// engine's errors and a missing engine.

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"
#include "fixtures/fake_docker_engine.h"

namespace corvane::test {
namespace {

// Sets up a server record whose docker command reaches a fake engine through a Unix socket. The
// engine starts with one running container, one stopped container and one image, and the tests
// read its state back directly to see what a command really did.
class CliContainersTest : public CliTest {
protected:
    void SetUp() override {
        const std::string docker = dockerClient();
        // GTEST_SKIP returns from SetUp and the test body does not run, so engine staying null
        // here does no harm.
        if (docker.empty()) GTEST_SKIP() << noDockerClient;
        sshd.addCommand("docker", docker);
        ASSERT_TRUE(socketDir.isValid());
        ::chmod(socketDir.path().toLocal8Bit().constData(), 0755);
        // QTemporaryDir creates its directory for the owner alone. The 0755 above and the socket
        // mode 0666 let another login account reach the engine. The ids are 12 distinct characters
        // plus 52 fillers, 64 in all; the plain listing shows just the first 12.
        engine = std::make_unique<FakeDockerEngine>(
            socketDir.filePath("d.sock").toStdString(), 0666,
            std::vector<FakeDockerEngine::Container>{
                {"3f4e5d6c7b8a" + std::string(52, '1'), "web", "nginx:1.27", "nginx", 1797560000, true},
                {"9a8b7c6d5e4f" + std::string(52, '2'), "db", "postgres:16", "postgres", 1797550000, false}},
            std::vector<FakeDockerEngine::Image>{
                {"b1c2d3e4f5a6" + std::string(52, '3'), {"nginx:1.27"}, 191670000, 1797000000}});
        nlohmann::json records = nlohmann::json::array();
        records.push_back(sshdRecord(sshd, "one", SshdFixture::users().password.password));
        // The name now differs from the id "one", so the tests can address the server by either.
        records.back()["name"] = "first server";
        importRecords(records);
    }
    // Members are destroyed in reverse order: the ssh server goes first, then the engine, and the
    // directory with its socket last.
    QTemporaryDir socketDir;
    std::unique_ptr<FakeDockerEngine> engine;
    SshdFixture sshd;
};

// The steps build on each other. The host is stored first and used by the later calls, and web is
// stopped, started and finally removed.
TEST_F(CliContainersTest, ListsAndRunsCommands) {
    CliRun r = cli({"containers", "one", "host", QString::fromStdString(engine->host())});
    ASSERT_EQ(r.code, 0) << r.err;

    r = cli({"containers", "first server", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["engine"], "docker");
    EXPECT_TRUE(j["version"].is_string());
    ASSERT_EQ(j["containers"].size(), 2u) << r.out;
    EXPECT_EQ(j["containers"][0]["name"], "web");
    EXPECT_EQ(j["containers"][0]["running"], true);
    EXPECT_EQ(j["containers"][0]["cpu"], "25.00%");
    EXPECT_EQ(j["containers"][1]["state"], "Exited (0) 3 hours ago");
    ASSERT_EQ(j["images"].size(), 1u);
    EXPECT_EQ(j["images"][0]["repository"], "nginx");
    EXPECT_EQ(j["images"][0]["tag"], "1.27");

    r = cli({"containers", "one", "stop", "web"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Asks the engine itself, so a command that merely reports success would not pass.
    EXPECT_FALSE(engine->containers()[0].running);

    r = cli({"containers", "one"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("3f4e5d6c7b8a\tweb\tnginx:1.27\tExited (0) 3 hours ago"), std::string::npos)
        << r.out;

    // web has to be running again, or the plain rm below would not be refused.
    r = cli({"containers", "one", "start", "web"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The engine's refusal is the message.
    r = cli({"containers", "one", "rm", "web"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("container is running: stop the container before removing or force remove"),
              std::string::npos)
        << r.err;
    r = cli({"containers", "one", "rm-force", "web"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Only db is left.
    EXPECT_EQ(engine->containers().size(), 1u);
}

TEST_F(CliContainersTest, MissingEngineAndUsage) {
    // Podman is asked for through a login shell that finds no programs.
    const std::string shell = userDir() + "/nopath-sh";
    {
        QFile f(QString::fromStdString(shell));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The wrapper sets a PATH without programs and then starts /bin/sh by its full path,
        // handing on its arguments. Built-ins still work, but podman cannot be found.
        f.write("#!/bin/sh\nPATH=/nonexistent exec /bin/sh \"$@\"\n");
    }
    ::chmod(shell.c_str(), 0755);
    const SshdTestUser& bench = SshdFixture::users().bench;
    SshdFixture::setLoginShell(bench, shell);
    // The destructor puts /bin/sh back even when an ASSERT leaves the test early; otherwise later
    // logins of this account would still get the wrapper.
    struct Restore {
        const SshdTestUser& user;
        ~Restore() { SshdFixture::setLoginShell(user, "/bin/sh"); }
    } restore{bench};
    nlohmann::json record = sshdRecord(sshd, "bare", bench.password);
    // Logs in as the account whose shell was just replaced.
    record["user"] = bench.name;
    importRecords(nlohmann::json::array({record}));

    CliRun r = cli({"containers", "bare", "engine", "podman"});
    ASSERT_EQ(r.code, 0) << r.err;
    r = cli({"containers", "bare"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ContainerErr<NotInstalled>: null"), std::string::npos) << r.err;
    // The engine's name is still printed, with "unknown" in place of a version, although the
    // command fails.
    EXPECT_NE(r.out.find("podman unknown"), std::string::npos) << r.out;

    // A missing container name is a usage error, code 2; a server that does not exist is a failure
    // at run time, code 1.
    r = cli({"containers", "one", "start"});
    EXPECT_EQ(r.code, 2);
    r = cli({"containers", "nobody"});
    EXPECT_EQ(r.code, 1);
}

} // namespace
} // namespace corvane::test
