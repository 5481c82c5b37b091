#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/container/container_provider.h"

// The containers and images of the container page as list models. A refresh
// that lists the same entries in the same order changes only the rows whose
// texts changed, so an open menu or a scroll position survives it.
namespace corvane::ui {

class ContainerListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the container page model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ContainerIdRole = Qt::UserRole + 1,
        NameRole,
        DetailRole,
        RunningRole,
        HasStatsRole,
        CpuRole,
        MemRole,
        NetRole,
        DiskRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    const ContainerPs* at(int row) const;
    void reset(const std::vector<ContainerPs>& rows);

Q_SIGNALS:
    void countChanged();

private:
    std::vector<ContainerPs> rows_;
};

class ContainerImageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the container page model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ImageIdRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        RepositoryRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    void reset(const std::vector<ContainerImg>& rows);

Q_SIGNALS:
    void countChanged();

private:
    std::vector<ContainerImg> rows_;
};

} // namespace corvane::ui
