/*
 * Drives one transfer as a chain of asynchronous steps, each started from the completion of the
 * one before: connect, open SFTP, collect the files and folders, create the folders, then copy.
 * Both directions fill items_ and dirs_ and meet in beginCopy(), after which pump() keeps a
 * limited number of copies queued. Every callback first checks over_, which stop() sets, so a
 * result that arrives late changes nothing. All endings, good or bad, go through stop(), after
 * which the worker deletes itself.
 */
#include "core/sftp/sftp_worker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

#include "core/sftp/local_paths.h"
#include "foundation/utils/when_done.h"
#include "ssh/sftp_client.h"
#include "ssh/ssh_client.h"

namespace corvane {

namespace {

// Files handed to the SFTP session ahead of the one being copied: the
// session copies them one after another, and its queue never runs dry
// waiting for this thread between two small files.
constexpr std::size_t kAhead = 8;
// Folders below the one asked for; deeper trees are refused, not cut.
constexpr int kMaxDepth = 64;
// How long a stopped transfer may take to drop its temporary file before
// the connection is closed under it.
constexpr int kStopGraceMs = 3000;

std::string messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Avoids a doubled slash when the folder is the root: "/" and "etc" give "/etc", "/srv" and "a"
// give "/srv/a".
std::string child(const std::string& dir, const std::string& name) {
    return dir.ends_with('/') ? dir + name : dir + "/" + name;
}

std::string fromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
QString toQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

SftpWorker::SftpWorker(SftpReq req, GenClientOptions options, QObject* parent)
    : QObject(parent), req_(std::move(req)), options_(std::move(options)) {}

// Covers a worker that is destroyed without stop() having completed; it cancels and closes without
// waiting for the copies to settle.
SftpWorker::~SftpWorker() {
    for (auto& [i, f] : running_)
        f.cancel();
    if (sftp_) sftp_->close();
    if (client_) client_->close();
}

void SftpWorker::send(const SftpWorkerEvent& e) {
    if (over_ || !onEvent) return;
    // The listener may stop this worker, which lets go of onEvent.
    auto listener = onEvent;
    listener(e);
}

// The error has to be sent before stop(), which silences the worker. If the listener stops the
// worker while handling the error, the second stop() returns at once.
void SftpWorker::fail(const std::string& message) {
    if (over_) return;
    send(SftpWorkerError{message});
    stop();
}

void SftpWorker::start() {
    // Started before connecting, so the time reported at the end includes the connection and the
    // listing, not just the copying.
    clock_.start();
    send(SftpWorkerStatus::preparing);
    GenClientOptions o = options_;
    // Keys and jump server come from the request and replace whatever the options held; the two
    // handlers are cleared.
    o.privateKey = req_.privateKey;
    o.jumpSpi = req_.jumpSpi;
    o.jumpPrivateKey = req_.jumpPrivateKey;
    o.onKeyboardInteractive = nullptr;
    o.onStatus = nullptr;
    o.context = this;
    try {
        client_ = genClient(req_.spi, std::move(o));
    } catch (const std::exception& e) {
        fail(e.what());
        return;
    }
    whenDone(client_->ready(), this, [this](QFuture<void>, std::exception_ptr err) {
        if (over_) return;
        if (err) return fail(messageOf(err));
        send(SftpWorkerStatus::sshConnectted);
        sftp_ = ssh::openSftp(*client_, {.context = this});
        whenDone(sftp_->ready(), this, [this](QFuture<void>, std::exception_ptr err) {
            if (over_) return;
            if (err) return fail(messageOf(err));
            connected();
        });
    });
}

void SftpWorker::connected() {
    if (req_.type == SftpReqType::download)
        startDownload();
    else
        startUpload();
}

void SftpWorker::startDownload() {
    whenDone(sftp_->stat(req_.remotePath), this, [this](QFuture<ssh::SftpAttrs> f, std::exception_ptr err) {
        if (over_) return;
        if (err) return fail(messageOf(err));
        const ssh::SftpAttrs attrs = f.result();
        if (attrs.isDir()) {
            // Without `recursive` a folder is an error. A plain file takes the path below whatever
            // the flag says.
            if (!req_.recursive) return fail("Is a folder: " + req_.remotePath);
            // The top folder is recorded too, so an empty remote folder still produces a local
            // one.
            dirs_.push_back(req_.localPath);
            toList_.push_back({req_.remotePath, req_.localPath, 0});
            return listNext();
        }
        if (!attrs.size) return fail("can't get file size: " + req_.remotePath);
        items_.push_back({req_.remotePath, req_.localPath, *attrs.size});
        beginCopy();
    });
}

// Walks the remote tree one folder at a time, breadth first.
void SftpWorker::listNext() {
    // Local folders are created only once the whole tree has been listed, so a listing error, a
    // refused name or too deep a tree ends the transfer before anything is written locally.
    if (toList_.empty()) {
        for (const std::string& d : dirs_)
            if (!QDir().mkpath(toQt(d))) return fail("Creating the folder " + d + " failed");
        return beginCopy();
    }
    const Dir dir = toList_.front();
    toList_.pop_front();
    whenDone(sftp_->list(dir.remote), this,
             [this, dir](QFuture<std::vector<ssh::SftpAttrs>> f, std::exception_ptr err) {
                 if (over_) return;
                 if (err) return fail(messageOf(err));
                 for (const ssh::SftpAttrs& e : f.result()) {
                     if (e.name == "." || e.name == "..") continue;
                     // The server's name becomes part of a local path, so a name that fails this
                     // check ends the whole transfer instead of being skipped.
                     if (!SftpLocalPaths::isPlainName(e.name))
                         return fail("Refusing the remote name \"" + e.name + "\" in " + dir.remote);
                     const std::string remote = child(dir.remote, e.name);
                     const std::string local = child(dir.local, e.name);
                     if (e.isDir()) {
                         // The top folder has depth 0: a folder at depth 64 is still accepted, one
                         // at 65 is refused.
                         if (dir.depth + 1 > kMaxDepth) return fail("Folders nested too deep: " + remote);
                         dirs_.push_back(local);
                         toList_.push_back({remote, local, dir.depth + 1});
                     } else if (e.type == ssh::SftpFileType::regular) {
                         // A file listed without a size is still copied but adds nothing to the
                         // total, unlike a single-file download, where a missing size is an error.
                         items_.push_back({remote, local, e.size.value_or(0)});
                     }
                 }
                 listNext();
             });
}

// Unlike the remote walk, the local tree is read in one go on this thread, before the first remote
// folder is made.
void SftpWorker::startUpload() {
    const QString root = toQt(req_.localPath);
    const QFileInfo info(root);
    if (!info.exists()) return fail("local file not exists");
    if (!info.isDir()) {
        items_.push_back({req_.remotePath, req_.localPath, static_cast<std::uint64_t>(info.size())});
        return beginCopy();
    }
    if (!req_.recursive) return fail("Is a folder: " + req_.localPath);
    dirs_.push_back(req_.remotePath);
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    std::vector<std::string> subdirs;
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // Tested first because isDir() and isFile() follow links and would report on the target.
        // The iterator doesn't descend into linked folders either.
        if (fi.isSymLink()) continue;
        const std::string rel = fromQt(base.relativeFilePath(fi.filePath()));
        // Counts the slashes of the path relative to the top: "a/b/c" has 2. Entries with up to 63
        // pass and 64 is refused, for files and folders alike.
        if (std::count(rel.begin(), rel.end(), '/') >= kMaxDepth)
            return fail("Folders nested too deep: " + fromQt(fi.filePath()));
        const std::string remote = child(req_.remotePath, rel);
        if (fi.isDir())
            subdirs.push_back(remote);
        else if (fi.isFile())
            items_.push_back({remote, fromQt(fi.filePath()), static_cast<std::uint64_t>(fi.size())});
    }
    // A parent's path is a prefix of its children's: sorted, it comes first.
    std::sort(subdirs.begin(), subdirs.end());
    dirs_.insert(dirs_.end(), subdirs.begin(), subdirs.end());
    makeRemoteDirs(0);
}

// Creates dirs_[index] and calls itself for the next one when the server has answered, so a parent
// exists before its child is requested. Past the last index the copying begins.
void SftpWorker::makeRemoteDirs(std::size_t index) {
    if (index == dirs_.size()) return beginCopy();
    const std::string dir = dirs_[index];
    whenDone(sftp_->mkdir(dir), this, [this, index, dir](QFuture<void>, std::exception_ptr err) {
        if (over_) return;
        if (!err) return makeRemoteDirs(index + 1);
        // Already there is fine when it is a folder.
        whenDone(sftp_->stat(dir), this,
                 [this, index, dir, err](QFuture<ssh::SftpAttrs> f, std::exception_ptr statErr) {
                     if (over_) return;
                     // The mkdir error is the one reported, even when stat failed as well, since
                     // it names the original problem. An existing folder is accepted, and its
                     // contents are merged with the upload.
                     if (statErr || !f.result().isDir()) return fail(messageOf(err));
                     makeRemoteDirs(index + 1);
                 });
    });
}

// Fixes the total and gives every item a progress slot before a copy can report. With no files at
// all the total is 0 and pump() goes straight to finish().
void SftpWorker::beginCopy() {
    total_ = 0;
    for (const Item& i : items_)
        total_ += i.size;
    doneOf_.assign(items_.size(), 0);
    send(total_);
    send(SftpWorkerStatus::loading);
    pump();
}

// Tops up the queue and is called again after each completed item. With 10 files the first call
// starts items 0 to 7, and the next two completions start items 8 and 9.
void SftpWorker::pump() {
    if (finished_ == items_.size()) return finish();
    while (!over_ && next_ < items_.size() && running_.size() < kAhead) {
        const std::size_t i = next_++;
        const Item& item = items_[i];
        auto progress = [this, i](std::uint64_t done) {
            if (over_) return;
            // `done` is the running count of this one file, so it replaces the slot instead of
            // being added. Files at 100 and 50 bytes out of a total of 300 report 150 of 300.
            doneOf_[i] = done;
            std::uint64_t sum = 0;
            for (std::uint64_t d : doneOf_)
                sum += d;
            send(SftpProgress{sum, total_});
        };
        QFuture<std::uint64_t> f;
        if (req_.type == SftpReqType::download) {
            ssh::SftpDownloadOptions o;
            o.localPath = item.local;
            o.onProgress = [progress](std::uint64_t done, std::optional<std::uint64_t>) { progress(done); };
            f = sftp_->download(item.remote, std::move(o));
        } else {
            ssh::SftpUploadOptions o;
            o.onProgress = [progress](std::uint64_t done, std::uint64_t) { progress(done); };
            f = sftp_->upload(item.local, item.remote, std::move(o));
        }
        // Kept so that stop() can cancel the copy and wait for it to settle.
        running_[i] = f;
        whenDone(f, this, [this, i](QFuture<std::uint64_t>, std::exception_ptr err) {
            if (over_) return;
            // Removed even on failure, before fail() leads to stop(), so that stop() deals just
            // with the other copies.
            running_.erase(i);
            if (err) return fail(messageOf(err));
            ++finished_;
            pump();
        });
    }
}

void SftpWorker::finish() {
    // The time goes first because a listener may stop the worker on "finished", and nothing sent
    // after that would arrive.
    send(std::chrono::milliseconds(clock_.elapsed()));
    send(SftpWorkerStatus::finished);
    stop();
}

// Silences the worker at once but may close the connection later. The worker must live on a thread
// with a running event loop, which the grace timer and deleteLater() depend on. Whoever created it
// should hold a guarded pointer, as the object goes away by itself.
void SftpWorker::stop() {
    if (stopping_) return;
    stopping_ = true;
    over_ = true;
    onEvent = nullptr;
    // May run twice, from the last settled copy and from the timer if that fires before the
    // deletion; the second run finds both pointers empty.
    auto close = [this] {
        if (sftp_) sftp_->close();
        if (client_) client_->close();
        sftp_.reset();
        client_.reset();
        deleteLater();
    };
    // Copies that have already ended need no waiting. If none are left, the connection closes
    // right away.
    std::erase_if(running_, [](const auto& r) { return r.second.isFinished(); });
    if (running_.empty()) return close();
    // The session drops a cancelled copy's temporary file before it settles
    // the future; the connection closes once every copy is settled.
    auto left = std::make_shared<std::size_t>(running_.size());
    for (auto& [i, f] : running_) {
        f.cancel();
        whenDone(f, this, [left, close](auto, auto) {
            if (--*left == 0) close();
        });
    }
    running_.clear();
    // Bounds the wait if a copy never settles, for example on a dead connection.
    QTimer::singleShot(kStopGraceMs, this, close);
}

} // namespace corvane
