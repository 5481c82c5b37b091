/*
 * Runs file operations and transfers over SFTP against a running sshd, and checks results, errors,
 * cancellation and lost connections. Each test gets a fresh client, session and remote folder from
 * `SetUp`, and `TearDown` closes them and deletes the folder. Small files go through `putText` and
 * `getText`, which are themselves an upload and a download. Because the server stores its files on
 * the same machine, several tests also read them straight from disk, independent of the download
 * code. The last tests repeat the uploads through a jump host by overriding only the connection
 * parameters.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <libssh/sftp.h>

#include <algorithm>
#include <set>
#include <utility>

#include "ssh/sftp_client.h"
#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

// Writes `size` random bytes to `path`; returns their SHA-256.
QByteArray writeRandomFile(const QString& path, qint64 size) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // One block of 1 MiB is reused for the whole file, so memory use stays the same for any size.
    // A 50 MiB file takes 50 passes.
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 n = std::min<qint64>(block.size(), size - done);
        // Fills in units of four bytes: 1048576 / 4 = 262144 numbers. The whole block is refilled
        // even when the last pass uses only part of it; the write and the hash both take just `n`
        // bytes.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        f.write(block.constData(), n);
        hash.addData(QByteArrayView(block.constData(), n));
        done += n;
    }
    return hash.result();
}

// Returns an empty array if the file can't be opened. A real SHA-256 has 32 bytes, so a missing
// file never matches an expected hash.
QByteArray fileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

// A set makes comparisons independent of the server's listing order. The two dot entries are
// dropped because they appear even in an empty folder.
std::set<std::string> names(const std::vector<SftpAttrs>& entries) {
    std::set<std::string> r;
    for (const auto& e : entries)
        if (e.name != "." && e.name != "..") r.insert(e.name);
    return r;
}

// The pointer refers into `entries`, so it is valid only while that vector lives and stays
// unchanged. Passing a temporary list would leave it dangling once the statement ends. Null means
// no such name.
const SftpAttrs* entry(const std::vector<SftpAttrs>& entries, const std::string& name) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const SftpAttrs& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

// Waits for a future that must fail and returns its error. Success and errors of another kind are
// recorded as test failures; the -1 they return equals none of the statuses the tests expect, so
// the caller's checks fail too instead of crashing.
template <class T> SftpErr sftpFailureOf(QFuture<T> f) {
    try {
        awaitFuture(f);
    } catch (const SftpErr& e) {
        return e;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not an SftpErr: " << e.what();
        return SftpErr(-1, e.what());
    }
    ADD_FAILURE() << "expected a failure";
    return SftpErr(-1, "no failure");
}

// Members are destroyed in reverse order, so the session goes before its client, and both go
// before the `context` object the session was given.
class SftpTest : public SshdSuite {
protected:
    KnownHosts kh;
    QObject context;
    QTemporaryDir local;
    const corvane::test::SshdTestUser& user = SshdFixture::users().password;
    std::shared_ptr<SSHClient> client;
    std::shared_ptr<SftpSession> sftp;
    std::string dir; // a folder of this test's own in the user's home

    // A hook for derived fixtures. It is called from `SetUp` and not from a constructor, where an
    // override would not be reached yet.
    virtual ConnectParams connectParams() { return params(keyHop(*sshd), kh); }

    void SetUp() override {
        client = SSHClient::connect(connectParams());
        // The session is asked for while the login may still be going on; waiting for its
        // `ready()` covers both.
        sftp = openSftp(*client, {.context = &context});
        awaitFuture(sftp->ready());
        // The running test's name keeps the folders of different tests apart in the shared home.
        dir = user.home + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        awaitFuture(sftp->mkdir(dir));
    }
    // Closes from the inside out and waits for the connection to end before deleting. The folder
    // is removed by a command run as the user rather than over SFTP, so this works for tests that
    // lost their connection or left files behind.
    void TearDown() override {
        sftp->close();
        client->close();
        awaitFuture(client->closed());
        sshd->runAs(user, "rm -rf '" + dir + "'");
    }
    // The temporary folder, with all that tests put in it, is deleted together with the fixture.
    std::string localPath(const std::string& name) const {
        return local.filePath(QString::fromStdString(name)).toStdString();
    }
    // Every call overwrites the same scratch file `put.tmp` and leaves it in place. A failed
    // assertion here only returns from this helper, so the calling test goes on.
    void putText(const std::string& path, const QByteArray& text) {
        const std::string src = localPath("put.tmp");
        QFile f(QString::fromStdString(src));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Flushes Qt's write buffer; the upload opens the file by name and could otherwise find it
        // short or empty.
        f.close();
        EXPECT_EQ(awaitFuture(sftp->upload(src, path)), static_cast<std::uint64_t>(text.size()));
    }
    // Downloads without a local path, so the content arrives through chunks alone. They are joined
    // in order of arrival, and the callback's number is ignored.
    QByteArray getText(const std::string& path) {
        QByteArray got;
        SftpDownloadOptions o;
        o.onChunk = [&](std::uint64_t, const QByteArray& c) { got += c; };
        awaitFuture(sftp->download(path, o));
        return got;
    }
};

TEST_F(SftpTest, FolderOperationsAndAttributes) {
    putText(dir + "/a.txt", "hello\n");
    awaitFuture(sftp->mkdir(dir + "/sub", 0750));
    // The link's text comes first and its own path second. The relative `a.txt` is resolved from
    // the folder of the link, not from the user's home.
    awaitFuture(sftp->symlink("a.txt", dir + "/link"));
    awaitFuture(sftp->chmod(dir + "/a.txt", 0600));

    auto entries = awaitFuture(sftp->list(dir));
    EXPECT_EQ(names(entries), (std::set<std::string>{"a.txt", "sub", "link"}));
    const SftpAttrs* a = entry(entries, "a.txt");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->type, SftpFileType::regular);
    EXPECT_EQ(a->size, 6u);
    // The mode also carries the file type in its upper bits: a regular file with 0600 is 0100600
    // in full, and the mask 07777 leaves 0600.
    EXPECT_EQ(a->mode.value_or(0) & 07777, 0600u);
    EXPECT_EQ(a->uid, user.uid);
    EXPECT_EQ(a->owner, user.name);
    // Two minutes of slack either way, so a slow run doesn't fail the check.
    EXPECT_NEAR(static_cast<double>(a->mtime.value_or(0)), static_cast<double>(std::time(nullptr)), 120);
    ASSERT_NE(entry(entries, "sub"), nullptr);
    EXPECT_TRUE(entry(entries, "sub")->isDir());
    EXPECT_EQ(entry(entries, "sub")->mode.value_or(0) & 07777, 0750u);
    ASSERT_NE(entry(entries, "link"), nullptr);
    EXPECT_TRUE(entry(entries, "link")->isSymlink());

    // Returns the link's stored text, unresolved; `realpath` below gives the full path of the file
    // it leads to.
    EXPECT_EQ(awaitFuture(sftp->readlink(dir + "/link")), "a.txt");
    EXPECT_TRUE(awaitFuture(sftp->lstat(dir + "/link")).isSymlink());
    EXPECT_EQ(awaitFuture(sftp->stat(dir + "/link")).size, 6u); // followed
    EXPECT_EQ(awaitFuture(sftp->realpath(dir + "/sub/../link")), dir + "/a.txt");

    // A rename never replaces an existing target; an upload does.
    putText(dir + "/b.txt", "old");
    // The refused rename leaves both files in place, which the steps below rely on.
    EXPECT_EQ(sftpFailureOf(sftp->rename(dir + "/a.txt", dir + "/b.txt")).status(), SSH_FX_FAILURE);
    putText(dir + "/b.txt", "new");
    awaitFuture(sftp->remove(dir + "/b.txt"));
    // Works now that the target name is free. The text read back is that of `a.txt`, so the file
    // was moved and neither older `b.txt` survived.
    awaitFuture(sftp->rename(dir + "/a.txt", dir + "/b.txt"));
    EXPECT_EQ(getText(dir + "/b.txt"), "hello\n");

    awaitFuture(sftp->remove(dir + "/link"));
    awaitFuture(sftp->remove(dir + "/b.txt"));
    awaitFuture(sftp->rmdir(dir + "/sub"));
    EXPECT_EQ(names(awaitFuture(sftp->list(dir))), std::set<std::string>{});
}

TEST_F(SftpTest, FailuresSayWhatAndWhy) {
    putText(dir + "/file", "x");
    awaitFuture(sftp->mkdir(dir + "/full"));
    // Makes the folder non-empty for the `rmdir` case. It also leaves `put.tmp` behind, so the
    // upload to `/` has a readable source and can only fail on the remote side.
    putText(dir + "/full/x", "x");
    struct Case {
        const char* label;
        // Held as a function so that each request starts in its own turn of the loop and not while
        // the table is built.
        std::function<QFuture<void>()> call;
        int status;
        const char* text;
    };
    const std::string missing = dir + "/missing";
    // The empty continuations turn futures of different result types into `QFuture<void>`, so all
    // fit one table. A failure skips the continuation and passes through to the resulting future.
    const std::vector<Case> cases = {
        {"stat", [&] { return sftp->stat(missing).then([](SftpAttrs) {}); }, SSH_FX_NO_SUCH_FILE,
         "No such file"},
        {"list", [&] { return sftp->list(missing).then([](std::vector<SftpAttrs>) {}); }, SSH_FX_NO_SUCH_FILE,
         "No such file"},
        {"remove", [&] { return sftp->remove(missing); }, SSH_FX_NO_SUCH_FILE, "No such file"},
        {"download", [&] { return sftp->download(missing, {}).then([](std::uint64_t) {}); },
         SSH_FX_NO_SUCH_FILE, "No such file"},
        {"mkdir in /", [&] { return sftp->mkdir("/forbidden"); }, SSH_FX_PERMISSION_DENIED,
         "Permission denied"},
        {"upload to /",
         [&] { return sftp->upload(localPath("put.tmp"), "/forbidden").then([](std::uint64_t) {}); },
         SSH_FX_PERMISSION_DENIED, "Permission denied"},
        {"rmdir of a full folder", [&] { return sftp->rmdir(dir + "/full"); }, SSH_FX_FAILURE, "Failure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SftpErr e = sftpFailureOf(c.call());
        // File errors share the connection kind; `status()` is what tells them apart.
        EXPECT_EQ(e.type(), SSHErrType::connect);
        EXPECT_EQ(e.status(), c.status);
        EXPECT_NE(e.message().find(c.text), std::string::npos) << e.message();
        // Messages name the user and host, which matters when several servers are open at once.
        EXPECT_NE(e.message().find(user.name + "@"), std::string::npos) << e.message();
    }
    // The session goes on after failures.
    EXPECT_EQ(awaitFuture(sftp->stat(dir + "/file")).size, 1u);
}

TEST_F(SftpTest, HostileNamesRoundTrip) {
    // Names that break careless code: line ends, quotes, leading dashes that look like options,
    // bytes that are not UTF-8, shell syntax and outer spaces. None holds a slash, which would
    // split the path.
    const std::vector<std::string> hostile = {
        "line\nfeed",    "quo'te\"s", "-rf",         "--help", "\xff\xfe not utf-8 \x80",
        "$(id) `id`; *", " spaces ",  "back\\slash",
    };
    for (const auto& name : hostile) {
        SCOPED_TRACE(name);
        const std::string path = dir + "/" + name;
        // The name doubles as the content, so the expected size is the name's length: 3 bytes for
        // `-rf`.
        putText(path, QByteArray::fromStdString(name));
        // Exactly one name is expected, which holds because every pass removes its file at the
        // end.
        EXPECT_EQ(names(awaitFuture(sftp->list(dir))), std::set<std::string>{name});
        EXPECT_EQ(awaitFuture(sftp->stat(path)).size, name.size());
        const std::string renamed = dir + "/" + name + "\n2";
        awaitFuture(sftp->rename(path, renamed));
        EXPECT_EQ(getText(renamed), QByteArray::fromStdString(name));
        awaitFuture(sftp->chmod(renamed, 0640));
        awaitFuture(sftp->remove(renamed));
        EXPECT_TRUE(awaitFuture(sftp->list(dir)).size() == 2u); // "." and ".."
    }
    // Messages show such names without their raw control bytes.
    SftpErr e = sftpFailureOf(sftp->remove(dir + "/no\nsuch"));
    EXPECT_EQ(e.message().find('\n'), std::string::npos);
    // The line feed, byte 0x0A, is shown as the four characters `\x0a`. The doubled backslash is
    // only C++ escaping.
    EXPECT_NE(e.message().find("no\\x0asuch"), std::string::npos) << e.message();
}

TEST_F(SftpTest, LargeFileUpAndDown) {
    constexpr qint64 size = 50 * 1024 * 1024;
    const std::string src = localPath("big.bin");
    const QByteArray hash = writeRandomFile(QString::fromStdString(src), size);
    std::uint64_t lastUp = 0;
    SftpUploadOptions up;
    // Equal values in a row are allowed, going backwards is not. The last report is compared with
    // the full size after the upload.
    up.onProgress = [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_GE(done, lastUp);
        EXPECT_EQ(total, static_cast<std::uint64_t>(size));
        lastUp = done;
    };
    EXPECT_EQ(awaitFuture(sftp->upload(src, dir + "/big.bin", up), 120000), static_cast<std::uint64_t>(size));
    EXPECT_EQ(lastUp, static_cast<std::uint64_t>(size));
    // Read from the server's disk, so an error that upload and download both make in the same way
    // can't cancel out.
    EXPECT_EQ(fileHash(QString::fromStdString(dir + "/big.bin")), hash); // as the server stored it
    // Also shows that no temporary file stays next to the finished one.
    EXPECT_EQ(names(awaitFuture(sftp->list(dir))), std::set<std::string>{"big.bin"});

    const std::string dst = localPath("deep/er/copy.bin"); // missing folders are made
    std::uint64_t lastDown = 0;
    SftpDownloadOptions down;
    down.localPath = dst;
    down.onProgress = [&](std::uint64_t done, std::optional<std::uint64_t> total) {
        // An optional without a value never equals a number, so this also demands that the total
        // is known.
        EXPECT_EQ(total, static_cast<std::uint64_t>(size));
        lastDown = done;
    };
    EXPECT_EQ(awaitFuture(sftp->download(dir + "/big.bin", down), 120000), static_cast<std::uint64_t>(size));
    EXPECT_EQ(lastDown, static_cast<std::uint64_t>(size));
    EXPECT_EQ(fileHash(QString::fromStdString(dst)), hash);

    // An empty file: no chunk, an empty local file.
    putText(dir + "/empty", "");
    int chunks = 0;
    SftpDownloadOptions e;
    e.localPath = localPath("empty");
    e.onChunk = [&](std::uint64_t, const QByteArray&) { chunks++; };
    EXPECT_EQ(awaitFuture(sftp->download(dir + "/empty", e)), 0u);
    EXPECT_EQ(chunks, 0);
    // With no chunk to write, the local file must still be created.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(localPath("empty"))));
}

TEST_F(SftpTest, CancellingLeavesNoFinalFile) {
    constexpr qint64 size = 50 * 1024 * 1024;
    const std::string src = localPath("big.bin");
    writeRandomFile(QString::fromStdString(src), size);

    // Upload over an existing file: it stays as it was.
    putText(dir + "/target", "original");
    // Declared before the options because the callback cancels through this variable. It is
    // captured by reference and so sees the future assigned below; cancelling the default one
    // would stop nothing.
    QFuture<std::uint64_t> up;
    SftpUploadOptions uo;
    uo.onProgress = [&](std::uint64_t, std::uint64_t) { up.cancel(); };
    up = sftp->upload(src, dir + "/target", uo);
    // Polls for the end instead of fetching the result, since a cancelled future has none.
    // `cancel()` marks the future at once, but it finishes later, so the folder is inspected only
    // after that.
    ASSERT_TRUE(corvane::test::waitUntil([&] { return up.isFinished(); }, 60000));
    EXPECT_TRUE(up.isCanceled());
    EXPECT_EQ(names(awaitFuture(sftp->list(dir))), std::set<std::string>{"target"}); // no temporary left
    EXPECT_EQ(getText(dir + "/target"), "original");

    // A download stopped midway leaves no local file.
    awaitFuture(sftp->upload(src, dir + "/big.bin"), 120000);
    QFuture<std::uint64_t> down;
    SftpDownloadOptions d;
    d.localPath = localPath("out/copy.bin");
    d.onChunk = [&](std::uint64_t, const QByteArray&) { down.cancel(); };
    down = sftp->download(dir + "/big.bin", d);
    ASSERT_TRUE(corvane::test::waitUntil([&] { return down.isFinished(); }, 60000));
    EXPECT_TRUE(down.isCanceled());
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed. A
    // folder that was never made gives the same empty list.
    EXPECT_EQ(QDir(local.filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // The session still serves requests in order after the stop.
    EXPECT_EQ(awaitFuture(sftp->stat(dir + "/big.bin")).size, static_cast<std::uint64_t>(size));
}

TEST_F(SftpTest, ClosingTheSessionFailsWhatIsLeftAndFreesTheChannel) {
    awaitFuture(sftp->stat(dir));
    // The one open channel is the SFTP session's own.
    EXPECT_EQ(client->openChannelCount(), 1);
    sftp->close();
    awaitFuture(sftp->closed());
    EXPECT_EQ(client->openChannelCount(), 0);
    SSHErr e = failureOf(sftp->stat(dir));
    EXPECT_EQ(e.type(), SSHErrType::connect);
    // The connection goes on: commands, and new sessions.
    EXPECT_EQ(awaitFuture(SSHClientX::run(*client, "echo on", &context)), "on\n");
    // Stored in the fixture's member, so `TearDown` closes the new session.
    sftp = openSftp(*client, {.context = &context});
    awaitFuture(sftp->ready());
    EXPECT_TRUE(awaitFuture(sftp->stat(dir)).isDir());
}

TEST_F(SftpTest, ALostConnectionFailsTheTransferAndWhatWaits) {
    const std::string src = localPath("big.bin");
    writeRandomFile(QString::fromStdString(src), 20 * 1024 * 1024);
    awaitFuture(sftp->upload(src, dir + "/big.bin"), 120000);
    SftpDownloadOptions d;
    d.localPath = localPath("copy.bin");
    bool dropped = false;
    d.onChunk = [&](std::uint64_t, const QByteArray&) {
        // `exchange` returns the old value: false for the first chunk, which drops the
        // connections, and true for later ones that may still arrive.
        if (!std::exchange(dropped, true)) sshd->dropConnections();
    };
    QFuture<std::uint64_t> down = sftp->download(dir + "/big.bin", d);
    // Asked for while the download is under way, so it stands for work that waits when the
    // connection goes.
    QFuture<SftpAttrs> queued = sftp->stat(dir);
    EXPECT_EQ(failureOf(down).type(), SSHErrType::connect);
    EXPECT_EQ(failureOf(queued).type(), SSHErrType::connect);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(d.localPath)));
}

// Through a jump host (the same sshd reached twice) uploads stream their
// data through a command channel; they keep the guarantees of SFTP's own.
class SftpThroughJumpTest : public SftpTest {
protected:
    // The one difference from the base fixture: `SetUp` calls this and then opens the session as
    // usual.
    ConnectParams connectParams() override {
        ConnectParams p = params(keyHop(*sshd), kh);
        p.jumps = {keyHop(*sshd)};
        return p;
    }
};

TEST_F(SftpThroughJumpTest, LargeUploadArrivesWholeAndKeepsTheMode) {
    constexpr qint64 size = 64 * 1024 * 1024;
    const std::string src = localPath("big.bin");
    const QByteArray hash = writeRandomFile(QString::fromStdString(src), size);
    const std::string target = dir + "/big.bin";
    putText(target, "older");
    // A mode that differs from the common default of 0644, so the check at the end can tell a kept
    // mode from a new one.
    awaitFuture(sftp->chmod(target, 0600));
    std::uint64_t last = 0;
    int reports = 0;
    SftpUploadOptions up;
    up.onProgress = [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_GE(done, last);
        EXPECT_EQ(total, static_cast<std::uint64_t>(size));
        last = done;
        reports++;
    };
    EXPECT_EQ(awaitFuture(sftp->upload(src, target, up), 120000), static_cast<std::uint64_t>(size));
    EXPECT_EQ(last, static_cast<std::uint64_t>(size));
    // More than one report shows that progress comes during the transfer and not just at its end.
    EXPECT_GT(reports, 1);
    EXPECT_EQ(fileHash(QString::fromStdString(target)), hash); // as the server stored it
    EXPECT_EQ(names(awaitFuture(sftp->list(dir))), std::set<std::string>{"big.bin"});
    EXPECT_EQ(*awaitFuture(sftp->stat(target)).mode & 07777, 0600u);
    // An empty file streams too.
    putText(dir + "/empty", "");
    EXPECT_EQ(awaitFuture(sftp->stat(dir + "/empty")).size, 0u);
}

TEST_F(SftpThroughJumpTest, CancellingMidwayKeepsTheOldFile) {
    constexpr qint64 size = 64 * 1024 * 1024;
    const std::string src = localPath("big.bin");
    writeRandomFile(QString::fromStdString(src), size);
    putText(dir + "/target", "original");
    QFuture<std::uint64_t> up;
    std::uint64_t seen = 0;
    SftpUploadOptions uo;
    uo.onProgress = [&](std::uint64_t done, std::uint64_t) {
        seen = done;
        up.cancel();
    };
    up = sftp->upload(src, dir + "/target", uo);
    ASSERT_TRUE(corvane::test::waitUntil([&] { return up.isFinished(); }, 60000));
    EXPECT_TRUE(up.isCanceled());
    EXPECT_GT(seen, 0u);
    // Strictly between nothing and the full 67108864 bytes, so the upload was really stopped
    // midway and had not already finished.
    EXPECT_LT(seen, static_cast<std::uint64_t>(size));
    EXPECT_EQ(names(awaitFuture(sftp->list(dir))), std::set<std::string>{"target"}); // no temporary left
    EXPECT_EQ(getText(dir + "/target"), "original");
    // The session goes on, and so do uploads.
    putText(dir + "/after", "next");
    // A command channel stopped halfway must not spoil the next upload.
    EXPECT_EQ(getText(dir + "/after"), "next");
}

TEST_F(SftpThroughJumpTest, HostileNamesUpload) {
    // Here the path may pass through a remote shell, so `$HOME` and `~` join the list: unquoted,
    // they would expand to another path.
    const std::vector<std::string> hostile = {
        "line\nfeed", "quo'te\"s", "-rf", "--help", "$(id) `id`; *", " spaces ", "back\\slash", "$HOME", "~",
    };
    for (const auto& name : hostile) {
        SCOPED_TRACE(name);
        const std::string path = dir + "/" + name;
        // From 70000 bytes for `~` up to 910000 for the 13 characters of the command substitution
        // name.
        const QByteArray body = QByteArray::fromStdString(name).repeated(70000); // several blocks
        putText(path, body);
        QFile stored(QString::fromStdString(path));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        // Compared as a plain truth value, so a mismatch doesn't print hundreds of kilobytes.
        EXPECT_TRUE(stored.readAll() == body);
        EXPECT_EQ(names(awaitFuture(sftp->list(dir))), std::set<std::string>{name});
        awaitFuture(sftp->remove(path));
    }
}

} // namespace
} // namespace corvane::ssh::test
