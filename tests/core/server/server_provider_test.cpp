// The refresh loop end to end: records in real stores, OpenSSH's sshd on
// loopback, the real status script installed and run there, and its output
// parsed into the status of this very machine.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "../store/stores_fixture.h"
#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/sync/sync_requester.h"
#include "fixtures/future_wait.h"
#include "fixtures/lsblk_mounts.h"
#include "fixtures/remove_tree.h"
#include "fixtures/sshd_fixture.h"
#include "fixtures/store_env.h"
#include "ssh/try_limiter.h"
#include "status/script/status_cmd_type.h"

namespace corvane::test {
namespace {

// Streams the content up to the end instead of asking for a size first, which matters for files
// under /proc because they report a size of 0. A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The process id keeps test programs running side by side apart, and the random part separates the
// tests within one process.
std::string uniqueSuffix() {
    std::random_device rd;
    return std::to_string(::getpid()) + "-" + std::to_string(rd() % 100000);
}

// Takes the number after the 8 characters of "Threads:"; stoi skips the blanks in front of it.
// Returns -1 when there is no such line.
int threadCount() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// Gives each test its own script directories, known_hosts file and provider on top of the stores
// set up by the base class. A typical test starts an sshd, builds records for it, loads them into
// the provider, runs passes and then looks at the entries.
class ServerProviderTest : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        qtApp(); // the provider's timer needs the application's main thread
        const std::string suffix = uniqueSuffix();
        scriptDir = "/tmp/corvane-test-" + suffix;
        // The "~" is left for the login user's shell on the server to resolve, which is why
        // TearDown has to put that user's home in its place.
        alternateDir = "~/.cache/corvane-test-" + suffix;
        // Tests that fail on purpose depend on this limit: after two counted failures a pass no
        // longer tries the server, unless the count is reset or the limit raised.
        Stores::setting().maxRetryCount.put(2);
        makeProvider({});
    }

    // Replaces the current provider. Call it before load(), because the new provider starts
    // without the entries and connections of the old one.
    void makeProvider(ServerProvider::Deps deps) {
        provider.reset();
        // The known_hosts file belongs to the fixture, so host keys recorded in one test are not
        // seen by another.
        deps.knownHostsPath = khDir.filePath("known_hosts").toStdString();
        provider = std::make_unique<ServerProvider>(std::move(deps));
        provider->scriptPaths() = ScriptPaths(scriptDir, alternateDir);
    }

    void TearDown() override {
        // The provider goes first, while the directories its scripts live in and the stores of the
        // base class are still there.
        provider.reset();
        removeTree(scriptDir);
        // Dropping the "~" turns "~/.cache/x" into the login user's home followed by "/.cache/x".
        removeTree(SshdFixture::users().password.home + alternateDir.substr(1));
        StoresTest::TearDown();
    }

    // Builds a record that can log in to the given sshd with a password. Tests then spoil single
    // fields, such as the password or the port, to provoke one particular failure.
    static Spi record(const std::string& id, const SshdFixture& sshd) {
        ssh::TryLimiter::reset(id); // the counts are process-wide
        Spi s;
        s.id = id;
        s.name = "srv-" + id;
        s.ip = sshd.host();
        s.port = sshd.port();
        s.user = SshdFixture::users().password.name;
        s.pwd = SshdFixture::users().password.password;
        return s;
    }

    // Adds the record to the store and loads the provider from it.
    const Server& load(const Spi& spi) {
        // The record has to be in the store before load(), which builds the provider's entries
        // from there.
        Stores::server().put(spi);
        provider->load();
        return provider->pick(spi.id)->value();
    }

    // Only for ids that are loaded: pick() gives nothing for an unknown id, and the result is
    // dereferenced here without a check. Fetch the entry again after a change that may replace it,
    // such as a load() with new connection parameters.
    const Server& server(const std::string& id) { return provider->pick(id)->value(); }

    // Runs one refresh over the servers and waits for it. A pass covers only servers that may be
    // connected automatically, in contrast to refresh(spi), which asks for one server by hand.
    void pass(int limitMs = 60000) { awaitFuture(provider->refresh(), limitMs); }

    // Mount points of the status's file systems that have a size.
    static void mountsWithSize(const std::vector<Disk>& disks, std::set<std::string>& out, int depth = 0) {
        for (const Disk& d : disks) {
            if (!d.mount.empty() && d.size > 0) out.insert(d.mount);
            // Partitions and volumes hang below their disk as children, so mounts are collected
            // recursively. The depth limit ends the walk at 33 levels even if the nesting goes
            // further.
            if (depth < 32) mountsWithSize(d.children, out, depth + 1);
        }
    }

    // The script in the first-choice directory, not in the alternate one. A test empties this file
    // to make the server print nothing.
    std::string scriptPathOnServer() const {
        return scriptDir + "/" + std::string(ScriptPaths::unixFileName);
    }

    QTemporaryDir khDir;
    std::string scriptDir;
    std::string alternateDir;
    std::unique_ptr<ServerProvider> provider;
    // Collects log lines for the whole test, so the counts compared below are running totals and
    // not per pass.
    LogCapture log;
};

TEST_F(ServerProviderTest, StatusOfThisMachineMatchesWhatTheSystemSays) {
    SshdFixture sshd;
    const Spi spi = record("local", sshd);
    load(spi);
    std::vector<ServerConn> seen;
    // Added before the first pass so that the change to connecting is recorded as well. Each
    // notification stores the state at that moment, which turns `seen` into the exact sequence of
    // states.
    provider->pick(spi.id)->addListener([&] { seen.push_back(server(spi.id).conn); });

    pass();
    const Server& s = server(spi.id);
    ASSERT_EQ(s.conn, ServerConn::finished) << (s.status.err ? s.status.err->message : "");
    EXPECT_FALSE(s.status.err);
    EXPECT_EQ(seen, (std::vector<ServerConn>{ServerConn::connecting, ServerConn::connected,
                                             ServerConn::loading, ServerConn::finished}));
    EXPECT_TRUE(log.contains("Connected to srv-local in "));
    EXPECT_EQ(s.status.system, SystemType::linux);

    // Ground truth read directly from this machine.
    std::istringstream stat(readFile("/proc/stat"));
    // Counts lines such as "cpu0" and "cpu1", where a digit follows the name. The total line has a
    // blank there and is skipped, so a machine with 8 cores gives 8 here and 9 in the status.
    int cores = 0;
    for (std::string line; std::getline(stat, line);)
        if (line.size() > 3 && line.rfind("cpu", 0) == 0 && std::isdigit(static_cast<unsigned char>(line[3])))
            ++cores;
    EXPECT_EQ(s.status.cpu.coresCount, cores + 1) << "the aggregate line counts too";

    std::istringstream meminfo(readFile("/proc/meminfo"));
    std::string key;
    std::int64_t memTotal = 0;
    // Walks the file word by word until the label turns up. The number is compared as it stands,
    // so the status must hold the same unit as /proc/meminfo, which is kB.
    while (meminfo >> key)
        if (key == "MemTotal:" && (meminfo >> memTotal)) break;
    EXPECT_EQ(s.status.mem.total, memTotal);

    // Zeroed and filled with at most 255 bytes, so the name is terminated even when it had to be
    // cut.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    ASSERT_TRUE(s.status.more.contains(StatusCmdType::host));
    EXPECT_EQ(s.status.more.at(StatusCmdType::host), host);

    // The file systems are those lsblk shows mounted with a size: in a chroot
    // or a container there may be none.
    const std::set<std::string> lsblkMounts = lsblkMountsWithSize();
    std::set<std::string> listed;
    mountsWithSize(s.status.disk, listed);
    // Either both sides have mounts or neither has. Beyond that, only mounts missing from lsblk's
    // list are an error; lsblk may show some that the status leaves out.
    EXPECT_EQ(listed.empty(), lsblkMounts.empty());
    for (const auto& mount : listed)
        EXPECT_TRUE(lsblkMounts.contains(mount)) << mount << " is not what lsblk shows";
    EXPECT_FALSE(s.status.netSpeed.rateIn("lo").has_value()) << "a rate needs two samples";

    // The second refresh reuses the connection (no pass through loading)
    // and has rates: our own SSH traffic crosses lo.
    seen.clear();
    // Puts more than a second between the two samples from which the rates are worked out.
    QThread::msleep(1100);
    pass();
    EXPECT_EQ(seen, (std::vector<ServerConn>{ServerConn::finished}));
    ASSERT_TRUE(server(spi.id).status.netSpeed.rateIn("lo").has_value());
    EXPECT_GT(*server(spi.id).status.netSpeed.rateIn("lo"), 0);
    EXPECT_GT(server(spi.id).status.cpu.totalDelta, 0);
    // Still one connection after two passes, and the channels opened for the commands have been
    // closed again.
    EXPECT_EQ(ssh::SSHClient::liveConnectionCount(), 1);
    EXPECT_EQ(server(spi.id).client->openChannelCount(), 0);
}

// One server fails at login and one at the TCP connection, in the same pass, which also shows that
// a failure of one does not keep the other from being handled.
TEST_F(ServerProviderTest, FailuresEndFailedWithTheirKindAndTheRetryLimitStopsTrying) {
    SshdFixture sshd;
    Spi wrongPwd = record("badpwd", sshd);
    wrongPwd.pwd = "not the password";
    Spi closedPort = record("closed", sshd);
    // A port on which nothing is expected to listen, so the connection is refused rather than left
    // hanging.
    closedPort.port = freePort();
    Stores::server().put(wrongPwd);
    Stores::server().put(closedPort);
    provider->load();

    pass();
    const Server& auth = server(wrongPwd.id);
    EXPECT_EQ(auth.conn, ServerConn::failed);
    ASSERT_TRUE(auth.status.err);
    EXPECT_EQ(auth.status.err->kind, "auth");
    EXPECT_EQ(SSHErr(SSHErrType::auth, auth.status.err->message).solution(),
              "Authentication failed, please check whether credentials are correct");
    const Server& conn = server(closedPort.id);
    EXPECT_EQ(conn.conn, ServerConn::failed);
    ASSERT_TRUE(conn.status.err);
    EXPECT_EQ(conn.status.err->kind, "connect");
    EXPECT_EQ(log.count("Connect to srv-closed failed"), 1);

    // With maxRetryCount 3 the next two passes try again, later ones do not.
    Stores::setting().maxRetryCount.put(3);
    // Four passes yield only two more attempts: one failure is already counted, and the limit of 3
    // is reached after the second of these passes.
    for (int i = 0; i < 4; ++i)
        pass();
    EXPECT_EQ(log.count("Connect to srv-closed failed"), 3);
    EXPECT_EQ(ssh::TryLimiter::count(closedPort.id), 3);
    EXPECT_EQ(server(closedPort.id).conn, ServerConn::failed);

    // The retry control resets the count and tries at once.
    ssh::TryLimiter::reset(closedPort.id);
    awaitFuture(provider->refresh(server(closedPort.id).spi));
    EXPECT_EQ(log.count("Connect to srv-closed failed"), 4);
    EXPECT_FALSE(server(closedPort.id).client);
    // Waited for rather than checked at once, because closing a connection may finish a little
    // after the refresh has ended.
    EXPECT_TRUE(waitUntil([] { return ssh::SSHClient::liveConnectionCount() == 0; }, 5000));
}

TEST_F(ServerProviderTest, AChangedHostKeyIsKeptForTheUserAndTrustingItReconnects) {
    SshdFixture sshd;
    const Spi spi = record("hostkey", sshd);
    load(spi);
    pass();
    ASSERT_EQ(server(spi.id).conn, ServerConn::finished);
    // Waiting on the future rethrows its error. Without a refused key there is nothing to trust,
    // and the call must say so instead of doing nothing.
    EXPECT_THROW(awaitFuture(provider->trustNewHostKey(spi.id)), SSHErr); // nothing pending
    const std::string first = sshd.hostKeyFingerprint();
    sshd.stop();
    // The record is left as it is, so the provider meets a different key at an address it already
    // knows.
    sshd.start(/*newHostKey=*/true);
    const std::string second = sshd.hostKeyFingerprint();

    // The dropped connection may cost one pass before the new one is refused.
    for (int i = 0; i < 3 && !server(spi.id).hostKeyChange; ++i) {
        // Each failed try counts towards the limit of 2, so without the reset the loop could run
        // out of attempts before it meets the new key.
        ssh::TryLimiter::reset(spi.id);
        pass();
    }
    const Server& refused = server(spi.id);
    EXPECT_EQ(refused.conn, ServerConn::failed);
    ASSERT_TRUE(refused.hostKeyChange);
    ASSERT_TRUE(refused.status.err);
    EXPECT_EQ(refused.status.err->kind, "connect");
    // Both fingerprints must be in the message, so that the user can compare the recorded key with
    // the offered one.
    EXPECT_NE(refused.status.err->message.find(first), std::string::npos);
    EXPECT_NE(refused.status.err->message.find(second), std::string::npos);
    EXPECT_EQ(refused.hostKeyChange->recorded, (std::vector<KnownHostKey>{{"ssh-ed25519", first}}));
    EXPECT_EQ(refused.hostKeyChange->offered.fingerprint, second);

    // Trusting works past the retry limit and ends with a fresh status.
    ssh::TryLimiter::inc(spi.id);
    // Two increments reach the limit set in SetUp, at which an ordinary pass would skip this
    // server.
    ssh::TryLimiter::inc(spi.id);
    awaitFuture(provider->trustNewHostKey(spi.id));
    // Polls for the end state, as the reconnect may still be running when the trust future is
    // done.
    EXPECT_TRUE(waitUntil([&] { return server(spi.id).conn == ServerConn::finished; }, 60000))
        << (server(spi.id).status.err ? server(spi.id).status.err->message : "");
    EXPECT_FALSE(server(spi.id).hostKeyChange);
    EXPECT_EQ(log.count("Trusted the new host key " + second), 1);
}

TEST_F(ServerProviderTest, AStepThatNeverEndsFailsAtTheDeadlineAndTheNextUpdateReconnects) {
    SshdFixture sshd;
    Stores::setting().keepAliveInterval.put(7);
    Stores::setting().keepAliveCountMax.put(2);
    std::optional<GenClientOptions> used;
    ServerProvider::Deps deps;
    // Shorter than the usual minimum of nine seconds, to keep the test quick.
    deps.stepDeadline = std::chrono::seconds(5);
    // Records the options and then calls the real genClient, so the keep-alive settings can be
    // checked while a true connection is made.
    deps.genClient = [&](const Spi& spi, GenClientOptions o) {
        used = o;
        return genClient(spi, std::move(o));
    };
    makeProvider(std::move(deps));
    // A custom command of the status script that waits while the flag exists,
    // like a `df` on a dead NFS mount.
    const std::string flag = scriptDir + "/hang";
    // The flag lies inside the script directory, which the first pass creates by installing the
    // script. That pass must therefore come before the flag is written further down.
    Spi spi = record("stuck", sshd);
    spi.custom = ServerCustom{};
    spi.custom->cmds = StrMap{{"wait", "while [ -e " + flag + " ]; do sleep 0.2; done; echo free"}};
    load(spi);
    pass();
    ASSERT_EQ(server(spi.id).conn, ServerConn::finished);
    EXPECT_EQ(server(spi.id).status.customCmds.at("wait"), "free");
    ASSERT_TRUE(used);
    EXPECT_EQ(used->keepAliveInterval, std::chrono::seconds(7));
    EXPECT_EQ(used->keepAliveCountMax, 2);
    const auto firstClient = server(spi.id).client;

    // Creates an empty file; its existence alone makes the command wait.
    std::ofstream(flag).close();
    QElapsedTimer clock;
    clock.start();
    pass(30000);
    const Server& s = server(spi.id);
    // Leaves 100 ms of tolerance below the 5 s deadline. Finishing earlier would mean that
    // something other than the deadline ended the step.
    EXPECT_GE(clock.elapsed(), 4900);
    EXPECT_EQ(s.conn, ServerConn::failed);
    ASSERT_TRUE(s.status.err);
    EXPECT_EQ(s.status.err->kind, "getStatus");
    EXPECT_EQ(s.status.err->message, "Timed out: fetching the status took more than 5 s");
    EXPECT_TRUE(log.contains("Update of srv-stuck timed out"));
    EXPECT_FALSE(s.client) << "the connection is closed";
    EXPECT_TRUE(waitUntil([] { return ssh::SSHClient::liveConnectionCount() == 0; }, 10000));

    // The next pass connects anew, as after any failure.
    std::filesystem::remove(flag);
    std::vector<ServerConn> seen;
    provider->pick(spi.id)->addListener([&] { seen.push_back(server(spi.id).conn); });
    pass();
    EXPECT_EQ(server(spi.id).conn, ServerConn::finished);
    EXPECT_FALSE(server(spi.id).status.err);
    ASSERT_FALSE(seen.empty());
    // A reused connection would report only finished, as in the second pass of the first test.
    // Starting with connecting proves that a new one was made.
    EXPECT_EQ(seen.front(), ServerConn::connecting);
    EXPECT_NE(server(spi.id).client, firstClient);
    EXPECT_EQ(ssh::TryLimiter::count(spi.id), 0);
}

TEST_F(ServerProviderTest, AMissingPrivateKeyFailsWithTheMissingKeyKind) {
    SshdFixture sshd;
    Spi keyGone = record("key-gone", sshd);
    keyGone.pubKeyId = "deleted-key";
    Spi jump = record("jump", sshd);
    jump.pubKeyId = "deleted-jump-key";
    // Keeps the pass from visiting the jump server on its own account. Its missing key is then met
    // only on the way to the server behind it.
    jump.autoConnect = false;
    Spi behindJump = record("behind-jump", sshd);
    behindJump.jumpId = jump.id;
    for (const Spi& s : {keyGone, jump, behindJump})
        Stores::server().put(s);
    provider->load();
    pass();
    struct Case {
        std::string id;
        std::string message;
    };
    // The message names the key that is really missing: for the server behind the jump that is the
    // jump server's key, not one of its own.
    for (const Case& c : {Case{keyGone.id, "key [deleted-key] not found"},
                          Case{behindJump.id, "key [deleted-jump-key] not found"}}) {
        const Server& s = server(c.id);
        EXPECT_EQ(s.conn, ServerConn::failed) << c.id;
        ASSERT_TRUE(s.status.err) << c.id;
        // The kind picks the advice the card shows.
        EXPECT_EQ(s.status.err->kind, "noPrivateKey") << c.id;
        EXPECT_EQ(s.status.err->message, c.message) << c.id;
    }
}

TEST_F(ServerProviderTest, StepDeadlineIsThreeRefreshPeriodsAndAtLeastNineSeconds) {
    using std::chrono::seconds;
    // Three times 5 is 15 and three times 10 is 30, while three times 2 is only 6 and is raised to
    // 9. The value 11 would give 33 but is out of range, so it ends at 9 seconds like 0 and -1.
    for (const auto& [setting, deadline] : std::vector<std::pair<std::int64_t, seconds>>{{0, seconds(9)},
                                                                                         {2, seconds(9)},
                                                                                         {3, seconds(9)},
                                                                                         {5, seconds(15)},
                                                                                         {10, seconds(30)},
                                                                                         {11, seconds(9)},
                                                                                         {-1, seconds(9)}})
        EXPECT_EQ(ServerProvider::stepDeadlineFor(setting), deadline) << setting;
}

TEST_F(ServerProviderTest, UnwritableScriptDirectorySwitchesAndStillGetsTheStatus) {
    SshdFixture sshd;
    // Owned by root, not by the login user: the install refuses it.
    std::filesystem::create_directories(scriptDir);
    ::chmod(scriptDir.c_str(), 0755);
    const Spi spi = record("dir", sshd);
    load(spi);

    pass();
    const Server& first = server(spi.id);
    EXPECT_EQ(first.conn, ServerConn::finished);
    // An error and the state finished go together here: the error reports the failed install,
    // while the status itself could still be fetched.
    ASSERT_TRUE(first.status.err);
    EXPECT_EQ(first.status.err->kind, "writeScript");
    EXPECT_FALSE(first.status.more.empty()) << "the status came from the alternate directory";
    EXPECT_EQ(provider->scriptPaths().getScriptDir(spi.id, false), alternateDir);
    EXPECT_EQ(ssh::TryLimiter::count(spi.id), 0) << "a failed install does not count";

    // The alternate directory is remembered for this server, so the second pass goes straight to
    // it and leaves no error.
    pass();
    EXPECT_EQ(server(spi.id).conn, ServerConn::finished);
    EXPECT_FALSE(server(spi.id).status.err);
    EXPECT_FALSE(server(spi.id).status.more.empty());
}

TEST_F(ServerProviderTest, SshdStoppedMidRefreshFailsThenRecoversWithoutLeaks) {
    SshdFixture sshd;
    Spi spi = record("drop", sshd);
    spi.custom = ServerCustom{};
    // Stretches each status fetch to at least three seconds, which gives the test time to stop
    // sshd in the middle of it.
    spi.custom->cmds = StrMap{{"slow", "sleep 3; echo done"}};
    load(spi);
    pass();
    ASSERT_EQ(server(spi.id).conn, ServerConn::finished);
    EXPECT_EQ(server(spi.id).status.customCmds.at("slow"), "done");
    // Measured with one connection open, the same situation as at the end, so that the two counts
    // can be compared.
    const int threadsBefore = threadCount();

    // Runs twice so that anything left behind by a dropped connection would add up.
    for (int round = 0; round < 2; ++round) {
        QFuture<void> running = provider->refresh();
        // The status function is inside its `sleep`.
        waitUntil([] { return false; }, 1000);
        // About one of the three seconds has passed, so the command is still running when the
        // server goes away. The running pass must then end by itself with a failure.
        sshd.stop();
        awaitFuture(running);
        const Server& s = server(spi.id);
        EXPECT_EQ(s.conn, ServerConn::failed);
        ASSERT_TRUE(s.status.err);
        EXPECT_EQ(s.status.err->kind, "getStatus");
        EXPECT_TRUE(log.contains("Get status from srv-drop failed"));

        sshd.start();
        // Clears the failure just counted; with a limit of 2, failures from both rounds could
        // otherwise block the reconnect.
        ssh::TryLimiter::reset(spi.id);
        awaitFuture(provider->refresh(spi));
        EXPECT_EQ(server(spi.id).conn, ServerConn::finished);
        EXPECT_FALSE(server(spi.id).status.err);
        EXPECT_EQ(server(spi.id).status.customCmds.at("slow"), "done");
    }
    // One live connection, no open channel, and no threads left behind by the
    // dropped ones.
    EXPECT_TRUE(waitUntil([] { return ssh::SSHClient::liveConnectionCount() == 1; }, 5000));
    EXPECT_EQ(server(spi.id).client->openChannelCount(), 0);
    EXPECT_LE(threadCount(), threadsBefore);
}

TEST_F(ServerProviderTest, PassesSkipServersThatAreNotToBeConnected) {
    SshdFixture sshd;
    Spi manual = record("manual", sshd);
    // Such a server is loaded and listed, but a pass leaves it disconnected until it is refreshed
    // by hand.
    manual.autoConnect = false;
    const Spi closed = record("closed-by-user", sshd);
    Stores::server().put(manual);
    Stores::server().put(closed);
    provider->load();

    pass();
    EXPECT_EQ(server(manual.id).conn, ServerConn::disconnected);
    EXPECT_EQ(server(closed.id).conn, ServerConn::finished);

    // Closing also marks the server as disconnected by the user. The mark is what makes the next
    // pass skip it, and a refresh by hand removes it.
    provider->closeServer(closed.id);
    EXPECT_EQ(server(closed.id).conn, ServerConn::disconnected);
    EXPECT_FALSE(server(closed.id).client);
    pass();
    EXPECT_EQ(server(closed.id).conn, ServerConn::disconnected);
    EXPECT_TRUE(waitUntil([] { return ssh::SSHClient::liveConnectionCount() == 0; }, 5000));

    // By hand both come back; afterwards passes include them again.
    awaitFuture(provider->refresh(manual));
    awaitFuture(provider->refresh(closed));
    EXPECT_EQ(server(manual.id).conn, ServerConn::finished);
    EXPECT_EQ(server(closed.id).conn, ServerConn::finished);
    EXPECT_FALSE(provider->isManuallyDisconnected(closed.id));

    // An unknown id is logged and otherwise ignored.
    provider->closeServer("no-such-id");
    EXPECT_TRUE(log.contains("Server with id no-such-id not found"));
}

TEST_F(ServerProviderTest, KeepStatusWhenErrKeepsTheLastStatusOnEmptyOutput) {
    SshdFixture sshd;
    const Spi spi = record("empty", sshd);
    load(spi);
    pass();
    ASSERT_EQ(server(spi.id).conn, ServerConn::finished);
    // A value from the good status, used at the end to show that a failed update does not wipe
    // what was known before.
    const std::int64_t memTotal = server(spi.id).status.mem.total;

    // The status function now prints nothing.
    std::ofstream(scriptPathOnServer(), std::ios::trunc).close();
    Stores::setting().keepStatusWhenErr.put(true);
    pass();
    EXPECT_EQ(server(spi.id).conn, ServerConn::finished);
    EXPECT_FALSE(server(spi.id).status.err);
    EXPECT_EQ(ssh::TryLimiter::count(spi.id), 0);

    Stores::setting().keepStatusWhenErr.put(false);
    pass();
    const Server& s = server(spi.id);
    EXPECT_EQ(s.conn, ServerConn::failed);
    ASSERT_TRUE(s.status.err);
    // Kind and message are compared letter for letter, so the spelling here has to match the
    // source exactly. Nothing follows "raw:" because the output was empty.
    EXPECT_EQ(s.status.err->kind, "segements");
    EXPECT_EQ(s.status.err->message, "Seperate segments failed, raw:\n");
    EXPECT_EQ(s.status.mem.total, memTotal);
}

TEST_F(ServerProviderTest, ManualRefreshWhileConnectingOpensNoSecondClient) {
    SshdFixture sshd;
    const Spi spi = record("twice", sshd);
    load(spi);
    QFuture<void> loop = provider->refresh();
    // The state changes before refresh() returns, without waiting for the event loop. That is how
    // a second caller can see that a connection is under way.
    EXPECT_EQ(server(spi.id).conn, ServerConn::connecting);
    auto client = server(spi.id).client;
    // Requested while the first connection is still being set up. It has to share that client,
    // which the unchanged client and the single live connection confirm.
    QFuture<void> manual = provider->refresh(spi);
    awaitFuture(manual);
    awaitFuture(loop);
    EXPECT_EQ(server(spi.id).client, client);
    EXPECT_EQ(server(spi.id).conn, ServerConn::finished);
    EXPECT_EQ(ssh::SSHClient::liveConnectionCount(), 1);
}

TEST_F(ServerProviderTest, DeletingOrReloadingAChangedRecordClosesItsConnection) {
    SshdFixture sshd;
    const Spi a = record("a", sshd);
    const Spi b = record("b", sshd);
    Stores::server().put(a);
    Stores::server().put(b);
    provider->load();
    pass();
    ASSERT_EQ(ssh::SSHClient::liveConnectionCount(), 2);

    // Deleting removes the entry, the stored record and the id in the order together.
    provider->delServer(a.id);
    EXPECT_FALSE(provider->pick(a.id));
    EXPECT_FALSE(Stores::server().have(a));
    EXPECT_EQ(provider->serverOrder.value(), std::vector<std::string>{b.id});

    // A restore changed b's port: a new entry, the old connection closed.
    Spi moved = b;
    moved.port = freePort();
    Stores::server().put(moved);
    // Taken before the reload, so that the entry from before can be compared with the new one.
    auto before = provider->pick(b.id);
    provider->load();
    EXPECT_NE(provider->pick(b.id), before);
    EXPECT_EQ(provider->pick(b.id)->value().conn, ServerConn::disconnected);
    EXPECT_TRUE(waitUntil([] { return ssh::SSHClient::liveConnectionCount() == 0; }, 5000));
}

TEST_F(ServerProviderTest, LoadKeepsUnchangedEntriesAndOrdersByTheSetting) {
    SshdFixture sshd;
    Spi a = record("a", sshd), b = record("b", sshd), c = record("c", sshd);
    a.tags = std::vector<std::string>{"web", "eu"};
    b.tags = std::vector<std::string>{"eu", "db"};
    for (const auto& s : {a, b, c})
        Stores::server().put(s);
    // "gone" has no record and "c" is listed twice, so both extras are dropped; b is missing and
    // is appended. The corrected order is also written back to the setting.
    Stores::setting().serverOrder.put({"c", "gone", "a", "c"});
    provider->load();
    EXPECT_EQ(provider->serverOrder.value(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Stores::setting().serverOrder.fetch(), (std::vector<std::string>{"c", "a", "b"}));
    // Each tag appears once, at the place where it was first met: "eu" is shared by a and b but
    // listed only once.
    EXPECT_EQ(provider->_tags.value(), (std::vector<std::string>{"web", "eu", "db"}));

    // Only the name changed: same entry, new record.
    auto node = provider->pick("a");
    Spi renamed = a;
    renamed.name = "renamed";
    Stores::server().put(renamed);
    provider->load();
    EXPECT_EQ(provider->pick("a"), node);
    EXPECT_EQ(node->value().spi.name, "renamed");
}

// Notes the delay of each request instead of running a sync, so the test can count the requests.
struct RecordingSync : SyncRequester {
    std::vector<int> delays;
    void requestSync(int delayMs) override { delays.push_back(delayMs); }
};

TEST_F(ServerProviderTest, RecordChangesGoThroughTheStoreAndTheOrder) {
    SshdFixture sshd;
    auto sync = std::make_shared<RecordingSync>();
    // Shared by the whole process, so it is set back to null at the end of the test.
    SyncRequester::setShared(sync);
    provider->load();
    const Spi a = record("a", sshd);
    provider->addServer(a);
    EXPECT_TRUE(Stores::server().have(a));
    EXPECT_EQ(Stores::setting().serverOrder.fetch(), std::vector<std::string>{"a"});
    EXPECT_EQ(server("a").conn, ServerConn::connecting) << "adding starts an update";
    // The update must have ended before the client is remembered; the next steps compare against
    // this connection.
    ASSERT_TRUE(waitUntil([&] { return server("a").conn == ServerConn::finished; }));
    auto client = server("a").client;

    // A new name keeps the connection; a new id moves the entry.
    Spi renamed = a;
    renamed.name = "A";
    renamed.id = "a2";
    // Takes the old and the new record, since the old id is needed to find the entry when the id
    // itself changes.
    provider->updateServer(a, renamed);
    EXPECT_FALSE(provider->pick("a"));
    EXPECT_EQ(server("a2").client, client);
    EXPECT_EQ(server("a2").spi.name, "A");
    EXPECT_EQ(provider->serverOrder.value(), std::vector<std::string>{"a2"});
    EXPECT_EQ(Stores::server().fetch(), std::vector<Spi>{renamed});

    // A new port connects anew at once, not through the old connection.
    Spi moved = renamed;
    // Nothing is expected to answer on this port, so the failure shows that the new address was
    // really tried and the old connection was not reused.
    moved.port = freePort();
    provider->updateServer(renamed, moved);
    EXPECT_NE(server("a2").client, client);
    ASSERT_TRUE(waitUntil([&] { return server("a2").conn == ServerConn::failed; }));
    EXPECT_EQ(server("a2").status.err->kind, "connect");

    provider->delServer("a2");
    EXPECT_TRUE(Stores::server().fetch().empty());
    EXPECT_TRUE(Stores::setting().serverOrder.fetch().empty());
    // Every change asks the backup sync for a run a second later.
    EXPECT_EQ(sync->delays, (std::vector<int>{1000, 1000, 1000, 1000}));
    SyncRequester::setShared(nullptr);
}

TEST_F(ServerProviderTest, AutoRefreshIntervalFollowsTheSetting) {
    provider->load();
    struct Case {
        std::int64_t setting;
        int seconds;
        bool warned;
    };
    // 0 turns the refresh off without a warning. 1, 11 and -2 are out of range and fall back to 3
    // seconds with a warning, while 5 and 10 are used as they are. The log text contains the value
    // and the comma after it, so the warning for 1 is not confused with the one for 11.
    for (const Case& c : {Case{0, 0, false}, Case{1, 3, true}, Case{5, 5, false}, Case{11, 3, true},
                          Case{-2, 3, true}, Case{10, 10, false}}) {
        Stores::setting().serverStatusUpdateInterval.put(c.setting);
        // Called again while the timer of the previous case may be running; it must take over the
        // new interval, and for 0 it must stop.
        provider->startAutoRefresh();
        EXPECT_EQ(provider->autoRefreshRunning(), c.seconds != 0) << c.setting;
        EXPECT_EQ(provider->autoRefreshSeconds(), c.seconds) << c.setting;
        EXPECT_EQ(log.contains("Invalid duration: " + std::to_string(c.setting) + ", use default 3"),
                  c.warned)
            << c.setting;
    }
    provider->stopAutoRefresh();
    EXPECT_FALSE(provider->autoRefreshRunning());
}

// Another process (the CLI) writing the server box while the provider runs:
// its second connection to the same database stands in for it here.
TEST_F(ServerProviderTest, RecordsWrittenByAnotherProcessReachTheProvider) {
    SshdFixture sshd;
    const Spi kept = record("kept", sshd);
    load(kept);
    pass();
    ASSERT_EQ(server(kept.id).conn, ServerConn::finished);
    const auto firstClient = server(kept.id).client;

    auto otherDb = std::make_shared<store::BoxDatabase>(dataDir());
    // Done before the store is opened, so that the second connection can work with the encrypted
    // box.
    store::HiveEnc::initCipher(*otherDb);
    ServerStore other;
    other.init(otherDb);
    std::vector<std::string> orders;
    // Only the fact that the order changed matters, so an empty text is stored as a mark.
    provider->serverOrder.addListener([&] { orders.push_back(""); });
    // Reads of the app's connection look for other processes' changes, as
    // the app's look timer does.
    auto seen = [&](auto done) {
        return waitUntil([&] {
            Stores::server().keys();
            return done();
        });
    };

    // Added, and renamed without touching the connection.
    const Spi added = record("added", sshd);
    other.put(added);
    Spi renamed = kept;
    renamed.name = "renamed";
    renamed.tags = std::vector<std::string>{"t1"};
    other.put(renamed);
    ASSERT_TRUE(seen([&] { return provider->pick(added.id) && server(kept.id).spi.name == "renamed"; }));
    EXPECT_EQ(provider->ids(), (std::vector<std::string>{kept.id, added.id}));
    EXPECT_EQ(provider->serverOrder.value(), (std::vector<std::string>{kept.id, added.id}));
    EXPECT_FALSE(orders.empty());
    EXPECT_EQ(provider->_tags.value(), (std::vector<std::string>{"t1"}));
    EXPECT_EQ(server(kept.id).conn, ServerConn::finished);
    EXPECT_EQ(server(kept.id).client, firstClient);
    // A server added from outside is only listed; it is the next pass that connects it.
    EXPECT_EQ(server(added.id).conn, ServerConn::disconnected);

    // Removed.
    other.remove(added.id);
    ASSERT_TRUE(seen([&] { return !provider->pick(added.id); }));
    EXPECT_EQ(provider->ids(), (std::vector<std::string>{kept.id}));
    EXPECT_EQ(provider->serverOrder.value(), (std::vector<std::string>{kept.id}));
    EXPECT_EQ(server(kept.id).client, firstClient);

    // A changed connection parameter: the next pass connects anew (the
    // other server is gone, so no second install writes the same script).
    Spi withCmd = renamed;
    // A changed custom command counts as a connection parameter, unlike the name and the tags
    // above. The client is dropped as soon as the change is noticed, and the following pass makes
    // a new one.
    withCmd.custom = ServerCustom{};
    withCmd.custom->cmds = StrMap{{"hello", "echo hi"}};
    other.put(withCmd);
    ASSERT_TRUE(seen([&] { return server(kept.id).spi == withCmd; }));
    EXPECT_FALSE(server(kept.id).client);
    pass();
    EXPECT_EQ(server(kept.id).conn, ServerConn::finished);
    EXPECT_NE(server(kept.id).client, firstClient);
    EXPECT_EQ(server(kept.id).status.customCmds.at("hello"), "hi");

    // The provider's own writes are not taken for another process's.
    const Spi own = record("own", sshd);
    provider->addServer(own);
    provider->delServer(own.id);
    QThread::msleep(100);
    Stores::server().keys();
    // The condition is never true, so this just waits, giving a wrongly noticed change time to
    // show up.
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(provider->pick(own.id));
    // The log covers the whole test: the one addition and the one removal are those made through
    // the other store, and the provider's own add and delete must not raise either count.
    EXPECT_EQ(log.count("was added by another process"), 1);
    EXPECT_EQ(log.count("was removed by another process"), 1);
}

} // namespace
} // namespace corvane::test
