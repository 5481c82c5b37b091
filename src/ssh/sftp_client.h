#pragma once

#include <QByteArray>
#include <QFuture>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ssh/ssh_client.h"
#include "ssh/ssh_err.h"

// SFTP on a connection: a channel of its own, driven by the connection's
// event thread like every other channel. Every call returns at once; the
// requests of one session run in the order they were made. Results finish
// their futures on the context's thread (on the event thread without one),
// after the chunk and progress callbacks of the same request.
//
// Paths and names are the server's bytes, never converted: a name with a
// line feed, quotes, a leading dash or bytes that are not UTF-8 comes back
// exactly as it is and can be passed back as it came.
namespace corvane::ssh {

class Connection;

enum class SftpFileType { regular, directory, symlink, special, unknown };

// A file's attributes as the server reported them (each may be absent).
struct SftpAttrs {
    std::string name; // listings only: the entry's name, no folder
    SftpFileType type = SftpFileType::unknown;
    std::optional<std::uint64_t> size;
    std::optional<std::uint32_t> mode; // permission and file type bits (0o040755)
    std::optional<std::uint32_t> uid;
    std::optional<std::uint32_t> gid;
    std::string owner; // listings only, from the server's long listing; may be empty
    std::string group;
    std::optional<std::int64_t> mtime; // seconds since the epoch

    bool isDir() const { return type == SftpFileType::directory; }
    bool isSymlink() const { return type == SftpFileType::symlink; }
};

// An SFTP request the server refused or that failed: kind connect, with the
// server's status code (SSH_FX_NO_SUCH_FILE = 2, SSH_FX_PERMISSION_DENIED = 3,
// SSH_FX_FAILURE = 4, ...; 0 when the failure was not the server's answer).
class SftpErr : public SSHErr {
public:
    SftpErr(int status, std::string message)
        : SSHErr(SSHErrType::connect, std::move(message)), status_(status) {}
    int status() const { return status_; }
    bool noSuchFile() const { return status_ == 2 || status_ == 10; }
    bool permissionDenied() const { return status_ == 3; }

private:
    int status_;
};

struct SftpOptions {
    // Where results, chunks and progress are delivered; none: on the event
    // thread (callbacks must not block).
    QPointer<QObject> context;
};

struct SftpDownloadOptions {
    // Written as "<localPath>.part", which takes the name only when the
    // whole file has arrived (failed or cancelled: removed); empty: no
    // local file.
    std::string localPath;
    // Each block as it arrives, with its offset in the file (blocks come in
    // order unless the server sent a short block that had to be asked again).
    std::function<void(std::uint64_t offset, const QByteArray& data)> onChunk;
    // Bytes done so far and the size the server reported (none when unknown).
    std::function<void(std::uint64_t done, std::optional<std::uint64_t> size)> onProgress;
};

struct SftpUploadOptions {
    // Permissions of a new file; an existing file keeps its own.
    std::uint32_t mode = 0644;
    std::function<void(std::uint64_t done, std::uint64_t size)> onProgress;
};

class SftpSession : public std::enable_shared_from_this<SftpSession> {
public:
    // Finished once the server answered the SFTP handshake; fails with SSHErr
    // (kind connect; auth when the login itself failed).
    QFuture<void> ready() const { return ready_; }
    // Finished when the channel is gone.
    QFuture<std::optional<int>> closed() const { return done_; }
    // Ends the session; requests not yet done fail with SSHErr.
    void close();

    QFuture<SftpAttrs> stat(std::string path);  // follows symbolic links
    QFuture<SftpAttrs> lstat(std::string path); // describes the link itself
    // Every entry of a folder, "." and ".." included, in the server's order.
    QFuture<std::vector<SftpAttrs>> list(std::string path);
    QFuture<void> mkdir(std::string path, std::uint32_t mode = 0755);
    QFuture<void> rmdir(std::string path);
    QFuture<void> remove(std::string path);
    // Fails when `to` exists (SFTP version 3 renames only onto a free name).
    QFuture<void> rename(std::string from, std::string to);
    QFuture<void> chmod(std::string path, std::uint32_t mode);
    QFuture<std::string> readlink(std::string path);
    QFuture<void> symlink(std::string target, std::string linkPath);
    QFuture<std::string> realpath(std::string path);

    // Finishes with the number of bytes copied. Cancelling the future stops
    // the copy at the next block; no local file is left behind then.
    QFuture<std::uint64_t> download(std::string remotePath, SftpDownloadOptions options);
    // Copies to a temporary name in the same folder and renames it to
    // `remotePath` at the end (an existing file there is removed just
    // before): the final name never holds a partial file. Cancelling or a
    // failure removes the temporary file. Through a jump host the bytes go
    // through a `cat` command beside the session (SFTP writes when the
    // server runs none).
    QFuture<std::uint64_t> upload(std::string localPath, std::string remotePath,
                                  SftpUploadOptions options = {});

    SftpSession(std::shared_ptr<Connection> conn, int id, QFuture<void> ready,
                QFuture<std::optional<int>> done);
    ~SftpSession(); // closes the session (requests still waiting fail)
    SftpSession(const SftpSession&) = delete;
    SftpSession& operator=(const SftpSession&) = delete;

private:
    friend class Connection;
    std::shared_ptr<Connection> conn_;
    int id_;
    QFuture<void> ready_;
    QFuture<std::optional<int>> done_;
    bool hasContext_ = false;
    QPointer<QObject> context_;
    friend std::shared_ptr<SftpSession> openSftp(SSHClient& client, SftpOptions options);
};

// Opens an SFTP session on the client's connection.
std::shared_ptr<SftpSession> openSftp(SSHClient& client, SftpOptions options = {});

} // namespace corvane::ssh
