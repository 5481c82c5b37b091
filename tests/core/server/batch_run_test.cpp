// One command on many servers: the bound on servers at work at once, the
// deadlines of a login and of a command, and failures that happen before
// anything is opened.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "../store/stores_fixture.h"
#include "core/server/batch_run.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"

namespace corvane::test {
namespace {

// Gives each test its own known_hosts file in a temporary directory, so host keys accepted in one
// test do not reach the next.
class BatchRunTest : public StoresTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so the store setup runs only because it is
        // called here.
        StoresTest::SetUp();
        qtApp();
    }

    static Spi record(const std::string& id, const std::string& host, int port) {
        Spi s;
        s.id = id;
        s.name = "srv-" + id;
        s.ip = host;
        s.port = port;
        s.user = SshdFixture::users().password.name;
        s.pwd = SshdFixture::users().password.password;
        return s;
    }

    BatchRun::Options options(int concurrency) {
        BatchRun::Options o;
        o.concurrency = concurrency;
        o.client.knownHostsPath = khDir.filePath("known_hosts").toStdString();
        return o;
    }

    // Every result, in the order they came.
    std::vector<BatchRunResult> runAll(std::vector<BatchRun::Job> jobs, BatchRun::Options o) {
        // Both locals are captured by reference and declared before run, so they outlive it when
        // the function returns.
        std::vector<BatchRunResult> results;
        bool finished = false;
        BatchRun run(std::move(jobs), std::move(o));
        // The callbacks are set before start, because jobs that fail without opening anything may
        // end very early.
        run.onResult = [&](const BatchRunResult& r) { results.push_back(r); };
        run.onFinished = [&] { finished = true; };
        run.start();
        // ASSERT macros need a void function, so a wait that runs out only records a failure here
        // and returns what has arrived; callers check the count before they index.
        EXPECT_TRUE(waitUntil([&] { return finished; }, 60000));
        return results;
    }

    QTemporaryDir khDir;
};

TEST_F(BatchRunTest, NoMoreServersAtWorkThanTheBoundAllows) {
    // All five jobs go to one server, so their timestamps come from the same clock and can be
    // compared.
    SshdFixture sshd;
    std::vector<BatchRun::Job> jobs;
    // Each command prints when it started and ended (ns since the epoch).
    for (const char* id : {"a", "b", "c", "d", "e"})
        jobs.push_back({record(id, sshd.host(), sshd.port()), "date +%s%N; sleep 1; date +%s%N"});
    const auto results = runAll(std::move(jobs), options(2));
    ASSERT_EQ(results.size(), 5u);
    std::vector<std::pair<long long, int>> events; // (time, +1 start / -1 end)
    for (const auto& r : results) {
        ASSERT_TRUE(r.succeeded()) << r.id << " " << (r.failure ? r.failure->message : "");
        std::istringstream in(r.out.toStdString());
        long long start = 0, end = 0;
        in >> start >> end;
        events.push_back({start, 1});
        events.push_back({end, -1});
    }
    std::sort(events.begin(), events.end()); // an end before a start at the same instant
    int atWork = 0, most = 0;
    // Walks the sorted events with a running sum. Starts at 0 and 1 with ends at 10 and 11 give 1,
    // 2, 1, 0, so most is 2.
    for (const auto& [time, delta] : events)
        most = std::max(most, atWork += delta);
    // Equality checks both sides: 3 would break the bound, and 1 would mean the servers ran one
    // after another.
    EXPECT_EQ(most, 2);
}

TEST_F(BatchRunTest, ALoginOrACommandPastItsDeadlineFailsThatServerOnly) {
    SshdFixture sshd;
    // Accepts connections and never says a word.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Four places for three jobs let all of them start at once, so neither stuck server can delay
    // the fast one by holding its place.
    auto o = options(4);
    o.loginDeadline = std::chrono::milliseconds(1500);
    o.runDeadline = std::chrono::milliseconds(2000);
    const auto results = runAll({{record("mute", "127.0.0.1", silent.serverPort()), "true"},
                                 {record("slow", sshd.host(), sshd.port()), "echo begun; sleep 30"},
                                 {record("fast", sshd.host(), sshd.port()), "echo done"}},
                                std::move(o));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].id, "fast") << "the quick one is not held up";
    EXPECT_TRUE(results[0].succeeded());
    for (const auto& r : results) {
        if (r.id == "mute") {
            ASSERT_TRUE(r.failure);
            EXPECT_EQ(r.failure->kind, "timeout");
            // The limit is printed in seconds with decimals only where needed: 1500 ms reads 1.5 s
            // and 2000 ms reads 2 s.
            EXPECT_EQ(r.failure->message, "Timed out: no login within 1.5 s");
        } else if (r.id == "slow") {
            ASSERT_TRUE(r.failure);
            EXPECT_EQ(r.failure->message, "Timed out: the command ran longer than 2 s");
            // Output that came before the deadline is kept along with the failure.
            EXPECT_EQ(r.out, "begun\n");
        }
    }
    // The cut-off connections are gone, not left running.
    EXPECT_TRUE(waitUntil([] { return ssh::SSHClient::liveConnectionCount() == 0; }, 10000));
}

TEST_F(BatchRunTest, FailuresBeforeAnyConnectionEndEveryServerInTurn) {
    std::vector<BatchRun::Job> jobs;
    // With one place, each job can begin only after the one before has failed. Starting the next
    // from inside the previous failure would nest 2000 levels deep, so a long run of instant
    // failures must not grow the stack.
    for (int i = 0; i < 2000; ++i) {
        Spi s = record("k" + std::to_string(i), "127.0.0.1", 22);
        // A key id that cannot be found is an error even though the record also carries a
        // password; there is no fall back to it.
        s.pubKeyId = "deleted-key";
        jobs.push_back({s, "true"});
    }
    const auto results = runAll(std::move(jobs), options(1));
    ASSERT_EQ(results.size(), 2000u);
    EXPECT_EQ(results.back().failure->kind, "noPrivateKey");
    EXPECT_EQ(results.back().failure->message, "key [deleted-key] not found");
}

TEST(BatchRunLimits, ConcurrencyAndLoginDeadlineFromSettings) {
    // Zero and negative settings fall back to 16, and large ones are capped at 256.
    for (const auto& [setting, expected] :
         std::vector<std::pair<std::int64_t, int>>{{16, 16}, {1, 1}, {0, 16}, {-3, 16}, {100000, 256}})
        EXPECT_EQ(BatchRun::concurrencyFor(setting), expected) << setting;
    // A 5 s setting gives three times as much, but 1 s gives 10 s and not 3 s, so short settings
    // still leave time to log in.
    EXPECT_EQ(BatchRun::loginDeadlineFor(std::chrono::seconds(5)), std::chrono::seconds(15));
    EXPECT_EQ(BatchRun::loginDeadlineFor(std::chrono::seconds(1)), std::chrono::seconds(10));
}

} // namespace
} // namespace corvane::test
