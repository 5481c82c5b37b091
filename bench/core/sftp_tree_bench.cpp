// A folder of 2,000 small files (20 folders of 100) copied both ways through
// the transfer worker, against OpenSSH's `sftp -r` on the same local sshd;
// each run connects, copies and closes. sftp_vs_openssh.sh prints the ratios.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/sftp/sftp_worker.h"
#include "fixtures/qt_app.h"
#include "fixtures/sshd_fixture.h"

namespace {

using corvane::test::SshdFixture;
using namespace corvane;

constexpr int kFiles = 2000;
constexpr int kFolders = 20;

struct TreeEnv {
    SshdFixture sshd;
    QTemporaryDir dir;
    // Members initialise in declaration order: user comes before remoteDir, and dir before each
    // path built from it. Keep that order when adding fields.
    const corvane::test::SshdTestUser& user = SshdFixture::users().password;
    std::string keyFile = dir.filePath("id_ed25519").toStdString();
    std::string ourKnownHosts = dir.filePath("known_hosts").toStdString();
    std::string theirKnownHosts = dir.filePath("known_hosts_openssh").toStdString();
    std::string tree = dir.filePath("tree").toStdString();
    std::string remoteDir = user.home + "/sftp-tree-bench";
    std::int64_t bytes = 0;

    // Builds the source tree on disk, then the copy that both download benchmarks read. A failure
    // that is checked here aborts the program, as there would be nothing valid to measure.
    TreeEnv() {
        // Comes before the upload below, because the QEventLoop in run() needs an application
        // object.
        corvane::test::qtApp();
        // The temporary stream closes at the end of the statement, so the key is on disk before
        // its mode is set. OpenSSH refuses a private key that others can read.
        std::ofstream(keyFile) << SshdFixture::keyPem("ed25519");
        ::chmod(keyFile.c_str(), 0600);
        for (int i = 0; i < kFiles; ++i) {
            // The remainder spreads the files evenly: files 0, 20, 40 and so on go to d0, which
            // gives 100 files in each folder.
            const QString folder = QString::fromStdString(tree) + QString("/d%1").arg(i % kFolders);
            QDir().mkpath(folder);
            QFile f(folder + QString("/f%1.txt").arg(i));
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            // The size varies with the index: file 7 is one digit 107 times, 107 bytes, and file
            // 1999 is four digits 499 times, 1996 bytes.
            const QByteArray body = QByteArray::number(i).repeated(100 + i % 400);
            f.write(body);
            bytes += body.size();
        }
        // The user cannot read this process's folder: the copy to download is made there.
        if (::mkdir(remoteDir.c_str(), 0755) != 0 && errno != EEXIST) std::abort();
        // The folder was made by this process, but the login user has to write into it, so it
        // changes owner before the upload. Giving a folder to another user needs root rights.
        if (::chown(remoteDir.c_str(), user.uid, user.uid) != 0) std::abort();
        run(SftpReqType::upload, tree, remoteDir + "/tree");
    }
    // remoteDir lies in the user's home, outside the QTemporaryDir, so it has to be removed
    // explicitly.
    ~TreeEnv() { QDir(QString::fromStdString(remoteDir)).removeRecursively(); }

    Spi server() const {
        Spi s;
        s.id = "bench";
        s.ip = sshd.host();
        s.port = sshd.port();
        s.user = user.name;
        s.pubKeyId = "bench-key";
        return s;
    }

    // One transfer through the worker, to its end.
    void run(SftpReqType type, const std::string& from, const std::string& to) {
        // The caller names source and destination; the direction decides which is local. An upload
        // reads from locally, while a download writes to locally.
        SftpReq r;
        r.spi = server();
        r.privateKey = SshdFixture::keyPem("ed25519");
        r.type = type;
        r.recursive = true;
        r.localPath = type == SftpReqType::upload ? from : to;
        r.remotePath = type == SftpReqType::upload ? to : from;
        GenClientOptions o;
        o.knownHostsPath = ourKnownHosts;
        auto* w = new SftpWorker(r, o);
        QEventLoop loop;
        bool ok = false;
        // Set before start() so that no event is missed. Only finished and an error end the wait;
        // other events, and other statuses, are ignored.
        w->onEvent = [&](const SftpWorkerEvent& e) {
            if (auto* s = std::get_if<SftpWorkerStatus>(&e); s && *s == SftpWorkerStatus::finished) {
                ok = true;
                loop.quit();
            } else if (std::holds_alternative<SftpWorkerError>(e)) {
                loop.quit();
            }
        };
        w->start();
        loop.exec();
        // Stops the whole program, so a failed copy cannot enter the results as a fast one.
        if (!ok) std::abort();
    }

    // Rewrites the one batch file on each call, so calls must not overlap. The stream is closed
    // before sftp starts and reads it.
    void openSsh(const std::string& command) const {
        const std::string batch = dir.filePath("batch").toStdString();
        std::ofstream(batch) << command << "\n";
        // With -b, sftp exits with an error when a put or get fails, and BatchMode prevents a
        // prompt from blocking the run. The parts go to the shell unquoted, so paths must hold no
        // spaces.
        const std::string cmd =
            "sftp -q -r -b " + batch + " -i " + keyFile + " -o UserKnownHostsFile=" + theirKnownHosts +
            " -o StrictHostKeyChecking=accept-new -o BatchMode=yes -o IdentitiesOnly=yes -P " +
            std::to_string(sshd.port()) + " " + user.name + "@" + sshd.host() + " >/dev/null";
        if (std::system(cmd.c_str()) != 0) std::abort();
    }
    void clear(const std::string& path) const { QDir(QString::fromStdString(path)).removeRecursively(); }
};

// Built on the first call and shared by the four benchmarks. Each calls it before its timed loop,
// so the setup is not measured.
TreeEnv& env() {
    static TreeEnv e;
    return e;
}

void BM_SftpTreeUpload_Ours(benchmark::State& state) {
    TreeEnv& e = env();
    for (auto _ : state) {
        e.run(SftpReqType::upload, e.tree, e.remoteDir + "/up_ours");
        state.PauseTiming();
        // Removed outside the timing, so each run creates its files anew instead of overwriting
        // the previous ones.
        e.clear(e.remoteDir + "/up_ours");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * e.bytes);
}
// Real time is used because much of the work happens in sshd, which this process's CPU time does
// not include.
BENCHMARK(BM_SftpTreeUpload_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SftpTreeUpload_OpenSsh(benchmark::State& state) {
    TreeEnv& e = env();
    for (auto _ : state) {
        e.openSsh("put " + e.tree + " " + e.remoteDir + "/up_openssh");
        state.PauseTiming();
        // If the folder stayed, the next put would find an existing directory and copy into
        // up_openssh/tree instead.
        e.clear(e.remoteDir + "/up_openssh");
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * e.bytes);
}
BENCHMARK(BM_SftpTreeUpload_OpenSsh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SftpTreeDownload_Ours(benchmark::State& state) {
    TreeEnv& e = env();
    const std::string local = e.dir.filePath("down_ours").toStdString();
    for (auto _ : state) {
        // Reads the tree uploaded by the TreeEnv constructor, which must stay in place for the
        // OpenSSH download too.
        e.run(SftpReqType::download, e.remoteDir + "/tree", local);
        state.PauseTiming();
        e.clear(local);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * e.bytes);
}
BENCHMARK(BM_SftpTreeDownload_Ours)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SftpTreeDownload_OpenSsh(benchmark::State& state) {
    TreeEnv& e = env();
    const std::string local = e.dir.filePath("down_openssh").toStdString();
    for (auto _ : state) {
        e.openSsh("get " + e.remoteDir + "/tree " + local);
        state.PauseTiming();
        e.clear(local);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * e.bytes);
}
BENCHMARK(BM_SftpTreeDownload_OpenSsh)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
