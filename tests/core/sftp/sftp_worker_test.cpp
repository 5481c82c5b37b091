// Transfers through the worker and the transfer list against the real sshd
// (MaxSessions 3: a leaked channel shows as a failure to open the next).

#include <gtest/gtest.h>

#include <QDirIterator>

#include <map>

#include "core/sftp/sftp_provider.h"
#include "core/sftp/sftp_worker.h"
#include "sftp_test_support.h"

namespace corvane::test {
namespace {

// Flattens one event to a word or short line that can be compared in a list. Progress and time
// spent lose their values because these differ from run to run, while the size keeps its number.
// The closing std::get throws if the event is none of the kinds tested above it.
std::string describe(const SftpWorkerEvent& e) {
    if (auto* s = std::get_if<SftpWorkerStatus>(&e)) {
        switch (*s) {
        case SftpWorkerStatus::preparing:
            return "preparing";
        case SftpWorkerStatus::sshConnectted:
            return "sshConnectted";
        case SftpWorkerStatus::loading:
            return "loading";
        case SftpWorkerStatus::finished:
            return "finished";
        }
    }
    if (auto* n = std::get_if<std::uint64_t>(&e)) return "size " + std::to_string(*n);
    if (std::holds_alternative<SftpProgress>(e)) return "progress";
    if (std::holds_alternative<std::chrono::milliseconds>(e)) return "spent";
    return "error " + std::get<SftpWorkerError>(e).message;
}

// Every file below `root` by relative path, with its bytes.
std::map<QString, QByteArray> tree(const QString& root) {
    std::map<QString, QByteArray> files;
    // Hidden files count too. Folders are not listed, so an empty folder leaves no trace in the
    // result and has to be checked separately.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(root).relativeFilePath(path)] = readFile(path.toStdString());
    }
    return files;
}

class SftpWorkerTest : public RemoteDirTest {
protected:
    // Must stay declared before `provider`, which is initialised from it. Workers get the same
    // known hosts file as the fixture's own connection.
    std::function<GenClientOptions()> options = [this] {
        GenClientOptions o;
        o.knownHostsPath = kh.path();
        return o;
    };
    SftpProvider provider{options};

    // Builds a request that logs in with the password user of server(). The parameter `local`
    // hides the fixture's temporary folder of the same name, so callers pass a full path from
    // localPath().
    SftpReq req(SftpReqType type, std::string remote, std::string local, bool recursive = false) {
        SftpReq r;
        r.spi = server();
        r.type = type;
        r.remotePath = std::move(remote);
        r.localPath = std::move(local);
        r.recursive = recursive;
        return r;
    }

    // Runs one worker to its end; its messages, progress folded into one.
    std::vector<std::string> runWorker(SftpReq r) {
        std::vector<std::string> events;
        bool over = false;
        auto* w = new SftpWorker(std::move(r), options());
        // Set before start() so that not even the first event is missed.
        w->onEvent = [&](const SftpWorkerEvent& e) {
            std::string d = describe(e);
            // A run of progress events is kept as one entry: loading, progress, progress, spent
            // becomes loading, progress, spent. How many arrive depends on timing, so the tests
            // cannot expect a number.
            if (d != "progress" || events.back() != "progress") events.push_back(d);
            // Follows the latest event; "finished" or an error ends the wait below.
            over = d == "finished" || d.starts_with("error");
        };
        w->start();
        EXPECT_TRUE(waitUntil([&] { return over; }, 60000));
        return events;
    }

    // Adds a transfer and waits for its completer.
    std::optional<bool> transfer(SftpReq r) {
        // Three outcomes: true and false come from the completer, and empty means it was not
        // called within 120 seconds. An empty result equals neither true nor false, so a timeout
        // fails the callers' comparisons.
        std::optional<bool> ok;
        provider.add(std::move(r), [&](bool succeeded) { ok = succeeded; });
        waitUntil([&] { return ok.has_value(); }, 120000);
        return ok;
    }

    // Names in the test's remote folder, sorted so that the order in which the server lists them
    // does not matter.
    std::vector<std::string> remoteNames() {
        std::vector<std::string> names;
        for (const auto& e : awaitFuture(sftp->list(dir)))
            if (e.name != "." && e.name != "..") names.push_back(e.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Every worker's connection is closed once its transfer ended: only the
    // test's own is left.
    void expectNoWorkerConnections() {
        // The count is for the whole process, and the fixture's `client` is the one that remains.
        // Closing may lag behind the completer, hence the wait.
        EXPECT_TRUE(waitUntil([] { return ssh::SSHClient::liveConnectionCount() == 1; }, 10000))
            << ssh::SSHClient::liveConnectionCount();
    }
};

TEST_F(SftpWorkerTest, CopiesBothWaysWithItsMessagesInOrder) {
    // 12 << 20 is 12582912 bytes, so the expected size event is "size 12582912".
    const QByteArray data = randomBytes(12 << 20);
    writeFile(localPath("up.bin"), data);
    const std::string size = "size " + std::to_string(data.size());
    EXPECT_EQ(runWorker(req(SftpReqType::upload, dir + "/a.bin", localPath("up.bin"))),
              (std::vector<std::string>{"preparing", "sshConnectted", size, "loading", "progress", "spent",
                                        "finished"}));
    // Into folders that do not exist yet.
    const std::string down = localPath("x/y/down.bin");
    EXPECT_EQ(runWorker(req(SftpReqType::download, dir + "/a.bin", down)),
              (std::vector<std::string>{"preparing", "sshConnectted", size, "loading", "progress", "spent",
                                        "finished"}));
    EXPECT_EQ(readFile(down), data);

    // An empty file: no progress at all.
    writeFile(localPath("empty"), {});
    awaitFuture(sftp->upload(localPath("empty"), dir + "/empty"));
    EXPECT_EQ(
        runWorker(req(SftpReqType::download, dir + "/empty", localPath("empty.down"))),
        (std::vector<std::string>{"preparing", "sshConnectted", "size 0", "loading", "spent", "finished"}));
    // Comparing contents would not do here, since readFile gives empty bytes for a missing file
    // too.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(localPath("empty.down"))));
}

// Takes failures on the local side, on the remote side and at connecting through the transfer
// list. Each must call the completer with false, keep its row with an error, and leave no file
// behind.
TEST_F(SftpWorkerTest, FailuresEndWithOneErrorAndTheCompleterSaysSo) {
    struct Case {
        SftpReq r;
        std::string error;
    };
    Spi wrongPort = server();
    // Only this request gets the other port; server() returns a new Spi each time, so the other
    // cases still reach the sshd.
    wrongPort.port = freePort();
    SftpReq refused = req(SftpReqType::download, dir + "/x", localPath("x"));
    refused.spi = wrongPort;
    // `error` is compared as a prefix. Where it ends after "sftp worker event: ", any text that
    // follows is accepted.
    const Case cases[] = {
        {req(SftpReqType::upload, dir + "/x", localPath("missing")),
         "sftp worker event: local file not exists"},
        {req(SftpReqType::download, dir + "/missing", localPath("x")), "sftp worker event: "},
        {req(SftpReqType::download, dir, localPath("x")), "sftp worker event: Is a folder: " + dir},
        {req(SftpReqType::upload, "/root/denied", localPath("up")), "sftp worker event: "},
        {refused, "sftp worker event: "},
    };
    // Writing this after the table is early enough, because req() only stores paths. "missing" is
    // never created, which is what makes the first case fail.
    writeFile(localPath("up"), "x");
    for (const Case& c : cases) {
        // Each transfer is waited for before the next is added, so the last item and the last row
        // below belong to this case.
        EXPECT_EQ(transfer(c.r), false) << c.error;
        const SftpReqStatus& s = provider.items().back();
        ASSERT_TRUE(s.error) << c.error;
        EXPECT_TRUE(s.error->starts_with(c.error)) << *s.error;
        EXPECT_NE(s.status, SftpWorkerStatus::finished);
        EXPECT_EQ(provider.data(provider.index(provider.rowCount() - 1), SftpProvider::StateRole), "error");
    }
    // The failed downloads all aim at this path, so it must not exist even as an empty file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(localPath("x"))));
    EXPECT_EQ(remoteNames(), std::vector<std::string>{});
    expectNoWorkerConnections();
}

TEST_F(SftpWorkerTest, CancelStopsALargeCopyPromptlyAndLeavesNoPartialFile) {
    // 256 MiB, large enough for the copy to be still running when the cancel arrives.
    writeFile(localPath("big"), randomBytes(256 << 20));
    for (SftpReqType type : {SftpReqType::upload, SftpReqType::download}) {
        const bool up = type == SftpReqType::upload;
        // The cancelled upload of the first pass left the remote folder empty, so the download
        // needs its source put there first.
        if (!up) awaitFuture(sftp->upload(localPath("big"), dir + "/big"));
        std::optional<bool> ok;
        const auto id = provider.add(req(type, dir + "/big", up ? localPath("big") : localPath("down/big")),
                                     [&](bool s) { ok = s; });
        // Waits until bytes have moved, so the cancel hits a running copy and not one that is
        // still connecting.
        ASSERT_TRUE(waitUntil([&] { return provider.find(id)->done > 0; }));
        QElapsedTimer clock;
        clock.start();
        provider.cancel(id);
        // Checked without waiting: the completer has to be called before cancel() returns.
        EXPECT_EQ(ok, false);
        // A cancelled transfer leaves the list, unlike a failed one, which stays there with its
        // error.
        EXPECT_EQ(provider.find(id), nullptr);
        EXPECT_EQ(provider.rowCount(), 0);
        // The temporary copies go once the session has dropped them.
        if (up) {
            EXPECT_TRUE(waitUntil([&] { return remoteNames().empty(); }, 5000));
        } else {
            EXPECT_TRUE(
                waitUntil([&] { return QDir(QString::fromStdString(localPath("down"))).isEmpty(); }, 5000));
            EXPECT_EQ(remoteNames(), std::vector<std::string>{"big"});
        }
        // The clock also covers the wait for the temporary copies to go, so the clean-up has to
        // fit into these three seconds.
        EXPECT_LT(clock.elapsed(), 3000);
    }
    provider.cancel(12345); // no longer listed: only a debug line
    expectNoWorkerConnections();
}

// Cuts the connection in the middle of an upload over an existing file and of a download to a new
// name. Neither may leave a partly written file under the final name.
TEST_F(SftpWorkerTest, ABrokenConnectionKeepsTheOldFilesIntact) {
    const QByteArray old = "the old contents\n";
    writeFile(localPath("old"), old);
    awaitFuture(sftp->upload(localPath("old"), dir + "/target"));
    writeFile(localPath("big"), randomBytes(256 << 20));
    awaitFuture(sftp->upload(localPath("big"), dir + "/big"));
    for (SftpReqType type : {SftpReqType::upload, SftpReqType::download}) {
        const bool up = type == SftpReqType::upload;
        std::optional<bool> ok;
        const auto id =
            up ? provider.add(req(type, dir + "/target", localPath("big")), [&](bool s) { ok = s; })
               : provider.add(req(type, dir + "/big", localPath("got/big")), [&](bool s) { ok = s; });
        ASSERT_TRUE(waitUntil([&] { return provider.find(id)->done > 0; }));
        // This cuts the fixture's own connection as well as the worker's, which is why `client`
        // and `sftp` are opened anew at the end of each pass.
        sshd->dropConnections();
        ASSERT_TRUE(waitUntil([&] { return ok.has_value(); }, 60000));
        EXPECT_EQ(ok, false);
        // The failed transfer is still listed, so its error can be read after the completer ran.
        EXPECT_TRUE(provider.find(id)->error);
        client = ssh::SSHClient::connect(ssh::test::params(ssh::test::keyHop(*sshd), kh));
        sftp = ssh::openSftp(*client, {.context = &context});
        awaitFuture(sftp->ready());
    }
    // The target keeps its old bytes; the download left nothing under its name.
    EXPECT_EQ(awaitFuture(sftp->stat(dir + "/target")).size, std::uint64_t(old.size()));
    EXPECT_TRUE(QDir(QString::fromStdString(localPath("got"))).isEmpty());
}

// The size is known when the copy starts, but the source is cut while it is being read. Meeting
// the end of the file early has to count as success, not as an error.
TEST_F(SftpWorkerTest, AFileThatShrinksWhileReadEndsTheDownloadAtItsNewEnd) {
    const std::string remote = dir + "/shrinking";
    // truncate makes a sparse file of 1 GiB, so the large source exists at once without its bytes
    // being written.
    sshd->runAs(user, "truncate -s 1G '" + remote + "'");
    std::optional<bool> ok;
    const auto id = provider.add(req(SftpReqType::download, remote, localPath("s")), [&](bool s) { ok = s; });
    ASSERT_TRUE(waitUntil([&] { return provider.find(id)->done > 0; }));
    sshd->runAs(user, "truncate -s 1M '" + remote + "'");
    ASSERT_TRUE(waitUntil([&] { return ok.has_value(); }, 60000));
    EXPECT_EQ(ok, true) << provider.find(id)->error.value_or("");
    const qint64 got = QFileInfo(QString::fromStdString(localPath("s"))).size();
    // What was read before the cut is kept, so the exact size depends on timing. It is at least
    // the new length, 1048576 bytes, and below the old one, 1073741824.
    EXPECT_GE(got, 1 << 20);
    EXPECT_LT(got, qint64(1) << 30);
}

TEST_F(SftpWorkerTest, CopiesTwoThousandFilesOfAFolderBothWays) {
    const QString src = QString::fromStdString(localPath("src"));
    std::map<QString, QByteArray> expected;
    for (int i = 0; i < 2000; ++i) {
        // Spreads the files over 20 folders of 100. Every seventh name starts with a dash and
        // holds quotes, a dollar sign and spaces, which a shell would misread if they were not
        // quoted: 7 gives "d7/-x 'q' $y f7.txt", and 8 gives "d8/f8.txt".
        const QString rel = QString("d%1/%2f%3.txt").arg(i % 20).arg(i % 7 == 0 ? "-x 'q' $y " : "").arg(i);
        // Sizes run from 64 to 64 + 12 * 97 = 1228 bytes.
        expected[rel] = randomBytes(64 + (i % 13) * 97);
        writeFile((src + "/" + rel).toStdString(), expected[rel]);
    }
    // Folders without files must be copied too. tree() does not show them, so the copy is checked
    // by path at the end.
    QDir(src).mkpath("empty/deeper");
    EXPECT_EQ(transfer(req(SftpReqType::upload, dir + "/tree", src.toStdString(), true)), true);
    // For a folder the bytes done must add up to the announced total once the copy has ended.
    EXPECT_EQ(provider.items().back().size, provider.items().back().done);

    const QString back = QString::fromStdString(localPath("back"));
    EXPECT_EQ(transfer(req(SftpReqType::download, dir + "/tree", back.toStdString(), true)), true);
    EXPECT_EQ(tree(back), expected);
    EXPECT_TRUE(QDir(back + "/empty/deeper").exists());
    // Finished transfers stay listed, one row for each direction.
    EXPECT_EQ(provider.rowCount(), 2);
    expectNoWorkerConnections();
}

} // namespace
} // namespace corvane::test
