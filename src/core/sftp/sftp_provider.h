#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/server/gen_client.h"
#include "core/sftp/sftp_req.h"
#include "core/sftp/sftp_worker.h"

// The app's transfers, in the order they were added, for the transfer list
// screen. Every transfer runs at once in a worker of its own; an entry stays
// in the list after its transfer ended until it is cancelled or removed.
namespace corvane {

struct SftpReqStatus {
    std::int64_t id = 0;
    SftpReq req;
    QDateTime created;
    std::optional<SftpWorkerStatus> status;
    std::optional<std::uint64_t> size;
    std::uint64_t done = 0;
    std::optional<double> progress; // 0 to 100
    double speed = 0;               // bytes per second since loading began
    std::optional<std::string> error;
    std::optional<std::chrono::milliseconds> spentTime;
    // Told once whether the transfer succeeded (false also when cancelled).
    std::function<void(bool succeeded)> completer;
    QPointer<SftpWorker> worker;
    std::int64_t loadingSinceMs = -1;

    // The last "/"-separated segment of the local path.
    std::string fileName() const;
};

class SftpProvider : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        ServerRole,    // the server's name
        DirectionRole, // "download" or "upload"
        RemotePathRole,
        LocalPathRole,
        FileNameRole,
        CreatedRole, // QDateTime
        StateRole,   // "preparing", "sshConnectted", "loading", "finished", "error", "" before any
        SizeRole,    // bytes, -1 when not known yet
        DoneRole,
        ProgressRole, // 0 to 100, -1 when none yet
        SpeedRole,    // bytes per second
        ErrorRole,
        SpentTimeRole, // milliseconds, -1 when absent
    };

    // `options`: the connection options of every worker (the settings'
    // time-outs in the app; tests pass their known-hosts file).
    explicit SftpProvider(std::function<GenClientOptions()> options = {}, QObject* parent = nullptr);
    ~SftpProvider() override;

    // The app's list.
    static SftpProvider& instance();

    // Starts the transfer at once; returns its id (from a counter).
    std::int64_t add(SftpReq req, std::function<void(bool succeeded)> completer = {});
    // Stops the transfer (its completer is told false) and takes it off the
    // list; an unknown id is only logged.
    void cancel(std::int64_t id);

    const std::vector<SftpReqStatus>& items() const { return items_; }
    const SftpReqStatus* find(std::int64_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void transferChanged(qint64 id);

private:
    void onNotify(std::int64_t id, const SftpWorkerEvent& e);
    void dispose(SftpReqStatus& s, bool succeeded);
    int rowOf(std::int64_t id) const;

    std::function<GenClientOptions()> options_;
    std::vector<SftpReqStatus> items_;
    std::int64_t nextId_ = 1;
};

} // namespace corvane
