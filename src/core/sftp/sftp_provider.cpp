/*
 * Keeps the list of transfers as a flat Qt model and turns the events of their workers into row
 * updates. Adding a transfer creates a worker, inserts its row and starts it; the worker then
 * reports through onNotify, which changes the entry, emits the signals and, on the last event,
 * disposes of the worker and tells the completer. Entries are addressed by id throughout, because
 * rows shift when an earlier entry is cancelled.
 */
#include "core/sftp/sftp_provider.h"

#include <QTimer>

#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"

namespace corvane {

namespace {

log::Logger& logger() {
    return log::Logger::get("SftpProvider");
}

// An error wins over the status, which keeps the last step reached when a transfer fails. The
// returned strings, spelling included, are what views receive for StateRole.
const char* stateName(const SftpReqStatus& s) {
    if (s.error) return "error";
    if (!s.status) return "";
    switch (*s.status) {
    case SftpWorkerStatus::preparing:
        return "preparing";
    case SftpWorkerStatus::sshConnectted:
        return "sshConnectted";
    case SftpWorkerStatus::loading:
        return "loading";
    case SftpWorkerStatus::finished:
        return "finished";
    }
    return "";
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

std::string SftpReqStatus::fileName() const {
    const auto slash = req.localPath.rfind('/');
    return slash == std::string::npos ? req.localPath : req.localPath.substr(slash + 1);
}

SftpProvider::SftpProvider(std::function<GenClientOptions()> options, QObject* parent)
    : QAbstractListModel(parent), options_(std::move(options)) {
    // Without a provider of its own the list reads the settings. The function is called again for
    // each added transfer, so changed settings reach later transfers but not the running ones.
    if (!options_) options_ = [] { return genClientOptionsFrom(Stores::setting()); };
}

// Stopping a worker also drops its event handler, which holds a pointer to this list. The workers
// have no parent and delete themselves after stopping. Completers that are still pending are not
// called here.
SftpProvider::~SftpProvider() {
    for (auto& s : items_)
        if (s.worker) s.worker->stop();
}

// Created on first use and never deleted, so its destructor does not run at program exit.
SftpProvider& SftpProvider::instance() {
    static SftpProvider* provider = new SftpProvider();
    return *provider;
}

std::int64_t SftpProvider::add(SftpReq req, std::function<void(bool)> completer) {
    const std::int64_t id = nextId_++;
    SftpReqStatus s;
    s.id = id;
    s.created = QDateTime::currentDateTime();
    s.completer = std::move(completer);
    // The worker gets a copy of the request, which is why `req` may be moved into the entry only
    // after this line.
    auto* worker = new SftpWorker(req, options_());
    s.req = std::move(req);
    s.worker = worker;
    worker->onEvent = [this, id](const SftpWorkerEvent& e) { onNotify(id, e); };
    const int row = static_cast<int>(items_.size());
    beginInsertRows({}, row, row);
    items_.push_back(std::move(s));
    endInsertRows();
    emit transferChanged(id);
    // Must come after the row is inserted: start() sends "preparing" before it returns, and
    // onNotify drops events whose id is not in the list. A connection that can't be set up may
    // even fail here, so the completer can run before the caller has the id.
    worker->start();
    return id;
}

void SftpProvider::cancel(std::int64_t id) {
    const int row = rowOf(id);
    if (row < 0) {
        logger().debug("SftpProvider.cancel: id " + std::to_string(id) + " not found");
        return;
    }
    // The entry leaves the list before its completer runs, so a completer that looks up the id no
    // longer finds it. For a transfer that has already ended, the worker and completer are empty
    // and only the row goes.
    SftpReqStatus s = std::move(items_[static_cast<std::size_t>(row)]);
    beginRemoveRows({}, row, row);
    items_.erase(items_.begin() + row);
    endRemoveRows();
    dispose(s, false);
    emit transferChanged(id);
}

// Ends the link to the worker, which frees itself later. The completer is taken out of the entry
// before it is called, so a second dispose of the same entry doesn't call it again.
void SftpProvider::dispose(SftpReqStatus& s, bool succeeded) {
    if (s.worker) s.worker->stop();
    s.worker = nullptr;
    if (auto done = std::exchange(s.completer, nullptr)) done(succeeded);
}

// The pointer refers into the vector, so it must not be kept across add() or cancel(); keep the id
// instead.
const SftpReqStatus* SftpProvider::find(std::int64_t id) const {
    const int row = rowOf(id);
    return row < 0 ? nullptr : &items_[static_cast<std::size_t>(row)];
}

int SftpProvider::rowOf(std::int64_t id) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return static_cast<int>(i);
    return -1;
}

// Applies one worker event to its entry. An id that is no longer listed is ignored.
void SftpProvider::onNotify(std::int64_t id, const SftpWorkerEvent& e) {
    const int row = rowOf(id);
    if (row < 0) return;
    SftpReqStatus& s = items_[static_cast<std::size_t>(row)];
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    bool finished = false;
    bool failed = false;
    if (auto* st = std::get_if<SftpWorkerStatus>(&e)) {
        s.status = *st;
        if (*st == SftpWorkerStatus::loading) s.loadingSinceMs = nowMs;
        finished = *st == SftpWorkerStatus::finished;
    } else if (auto* p = std::get_if<SftpProgress>(&e)) {
        s.done = p->done;
        s.progress = p->percent();
        // An average since loading began, not a momentary rate: 3,000,000 bytes after 1,500 ms
        // give 2,000,000 bytes per second. The comparison avoids dividing by zero when the first
        // block arrives within the same millisecond.
        if (s.loadingSinceMs >= 0 && nowMs > s.loadingSinceMs)
            s.speed = double(p->done) * 1000.0 / double(nowMs - s.loadingSinceMs);
    } else if (auto* size = std::get_if<std::uint64_t>(&e)) {
        s.size = *size;
    } else if (auto* spent = std::get_if<std::chrono::milliseconds>(&e)) {
        s.spentTime = *spent;
    } else if (auto* err = std::get_if<SftpWorkerError>(&e)) {
        s.error = "sftp worker event: " + err->message;
        logger().warning(*s.error);
        failed = true;
    }
    const QModelIndex at = index(row);
    emit dataChanged(at, at);
    emit transferChanged(id);
    // Comes last, so that views have been told of the final state before the completer runs.
    // `finished` is false after an error, and that is what the completer is then told.
    if (finished || failed) dispose(s, finished);
}

int SftpProvider::rowCount(const QModelIndex& parent) const {
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant SftpProvider::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SftpReqStatus& s = items_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case IdRole:
        return QVariant::fromValue<qint64>(s.id);
    case ServerRole:
        return qs(s.req.spi.name);
    case DirectionRole:
        return s.req.type == SftpReqType::download ? QStringLiteral("download") : QStringLiteral("upload");
    case RemotePathRole:
        return qs(s.req.remotePath);
    case LocalPathRole:
        return qs(s.req.localPath);
    case Qt::DisplayRole:
    case FileNameRole:
        return qs(s.fileName());
    case CreatedRole:
        return s.created;
    case StateRole:
        return QString::fromLatin1(stateName(s));
    case SizeRole:
        // A missing size is sent as -1, which a view can tell apart from an empty file's 0.
        return s.size ? QVariant::fromValue<qint64>(qint64(*s.size)) : QVariant::fromValue<qint64>(-1);
    case DoneRole:
        return QVariant::fromValue<qint64>(qint64(s.done));
    case ProgressRole:
        return s.progress.value_or(-1.0);
    case SpeedRole:
        return s.speed;
    case ErrorRole:
        return s.error ? qs(*s.error) : QString();
    case SpentTimeRole:
        return QVariant::fromValue<qint64>(s.spentTime ? qint64(s.spentTime->count()) : -1);
    default:
        return {};
    }
}

// The names under which QML delegates read the roles. This replaces the base class's table, so
// Qt::DisplayRole has no name here and its text is read as "fileName".
QHash<int, QByteArray> SftpProvider::roleNames() const {
    return {{IdRole, "id"},
            {ServerRole, "server"},
            {DirectionRole, "direction"},
            {RemotePathRole, "remotePath"},
            {LocalPathRole, "localPath"},
            {FileNameRole, "fileName"},
            {CreatedRole, "created"},
            {StateRole, "state"},
            {SizeRole, "size"},
            {DoneRole, "done"},
            {ProgressRole, "progress"},
            {SpeedRole, "speed"},
            {ErrorRole, "error"},
            {SpentTimeRole, "spentTime"}};
}

} // namespace corvane
