#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The tabs of the terminal tab page: the add tab first, then one terminal
// per opened tab in the order they were opened. The view keeps one page per
// row, so removing a row ends only that tab's terminal.
namespace corvane::ui {

class SshTabsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, ServerIdRole, IsAddRole };

    explicit SshTabsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }

    // Adds a terminal tab on the server; gives its row.
    Q_INVOKABLE int open(const QString& serverId, const QString& serverName);
    // Removes the tab of that name (the add tab stays); gives its former row
    // or -1.
    Q_INVOKABLE int remove(const QString& name);
    Q_INVOKABLE QString nameAt(int row) const;
    Q_INVOKABLE int indexOf(const QString& name) const;
    // Columns of the server picker at this width.
    Q_INVOKABLE static int pickerColumns(double width);

Q_SIGNALS:
    void countChanged();

private:
    struct Tab {
        QString name;
        QString serverId;
    };
    std::vector<Tab> tabs_;
};

} // namespace corvane::ui
