/*
 * Shows one local folder as a flat list and runs file operations in it. Listing, renaming,
 * removing and importing happen on workers that capture copies of their arguments, and the results
 * come back through whenDone. Each of the three changes ends in a refresh whether it succeeded or
 * not, and emits changed only on success. Overlapping listings are told apart by a generation
 * number, so only the newest one fills the rows. Uploads are handed to the SFTP provider's queue
 * instead.
 */
#include "ui/files/local_file_model.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/sftp/sftp_provider.h"
#include "core/sftp/sftp_req.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/paths.h"
#include "foundation/utils/when_done.h"
#include "status/metrics/size_format.h"
#include "ui/server_edit/server_edit_model.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Null when there is no shell; callers check it, so the model also works without an interface.
DialogService* dialogs() {
    Shell* shell = Shell::instance();
    return shell ? shell->dialogs() : nullptr;
}

} // namespace

LocalFileModel::LocalFileModel(QObject* parent)
    : QAbstractListModel(parent), root_(filesFolder()), where_(std::make_unique<LocalPath>(root_)) {
    // A failed fetch keeps the remaining defaults. No folder is read here: the rows stay empty
    // until refresh() runs.
    try {
        auto& s = Stores::setting();
        softWrap_ = s.editorSoftWrap.fetch();
        closeAfterSave_ = s.closeAfterSave.fetch();
    } catch (const std::exception& e) {
        log::Logger::app().warning("Editor settings not read", e.what());
    }
}

LocalFileModel::~LocalFileModel() = default;

QString LocalFileModel::filesFolder() {
    try {
        // Only a logic_error leads to the temporary folder; other exceptions pass to the caller.
        return Paths::file();
    } catch (const std::logic_error&) {
        return QDir::tempPath();
    }
}

int LocalFileModel::rowCount(const QModelIndex& parent) const {
    // The rows have no children, so a valid parent must report zero, as Qt expects of list models.
    return parent.isValid() ? 0 : count();
}

QVariant LocalFileModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto& e = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return e.name;
    case PathRole:
        return e.path;
    case IsDirRole:
        return e.isDir;
    case SizeRole:
        return QVariant::fromValue<qint64>(e.size);
    case SizeTextRole:
        // Folders get an empty size text, though SizeRole still returns their raw number.
        return e.isDir ? QString() : q(bytes2Str(double(e.size)));
    case TimeTextRole:
        return e.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return {};
    }
}

QHash<int, QByteArray> LocalFileModel::roleNames() const {
    return {{NameRole, "name"}, {PathRole, "path"},         {IsDirRole, "isDir"},
            {SizeRole, "size"}, {SizeTextRole, "sizeText"}, {TimeTextRole, "timeText"}};
}

void LocalFileModel::setRoot(const QString& root) {
    const QString next = root.isEmpty() ? filesFolder() : root;
    // The same root is ignored only when there is nothing to go back from; otherwise a new
    // LocalPath returns the model to its root. The rows are not read again here, so they keep
    // showing the previous listing until refresh() or update() runs.
    if (next == root_ && !where_->canBack()) return;
    root_ = next;
    where_ = std::make_unique<LocalPath>(root_);
    Q_EMIT pathChanged();
}

void LocalFileModel::setSortType(int type) {
    // The range check must come before the cast, since the number comes from outside the enum; 0
    // to 2 are accepted.
    if (type < 0 || type > 2 || type == sortType()) return;
    sort_ = static_cast<LocalFiles::SortType>(type);
    Q_EMIT sortTypeChanged();
    refresh();
}

void LocalFileModel::update(const QString& to) {
    // The path has to change before refresh(), which reads where_->path() to choose the folder.
    where_->update(to);
    Q_EMIT pathChanged();
    refresh();
}

void LocalFileModel::setLoading(bool loading) {
    if (loading_ == loading) return;
    loading_ = loading;
    Q_EMIT loadingChanged();
}

void LocalFileModel::refresh() {
    // Each call takes the next number and its callback keeps a copy. If listing 4 answers after
    // listing 5 was started, 4 no longer equals generation_ and is dropped, and loading stays true
    // until 5 arrives.
    const int generation = ++generation_;
    // Nothing is shown while the folder is read.
    beginResetModel();
    entries_.clear();
    endResetModel();
    Q_EMIT countChanged();
    setLoading(true);
    // Not QFuture::then: the page (and this model) may go before the disk
    // answers.
    whenDone(LocalFiles::listDirAsync(where_->path(), sort_), this,
             [this, generation](QFuture<LocalFiles::Listing> done, std::exception_ptr error) {
                 // A later listing was asked for meanwhile.
                 if (generation != generation_) return;
                 // error is tested first because result() would throw the stored exception again.
                 LocalFiles::Listing listing = error ? LocalFiles::Listing{} : done.result();
                 // Rows and error text are replaced within one reset, so a view does not read a
                 // half-changed list.
                 beginResetModel();
                 entries_ = std::move(listing.entries);
                 error_ = listing.error;
                 endResetModel();
                 setLoading(false);
                 Q_EMIT countChanged();
             });
}

void LocalFileModel::snack(const QString& text) const {
    if (DialogService* d = dialogs()) d->snack(text);
}

void LocalFileModel::rename(const QString& path, const QString& newName) {
    if (newName.isEmpty()) {
        snack(qtTrId("empty"));
        return;
    }
    QFuture<QVariant> op = QtConcurrent::run([path, newName]() -> QVariant {
        // A refusal is turned into an exception because that is how a failed future is recognised:
        // by the loading dialog, or by the error argument in the branch without one.
        if (auto why = LocalFiles::rename(path, newName)) throw std::runtime_error(why->toStdString());
        return true;
    });
    // The loading dialog shows a refusal itself.
    if (DialogService* d = dialogs()) {
        whenDone(d->loading(op), this, [this](QFuture<LoadingOutcome> done, std::exception_ptr error) {
            // Through the dialog, a failed rename can arrive as an ordinary outcome with its error
            // text filled in, so both that and the exception are checked before changed is
            // emitted.
            if (!error && done.result().error.isEmpty()) Q_EMIT changed();
            refresh();
        });
    } else {
        whenDone(op, this, [this](QFuture<QVariant>, std::exception_ptr error) {
            if (!error) Q_EMIT changed();
            refresh();
        });
    }
}

void LocalFileModel::remove(const QString& path) {
    // No reason means success, and value_or turns that into an empty string for the callback to
    // test.
    auto removal = QtConcurrent::run([path] { return LocalFiles::remove(path).value_or(QString()); });
    whenDone(removal, this, [this](QFuture<QString> done, std::exception_ptr error) {
        const QString why = error ? qtTrId("unknownError") : done.result();
        if (!why.isEmpty())
            snack(qtTrId("fail") + QStringLiteral(":\n") + why);
        else
            Q_EMIT changed();
        refresh();
    });
}

void LocalFileModel::importFile(const QUrl& source) {
    const QString from = source.isLocalFile() ? source.toLocalFile() : source.toString();
    // The target folder is fixed now, on the calling thread. If the user moves elsewhere during
    // the copy, the file still lands here, while the later refresh() lists the folder then shown.
    const QString into = where_->path();
    auto copy = QtConcurrent::run([from, into] {
        QString error;
        LocalFiles::importInto(from, into, &error);
        return error;
    });
    whenDone(copy, this, [this](QFuture<QString> done, std::exception_ptr failure) {
        const QString error = failure ? qtTrId("unknownError") : done.result();
        if (!error.isEmpty())
            snack(qtTrId("fail") + QStringLiteral(":\n") + error);
        else
            Q_EMIT changed();
        refresh();
    });
}

QString LocalFileModel::tooLargeText(const QString& path) const {
    const QFileInfo info(path);
    if (!LocalFiles::tooLargeToEdit(info.size())) return {};
    // The three-argument arg() replaces all places in one pass, so a file name containing "%2" is
    // not filled in again.
    return qtTrId("fileTooLarge")
        .arg(info.fileName(), QString::number(info.size()), QLatin1String(LocalFiles::maxEditText));
}

QVariantList LocalFileModel::servers() const {
    QVariantList out;
    ServerProvider* provider = ServerEditModel::providerInUse();
    if (!provider) return out;
    // Follows the provider's order and skips ids for which it has no node.
    for (const auto& id : provider->serverOrder.value())
        if (auto node = provider->pick(id))
            out.append(QVariantMap{{QStringLiteral("id"), q(id)},
                                   {QStringLiteral("name"), q(node->value().spi.name)}});
    return out;
}

bool LocalFileModel::upload(const QString& localPath, const QString& serverId, const QString& remoteDir) {
    ServerProvider* provider = ServerEditModel::providerInUse();
    auto node = provider ? provider->pick(serverId.toStdString()) : nullptr;
    // These cases return false without a message; an exception while queuing also shows the error
    // dialog.
    if (!node || remoteDir.isEmpty()) return false;
    QString remote = remoteDir;
    // Both "/srv" and "/srv/" with a local "a.txt" become "/srv/a.txt".
    if (!remote.endsWith(QLatin1Char('/'))) remote += QLatin1Char('/');
    remote += QFileInfo(localPath).fileName();
    try {
        SftpProvider::instance().add(SftpReq::make(node->value().spi, remote.toStdString(),
                                                   localPath.toStdString(), SftpReqType::upload));
    } catch (const std::exception& e) {
        if (DialogService* d = dialogs()) d->showError(qtTrId("error"), QString::fromUtf8(e.what()));
        return false;
    }
    snack(qtTrId("addedToTaskList"));
    // True means the upload was queued, not that it has finished.
    return true;
}

} // namespace corvane::ui
