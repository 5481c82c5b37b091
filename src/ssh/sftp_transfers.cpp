#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "ssh/sftp_state.h"
#include "status/script/shell_quote.h"

// Downloads and uploads of whole files over an SFTP session: how they keep
// the event thread free is told at the top of sftp.cpp.
namespace corvane::ssh {

namespace {

constexpr std::uint32_t kReadBlock = 128 * 1024;
constexpr std::size_t kInFlight = 16;
constexpr std::size_t kWriteBlock = 255 * 1024 - 64;
// Streamed uploads: the file is read in blocks of kStreamBlock and the
// channel holds at most kStreamHeld of it beyond what its window took.
constexpr qsizetype kStreamBlock = 256 * 1024;
constexpr qsizetype kStreamHeld = 1024 * 1024;
// The line the streaming command prints before it takes any data: no data
// goes to a command that did not say it (a server that forces its own
// command, such as an SFTP-only account, would read the file as requests).
constexpr char kStreamReady[] = "corvane-upload-ready";
constexpr std::size_t kStderrKept = 4096;
constexpr std::chrono::seconds kStreamReadyDefault{30};

// Frees an open file's handle without asking the server (the session is
// going away).
void dropFile(sftp_file& f) {
    if (!f) return;
    ssh_string_free(f->handle);
    std::free(f->name);
    std::free(f);
    f = nullptr;
}

// A name next to `path` for the upload's temporary copy: hidden, random,
// within the 255 bytes a name may have.
std::string temporaryName(const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.size() > 200) base.resize(200);
    std::random_device rd;
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%08x%08x", rd(), rd());
    return dir + "." + base + ".part-" + suffix;
}

struct DownloadJob : SftpJob {
    std::shared_ptr<QPromise<std::uint64_t>> promise = startedPromise<std::uint64_t>();
    std::string remote;
    SftpDownloadOptions options;

    struct Read {
        std::uint32_t id;
        std::uint64_t offset;
        std::uint32_t len;
    };
    sftp_file file = nullptr;
    // "<path>.part" while it is written, renamed to the path when complete.
    // Not QSaveFile: its commit syncs every file to disk, which made a
    // folder of small files several times slower than OpenSSH's sftp; a
    // download whose copy a power loss cut can be fetched again.
    std::unique_ptr<QFile> local;
    QString finalPath;
    std::optional<std::uint64_t> size;
    std::uint64_t nextOffset = 0;
    std::uint64_t done = 0;
    bool eof = false;
    std::deque<Read> pending;
    std::deque<std::pair<std::uint64_t, std::uint32_t>> retries; // short answers asked again
    std::chrono::steady_clock::time_point lastHeard;

    void open(SftpState& st) {
        file = st.blocking([&] { return sftp_open(st.sftp, remote.c_str(), O_RDONLY, 0); });
        if (!file) st.failed("Opening", remote);
        AttrsPtr attrs(st.blocking([&] { return sftp_fstat(file); }));
        if (!attrs) st.failed("Reading the attributes of", remote);
        if (attrs->flags & SSH_FILEXFER_ATTR_SIZE) size = attrs->size;
        sftp_file_set_nonblocking(file);
        if (!options.localPath.empty()) {
            const QString path = QFile::decodeName(QByteArray::fromStdString(options.localPath));
            QDir().mkpath(QFileInfo(path).absolutePath());
            finalPath = path;
            local = std::make_unique<QFile>(path + QStringLiteral(".part"));
            if (!local->open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw SftpErr(0, "Writing " + shown(options.localPath) +
                                     " failed: " + local->errorString().toStdString());
        }
        lastHeard = std::chrono::steady_clock::now();
    }

    void request(SftpState& st) {
        while (pending.size() < kInFlight && !eof) {
            std::uint64_t offset;
            std::uint32_t len;
            if (!retries.empty()) {
                std::tie(offset, len) = retries.front();
                retries.pop_front();
            } else if (!size || nextOffset < *size) {
                offset = nextOffset;
                len =
                    size ? static_cast<std::uint32_t>(std::min<std::uint64_t>(kReadBlock, *size - nextOffset))
                         : kReadBlock;
                nextOffset += len;
            } else {
                break;
            }
            // libssh moves the file's offset back after a short answer:
            // every request says where it reads.
            sftp_seek64(file, offset);
            const int id = sftp_async_read_begin(file, len);
            if (id < 0) st.failed("Reading", remote);
            pending.push_back({static_cast<std::uint32_t>(id), offset, len});
        }
    }

    void collect(SftpState& st) {
        std::size_t ready = st.completeReplies();
        QByteArray buf;
        while (ready > 0 && !pending.empty() && !eof) {
            const Read r = pending.front();
            buf.resize(r.len);
            const int n = sftp_async_read(file, buf.data(), r.len, r.id);
            if (n == SSH_AGAIN) break;
            pending.pop_front();
            ready--;
            if (n < 0) st.failed("Reading", remote);
            lastHeard = std::chrono::steady_clock::now();
            if (n == 0) { // the file ended early (it shrank); later answers say so too
                eof = true;
                break;
            }
            const auto got = static_cast<std::uint32_t>(n);
            if (got < r.len && size && r.offset + got < *size)
                retries.emplace_back(r.offset + got, r.len - got);
            QByteArray chunk = buf.left(static_cast<qsizetype>(got));
            if (local) {
                if (!local->seek(static_cast<qint64>(r.offset)) || local->write(chunk) != chunk.size())
                    throw SftpErr(0, "Writing " + shown(options.localPath) +
                                         " failed: " + local->errorString().toStdString());
            }
            done += got;
            if (options.onChunk) {
                auto fn = options.onChunk;
                deliver(st.hasContext, st.context, [fn, offset = r.offset, chunk] { fn(offset, chunk); });
            }
            if (options.onProgress) {
                auto fn = options.onProgress;
                deliver(st.hasContext, st.context, [fn, d = done, s = size] { fn(d, s); });
            }
        }
    }

    bool step(SftpState& st) override {
        if (!file) open(st);
        if (promise->isCanceled()) {
            cleanUp(st);
            st.settle(promise, done);
            return true;
        }
        collect(st);
        if (!eof) request(st);
        if (eof || (pending.empty() && retries.empty() && size && nextOffset >= *size)) {
            drain(st);
            const int rc = st.blocking([&] { return sftp_close(file); });
            file = nullptr;
            if (rc != SSH_OK) st.failed("Closing", remote);
            if (local) commit();
            st.settle(promise, done);
            return true;
        }
        if (st.timeout.count() > 0 && std::chrono::steady_clock::now() - lastHeard > st.timeout) {
            throw SftpErr(0, "Reading " + shown(remote) + " on " + st.label + " timed out after " +
                                 std::to_string(st.timeout.count()) + " ms");
        }
        return false;
    }

    void commit() {
        const bool written = local->flush() && local->error() == QFileDevice::NoError;
        const QString why = local->errorString();
        local->close();
        std::error_code ec;
        if (written)
            std::filesystem::rename(std::filesystem::path(QFile::encodeName(local->fileName()).toStdString()),
                                    std::filesystem::path(QFile::encodeName(finalPath).toStdString()), ec);
        if (!written || ec) {
            discardLocal();
            throw SftpErr(0, "Writing " + shown(options.localPath) +
                                 " failed: " + (written ? ec.message() : why.toStdString()));
        }
        local.reset();
    }

    void discardLocal() {
        if (!local) return;
        local->close();
        local->remove();
        local.reset();
    }

    // Collects the answers still on their way, so that none is left for
    // later requests to trip over.
    void drain(SftpState& st) {
        sftp_file_set_blocking(file);
        QByteArray buf;
        for (const Read& r : pending) {
            buf.resize(r.len);
            sftp_seek64(file, r.offset); // also forgets an end of file seen before
            if (st.blocking([&] { return sftp_async_read(file, buf.data(), r.len, r.id); }) == SSH_ERROR)
                break;
        }
        pending.clear();
    }

    void cleanUp(SftpState& st) override {
        discardLocal();
        if (!file) return;
        drain(st);
        st.blocking([&] { return sftp_close(file); });
        file = nullptr;
    }
    void fail(SftpState& st, std::exception_ptr err) override { st.settleError(promise, err); }
    void drop(SftpState& st, std::exception_ptr err) override {
        discardLocal();
        dropFile(file);
        fail(st, err);
    }
};

// An upload's data on its way through a command channel, shared by the
// upload and the channel's feed and sinks (all on the event thread).
struct UploadStream {
    std::string localPath;
    QFile source;
    std::uint64_t read = 0; // bytes taken from the file
    std::uint64_t sent = 0; // of those, handed to the channel
    bool ready = false;     // the command said it runs: data may go
    bool ended = false;     // the file is read to its end
    bool cancelled = false;
    bool over = false; // the channel is gone
    std::optional<int> exitCode;
    std::exception_ptr failure;
    QByteArray output;  // the latest output before the ready line
    std::string errors; // the first bytes of the command's stderr

    // Tops the channel's queue up to kStreamHeld and asks for the end of
    // input after the last block.
    void feed(ChanOp& op) {
        if (!ready || cancelled || ended) return;
        sent = read - static_cast<std::uint64_t>(op.toRemote.size());
        while (op.toRemote.size() < kStreamHeld) {
            const qsizetype at = op.toRemote.size();
            op.toRemote.resize(at + kStreamBlock);
            const qint64 n = source.read(op.toRemote.data() + at, kStreamBlock);
            op.toRemote.resize(at + std::max<qint64>(n, 0));
            if (n < 0)
                throw SftpErr(0, "Reading " + shown(localPath) +
                                     " failed: " + source.errorString().toStdString());
            if (n == 0) {
                ended = true;
                op.eofRequested = true;
                return;
            }
            read += static_cast<std::uint64_t>(n);
        }
    }
};

struct UploadJob : SftpJob {
    std::shared_ptr<QPromise<std::uint64_t>> promise = startedPromise<std::uint64_t>();
    std::string localPath;
    std::string remote;
    SftpUploadOptions options;

    QFile source;
    std::uint64_t size = 0;
    std::uint64_t done = 0;
    std::string temp;
    sftp_file file = nullptr;
    bool opened = false;
    QByteArray block;

    void open(SftpState& st) {
        source.setFileName(QFile::decodeName(QByteArray::fromStdString(localPath)));
        if (!source.open(QIODevice::ReadOnly))
            throw SftpErr(0,
                          "Reading " + shown(localPath) + " failed: " + source.errorString().toStdString());
        size = static_cast<std::uint64_t>(source.size());
        std::optional<std::uint32_t> keepMode;
        {
            AttrsPtr existing(st.blocking([&] { return sftp_stat(st.sftp, remote.c_str()); }));
            if (existing && (existing->flags & SSH_FILEXFER_ATTR_PERMISSIONS))
                keepMode = existing->permissions & 07777;
        }
        temp = temporaryName(remote);
        file = st.blocking([&] {
            return sftp_open(st.sftp, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL,
                             keepMode.value_or(options.mode));
        });
        if (!file) st.failed("Creating", temp);
        opened = true;
        // The server's umask applies to a new file; an existing one keeps its mode.
        if (keepMode && st.blocking([&] { return sftp_chmod(st.sftp, temp.c_str(), *keepMode); }) != SSH_OK)
            st.failed("Changing the permissions of", temp);
    }

    // Through a jump host every SFTP write waits for its answer through
    // the hop's tunnel, one write at a time (libssh 0.10 cannot send one
    // without waiting): uploads crawled there at a few MiB/s. The data goes
    // through a command channel instead, `cat` into the temporary file,
    // as fast as the channel's window allows; everything else (creating
    // the temporary file, its mode, the rename) stays SFTP's.
    std::shared_ptr<UploadStream> stream;
    int streamChannel = 0;
    bool streamTried = false; // a command that never ran is not tried again
    std::chrono::steady_clock::time_point streamStarted;
    std::uint64_t reported = 0;

    bool step(SftpState& st) override {
        if (!opened) open(st);
        if (stream) return stepStream(st);
        if (promise->isCanceled()) {
            cleanUp(st);
            st.settle(promise, done);
            return true;
        }
        if (st.streamUploads && st.conn && !streamTried) {
            startStream(st);
            return false;
        }
        block.resize(static_cast<qsizetype>(kWriteBlock));
        const qint64 n = source.read(block.data(), block.size());
        if (n < 0)
            throw SftpErr(0,
                          "Reading " + shown(localPath) + " failed: " + source.errorString().toStdString());
        if (n == 0) {
            complete(st);
            return true;
        }
        const auto written =
            st.blocking([&] { return sftp_write(file, block.constData(), static_cast<size_t>(n)); });
        if (written != n) st.failed("Writing", temp);
        done += static_cast<std::uint64_t>(n);
        if (options.onProgress) {
            auto fn = options.onProgress;
            deliver(st.hasContext, st.context, [fn, d = done, s = size] { fn(d, s); });
        }
        st.again();
        return false;
    }

    void complete(SftpState& st) {
        const int rc = st.blocking([&] { return sftp_close(file); });
        file = nullptr;
        if (rc != SSH_OK) st.failed("Closing", temp);
        replace(st);
        temp.clear();
        st.settle(promise, done);
    }

    void report(SftpState& st, std::uint64_t bytes) {
        if (!options.onProgress || bytes == reported) return;
        reported = bytes;
        auto fn = options.onProgress;
        deliver(st.hasContext, st.context, [fn, d = bytes, s = size] { fn(d, s); });
    }

    void startStream(SftpState& st) {
        streamTried = true;
        auto s = std::make_shared<UploadStream>();
        s->localPath = localPath;
        s->source.setFileName(source.fileName());
        if (!s->source.open(QIODevice::ReadOnly))
            throw SftpErr(0, "Reading " + shown(localPath) +
                                 " failed: " + s->source.errorString().toStdString());
        auto op = std::make_unique<ChanOp>();
        op->kind = ChanKind::exec;
        op->id = st.conn->nextOpId();
        op->command = std::string("echo ") + kStreamReady + " && exec cat > " + ShellQuote::shellWord(temp);
        op->done = startedPromise<std::optional<int>>();
        op->handle = std::make_shared<SSHChannel>(st.conn->shared_from_this(), op->id, op->done->future());
        auto again = st.again;
        // No context: the sinks run on the event thread as the data arrives.
        op->sinks.onStdout = [s, again](const QByteArray& data, SSHChannel&) {
            if (s->ready) return;
            s->output.append(data);
            if (s->output.contains(QByteArray(kStreamReady) + '\n')) {
                s->ready = true;
                again();
            } else if (s->output.size() > 4096) {
                s->output = s->output.right(64); // the ready line may still be coming
            }
        };
        op->sinks.onStderr = [s](const QByteArray& data, SSHChannel&) {
            const auto room = kStderrKept - std::min(kStderrKept, s->errors.size());
            s->errors.append(data.constData(), std::min(room, static_cast<std::size_t>(data.size())));
        };
        op->sinks.onClosed = [s, again](SSHChannel&, std::optional<int> code, std::exception_ptr err) {
            s->over = true;
            s->exitCode = code;
            s->failure = err;
            again();
        };
        op->feed = [s](ChanOp& c) { s->feed(c); };
        streamChannel = op->id;
        streamStarted = std::chrono::steady_clock::now();
        st.conn->addOp(std::move(op));
        stream = std::move(s);
    }

    void closeStream(SftpState& st) {
        if (stream && st.conn && !stream->over)
            st.conn->control(streamChannel, [](ChanOp& op) { op.closeRequested = true; });
        stream.reset();
    }

    bool stepStream(SftpState& st) {
        UploadStream& s = *stream;
        if (promise->isCanceled() && !s.cancelled) {
            // The command writes what it has and ends; only then is its file
            // removed (removed earlier, its shell could still create it anew).
            s.cancelled = true;
            st.conn->control(streamChannel, [](ChanOp& op) {
                op.toRemote.clear();
                op.eofRequested = true;
            });
        }
        if (!s.over) {
            const auto wait =
                st.timeout.count() > 0
                    ? std::chrono::duration_cast<std::chrono::steady_clock::duration>(st.timeout)
                    : std::chrono::steady_clock::duration(kStreamReadyDefault);
            if (!s.ready && !s.cancelled && std::chrono::steady_clock::now() - streamStarted > wait) {
                closeStream(st); // it never said it runs: SFTP writes instead
                st.again();
                return false;
            }
            report(st, s.sent);
            return false;
        }
        const auto over = std::move(stream);
        if (s.cancelled) {
            cleanUp(st);
            st.settle(promise, done);
            return true;
        }
        if (!s.ready) { // the command never ran (no shell, a forced command): SFTP writes instead
            st.again();
            return false;
        }
        if (s.failure) std::rethrow_exception(s.failure);
        if (s.exitCode != 0) {
            std::string why = s.errors;
            while (!why.empty() && (why.back() == '\n' || why.back() == '\r' || why.back() == ' '))
                why.pop_back();
            if (why.empty())
                why = s.exitCode ? "exit status " + std::to_string(*s.exitCode) : "no exit status";
            throw SftpErr(0, "Writing " + shown(temp) + " on " + st.label + " failed: " + shown(why));
        }
        done = s.read;
        // The command said it wrote everything; the file says so too.
        AttrsPtr attrs(st.blocking([&] { return sftp_stat(st.sftp, temp.c_str()); }));
        if (!attrs) st.failed("Reading the attributes of", temp);
        if (!(attrs->flags & SSH_FILEXFER_ATTR_SIZE) || attrs->size != done)
            throw SftpErr(0, "Writing " + shown(temp) + " on " + st.label +
                                 " failed: " + std::to_string(done) + " bytes sent, " +
                                 std::to_string(attrs->size) + " arrived");
        report(st, done);
        complete(st);
        return true;
    }

    // SFTP version 3 (all libssh 0.10 speaks) renames only onto a free name,
    // and libssh 0.10 cannot send OpenSSH's POSIX rename: an existing file
    // is removed first. For that one round trip the name is free; it never
    // holds a partial copy.
    void replace(SftpState& st) {
        auto rename = [&] {
            return st.blocking([&] { return sftp_rename(st.sftp, temp.c_str(), remote.c_str()); });
        };
        if (rename() == SSH_OK) return;
        if (st.blocking([&] { return sftp_unlink(st.sftp, remote.c_str()); }) != SSH_OK || rename() != SSH_OK)
            st.failed("Renaming " + shown(temp) + " to", remote);
    }

    void cleanUp(SftpState& st) override {
        closeStream(st);
        if (file) {
            st.blocking([&] { return sftp_close(file); });
            file = nullptr;
        }
        if (!temp.empty()) {
            st.blocking([&] { return sftp_unlink(st.sftp, temp.c_str()); });
            temp.clear();
        }
    }
    void fail(SftpState& st, std::exception_ptr err) override { st.settleError(promise, err); }
    void drop(SftpState& st, std::exception_ptr err) override {
        closeStream(st);
        dropFile(file);
        fail(st, err);
    }
};

} // namespace

QFuture<std::uint64_t> SftpSession::download(std::string remotePath, SftpDownloadOptions options) {
    auto job = std::make_unique<DownloadJob>();
    job->remote = std::move(remotePath);
    job->options = std::move(options);
    auto future = job->promise->future();
    conn_->addSftpJob(id_, std::move(job), hasContext_, context_);
    return future;
}

QFuture<std::uint64_t> SftpSession::upload(std::string localPath, std::string remotePath,
                                           SftpUploadOptions options) {
    auto job = std::make_unique<UploadJob>();
    job->localPath = std::move(localPath);
    job->remote = std::move(remotePath);
    job->options = std::move(options);
    auto future = job->promise->future();
    conn_->addSftpJob(id_, std::move(job), hasContext_, context_);
    return future;
}

} // namespace corvane::ssh
