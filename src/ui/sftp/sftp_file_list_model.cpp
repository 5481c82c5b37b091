/*
 * Holds a listing as a flat Qt list model and turns each entry into display values when a view
 * asks for a role. The owner replaces all rows at once through `reset`. `data` and `rowMap` share
 * the same formatting, so a search result reads like its row in the list.
 */
#include "ui/sftp/sftp_file_list_model.h"

#include <QDateTime>

#include "core/sftp/sftp_browse.h"
#include "status/metrics/size_format.h"

namespace corvane::ui {

void SftpFileListModel::reset(std::vector<ssh::SftpAttrs> rows) {
    // Compared before the move replaces the old rows; a new listing of equal length resets the
    // model without `countChanged`.
    const bool countChanges = rows.size() != rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (countChanges) Q_EMIT countChanged();
}

const ssh::SftpAttrs* SftpFileListModel::at(int row) const {
    return row >= 0 && row < count() ? &rows_[std::size_t(row)] : nullptr;
}

int SftpFileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QString SftpFileListModel::timeText(std::optional<std::int64_t> mtime) {
    if (!mtime) return {};
    return QDateTime::fromSecsSinceEpoch(*mtime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QVariant SftpFileListModel::data(const QModelIndex& index, int role) const {
    const ssh::SftpAttrs* e = at(index.row());
    if (!e) return {};
    switch (role) {
    case NameRole:
        return QString::fromStdString(e->name);
    case IsDirRole:
        return SftpBrowse::isFolder(*e);
    case SizeTextRole:
        // A folder stays blank even when its entry carries a size.
        return SftpBrowse::isFolder(*e) || !e->size ? QString()
                                                    : QString::fromStdString(bytes2Str(double(*e->size)));
    case TimeTextRole:
        return timeText(e->mtime);
    case PermTextRole:
        return QString::fromStdString(SftpBrowse::permString(e->mode));
    case ModeRole:
        // Keeps the nine permission bits: 0100644 becomes 0644, decimal 420.
        return e->mode ? int(*e->mode & 0777) : -1;
    }
    return {};
}

QHash<int, QByteArray> SftpFileListModel::roleNames() const {
    return {{NameRole, "name"},         {IsDirRole, "isDir"},       {SizeTextRole, "sizeText"},
            {TimeTextRole, "timeText"}, {PermTextRole, "permText"}, {ModeRole, "mode"}};
}

QVariantMap SftpFileListModel::rowMap(const ssh::SftpAttrs& e) const {
    QVariantMap m;
    const auto names = roleNames();
    // The row comes from the entry's address, so `e` must be an element of `rows_`, as `at`
    // returns, and not a copy.
    const int row = int(&e - rows_.data());
    for (auto it = names.begin(); it != names.end(); ++it)
        m.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return m;
}

} // namespace corvane::ui
