// SFTP transfers of one 1 GiB file against OpenSSH's own sftp client on the
// same local sshd, directly and through a jump host (the same sshd reached
// twice: the first login forwards to the second, as `sftp -J` does); each
// run connects, copies and closes, as a transfer does. Run through
// sftp_vs_openssh.sh, which prints the throughputs and ratios.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "fixtures/sshd_fixture.h"
#include "ssh/sftp_client.h"
#include "ssh/ssh_client.h"

namespace {

using corvane::test::SshdFixture;
using namespace corvane::ssh;

constexpr qint64 kSize = qint64{1} << 30;
// Each transfer runs twice: at this size one run takes seconds, and a third
// adds little but time on a shared machine.
constexpr int kIterations = 2;

struct SftpEnv {
    SshdFixture sshd;
    QTemporaryDir dir;
    const corvane::test::SshdTestUser& user = SshdFixture::users().password;
    std::string keyFile = dir.filePath("id_ed25519").toStdString();
    std::string ourKnownHosts = dir.filePath("known_hosts").toStdString();
    std::string theirKnownHosts = dir.filePath("known_hosts_openssh").toStdString();
    // OpenSSH's settings for 127.0.0.1: passed with -F, they reach the
    // jump host's ssh too (options on the command line would not).
    std::string theirConfig = dir.filePath("ssh_config").toStdString();
    std::string payload = dir.filePath("payload.bin").toStdString();
    std::string remoteDir = user.home + "/sftp-bench";

    SftpEnv() {
        std::ofstream(keyFile) << SshdFixture::keyPem("ed25519");
        ::chmod(keyFile.c_str(), 0600);
        std::ofstream(theirConfig) << "Host " << sshd.host() << "\n  User " << user.name << "\n  Port "
                                   << sshd.port() << "\n  IdentityFile " << keyFile
                                   << "\n  IdentitiesOnly yes\n  UserKnownHostsFile " << theirKnownHosts
                                   << "\n  StrictHostKeyChecking accept-new\n  BatchMode yes\n";
        QFile f(QString::fromStdString(payload));
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 done = 0; done < kSize; done += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            f.write(block);
        }
        f.close();
        // The user cannot read this process's folder: the copy to download is made here.
        const std::string remotePayload = remoteDir + "/payload.bin";
        if (::mkdir(remoteDir.c_str(), 0755) != 0 && errno != EEXIST) std::abort();
        QFile::remove(QString::fromStdString(remotePayload));
        if (!QFile::copy(QString::fromStdString(payload), QString::fromStdString(remotePayload)))
            std::abort();
        if (::chown(remoteDir.c_str(), user.uid, user.uid) != 0 ||
            ::chown(remotePayload.c_str(), user.uid, user.uid) != 0)
            std::abort();
    }
    ~SftpEnv() { QDir(QString::fromStdString(remoteDir)).removeRecursively(); }
    HopParams hop() const {
        HopParams h;
        h.host = sshd.host();
        h.port = sshd.port();
        h.user = user.name;
        h.privateKeyPem = SshdFixture::keyPem("ed25519");
        return h;
    }
    ConnectParams params(bool jump) const {
        ConnectParams p;
        p.target = hop();
        if (jump) p.jumps = {hop()};
        p.knownHostsPath = ourKnownHosts;
        return p;
    }
    // OpenSSH's sftp running one batch command; `cipher` empty keeps its
    // defaults; `jump` goes through `-J` to the same sshd.
    void openSsh(const std::string& command, const std::string& cipher, bool jump) const {
        const std::string batch = dir.filePath("batch").toStdString();
        std::ofstream(batch) << command << "\n";
        const std::string cmd = "sftp -q -b " + batch + " -F " + theirConfig + " " +
                                (cipher.empty() ? "" : "-c " + cipher + " ") +
                                (jump ? "-J " + sshd.host() + " " : "") + sshd.host() + " >/dev/null";
        if (std::system(cmd.c_str()) != 0) std::abort();
    }
};

// Made on first use and removed at exit with its large files (every
// connection is closed by then).
SftpEnv& env() {
    static SftpEnv e;
    return e;
}

// state.range(0): 1 goes through the jump host.
template <class F> void ours(benchmark::State& state, F transfer) {
    SftpEnv& e = env();
    for (auto _ : state) {
        auto client = SSHClient::connect(e.params(state.range(0) != 0));
        auto sftp = openSftp(*client);
        // A failed copy is reported as this benchmark's error; the others still run.
        try {
            QFuture<std::uint64_t> done = transfer(*sftp);
            if (done.result() != static_cast<std::uint64_t>(kSize)) state.SkipWithError("short copy");
        } catch (const std::exception& err) {
            state.SkipWithError(err.what());
        }
        client->close();
        client->closed().waitForFinished();
        if (state.error_occurred()) break;
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

void BM_SftpUpload_Ours(benchmark::State& state) {
    SftpEnv& e = env();
    ours(state, [&](SftpSession& s) { return s.upload(e.payload, e.remoteDir + "/up_ours.bin"); });
}
BENCHMARK(BM_SftpUpload_Ours)
    ->ArgName("jump")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kIterations);

void BM_SftpDownload_Ours(benchmark::State& state) {
    SftpEnv& e = env();
    SftpDownloadOptions options;
    options.localPath = e.dir.filePath("down_ours.bin").toStdString();
    ours(state, [&](SftpSession& s) { return s.download(e.remoteDir + "/payload.bin", options); });
}
BENCHMARK(BM_SftpDownload_Ours)
    ->ArgName("jump")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kIterations);

// state.range(0): 0 keeps OpenSSH's cipher choice, 1 uses the one ours
// prefers; state.range(1): 1 goes through the jump host.
const char* cipherOf(const benchmark::State& state) {
    return state.range(0) ? "aes128-gcm@openssh.com" : "";
}

// Direct with either cipher; through the jump host with OpenSSH's own.
void openSshArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"cipher", "jump"})->Args({0, 0})->Args({1, 0})->Args({0, 1});
}

void BM_SftpUpload_OpenSsh(benchmark::State& state) {
    SftpEnv& e = env();
    for (auto _ : state)
        e.openSsh("put " + e.payload + " " + e.remoteDir + "/up_openssh.bin", cipherOf(state),
                  state.range(1) != 0);
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_SftpUpload_OpenSsh)
    ->Apply(openSshArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kIterations);

void BM_SftpDownload_OpenSsh(benchmark::State& state) {
    SftpEnv& e = env();
    const std::string local = e.dir.filePath("down_openssh.bin").toStdString();
    for (auto _ : state)
        e.openSsh("get " + e.remoteDir + "/payload.bin " + local, cipherOf(state), state.range(1) != 0);
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_SftpDownload_OpenSsh)
    ->Apply(openSshArgs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kIterations);

} // namespace
