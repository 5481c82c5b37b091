/*
 * Keeps a card's rows as a list of maps and shows them to Qt views, one role for each key. Roles
 * are numbered from Qt::UserRole by the key's place in keys_, so data() and roleNames() must count
 * alike. setRows() matches old and new rows by position and signals just the rows that differ.
 */
#include "detail_rows_model.h"

namespace corvane::ui {

DetailRowsModel::DetailRowsModel(QStringList keys, QObject* parent)
    : QAbstractListModel(parent), keys_(std::move(keys)) {}

int DetailRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant DetailRowsModel::data(const QModelIndex& index, int role) const {
    const int key = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= count() || key < 0 || key >= keys_.size()) return {};
    return rows_[index.row()].value(keys_[key]);
}

QHash<int, QByteArray> DetailRowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < keys_.size(); ++i)
        names.insert(Qt::UserRole + i, keys_[i].toUtf8());
    return names;
}

QVariantMap DetailRowsModel::get(int row) const {
    return row >= 0 && row < count() ? rows_[row] : QVariantMap{};
}

// Going from 5 rows to 3 removes rows 3 and 4, since the ranges are inclusive, and then compares
// rows 0 to 2.
void DetailRowsModel::setRows(QList<QVariantMap> rows) {
    const int old = count();
    const int now = static_cast<int>(rows.size());
    if (now < old) {
        beginRemoveRows({}, now, old - 1);
        rows_.resize(now);
        endRemoveRows();
    }
    const int common = std::min(old, now);
    for (int i = 0; i < common; ++i) {
        // An equal row sends no dataChanged.
        if (rows_[i] == rows[i]) continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex at = index(i);
        Q_EMIT dataChanged(at, at);
    }
    if (now > old) {
        beginInsertRows({}, old, now - 1);
        for (int i = old; i < now; ++i)
            rows_.push_back(std::move(rows[i]));
        endInsertRows();
    }
    if (now != old) Q_EMIT countChanged();
}

} // namespace corvane::ui
