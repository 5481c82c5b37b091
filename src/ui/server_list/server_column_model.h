#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// One column of the server list: rows k with k mod columns == column, so the
// list reads across the columns. Row changes pass through one by one.
namespace corvane::ui {

class ServerColumnModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY columnChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

public:
    explicit ServerColumnModel(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}

    int column() const { return column_; }
    void setColumn(int column);
    int columns() const { return columns_; }
    void setColumns(int columns);

Q_SIGNALS:
    void columnChanged();
    void columnsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int column_ = 0;
    int columns_ = 1;
};

} // namespace corvane::ui
