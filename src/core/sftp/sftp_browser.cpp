/*
 * Runs folder listings and file operations for one server, each remote wait bounded by timed().
 * Listing, mkdir, rename and plain removal go through the SFTP channel from session(); touch,
 * chmod and recursive removal are shell commands sent through run(). Changing the path does not
 * list, so until list() succeeds files_ still describes the earlier folder while fullPath()
 * already uses the new one. The file operations do not refresh files_ either; that takes another
 * list().
 */
#include "core/sftp/sftp_browser.h"

#include <QPromise>
#include <QTimer>

#include "core/history/history_store.h"
#include "core/setting/setting_store.h"
#include "core/sftp/sftp_commands.h"
#include "core/store/stores.h"
#include "foundation/utils/when_done.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_client_x.h"
#include "ssh/ssh_err.h"

namespace corvane {
namespace {

// Returns an already finished future, so callers meet a missing connection the same way as a
// remote failure.
QFuture<void> failed(const std::string& message) {
    QPromise<void> p;
    p.start();
    p.setException(std::make_exception_ptr(SSHErr(SSHErrType::connect, message)));
    p.finish();
    return p.future();
}

} // namespace

SftpBrowser::SftpBrowser(Spi server, std::optional<std::string> initPath, Deps deps, QObject* parent)
    : QObject(parent), server_(std::move(server)), deps_(std::move(deps)) {
    std::string first = "/";
    // An empty initPath counts as not given.
    if (initPath && !initPath->empty())
        first = *initPath;
    else if (settings().sftpOpenLastPath.fetch())
        first = history().sftpLastPath().fetch(server_.id).value_or("/");
    // Starts with an empty history, so back() returns false until the path has been changed.
    path_ = AbsolutePath(first);
}

SftpBrowser::~SftpBrowser() {
    // Left open, channels pile up against the server's MaxSessions.
    if (sftp_) sftp_->close();
}

SettingStore& SftpBrowser::settings() const {
    return deps_.settings ? *deps_.settings : Stores::setting();
}

HistoryStore& SftpBrowser::history() const {
    return deps_.history ? *deps_.history : Stores::history();
}

// The pointer leads into files_ and is invalid once a later listing replaces it.
const ssh::SftpAttrs* SftpBrowser::find(const std::string& name) const {
    for (const auto& f : files_)
        if (f.name == name) return &f;
    return nullptr;
}

std::shared_ptr<ssh::SftpSession> SftpBrowser::session() {
    // A channel that ended (connection lost, server closed it) is opened anew.
    if (sftp_ && sftp_->closed().isFinished()) sftp_.reset();
    if (sftp_) return sftp_;
    // The current client is kept while it is open; the source is asked again just when there is
    // none or it has closed. What it returns may be closed as well, hence the second check.
    if (!client_ || client_->isClosed()) client_ = deps_.client ? deps_.client() : nullptr;
    if (!client_ || client_->isClosed()) return nullptr;
    sftp_ = ssh::openSftp(*client_, {.context = this});
    return sftp_;
}

// Races the request against a timer and passes on whichever ends first. Passing the deadline does
// not cancel the request, so an operation reported as failed may still take effect on the server.
template <class T> QFuture<T> SftpBrowser::timed(QFuture<T> future) {
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    // Shared by both callbacks, which outlive this call. The first to run sets it and the other
    // backs out, as the promise may be finished only once.
    auto done = std::make_shared<bool>(false);
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // The seconds are for the message: 17000 ms reads "17 s" and 1500 ms reads "1.5 s".
    connect(timer, &QTimer::timeout, this, [promise, done, timer, seconds = deps_.deadline.count() / 1000.0] {
        timer->deleteLater();
        if (*done) return;
        *done = true;
        promise->setException(std::make_exception_ptr(
            SSHErr(SSHErrType::connect,
                   "No answer from the server within " + QString::number(seconds).toStdString() + " s")));
        promise->finish();
    });
    timer->start(deps_.deadline);
    whenDone(std::move(future), this, [promise, done, timer](QFuture<T> f, std::exception_ptr error) {
        if (*done) return;
        *done = true;
        timer->stop();
        timer->deleteLater();
        if (error)
            promise->setException(error);
        else if constexpr (!std::is_void_v<T>)
            promise->addResult(f.result());
        promise->finish();
    });
    return promise->future();
}

QFuture<bool> SftpBrowser::list() {
    auto s = session();
    if (!s) return QtFuture::makeReadyFuture(false);
    // Copied because path_ can change while the answer is on its way; the result must be cleaned
    // and remembered under the folder that was requested.
    const std::string listed = path_.path();
    return thenOn(timed(s->list(listed)), this, [this, listed](std::vector<ssh::SftpAttrs> entries) {
        // Replaced before the signal, so a directly connected slot reads the new listing. A failed
        // listing never gets here, which keeps both the old files and the old remembered path.
        files_ = SftpBrowse::clean(std::move(entries), listed);
        Q_EMIT filesChanged();
        if (settings().sftpOpenLastPath.fetch()) history().sftpLastPath().put(server_.id, listed);
        return true;
    });
}

void SftpBrowser::setPath(std::string_view newPath) {
    path_.update(newPath);
    Q_EMIT pathChanged();
}

bool SftpBrowser::back() {
    if (!path_.undo()) return false;
    Q_EMIT pathChanged();
    return true;
}

void SftpBrowser::home() {
    // Goes through setPath(), so back() returns to the folder left.
    setPath(SftpBrowse::homePath(server_.user));
}

QFuture<bool> SftpBrowser::goTo(const std::string& typed) {
    setPath(typed);
    // When the listing fails the new path stays set, and back() leads out of it.
    return thenOn(list(), this, [this, typed](bool listed) {
        if (listed && settings().recordHistory.fetch()) history().sftpGoPath().add(typed);
        return listed;
    });
}

std::vector<std::string> SftpBrowser::goToSuggestions(const std::string& typed) const {
    if (!settings().recordHistory.fetch()) return {};
    return SftpBrowse::goToSuggestions(history().sftpGoPath().all(), typed);
}

QFuture<void> SftpBrowser::mkdir(const std::string& name) {
    auto s = session();
    if (!s) return failed("No SFTP connection");
    return timed(s->mkdir(fullPath(name)));
}

QFuture<void> SftpBrowser::touch(const std::string& name) {
    return run(SftpCommands::touch(fullPath(name)));
}

QFuture<void> SftpBrowser::rename(const std::string& name, const std::string& newName) {
    auto s = session();
    if (!s) return failed("No SFTP connection");
    return timed(s->rename(fullPath(name), fullPath(newName)));
}

QFuture<void> SftpBrowser::remove(const std::string& name, bool recursive) {
    // Checked first because SFTP's own folder removal expects an empty folder; deleting a tree is
    // left to the shell command.
    if (recursive || settings().sftpRmrDir.fetch()) return run(SftpCommands::removeRecursive(fullPath(name)));
    auto s = session();
    if (!s) return failed("No SFTP connection");
    const ssh::SftpAttrs* entry = find(name);
    // SFTP has separate requests for folders and files, and the last listing decides which is
    // sent. A name not found in it is treated as a file.
    return timed(entry && SftpBrowse::isFolder(*entry) ? s->rmdir(fullPath(name))
                                                       : s->remove(fullPath(name)));
}

QFuture<void> SftpBrowser::chmod(const std::string& name, const std::string& perm) {
    std::string command;
    // An invalid perm throws while the command is being built; turning that into a failed future
    // leaves callers one way to receive errors.
    try {
        command = SftpCommands::chmod(perm, fullPath(name));
    } catch (const std::invalid_argument& e) {
        return failed(e.what());
    }
    return run(command);
}

QFuture<void> SftpBrowser::run(const std::string& command) {
    // Called for its side effect of filling client_; the channel it opens is not used by the
    // command.
    if (!client_ || client_->isClosed()) session();
    if (!client_ || client_->isClosed()) return failed("No SSH connection");
    ssh::ExecOptions o;
    o.cmd = command;
    o.context = this;
    return thenOn(timed(ssh::SSHClientX::exec(*client_, o)), this, [](const ssh::ExecResult& r) {
        // An absent exit code counts as success, so inside this branch exitCode is known to hold a
        // value.
        if (r.exitCode.value_or(0) != 0) {
            std::string text = r.output.trimmed().toStdString();
            if (text.empty()) text = "exit code " + std::to_string(*r.exitCode);
            // Thrown in the continuation, this becomes the returned future's error: the command's
            // trimmed output, or "exit code 1" for a silent exit with 1.
            throw SSHErr(SSHErrType::connect, text);
        }
    });
}

} // namespace corvane
