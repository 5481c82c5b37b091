/*
 * Connects the file browser page to one server's browser object. `setArgs` picks the server and
 * builds the browser; `refresh` must then be called to fill the list. Navigation changes the
 * browser's path and lists again, and the browser's `filesChanged` signal leads to `redraw`, which
 * sorts the entries into the row model. Operations that change remote files go through
 * `runThenList`, while uploads and downloads are handed to the shared transfer provider.
 * `browser_` exists only while `link_` is set, so a check of the first covers both.
 */
#include "ui/sftp/sftp_page_model.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPromise>
#include <QUrl>

#include <stdexcept>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/sftp/local_paths.h"
#include "core/sftp/sftp_browser.h"
#include "core/sftp/sftp_commands.h"
#include "core/sftp/sftp_provider.h"
#include "core/sftp/sftp_req.h"
#include "core/sftp/unix_perm.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/paths.h"
#include "foundation/utils/when_done.h"
#include "status/script/shell_quote.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

// One lookup shared by all models. It starts as an empty `std::function`, which tests false and
// sends `lookUp` to the shell's server list.
SftpPageModel::ServerLookup& testLookup() {
    static SftpPageModel::ServerLookup lookup;
    return lookup;
}

// No shell, no server list and an unknown id all give the same empty result. A found server may
// still have a null client.
std::optional<SftpPageModel::ServerLink> lookUp(const std::string& id) {
    if (testLookup()) return testLookup()(id);
    auto* shell = Shell::instance();
    auto* servers = shell ? shell->servers() : nullptr;
    auto node = servers ? servers->pick(id) : nullptr;
    if (!node) return std::nullopt;
    return SftpPageModel::ServerLink{node->value().spi, node->value().client};
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string s(const QString& t) {
    return t.toStdString();
}

const char* actionKey(SftpItemAction a) {
    switch (a) {
    case SftpItemAction::remove:
        return "delete";
    case SftpItemAction::rename:
        return "rename";
    case SftpItemAction::copyPath:
        return "copyPath";
    case SftpItemAction::permissions:
        return "permissions";
    case SftpItemAction::edit:
        return "edit";
    case SftpItemAction::download:
        return "download";
    case SftpItemAction::decompress:
        return "decompress";
    }
    return "";
}

} // namespace

void SftpPageModel::setServerLookupForTests(ServerLookup lookup) {
    testLookup() = std::move(lookup);
}

// Both fields default to true, and a failed read is only logged, so the page still opens. Since
// the reads run in order, a failure of the second keeps the first value already read.
SftpPageModel::SftpPageModel(QObject* parent) : QObject(parent) {
    try {
        auto& st = Stores::setting();
        foldersFirst_ = st.sftpShowFoldersFirst.fetch();
        offerRecursive_ = !st.sftpRmrDir.fetch();
    } catch (const std::exception& e) {
        log::Logger::app().warning("SFTP settings not read", e.what());
    }
}

// Defined here because the header only forward-declares `SftpBrowser`, and `unique_ptr` needs the
// complete type to delete it.
SftpPageModel::~SftpPageModel() = default;

void SftpPageModel::setArgs(const QVariant& args) {
    args_ = args;
    const QVariantMap map = args.toMap();
    QString id =
        args.typeId() == QMetaType::QString ? args.toString() : map.value(QStringLiteral("id")).toString();
    // An `spi` entry wins over a plain `id`, whether it is the id itself as a string or a map that
    // contains one.
    const QVariant spi = map.value(QStringLiteral("spi"));
    if (spi.typeId() == QMetaType::QString)
        id = spi.toString();
    else if (spi.canConvert<QVariantMap>() && spi.toMap().contains(QStringLiteral("id")))
        id = spi.toMap().value(QStringLiteral("id")).toString();
    isSelect_ = map.value(QStringLiteral("isSelect")).toBool();
    QString initPath = map.value(QStringLiteral("initPath")).toString();
    if (initPath.isEmpty()) initPath = map.value(QStringLiteral("path")).toString();

    // The old browser goes before `link_` changes, because its client callback reads `link_`.
    browser_.reset();
    link_ = lookUp(s(id));
    if (link_) {
        SftpBrowser::Deps deps;
        // Looks the server up on each call and falls back to the last known client when the lookup
        // has none to offer.
        deps.client = [this] {
            // The server's connection as it is now (it may have been made anew).
            if (auto fresh = lookUp(link_->spi.id); fresh && fresh->client) link_->client = fresh->client;
            return link_->client;
        };
        browser_ = std::make_unique<SftpBrowser>(
            link_->spi, initPath.isEmpty() ? std::nullopt : std::optional<std::string>(s(initPath)), deps);
        connect(browser_.get(), &SftpBrowser::filesChanged, this, &SftpPageModel::redraw);
        connect(browser_.get(), &SftpBrowser::pathChanged, this, &SftpPageModel::pathChanged);
    } else if (!id.isEmpty()) {
        log::Logger::app().warning("SFTP on an unknown server: " + s(id));
    }
    // Drops the previous server's rows at once. The generation is raised below even if both
    // servers open on the same path, a change that `listUnderDialog` could not see by comparing
    // paths.
    files_.reset({});
    Q_EMIT argsChanged();
    Q_EMIT pathChanged();
    bumpGeneration();
}

QString SftpPageModel::serverId() const {
    return link_ ? q(link_->spi.id) : QString();
}

QString SftpPageModel::serverName() const {
    return link_ ? q(link_->spi.name) : QString();
}

QString SftpPageModel::path() const {
    return browser_ ? q(browser_->path().path()) : QStringLiteral("/");
}

void SftpPageModel::bumpGeneration() {
    ++generation_;
    Q_EMIT listingGenerationChanged();
}

// `displayOrder` gives indexes into the browser's listing, and the entries are copied in that
// order. The listing itself stays as it was, so a new sort needs no new request.
void SftpPageModel::redraw() {
    if (!browser_) return;
    const auto& all = browser_->files();
    std::vector<ssh::SftpAttrs> rows;
    rows.reserve(all.size());
    for (std::size_t i : SftpBrowse::displayOrder(all, sort_, foldersFirst_))
        rows.push_back(all[i]);
    files_.reset(std::move(rows));
}

void SftpPageModel::showError(const QString& text) {
    if (auto* shell = Shell::instance()) shell->dialogs()->showError(qtTrId("error"), text);
}

void SftpPageModel::snack(const QString& text) {
    if (auto* shell = Shell::instance()) shell->dialogs()->snack(text);
}

// The path is noted when the listing starts and compared with the last one that succeeded. Listing
// /var twice in a row raises the generation once; a failed or dismissed listing leaves
// `listedPath_` alone.
void SftpPageModel::listUnderDialog(QFuture<bool> listing) {
    const std::string listed = browser_->path().path();
    underDialog(thenOn(std::move(listing), this, [](bool ok) { return QVariant(ok); }), true,
                [this, listed](const LoadingOutcome& o) {
                    if (o.error.isEmpty() && o.result.toBool() && listed != listedPath_) {
                        listedPath_ = listed;
                        bumpGeneration();
                    }
                });
}

// With a shell, `then` gets the dialog's outcome, and is skipped if that future ends with an error
// or no result. Without one, an exception turns into a non-empty `error`, so callers can test
// `error` the same way in both cases.
void SftpPageModel::underDialog(QFuture<QVariant> op, bool dismissible,
                                std::function<void(const LoadingOutcome&)> then) {
    auto* shell = Shell::instance();
    if (shell) {
        whenDone(shell->dialogs()->loading(std::move(op), {}, DialogService::loadingLimit, dismissible), this,
                 [then](QFuture<LoadingOutcome> f, std::exception_ptr error) {
                     if (!error && f.resultCount() > 0) then(f.result());
                 });
        return;
    }
    // No view (tests of the model alone): the outcome without a dialog.
    whenDone(std::move(op), this, [then](QFuture<QVariant> f, std::exception_ptr error) {
        LoadingOutcome o;
        if (error)
            o.error = QStringLiteral("failed");
        else
            o.result = f.result();
        then(o);
    });
}

// A void operation has no value to carry, so its success is passed on as true. The listing starts
// only after the operation has ended without error.
void SftpPageModel::runThenList(QFuture<void> op) {
    underDialog(thenOn(std::move(op), this, [] { return QVariant(true); }), false,
                [this](const LoadingOutcome& o) {
                    if (o.error.isEmpty()) refresh();
                });
}

void SftpPageModel::refresh() {
    if (browser_) listUnderDialog(browser_->list());
}

void SftpPageModel::openFolder(const QString& name) {
    if (!browser_) return;
    browser_->setPath(s(name));
    refresh();
}

// Lists only when the browser reports that it did go back.
void SftpPageModel::back() {
    if (browser_ && browser_->back()) refresh();
}

void SftpPageModel::home() {
    if (!browser_) return;
    browser_->home();
    refresh();
}

void SftpPageModel::goTo(const QString& typed) {
    if (browser_ && !typed.isEmpty()) listUnderDialog(browser_->goTo(s(typed)));
}

QStringList SftpPageModel::goToSuggestions(const QString& typed) const {
    QStringList out;
    if (!browser_) return out;
    for (const auto& p : browser_->goToSuggestions(s(typed)))
        out << q(p);
    return out;
}

void SftpPageModel::chooseSort(int type) {
    // Checked before the cast, so that a number from QML outside 0 to 2 never becomes an enum
    // value.
    if (type < 0 || type > 2) return;
    sort_ = sort_.choose(SftpSortType(type));
    Q_EMIT sortChanged();
    redraw();
}

QStringList SftpPageModel::itemActions(const QString& name) const {
    QStringList out;
    const ssh::SftpAttrs* e = browser_ ? browser_->find(s(name)) : nullptr;
    if (!e) return out;
    for (SftpItemAction a : SftpBrowse::itemActions(*e))
        out << QString::fromLatin1(actionKey(a));
    return out;
}

// Searches the rows on display, in their current order, without asking the server. An empty query
// matches every row.
QVariantList SftpPageModel::search(const QString& query) const {
    QVariantList out;
    for (int i = 0; i < files_.count(); ++i) {
        const ssh::SftpAttrs* e = files_.at(i);
        if (q(e->name).contains(query, Qt::CaseSensitive)) out << files_.rowMap(*e);
    }
    return out;
}

QString SftpPageModel::fullPath(const QString& name) const {
    return browser_ ? q(browser_->fullPath(s(name))) : QString();
}

// Trimming serves only the test: " a " passes and is used with its spaces.
bool SftpPageModel::checkName(const QString& name) {
    if (!name.trimmed().isEmpty()) return true;
    if (auto* shell = Shell::instance()) shell->dialogs()->showError(qtTrId("attention"), qtTrId("empty"));
    return false;
}

void SftpPageModel::makeFolder(const QString& name) {
    if (browser_ && checkName(name)) runThenList(browser_->mkdir(s(name)));
}

void SftpPageModel::makeFile(const QString& name) {
    if (browser_ && checkName(name)) runThenList(browser_->touch(s(name)));
}

void SftpPageModel::rename(const QString& name, const QString& newName) {
    if (browser_ && checkName(newName)) runThenList(browser_->rename(s(name), s(newName)));
}

void SftpPageModel::remove(const QString& name, bool recursive) {
    if (browser_) runThenList(browser_->remove(s(name), recursive));
}

// Both modes are compared as permission text, so bits that do not show in that text start no
// chmod. An unknown initial mode of -1 counts as 0. Equal modes still list the folder again.
void SftpPageModel::changeMode(const QString& name, int initialMode, int mode) {
    if (!browser_) return;
    const std::string perm = UnixPerm::fromMode(std::uint32_t(mode)).perm();
    if (perm == UnixPerm::fromMode(std::uint32_t(std::max(initialMode, 0))).perm()) {
        refresh();
        return;
    }
    runThenList(browser_->chmod(s(name), perm));
}

QString SftpPageModel::permText(int mode) {
    return q(UnixPerm::fromMode(std::uint32_t(std::max(mode, 0))).perm());
}

void SftpPageModel::copyPath(const QString& name) {
    if (auto* clip = QGuiApplication::clipboard()) clip->setText(fullPath(name));
    snack(qtTrId("success"));
}

// Reports its own failure, so callers just stop on an empty result. It reads `link_` unchecked;
// callers must have made sure of a browser first.
std::optional<QString> SftpPageModel::localPathOf(const std::string& remotePath) {
    try {
        if (auto local = SftpLocalPaths::forRemote(Paths::file(), link_->spi.oldId(), remotePath))
            return local;
        showError(qtTrId("remotePath") + QStringLiteral(": ") + q(remotePath));
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

// If the request cannot be made, the error is shown and the completer is told false, so that
// `edit` does not go on waiting for a transfer that never started.
void SftpPageModel::addTransfer(const std::string& remote, const QString& local, bool upload,
                                std::function<void(bool)> completer) {
    try {
        SftpReq req =
            SftpReq::make(link_->spi, remote, s(local), upload ? SftpReqType::upload : SftpReqType::download);
        SftpProvider::instance().add(std::move(req), std::move(completer));
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
        if (completer) completer(false);
    }
}

void SftpPageModel::download(const QString& name) {
    if (!browser_) return;
    const std::string remote = browser_->fullPath(s(name));
    if (auto local = localPathOf(remote)) addTransfer(remote, *local, false);
}

void SftpPageModel::upload(const QVariant& local) {
    if (!browser_) return;
    QString file = local.toString();
    // A file URL is turned into its path, while a plain path has no scheme and stays as given.
    // With /srv open, /tmp/a.txt is uploaded to /srv/a.txt.
    if (const QUrl url = local.toUrl(); url.isLocalFile()) file = url.toLocalFile();
    if (file.isEmpty()) return;
    const std::string remote = browser_->fullPath(SftpBrowse::lastSegment(s(file)));
    log::Logger::app().info("SFTP upload local: " + s(file) + ", remote: " + remote);
    addTransfer(remote, file, true);
}

// Takes the remote path handed out by `editReady` and not the current folder, so the file returns
// to its origin even if the user has moved on. Only `link_` is needed.
void SftpPageModel::uploadBack(const QString& localPath, const QString& remotePath) {
    if (!link_ || localPath.isEmpty()) return;
    addTransfer(s(remotePath), localPath, true);
    snack(qtTrId("addedToTaskList"));
}

QString SftpPageModel::decompressCommand(const QString& name) const {
    if (!browser_) return {};
    const auto cmd = SftpCommands::decompress(browser_->fullPath(s(name)));
    return cmd ? q(*cmd) : QString();
}

QString SftpPageModel::editorCommand(const QString& name) const {
    if (!browser_) return {};
    const std::string editor = Stores::setting().sftpEditor.fetch();
    if (editor.empty()) return {};
    // The path is quoted as a single shell word, so spaces in a name do not split it. The editor
    // setting is left unquoted and may carry options of its own.
    return q(editor + " " + ShellQuote::shellWord(browser_->fullPath(s(name))));
}

bool SftpPageModel::softWrap() const {
    return Stores::setting().editorSoftWrap.fetch();
}

bool SftpPageModel::closeAfterSave() const {
    return Stores::setting().closeAfterSave.fetch();
}

void SftpPageModel::edit(const QString& name) {
    if (!browser_) return;
    const ssh::SftpAttrs* e = browser_->find(s(name));
    // Empty both when the name is not in the listing and when its entry has no size; the message
    // then says "unknown".
    const std::optional<std::uint64_t> size = e ? e->size : std::nullopt;
    if (SftpBrowse::tooLargeToEdit(size)) {
        snack(qtTrId("fileTooLarge")
                  .arg(name, size ? QString::number(*size) : qtTrId("unknown"))
                  .arg(SftpBrowse::maxEditSize));
        return;
    }
    const std::string remote = browser_->fullPath(s(name));
    const auto local = localPathOf(remote);
    if (!local) return;
    // The transfer reports once; the loading dialog waits for that report
    // (the transfer goes on if the dialog gives up first).
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    QFuture<QVariant> waited = promise->future();
    // `std::function` needs a copyable callable and `QPromise` can only be moved, hence the shared
    // pointer.
    addTransfer(remote, *local, false, [promise](bool ok) {
        if (ok) {
            promise->addResult(QVariant(true));
        } else {
            promise->setException(std::make_exception_ptr(std::runtime_error("Download failed")));
        }
        // Needed after a result and after an exception alike: until it runs, the future does not
        // count as finished and the dialog keeps waiting.
        promise->finish();
    });
    const QString remoteQ = q(remote);
    const QString localQ = *local;
    underDialog(waited, false, [this, localQ, remoteQ](const LoadingOutcome& o) {
        // Only a whole file opens: a partial one saved back would replace
        // the intact remote file.
        if (o.error.isEmpty() && QFileInfo(localQ).isFile()) Q_EMIT editReady(localQ, remoteQ);
    });
}

} // namespace corvane::ui
