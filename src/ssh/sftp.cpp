#include <libssh/sftp.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "ssh/connection.h"
#include "ssh/sftp_client.h"

// SFTP sessions as channels of the event thread.
//
// libssh 0.10's SFTP calls send a request and then wait for its answer
// inside the same call; on a non-blocking session that wait spins on the
// socket without end. So:
//
// - Every request but the blocks of a download is one such call, made on
//   the event thread with the session switched to blocking for the call,
//   under a deadline (the connection's channel open time-out) that shuts the
//   transport down when the server stops answering. Such a call holds the
//   event thread for one round trip (a listing: one per ~100 entries), and
//   the other connections of the thread wait that long.
// - Downloads keep kInFlight reads of kReadBlock outstanding
//   (sftp_async_read_begin only sends) and collect each answer only once it
//   is wholly in the channel's buffer, so the event thread never waits for
//   one: the data callback frames the buffered bytes by their length prefix
//   without consuming them (libssh keeps what a callback leaves and hands it
//   to its SFTP reader).
// - Uploads write one block per pass of the event thread: libssh 0.10 has no
//   way to send a write without waiting for its answer. Blocks are large
//   (kWriteBlock, just under the 256 KiB message limit of OpenSSH's server)
//   so that the round trips cost little on the way.
//
// On loopback (bench/ssh/sftp_vs_openssh.sh, 128 MiB, connecting included,
// release build on a busy two-core machine) uploads took 0.3 to 0.65 and
// downloads 0.4 to 0.6 of the time OpenSSH's sftp took, with its own cipher
// or ours.
namespace corvane::ssh {

namespace {

constexpr std::uint32_t kReadBlock = 128 * 1024;
constexpr std::size_t kInFlight = 16;
constexpr std::size_t kWriteBlock = 255 * 1024 - 64;
// A reply of more complete packets than this is counted again on the next pass.
constexpr std::size_t kMaxFramesCounted = 4096;

// A path for a message: bytes that are not printable (line feeds, bytes
// that are not UTF-8) as \xNN, so that a hostile name cannot forge lines.
std::string shown(const std::string& path) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8(QByteArray::fromStdString(path));
    const bool validUtf8 = !utf8.hasError();
    std::string out = "\"";
    static const char hex[] = "0123456789abcdef";
    for (unsigned char c : path) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && !validUtf8)) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string statusText(int status) {
    switch (status) {
    case SSH_FX_EOF:
        return "End of file";
    case SSH_FX_NO_SUCH_FILE:
    case SSH_FX_NO_SUCH_PATH:
        return "No such file";
    case SSH_FX_PERMISSION_DENIED:
        return "Permission denied";
    case SSH_FX_OP_UNSUPPORTED:
        return "Operation unsupported";
    case SSH_FX_FILE_ALREADY_EXISTS:
        return "File already exists";
    default:
        return {};
    }
}

SftpAttrs toAttrs(sftp_attributes a) {
    SftpAttrs r;
    if (a->name) r.name = a->name;
    switch (a->type) {
    case SSH_FILEXFER_TYPE_REGULAR:
        r.type = SftpFileType::regular;
        break;
    case SSH_FILEXFER_TYPE_DIRECTORY:
        r.type = SftpFileType::directory;
        break;
    case SSH_FILEXFER_TYPE_SYMLINK:
        r.type = SftpFileType::symlink;
        break;
    case SSH_FILEXFER_TYPE_SPECIAL:
        r.type = SftpFileType::special;
        break;
    default:
        r.type = SftpFileType::unknown;
    }
    if (a->flags & SSH_FILEXFER_ATTR_SIZE) r.size = a->size;
    if (a->flags & SSH_FILEXFER_ATTR_PERMISSIONS) r.mode = a->permissions;
    if (a->flags & SSH_FILEXFER_ATTR_UIDGID) {
        r.uid = a->uid;
        r.gid = a->gid;
    }
    if (a->owner) r.owner = a->owner;
    if (a->group) r.group = a->group;
    if (a->flags & SSH_FILEXFER_ATTR_ACMODTIME) r.mtime = static_cast<std::int64_t>(a->mtime);
    return r;
}

struct AttrsFree {
    void operator()(sftp_attributes a) const { sftp_attributes_free(a); }
};
using AttrsPtr = std::unique_ptr<sftp_attributes_struct, AttrsFree>;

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

} // namespace

// libssh's SFTP state of one channel and the requests waiting on it
// (event thread only).
struct SftpState {
    ssh_session session = nullptr;
    ssh_channel channel = nullptr;
    sftp_session sftp = nullptr;
    std::unique_ptr<SocketDeadline> deadline;
    std::chrono::milliseconds timeout{0};
    std::string label;
    bool hasContext = false;
    QPointer<QObject> context;
    std::shared_ptr<QPromise<void>> ready;
    bool initialised = false;
    std::deque<std::unique_ptr<SftpJob>> jobs;
    std::function<void()> again; // asks the event thread for another pass

    // What the data callback last saw: the buffered length and where the
    // complete packets in it end.
    std::size_t seenLen = 0;
    std::vector<std::size_t> frameEnds;

    void noteBuffered(const unsigned char* data, std::size_t len) {
        seenLen = len;
        frameEnds.clear();
        std::size_t pos = 0;
        while (pos + 4 <= len && frameEnds.size() < kMaxFramesCounted) {
            const std::size_t n = (std::size_t{data[pos]} << 24) | (std::size_t{data[pos + 1]} << 16) |
                                  (std::size_t{data[pos + 2]} << 8) | std::size_t{data[pos + 3]};
            if (n > len - pos - 4) break;
            pos += 4 + n;
            frameEnds.push_back(pos);
        }
    }

    // Answers wholly in the channel's buffer now. Whatever consumed packets
    // since the callback looked (libssh's reader), they came off the front.
    std::size_t completeReplies() {
        const int avail = ssh_channel_poll(channel, 0); // may run the callback
        if (avail <= 0) return 0;
        const std::size_t remaining = static_cast<std::size_t>(avail);
        const std::size_t consumed = remaining <= seenLen ? seenLen - remaining : 0;
        std::size_t n = 0;
        for (std::size_t end : frameEnds)
            if (end > consumed) n++;
        return n;
    }

    // Runs one of libssh's waiting SFTP calls under the deadline.
    template <class F> auto blocking(F&& fn) {
        struct Restore {
            SftpState& s;
            ~Restore() {
                if (s.deadline) s.deadline->disarm();
                ssh_set_blocking(s.session, 0);
            }
        } restore{*this};
        if (sftp) sftp->errnum = SSH_FX_OK;
        ssh_set_blocking(session, 1);
        if (deadline) deadline->arm(timeout);
        return fn();
    }

    // The failure of the last call, for `what` on `path`.
    [[noreturn]] void failed(const std::string& what, const std::string& path) {
        const std::string subject = (path.empty() ? what : what + " " + shown(path)) + " on " + label;
        if (deadline && deadline->expired()) {
            throw SftpErr(0, subject + " timed out after " + std::to_string(timeout.count()) + " ms");
        }
        const int status = sftp ? sftp_get_error(sftp) : 0;
        std::string why = statusText(status);
        if (why.empty()) why = ssh_get_error(session);
        throw SftpErr(status, subject + " failed: " + why);
    }

    template <class T> void settle(const std::shared_ptr<QPromise<T>>& p, T value) {
        deliver(hasContext, context, [p, value = std::move(value)]() mutable {
            p->addResult(std::move(value));
            p->finish();
        });
    }
    void settle(const std::shared_ptr<QPromise<void>>& p) {
        deliver(hasContext, context, [p] { p->finish(); });
    }
    template <class P> void settleError(const std::shared_ptr<P>& p, std::exception_ptr err) {
        deliver(hasContext, context, [p, err] {
            p->setException(err);
            p->finish();
        });
    }
};

// One request of a session. step() moves it on (event thread); true when it
// is over and its future settled. What step() throws fails the request
// after cleanUp() (which may still talk to the server); drop() fails it
// without a word to the server (the session is gone).
struct SftpJob {
    virtual ~SftpJob() = default;
    virtual bool step(SftpState& st) = 0;
    virtual void cleanUp(SftpState&) {}
    virtual void fail(SftpState& st, std::exception_ptr err) = 0;
    virtual void drop(SftpState& st, std::exception_ptr err) { fail(st, err); }
};

namespace {

// A request that is one call.
template <class T> struct CallJob : SftpJob {
    std::shared_ptr<QPromise<T>> promise = startedPromise<T>();
    std::function<T(SftpState&)> call;
    bool step(SftpState& st) override {
        if constexpr (std::is_void_v<T>) {
            st.blocking([&] { call(st); });
            st.settle(promise);
        } else {
            st.settle(promise, st.blocking([&] { return call(st); }));
        }
        return true;
    }
    void fail(SftpState& st, std::exception_ptr err) override { st.settleError(promise, err); }
};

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
    std::unique_ptr<QSaveFile> local;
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
            local = std::make_unique<QSaveFile>(path);
            if (!local->open(QIODevice::WriteOnly))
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
            if (local && !local->commit())
                throw SftpErr(0, "Writing " + shown(options.localPath) +
                                     " failed: " + local->errorString().toStdString());
            st.settle(promise, done);
            return true;
        }
        if (st.timeout.count() > 0 && std::chrono::steady_clock::now() - lastHeard > st.timeout) {
            throw SftpErr(0, "Reading " + shown(remote) + " on " + st.label + " timed out after " +
                                 std::to_string(st.timeout.count()) + " ms");
        }
        return false;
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
        if (local) local->cancelWriting();
        local.reset();
        if (!file) return;
        drain(st);
        st.blocking([&] { return sftp_close(file); });
        file = nullptr;
    }
    void fail(SftpState& st, std::exception_ptr err) override { st.settleError(promise, err); }
    void drop(SftpState& st, std::exception_ptr err) override {
        if (local) local->cancelWriting();
        dropFile(file);
        fail(st, err);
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

    bool step(SftpState& st) override {
        if (!opened) open(st);
        if (promise->isCanceled()) {
            cleanUp(st);
            st.settle(promise, done);
            return true;
        }
        block.resize(static_cast<qsizetype>(kWriteBlock));
        const qint64 n = source.read(block.data(), block.size());
        if (n < 0)
            throw SftpErr(0,
                          "Reading " + shown(localPath) + " failed: " + source.errorString().toStdString());
        if (n == 0) {
            const int rc = st.blocking([&] { return sftp_close(file); });
            file = nullptr;
            if (rc != SSH_OK) st.failed("Closing", temp);
            replace(st);
            temp.clear();
            st.settle(promise, done);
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
        dropFile(file);
        fail(st, err);
    }
};

std::exception_ptr closedError() {
    return std::make_exception_ptr(SSHErr(SSHErrType::connect, "SFTP session closed"));
}

} // namespace

// ---- Connection's part ----------------------------------------------------------

int Connection::onSftpData(ssh_session, ssh_channel, void* data, uint32_t len, int isStderr, void* user) {
    auto* op = static_cast<ChanOp*>(user);
    if (isStderr) return static_cast<int>(len); // the subsystem's own messages: not ours to read
    if (op->sftp) op->sftp->noteBuffered(static_cast<const unsigned char*>(data), len);
    return 0; // left in the channel's buffer for libssh's SFTP reader
}

void Connection::stepSftp(ChanOp& op) {
    SftpState& st = *op.sftp;
    if (!st.sftp) {
        st.session = session_;
        st.channel = op.ch;
        st.timeout = params_.channelOpenTimeout;
        st.label = params_.target.label();
        st.again = [this] {
            dirty_ = true;
            wake();
        };
        if (st.timeout.count() > 0) st.deadline = std::make_unique<SocketDeadline>(ssh_get_fd(session_));
        st.sftp = sftp_new_channel(session_, op.ch);
        if (!st.sftp) throw SSHErr(SSHErrType::connect, "Out of memory");
    }
    if (!st.initialised) {
        if (st.blocking([&] { return sftp_init(st.sftp); }) != SSH_OK) st.failed("Starting SFTP", {});
        st.initialised = true;
        st.settle(st.ready);
    }
    while (!st.jobs.empty()) {
        SftpJob& job = *st.jobs.front();
        bool over = true;
        try {
            over = job.step(st);
        } catch (...) {
            auto err = std::current_exception();
            if (auto cleanErr = guarded("SFTP clean-up", [&] { job.cleanUp(st); })) (void)cleanErr;
            job.fail(st, err);
        }
        if (!over) break;
        st.jobs.pop_front();
    }
}

void Connection::releaseSftp(ChanOp& op, std::exception_ptr err) {
    if (!op.sftp) return;
    auto st = std::move(op.sftp);
    op.sftp.reset();
    if (!err) err = closedError();
    for (auto& job : st->jobs)
        job->drop(*st, err);
    st->jobs.clear();
    if (!st->initialised) st->settleError(st->ready, err);
    st->initialised = true;
    st->deadline.reset();
    if (st->sftp) {
        // The channel is the connection's to free.
        st->sftp->channel = nullptr;
        sftp_free(st->sftp);
        st->sftp = nullptr;
    }
}

void Connection::addSftpJob(int id, std::unique_ptr<SftpJob> job, bool hasContext,
                            QPointer<QObject> context) {
    auto refuse = [this, hasContext, context](std::unique_ptr<SftpJob> j) {
        SftpState gone; // only delivers the failure
        gone.hasContext = hasContext;
        gone.context = context;
        j->drop(gone, finalErrorCopy());
    };
    auto* raw = job.release();
    const bool queued = post([this, id, raw, refuse] {
        std::unique_ptr<SftpJob> j(raw);
        auto it = ops_.find(id);
        if (it == ops_.end() || !it->second->sftp) return refuse(std::move(j));
        it->second->sftp->jobs.push_back(std::move(j));
    });
    if (!queued) refuse(std::unique_ptr<SftpJob>(raw));
}

// ---- the public API -------------------------------------------------------------

std::shared_ptr<SftpSession> openSftp(SSHClient& client, SftpOptions options) {
    const auto& conn = client.conn_;
    auto op = std::make_unique<ChanOp>();
    op->kind = ChanKind::sftp;
    op->id = conn->nextOpId();
    op->sinks.context = options.context;
    op->hasContext = options.context != nullptr;
    op->done = startedPromise<std::optional<int>>();
    auto st = std::make_shared<SftpState>();
    st->hasContext = op->hasContext;
    st->context = options.context;
    st->ready = startedPromise<void>();
    op->sftp = st;
    auto session = std::make_shared<SftpSession>(conn, op->id, st->ready->future(), op->done->future());
    session->hasContext_ = st->hasContext;
    session->context_ = options.context;
    conn->addOp(std::move(op));
    return session;
}

SftpSession::SftpSession(std::shared_ptr<Connection> conn, int id, QFuture<void> ready,
                         QFuture<std::optional<int>> done)
    : conn_(std::move(conn)), id_(id), ready_(std::move(ready)), done_(std::move(done)) {}

SftpSession::~SftpSession() {
    close();
}

void SftpSession::close() {
    conn_->control(id_, [](ChanOp& op) { op.closeRequested = true; });
}

namespace {
template <class T>
QFuture<T> submitCall(Connection& conn, int id, bool hasContext, const QPointer<QObject>& context,
                      std::function<T(SftpState&)> call) {
    auto job = std::make_unique<CallJob<T>>();
    job->call = std::move(call);
    auto future = job->promise->future();
    conn.addSftpJob(id, std::move(job), hasContext, context);
    return future;
}

// A call that answers with a status only.
std::function<void(SftpState&)> statusCall(std::string what, std::string path,
                                           std::function<int(sftp_session)> fn) {
    return [what = std::move(what), path = std::move(path), fn = std::move(fn)](SftpState& st) {
        if (fn(st.sftp) != SSH_OK) st.failed(what, path);
    };
}
} // namespace

QFuture<SftpAttrs> SftpSession::stat(std::string path) {
    return submitCall<SftpAttrs>(*conn_, id_, hasContext_, context_, [path = std::move(path)](SftpState& st) {
        AttrsPtr a(sftp_stat(st.sftp, path.c_str()));
        if (!a) st.failed("Reading the attributes of", path);
        return toAttrs(a.get());
    });
}

QFuture<SftpAttrs> SftpSession::lstat(std::string path) {
    return submitCall<SftpAttrs>(*conn_, id_, hasContext_, context_, [path = std::move(path)](SftpState& st) {
        AttrsPtr a(sftp_lstat(st.sftp, path.c_str()));
        if (!a) st.failed("Reading the attributes of", path);
        return toAttrs(a.get());
    });
}

QFuture<std::vector<SftpAttrs>> SftpSession::list(std::string path) {
    return submitCall<std::vector<SftpAttrs>>(*conn_, id_, hasContext_, context_,
                                              [path = std::move(path)](SftpState& st) {
                                                  sftp_dir dir = sftp_opendir(st.sftp, path.c_str());
                                                  if (!dir) st.failed("Listing", path);
                                                  std::vector<SftpAttrs> entries;
                                                  while (AttrsPtr a{sftp_readdir(st.sftp, dir)})
                                                      entries.push_back(toAttrs(a.get()));
                                                  const bool complete = sftp_dir_eof(dir);
                                                  sftp_closedir(dir);
                                                  if (!complete) st.failed("Listing", path);
                                                  return entries;
                                              });
}

QFuture<void> SftpSession::mkdir(std::string path, std::uint32_t mode) {
    return submitCall<void>(*conn_, id_, hasContext_, context_,
                            statusCall("Creating the folder", path, [path, mode](sftp_session s) {
                                return sftp_mkdir(s, path.c_str(), static_cast<mode_t>(mode));
                            }));
}

QFuture<void> SftpSession::rmdir(std::string path) {
    return submitCall<void>(*conn_, id_, hasContext_, context_,
                            statusCall("Removing the folder", path,
                                       [path](sftp_session s) { return sftp_rmdir(s, path.c_str()); }));
}

QFuture<void> SftpSession::remove(std::string path) {
    return submitCall<void>(
        *conn_, id_, hasContext_, context_,
        statusCall("Removing", path, [path](sftp_session s) { return sftp_unlink(s, path.c_str()); }));
}

QFuture<void> SftpSession::rename(std::string from, std::string to) {
    return submitCall<void>(*conn_, id_, hasContext_, context_,
                            statusCall("Renaming " + shown(from) + " to", to, [from, to](sftp_session s) {
                                return sftp_rename(s, from.c_str(), to.c_str());
                            }));
}

QFuture<void> SftpSession::chmod(std::string path, std::uint32_t mode) {
    return submitCall<void>(*conn_, id_, hasContext_, context_,
                            statusCall("Changing the permissions of", path, [path, mode](sftp_session s) {
                                return sftp_chmod(s, path.c_str(), static_cast<mode_t>(mode));
                            }));
}

QFuture<void> SftpSession::symlink(std::string target, std::string linkPath) {
    return submitCall<void>(*conn_, id_, hasContext_, context_,
                            statusCall("Creating the link", linkPath, [target, linkPath](sftp_session s) {
                                return sftp_symlink(s, target.c_str(), linkPath.c_str());
                            }));
}

QFuture<std::string> SftpSession::readlink(std::string path) {
    return submitCall<std::string>(*conn_, id_, hasContext_, context_,
                                   [path = std::move(path)](SftpState& st) {
                                       char* target = sftp_readlink(st.sftp, path.c_str());
                                       if (!target) st.failed("Reading the link", path);
                                       std::string r(target);
                                       ssh_string_free_char(target);
                                       return r;
                                   });
}

QFuture<std::string> SftpSession::realpath(std::string path) {
    return submitCall<std::string>(*conn_, id_, hasContext_, context_,
                                   [path = std::move(path)](SftpState& st) {
                                       char* full = sftp_canonicalize_path(st.sftp, path.c_str());
                                       if (!full) st.failed("Resolving", path);
                                       std::string r(full);
                                       ssh_string_free_char(full);
                                       return r;
                                   });
}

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
