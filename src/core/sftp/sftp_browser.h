#pragma once

#include <QFuture>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/spi.h"
#include "core/sftp/sftp_browse.h"
#include "ssh/sftp_client.h"

namespace corvane::ssh {
class SSHClient;
}

// One folder of a server at a time over the server's live connection, and
// the file operations on it. Owns one SFTP channel on that connection,
// opened by the first remote call (again when it ended) and closed with the
// browser. Lives on the UI thread; every call returns at once and
// every remote wait ends by the deadline (failing with SSHErr).
namespace corvane {

class SettingStore;
class HistoryStore;

class SftpBrowser : public QObject {
    Q_OBJECT

public:
    using ClientSource = std::function<std::shared_ptr<ssh::SSHClient>()>;

    struct Deps {
        // The server's live connection; none or a null client: listings give false.
        ClientSource client;
        SettingStore* settings = nullptr; // null: Stores::setting()
        HistoryStore* history = nullptr;  // null: Stores::history()
        std::chrono::milliseconds deadline{17000};
    };

    // The first folder: `initPath` when given, else the server's last listed
    // path when sftpOpenLastPath is on, else "/".
    SftpBrowser(Spi server, std::optional<std::string> initPath, Deps deps, QObject* parent = nullptr);
    ~SftpBrowser() override;

    const Spi& server() const { return server_; }
    const AbsolutePath& path() const { return path_; }
    // Cleaned (see SftpBrowse::clean), in name order; display order is the view's.
    const std::vector<ssh::SftpAttrs>& files() const { return files_; }
    const ssh::SftpAttrs* find(const std::string& name) const;
    // The current path, "/" and the name.
    std::string fullPath(std::string_view name) const { return SftpBrowse::join(path_.path(), name); }

    // Lists the current path. True when the listing was replaced (and, with
    // sftpOpenLastPath on, remembered); false without a connection; fails
    // with the server's error, leaving the previous listing.
    QFuture<bool> list();
    // Path changes; the caller lists afterwards.
    void setPath(std::string_view newPath);
    bool back();
    void home();
    // A typed path: set, listed, and remembered for "Go to" when the listing
    // worked and recordHistory is on.
    QFuture<bool> goTo(const std::string& typed);
    // The remembered "Go to" paths containing `typed` (none with recordHistory off).
    std::vector<std::string> goToSuggestions(const std::string& typed) const;

    // Operations on an entry of the current folder by name.
    QFuture<void> mkdir(const std::string& name);
    QFuture<void> touch(const std::string& name);
    QFuture<void> rename(const std::string& name, const std::string& newName);
    // Recursive: `rm -r` (also when sftpRmrDir is on); else SFTP removes a
    // folder or a file.
    QFuture<void> remove(const std::string& name, bool recursive);
    // `perm`: three octal digits.
    QFuture<void> chmod(const std::string& name, const std::string& perm);
    // A command on the server; fails with its output when it exits non-zero.
    QFuture<void> run(const std::string& command);

Q_SIGNALS:
    void filesChanged();
    void pathChanged();

private:
    std::shared_ptr<ssh::SftpSession> session();
    template <class T> QFuture<T> timed(QFuture<T> future);
    SettingStore& settings() const;
    HistoryStore& history() const;

    Spi server_;
    Deps deps_;
    AbsolutePath path_;
    std::vector<ssh::SftpAttrs> files_;
    std::shared_ptr<ssh::SSHClient> client_;
    std::shared_ptr<ssh::SftpSession> sftp_;
};

} // namespace corvane
