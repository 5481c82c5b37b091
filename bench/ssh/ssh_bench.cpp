// The connection layer against OpenSSH's own client on the same local sshd.
// Run through ssh_vs_openssh.sh, which prints the ratios.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "fixtures/sshd_fixture.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_client_x.h"

namespace {

using corvane::test::SshdFixture;
using namespace corvane::ssh;

struct Env {
    SshdFixture sshd;
    QTemporaryDir dir;
    std::string keyFile = dir.filePath("id_ed25519").toStdString();
    std::string ourKnownHosts = dir.filePath("known_hosts").toStdString();
    std::string theirKnownHosts = dir.filePath("known_hosts_openssh").toStdString();
    std::string controlSocket = dir.filePath("cm.sock").toStdString();
    Env() {
        std::ofstream(keyFile) << SshdFixture::keyPem("ed25519");
        ::chmod(keyFile.c_str(), 0600);
    }
    ~Env() { std::system(("ssh -S " + controlSocket + " -O exit x 2>/dev/null").c_str()); }
    // Logs in with the same user and key as sshArgs(), but keeps a separate known-hosts file, so
    // neither client depends on entries the other wrote.
    ConnectParams params() const {
        ConnectParams p;
        p.target.host = sshd.host();
        p.target.port = sshd.port();
        p.target.user = SshdFixture::users().password.name;
        p.target.privateKeyPem = SshdFixture::keyPem("ed25519");
        p.knownHostsPath = ourKnownHosts;
        return p;
    }
    // Ends with the destination, so callers can append to it: ssh still accepts options after the
    // host, and the first other word starts the remote command.
    std::string sshArgs() const {
        return "ssh -q -i " + keyFile + " -o UserKnownHostsFile=" + theirKnownHosts +
               " -o StrictHostKeyChecking=accept-new -o BatchMode=yes -o IdentitiesOnly=yes -p " +
               std::to_string(sshd.port()) + " " + SshdFixture::users().password.name + "@" + sshd.host();
    }
};

Env& env() {
    static Env* e = new Env(); // lives until exit; sshd is killed with the process
    return *e;
}

// Connections close on their own threads; wait for them so that the next
// measurement (and the process exit) starts from nothing.
void drain() {
    // There is no time limit, so callers must drop their own clients first; a connection still
    // held would keep this loop waiting.
    while (SSHClient::liveConnectionCount() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Marks the benchmark as failed but does not return from the caller. When called before the timed
// loop, it keeps the loop from running.
void check(bool ok, benchmark::State& state, const char* what) {
    if (!ok) state.SkipWithError(what);
}

// (a) a trivial command on an open connection
void BM_Exec_Ours(benchmark::State& state) {
    auto client = SSHClient::connect(env().params());
    // Login is finished before the loop, so the iterations measure only the command on an open
    // connection.
    client->ready().waitForFinished();
    for (auto _ : state) {
        auto f = SSHClientX::run(*client, "true");
        f.waitForFinished();
        benchmark::DoNotOptimize(f.result());
    }
    // Released before drain(), which would otherwise wait for the connection this pointer holds.
    client.reset();
    drain();
}
BENCHMARK(BM_Exec_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Exec_OpenSshControlMaster(benchmark::State& state) {
    const Env& e = env();
    // With -fN, ssh goes to the background after login and runs no command, so system() returns
    // once the master is up. ControlPersist keeps it for 60 idle seconds.
    std::string master =
        e.sshArgs() + " -o ControlMaster=yes -o ControlPersist=60 -S " + e.controlSocket + " -fN";
    check(std::system(master.c_str()) == 0, state, "control master did not start");
    // Each iteration starts a shell and an ssh process but reuses the master's login. Without a
    // master, ssh would quietly make a full connection, hence the check above.
    std::string cmd = e.sshArgs() + " -S " + e.controlSocket + " true";
    for (auto _ : state)
        check(std::system(cmd.c_str()) == 0, state, "ssh -S failed");
}
BENCHMARK(BM_Exec_OpenSshControlMaster)->Unit(benchmark::kMillisecond)->UseRealTime();

// (b) connect, log in and run `true`
void BM_Connect_Ours(benchmark::State& state) {
    for (auto _ : state) {
        auto client = SSHClient::connect(env().params());
        auto f = SSHClientX::run(*client, "true");
        f.waitForFinished();
        benchmark::DoNotOptimize(f.result());
        // The release is inside the timing, while the wait for the connection to close is outside
        // it.
        client.reset();
        state.PauseTiming();
        drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Connect_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Connect_OpenSsh(benchmark::State& state) {
    // Each run pays for a new process as well as the handshake and login.
    std::string cmd = env().sshArgs() + " true";
    for (auto _ : state)
        check(std::system(cmd.c_str()) == 0, state, "ssh failed");
}
BENCHMARK(BM_Connect_OpenSsh)->Unit(benchmark::kMillisecond)->UseRealTime();

// (c) 200 connections at once, each running one command
void BM_Concurrent200_Ours(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::shared_ptr<SSHClient>> clients;
        std::vector<QFuture<QByteArray>> runs;
        // Every connection and command is started before the first result is awaited, so that they
        // overlap.
        for (int i = 0; i < 200; ++i) {
            ConnectParams p = env().params();
            p.timeout = std::chrono::seconds(60); // 200 handshakes at once on a small machine
            clients.push_back(SSHClient::connect(p));
            runs.push_back(SSHClientX::run(*clients.back(), "echo ok"));
        }
        int ok = 0;
        for (auto& f : runs) {
            try {
                f.waitForFinished();
                // Adds 1 for the exact output. A failed run throws from result(), adds nothing and
                // leaves the count below 200, which the check reports once the others have ended.
                ok += f.result() == "ok\n";
            } catch (...) {
            }
        }
        check(ok == 200, state, "not every connection ran its command");
        // The clients are kept until all results are in, then dropped so that drain() can finish.
        clients.clear();
        drain();
    }
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB. It is the peak since the process
    // started, so benchmarks run earlier in the same process count too.
    state.counters["peak_rss_mib"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Concurrent200_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace
