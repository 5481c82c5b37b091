#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/process/proc.h"

// The rows of the process page in display order. A new listing replaces the
// rows in place (rows added or removed only at the end), so the list keeps
// its scroll position across refreshes.
namespace corvane::ui {

class ProcListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the process page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PidRole = Qt::UserRole + 1,
        UserRole,    // empty when the table has no USER column
        BinaryRole,  // the command's first word
        CommandRole, // the whole command line
        CpuTextRole, // "12.3", empty when unknown
        MemTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void reset(std::vector<Proc> rows);
    int count() const { return int(rows_.size()); }
    const std::vector<Proc>& rows() const { return rows_; }
    // The row showing this PID, -1 when none does.
    Q_INVOKABLE int rowOf(int pid) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<Proc> rows_;
};

} // namespace corvane::ui
