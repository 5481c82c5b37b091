#include <libssh/sftp.h>

#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>

#include "ssh/sftp_state.h"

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
// - Downloads (sftp_transfers.cpp) keep kInFlight reads of kReadBlock
//   outstanding (sftp_async_read_begin only sends) and collect each answer
//   only once it is wholly in the channel's buffer, so the event thread never
//   waits for one: the data callback frames the buffered bytes by their
//   length prefix without consuming them (libssh keeps what a callback
//   leaves and hands it to its SFTP reader).
// - Uploads write one block per pass of the event thread: libssh 0.10 has no
//   way to send a write without waiting for its answer. Blocks are large
//   (kWriteBlock, just under the 256 KiB message limit of OpenSSH's server)
//   so that the round trips cost little on the way. Through a jump host a
//   round trip crosses the hop's tunnel and two event threads, and one
//   write at a time crawled (~6 MiB/s): there the data goes through a
//   command channel (`cat` into the temporary file) fed as its window
//   allows, and only the rest of the upload is SFTP requests.
//
// On loopback (bench/ssh/sftp_vs_openssh.sh, 128 MiB, connecting included,
// release build on a busy two-core machine) uploads took 0.3 to 0.65 and
// downloads 0.4 to 0.6 of the time OpenSSH's sftp took, with its own cipher
// or ours.
namespace corvane::ssh {

namespace {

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

std::exception_ptr closedError() {
    return std::make_exception_ptr(SSHErr(SSHErrType::connect, "SFTP session closed"));
}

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

} // namespace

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
        st.conn = this;
        st.streamUploads = !params_.jumps.empty();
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

} // namespace corvane::ssh
