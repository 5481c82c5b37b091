#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "ssh/sftp_client.h"

// The rows of the file browser in display order: what each row shows,
// formatted once when the listing or the order changes.
namespace corvane::ui {

class SftpFileListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the browser page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        IsDirRole,
        SizeTextRole, // human units for files, empty for folders
        TimeTextRole, // local "yyyy-MM-dd HH:mm:ss", empty without a time
        PermTextRole, // "rwxr-xr-x", empty without a mode
        ModeRole,     // permission bits, -1 without a mode
    };

    using QAbstractListModel::QAbstractListModel;

    void reset(std::vector<ssh::SftpAttrs> rows);
    int count() const { return int(rows_.size()); }
    const ssh::SftpAttrs* at(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row's texts, for the search page.
    QVariantMap rowMap(const ssh::SftpAttrs& entry) const;
    static QString timeText(std::optional<std::int64_t> mtime);

Q_SIGNALS:
    void countChanged();

private:
    std::vector<ssh::SftpAttrs> rows_;
};

} // namespace corvane::ui
