// SFTP transfers of one large file against OpenSSH's own sftp client on the
// same local sshd; each run connects, copies and closes, as a transfer does.
// Run through sftp_vs_openssh.sh, which prints the ratios.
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

constexpr qint64 kSize = 128 * 1024 * 1024;

struct SftpEnv {
    SshdFixture sshd;
    QTemporaryDir dir;
    const corvane::test::SshdTestUser& user = SshdFixture::users().password;
    std::string keyFile = dir.filePath("id_ed25519").toStdString();
    std::string ourKnownHosts = dir.filePath("known_hosts").toStdString();
    std::string theirKnownHosts = dir.filePath("known_hosts_openssh").toStdString();
    std::string payload = dir.filePath("payload.bin").toStdString();
    std::string remoteDir = user.home + "/sftp-bench";

    SftpEnv() {
        std::ofstream(keyFile) << SshdFixture::keyPem("ed25519");
        ::chmod(keyFile.c_str(), 0600);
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
    ConnectParams params() const {
        ConnectParams p;
        p.target.host = sshd.host();
        p.target.port = sshd.port();
        p.target.user = user.name;
        p.target.privateKeyPem = SshdFixture::keyPem("ed25519");
        p.knownHostsPath = ourKnownHosts;
        return p;
    }
    // OpenSSH's sftp running one batch command; `cipher` empty keeps its defaults.
    void openSsh(const std::string& command, const std::string& cipher) const {
        const std::string batch = dir.filePath("batch").toStdString();
        std::ofstream(batch) << command << "\n";
        const std::string cmd =
            "sftp -q -b " + batch + " -i " + keyFile + " -o UserKnownHostsFile=" + theirKnownHosts +
            " -o StrictHostKeyChecking=accept-new -o BatchMode=yes -o IdentitiesOnly=yes " +
            (cipher.empty() ? "" : "-c " + cipher + " ") + "-P " + std::to_string(sshd.port()) + " " +
            user.name + "@" + sshd.host() + " >/dev/null";
        if (std::system(cmd.c_str()) != 0) std::abort();
    }
};

// Made on first use and removed at exit with its large files (every
// connection is closed by then).
SftpEnv& env() {
    static SftpEnv e;
    return e;
}

template <class F> void ours(benchmark::State& state, F transfer) {
    SftpEnv& e = env();
    for (auto _ : state) {
        auto client = SSHClient::connect(e.params());
        auto sftp = openSftp(*client);
        QFuture<std::uint64_t> done = transfer(*sftp);
        if (done.result() != static_cast<std::uint64_t>(kSize)) std::abort();
        client->close();
        client->closed().waitForFinished();
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

void BM_SftpUpload_Ours(benchmark::State& state) {
    SftpEnv& e = env();
    ours(state, [&](SftpSession& s) { return s.upload(e.payload, e.remoteDir + "/up_ours.bin"); });
}
BENCHMARK(BM_SftpUpload_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SftpDownload_Ours(benchmark::State& state) {
    SftpEnv& e = env();
    SftpDownloadOptions options;
    options.localPath = e.dir.filePath("down_ours.bin").toStdString();
    ours(state, [&](SftpSession& s) { return s.download(e.remoteDir + "/payload.bin", options); });
}
BENCHMARK(BM_SftpDownload_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// state.range(0): 0 keeps OpenSSH's cipher choice, 1 uses the one ours prefers.
const char* cipherOf(const benchmark::State& state) {
    return state.range(0) ? "aes128-gcm@openssh.com" : "";
}

void BM_SftpUpload_OpenSsh(benchmark::State& state) {
    SftpEnv& e = env();
    for (auto _ : state)
        e.openSsh("put " + e.payload + " " + e.remoteDir + "/up_openssh.bin", cipherOf(state));
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_SftpUpload_OpenSsh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SftpDownload_OpenSsh(benchmark::State& state) {
    SftpEnv& e = env();
    const std::string local = e.dir.filePath("down_openssh.bin").toStdString();
    for (auto _ : state)
        e.openSsh("get " + e.remoteDir + "/payload.bin " + local, cipherOf(state));
    state.SetBytesProcessed(state.iterations() * kSize);
}
BENCHMARK(BM_SftpDownload_OpenSsh)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
