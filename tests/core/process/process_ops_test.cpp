// The process list end to end: a server record in real stores, OpenSSH's
// sshd on loopback, the status script installed by the server provider, its
// process function listing this machine's processes, and the checked kill
// stopping a `sleep` started over the same connection, or refusing to when
// the PID runs another command than the one listed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

#include "../store/stores_fixture.h"
#include "core/process/process_ops.h"
#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "fixtures/future_wait.h"
#include "fixtures/remove_tree.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/ssh_client_x.h"
#include "ssh/try_limiter.h"

namespace corvane::test {
namespace {

class ProcessOpsTest : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        qtApp();
        std::random_device rd;
        const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(rd() % 100000);
        scriptDir = "/tmp/corvane-proc-test-" + suffix;
        ServerProvider::Deps deps;
        deps.knownHostsPath = khDir.filePath("known_hosts").toStdString();
        provider = std::make_unique<ServerProvider>(std::move(deps));
        provider->scriptPaths() = ScriptPaths(scriptDir, "~/.cache/corvane-proc-test-" + suffix);
        // Durations no other test runs: how this test finds its sleeps.
        base = 40000 + int(rd() % 20000) * 3;
    }

    void TearDown() override {
        provider.reset();
        removeTree(scriptDir);
        StoresTest::TearDown();
    }

    // Connected, with the script installed, as the page finds the server.
    ProcessOps::Target connect(const SshdFixture& sshd) {
        ssh::TryLimiter::reset("p1");
        Spi s;
        s.id = "p1";
        s.name = "proc-host";
        s.ip = sshd.host();
        s.port = sshd.port();
        s.user = SshdFixture::users().password.name;
        s.pwd = SshdFixture::users().password.password;
        Stores::server().put(s);
        provider->load();
        awaitFuture(provider->refresh(s), 60000);
        auto target = ProcessOps::targetOf(*provider, s.id);
        EXPECT_TRUE(target);
        return target ? *target : ProcessOps::Target{};
    }

    // A sleep of `seconds` started on the server, left running.
    std::int64_t startSleep(const ProcessOps::Target& t, int seconds) {
        const QByteArray out = awaitFuture(ssh::SSHClientX::run(
            *t.client, "nohup sleep " + std::to_string(seconds) + " >/dev/null 2>&1 </dev/null & echo $!"));
        return std::stoll(out.trimmed().toStdString());
    }

    PsResult list(const ProcessOps::Target& t, ProcSortMode mode) {
        auto r = awaitFuture(ProcessOps::list(*t.client, t.listCommand, mode, &context));
        EXPECT_TRUE(r);
        return r ? *r : PsResult{};
    }

    static const Proc* find(const PsResult& r, std::int64_t pid) {
        for (const Proc& p : r.procs)
            if (p.pid == pid) return &p;
        return nullptr;
    }

    QTemporaryDir khDir;
    std::string scriptDir;
    std::unique_ptr<ServerProvider> provider;
    QObject context;
    int base = 0;
};

TEST_F(ProcessOpsTest, ListsSortsAndStopsTheListedProcessOnly) {
    SshdFixture sshd;
    const ProcessOps::Target t = connect(sshd);
    ASSERT_TRUE(t.client);
    const std::int64_t first = startSleep(t, base);
    const std::int64_t second = startSleep(t, base + 1);

    // The whole table of this machine, as procps prints it.
    PsResult r = list(t, ProcSortMode::pid);
    EXPECT_FALSE(r.error) << *r.error;
    EXPECT_EQ(r.sortModes().size(), 5u);
    ASSERT_NE(find(r, first), nullptr);
    const Proc listed = *find(r, first);
    EXPECT_EQ(listed.command, "sleep " + std::to_string(base));
    EXPECT_EQ(listed.user, SshdFixture::users().password.name);
    EXPECT_EQ(listed.binary(), "sleep");
    ASSERT_NE(find(r, second), nullptr);
    for (std::size_t i = 1; i < r.procs.size(); ++i)
        ASSERT_LT(r.procs[i - 1].pid, r.procs[i].pid);
    r = list(t, ProcSortMode::name);
    for (std::size_t i = 1; i < r.procs.size(); ++i)
        ASSERT_LE(r.procs[i - 1].binary(), r.procs[i].binary());
    r = list(t, ProcSortMode::cpu);
    for (std::size_t i = 1; i < r.procs.size(); ++i)
        ASSERT_GE(*r.procs[i - 1].cpu, *r.procs[i].cpu);

    // The second PID as if it had been listed with another program (its
    // number given to a new process since): refused and left running.
    ProcKill::Outcome o = awaitFuture(
        ProcessOps::kill(*t.client, t.system, second, "sleep " + std::to_string(base + 2), &context));
    EXPECT_EQ(o.kind, ProcKill::Outcome::Kind::changed);
    EXPECT_EQ(o.detail, "sleep " + std::to_string(base + 1));

    o = awaitFuture(ProcessOps::kill(*t.client, t.system, first, listed.command, &context));
    EXPECT_EQ(o.kind, ProcKill::Outcome::Kind::stopped) << o.detail;
    // Not a child of the session: the system reaps it at once.
    ASSERT_TRUE(waitUntil([&] { return !find(list(t, ProcSortMode::pid), first); }, 10000));
    EXPECT_NE(find(list(t, ProcSortMode::pid), second), nullptr) << "the refused one still runs";

    o = awaitFuture(ProcessOps::kill(*t.client, t.system, first, listed.command, &context));
    EXPECT_EQ(o.kind, ProcKill::Outcome::Kind::gone);
    // Another user's process: kill's own refusal comes back.
    o = awaitFuture(
        ProcessOps::kill(*t.client, t.system, 1, find(list(t, ProcSortMode::pid), 1)->command, &context));
    EXPECT_EQ(o.kind, ProcKill::Outcome::Kind::failed);
    EXPECT_NE(o.detail.find("ermitted"), std::string::npos) << o.detail;

    o = awaitFuture(
        ProcessOps::kill(*t.client, t.system, second, "sleep " + std::to_string(base + 1), &context));
    EXPECT_EQ(o.kind, ProcKill::Outcome::Kind::stopped) << o.detail;
}

TEST_F(ProcessOpsTest, NothingUnsafeIsSent) {
    SshdFixture sshd;
    const ProcessOps::Target t = connect(sshd);
    ASSERT_TRUE(t.client);
    for (std::int64_t pid : {0LL, -1LL})
        EXPECT_THROW(awaitFuture(ProcessOps::kill(*t.client, t.system, pid, "sleep 1", &context)),
                     std::invalid_argument);
    EXPECT_THROW(awaitFuture(ProcessOps::kill(*t.client, SystemType::windows, 42, "x", &context)),
                 std::invalid_argument);
}

} // namespace
} // namespace corvane::test
