/*
 * Holds one process listing as rows and takes the next one without a model reset. A difference in
 * size is announced as rows added or removed at the tail, and the positions both listings share
 * are then reported as changed. A row number is therefore only a display position: after a refresh
 * it may show another PID, and rowOf() finds where a PID is now.
 */
#include "ui/process/proc_list_model.h"

#include <algorithm>
#include <limits>

namespace corvane::ui {

namespace {

QString percentText(const std::optional<double>& v) {
    // One decimal: 12.34 gives "12.3".
    return v ? QString::number(*v, 'f', 1) : QString();
}

} // namespace

void ProcListModel::reset(std::vector<Proc> rows) {
    const int before = count();
    const int after = int(rows.size());
    if (after > before) {
        // Going from 3 rows to 5 inserts rows 3 and 4; rows 0 to 2 are reported as changed further
        // down.
        beginInsertRows({}, before, after - 1);
        rows_ = std::move(rows);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        // Cut to the announced size first, so that the count is right when endRemoveRows() tells
        // the views.
        rows_.resize(std::size_t(after));
        endRemoveRows();
        rows_ = std::move(rows);
    } else {
        rows_ = std::move(rows);
    }
    const int common = std::min(before, after);
    // The shared rows are not compared one by one; the whole range is reported.
    if (common > 0) Q_EMIT dataChanged(index(0), index(common - 1));
    if (before != after) Q_EMIT countChanged();
}

int ProcListModel::rowOf(int pid) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].pid == pid) return int(i);
    return -1;
}

int ProcListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ProcListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Proc& p = rows_[std::size_t(index.row())];
    switch (role) {
    case PidRole:
        // QML holds it as an int; PIDs past that range are no real ones.
        return p.pid >= 0 && p.pid <= std::numeric_limits<int>::max() ? int(p.pid) : -1;
    case UserRole:
        return p.user ? QString::fromStdString(*p.user) : QString();
    case BinaryRole:
        return QString::fromStdString(p.binary());
    case CommandRole:
        return QString::fromStdString(p.command);
    case CpuTextRole:
        return percentText(p.cpu);
    case MemTextRole:
        return percentText(p.mem);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProcListModel::roleNames() const {
    return {{PidRole, "pid"},         {UserRole, "user"},       {BinaryRole, "binary"},
            {CommandRole, "command"}, {CpuTextRole, "cpuText"}, {MemTextRole, "memText"}};
}

} // namespace corvane::ui
