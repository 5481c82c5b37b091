/*
 * Passes the transfer list through and adds display roles on top of it. data() answers a role from
 * the added range by reading the raw fields of the source row through sourceRole(), which finds
 * them by role name, so the source's role numbers do not matter here; other roles go to the base
 * class. State and error text together decide a card's kind, status line and speed, and a
 * non-empty error outranks the state.
 */
#include "ui/files/sftp_mission_model.h"

#include <QDateTime>
#include <QFileInfo>

#include "core/sftp/sftp_provider.h"
#include "status/metrics/size_format.h"

namespace corvane::ui {

SftpMissionModel::SftpMissionModel(QObject* parent) : QIdentityProxyModel(parent) {
    // Picked once per model: a later setSourceForTests() leaves existing models alone. A test
    // source that was destroyed reads as null through the QPointer, and the app's list is used.
    QAbstractItemModel* source = testSource_ ? testSource_.data() : &SftpProvider::instance();
    setSourceModel(source);
    // These two signals share one signature and fit in one list; modelReset has another and needs
    // its own connect.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &SftpMissionModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &SftpMissionModel::countChanged);
}

QHash<int, QByteArray> SftpMissionModel::roleNames() const {
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(TimeTextRole, "timeText");
    names.insert(StatusTextRole, "statusText");
    names.insert(KindRole, "kind");
    names.insert(SpeedTextRole, "speedText");
    names.insert(FolderRole, "folder");
    names.insert(ErrorTextRole, "errorText");
    names.insert(MissionIdRole, "missionId");
    return names;
}

QVariant SftpMissionModel::sourceRole(const QModelIndex& index, const char* name) const {
    const QAbstractItemModel* source = sourceModel();
    if (!source) return {};
    // key() searches the hash by value. A name the source lacks gives -1 and then an invalid
    // QVariant, which reads as an empty string or 0 in data().
    const int role = source->roleNames().key(name, -1);
    return role < 0 ? QVariant() : source->data(mapToSource(index), role);
}

QString SftpMissionModel::spentTimeText(std::int64_t ms) {
    // Fractions of a second are dropped. 43499000 ms is 43499 s: 12 hours, 724 % 60 = 4 minutes
    // and 59 seconds, so "12:04:59". Hours are not wrapped at 24.
    const std::int64_t s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QVariant SftpMissionModel::data(const QModelIndex& index, int role) const {
    // Relies on TimeTextRole being the first and MissionIdRole the last of the added roles; one
    // placed outside them would be passed to the base class.
    if (role < TimeTextRole || role > MissionIdRole) return QIdentityProxyModel::data(index, role);
    if (role == MissionIdRole) return sourceRole(index, "id");
    const QString state = sourceRole(index, "state").toString();
    const QString error = sourceRole(index, "error").toString();
    switch (role) {
    case TimeTextRole:
        return sourceRole(index, "created").toDateTime().toString(QStringLiteral("HH:mm"));
    case KindRole:
        // The error test comes first, so a finished row with an error text still counts as an
        // error. A non-empty state not named here is "active", even when StatusTextRole has no
        // words for it.
        if (!error.isEmpty() || state == QLatin1String("error")) return QStringLiteral("error");
        if (state == QLatin1String("finished")) return QStringLiteral("finished");
        if (state.isEmpty()) return QStringLiteral("unknown");
        return QStringLiteral("active");
    case StatusTextRole: {
        if (!error.isEmpty() || state == QLatin1String("error")) return qtTrId("error");
        if (state == QLatin1String("finished")) {
            // A negative time is shown as unknown; a missing field reads as 0 and gives "0:00:00".
            const qint64 spent = sourceRole(index, "spentTime").toLongLong();
            return qtTrId("spentTime").arg(spent < 0 ? qtTrId("unknown") : spentTimeText(spent));
        }
        if (state == QLatin1String("loading")) {
            const double progress = std::max(0.0, sourceRole(index, "progress").toDouble());
            const qint64 size = std::max<qint64>(0, sourceRole(index, "size").toLongLong());
            return qtTrId("percentOfSize")
                .arg(QString::number(progress, 'f', 2), QString::fromStdString(bytes2Str(double(size))));
        }
        if (state == QLatin1String("sshConnectted")) return qtTrId("sftpSSHConnected");
        if (state == QLatin1String("preparing")) return qtTrId("sftpPreparing");
        return qtTrId("unknown");
    }
    case SpeedTextRole:
        if (state != QLatin1String("loading") || !error.isEmpty()) return QString();
        return QString::fromStdString(bytes2Str(sourceRole(index, "speed").toDouble())) +
               QStringLiteral("/s");
    case FolderRole:
        return QFileInfo(sourceRole(index, "localPath").toString()).absolutePath();
    case ErrorTextRole:
        return error.isEmpty() ? qtTrId("unknown") : error;
    default:
        return {};
    }
}

void SftpMissionModel::cancel(qint64 id) {
    // The cast gives null for a source of another class, and the id then leaves as a signal.
    if (auto* provider = qobject_cast<SftpProvider*>(sourceModel()))
        provider->cancel(id);
    else
        Q_EMIT cancelRequested(id);
}

QString SftpMissionModel::deleteQuestion(const QString& fileName) const {
    return qtTrId("askContinue")
        .arg(qtTrId("delete") + QLatin1Char(' ') + qtTrId("mission") + QLatin1Char('(') + fileName +
             QLatin1Char(')'));
}

} // namespace corvane::ui
