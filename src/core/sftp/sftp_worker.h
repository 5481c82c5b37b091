#pragma once

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/server/gen_client.h"
#include "core/sftp/sftp_req.h"

namespace corvane::ssh {
class SSHClient;
class SftpSession;
} // namespace corvane::ssh

// Runs one transfer on a connection and an SFTP channel of its own. The
// copying itself (encryption, the local file, the network) happens on the
// SSH layer's event thread; the worker only steers it from the thread it
// lives on, where it also delivers its messages, in the order they happened.
//
// A download is written through a temporary file that takes its name only
// when the whole file has arrived; an upload goes to a temporary remote name
// that replaces the target at the end. A cancelled or broken transfer so
// never leaves a partial file under the final name, and a remote file that
// shrinks while it is read ends the copy at its end.
namespace corvane {

class SftpWorker : public QObject {
    Q_OBJECT
public:
    // `options` are the connection's (time-outs, known hosts); the key texts
    // and the jump server come from the request.
    SftpWorker(SftpReq req, GenClientOptions options, QObject* parent = nullptr);
    ~SftpWorker() override;

    std::function<void(const SftpWorkerEvent&)> onEvent;

    void start();
    // Stops at once: no message follows. What was being copied is dropped
    // (its temporary file removed), then the connection closes.
    void stop();

    const SftpReq& req() const { return req_; }

private:
    struct Item {
        std::string remote;
        std::string local;
        std::uint64_t size = 0;
    };
    struct Dir {
        std::string remote;
        std::string local;
        int depth = 0;
    };

    void send(const SftpWorkerEvent& e);
    void fail(const std::string& message);
    void connected();
    void startDownload();
    void startUpload();
    void listNext();
    void makeRemoteDirs(std::size_t index);
    void beginCopy();
    void pump();
    void finish();

    SftpReq req_;
    GenClientOptions options_;
    std::shared_ptr<ssh::SSHClient> client_;
    std::shared_ptr<ssh::SftpSession> sftp_;
    QElapsedTimer clock_;
    bool over_ = false;     // no more messages
    bool stopping_ = false; // stop() ran

    std::deque<Dir> toList_;
    std::vector<std::string> dirs_; // to create on the receiving side, parents first
    std::vector<Item> items_;
    std::vector<std::uint64_t> doneOf_;
    std::uint64_t total_ = 0;
    std::size_t next_ = 0;                                  // first item not started
    std::size_t finished_ = 0;                              // items done
    std::map<std::size_t, QFuture<std::uint64_t>> running_; // by item
};

} // namespace corvane
