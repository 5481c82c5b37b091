/*
 * Holds the terminal tabs as list rows, with the add tab created at row 0 by the constructor and
 * kept there. open() appends a terminal tab and remove() takes one out by name, each wrapped in
 * the begin and end calls that keep views in step. Names serve as keys, so open() derives a new
 * one from those in use.
 */
#include "ui/terminal/ssh_tabs_model.h"

#include "core/terminal/ssh_tabs.h"

namespace corvane::ui {

SshTabsModel::SshTabsModel(QObject* parent) : QAbstractListModel(parent) {
    tabs_.push_back({qtTrId("add"), {}});
}

int SshTabsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tabs_.size());
}

QVariant SshTabsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& tab = tabs_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return tab.name;
    case ServerIdRole:
        return tab.serverId;
    case IsAddRole:
        return index.row() == 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> SshTabsModel::roleNames() const {
    return {{NameRole, "name"}, {ServerIdRole, "serverId"}, {IsAddRole, "isAdd"}};
}

int SshTabsModel::open(const QString& serverId, const QString& serverName) {
    std::vector<std::string> names;
    // Starts at 0, unlike indexOf(), so the add tab's label is also among the names passed on.
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        names.push_back(tabs_[i].name.toStdString());
    const auto name = QString::fromStdString(SshTabs::nextName(serverName.toStdString(), names));
    // The row count before the insert is the index the new tab will get.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    tabs_.push_back({name, serverId});
    endInsertRows();
    Q_EMIT countChanged();
    return row;
}

int SshTabsModel::remove(const QString& name) {
    const int row = indexOf(name);
    // indexOf() skips row 0, so the add tab's label gives -1 here just as an unknown name does.
    if (row <= 0) return -1;
    beginRemoveRows({}, row, row);
    tabs_.erase(tabs_.begin() + row);
    endRemoveRows();
    Q_EMIT countChanged();
    return row;
}

QString SshTabsModel::nameAt(int row) const {
    return row >= 0 && row < rowCount() ? tabs_[static_cast<std::size_t>(row)].name : QString();
}

int SshTabsModel::indexOf(const QString& name) const {
    for (std::size_t i = 1; i < tabs_.size(); ++i)
        if (tabs_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SshTabsModel::pickerColumns(double width) {
    return SshTabs::pickerColumns(width);
}

} // namespace corvane::ui
