#pragma once

#include <QIdentityProxyModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

// The transfer list screen's rows: the app's transfers as the list has them,
// with the texts each card shows (creation time, the status line, the
// speed) and which trailing control it takes.
namespace corvane::ui {

class SftpMissionModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        TimeTextRole = Qt::UserRole + 100, // "HH:mm" of its creation
        StatusTextRole,
        // "error", "finished", "active" (preparing to loading) or "unknown".
        KindRole,
        SpeedTextRole, // while loading, else empty
        FolderRole,    // the local file's folder
        ErrorTextRole, // the error, or "Unknown"
        MissionIdRole, // the transfer's id ("id" is taken in QML)
    };

    explicit SftpMissionModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }

    // Stops the transfer and takes it off the list.
    Q_INVOKABLE void cancel(qint64 id);
    // "Delete Mission(<name>). Continue?" in the user's language.
    Q_INVOKABLE QString deleteQuestion(const QString& fileName) const;

    // Hours, then minutes and seconds of two digits: 0:00:03, 12:04:59.
    static QString spentTimeText(std::int64_t ms);

    // The rows of every model made after this; null: the app's transfers.
    static void setSourceForTests(QAbstractItemModel* source) { testSource_ = source; }

Q_SIGNALS:
    void countChanged();
    // A source that is not the app's transfer list is told this way.
    void cancelRequested(qint64 id);

private:
    QVariant sourceRole(const QModelIndex& index, const char* name) const;

    static inline QPointer<QAbstractItemModel> testSource_;
};

} // namespace corvane::ui
