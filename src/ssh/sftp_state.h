#pragma once

#include <libssh/sftp.h>

#include <QPointer>
#include <QPromise>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ssh/connection.h"
#include "ssh/sftp_client.h"

// The state of an SFTP session on the event thread and the requests queued
// on it; private to the connection layer (sftp.cpp, sftp_transfers.cpp).
namespace corvane::ssh {

// A reply of more complete packets than this is counted again on the next pass.
inline constexpr std::size_t kMaxFramesCounted = 4096;

// A path for a message: bytes that are not printable (line feeds, bytes
// that are not UTF-8) as \xNN, so that a hostile name cannot forge lines.
std::string shown(const std::string& path);
// The text of an SFTP status code (empty for codes without one of their own).
std::string statusText(int status);

struct AttrsFree {
    void operator()(sftp_attributes a) const { sftp_attributes_free(a); }
};
using AttrsPtr = std::unique_ptr<sftp_attributes_struct, AttrsFree>;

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
    Connection* conn = nullptr;  // the connection the session runs on
    // Uploads send their data through a command channel rather than SFTP
    // writes (see UploadJob): the connection runs through a jump host.
    bool streamUploads = false;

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

} // namespace corvane::ssh
