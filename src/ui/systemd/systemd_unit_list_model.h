#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/systemd/systemd_unit.h"

// The cards of the systemd page, one per unit, in the provider's order.
namespace corvane::ui {

class SystemdUnitListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the systemd page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        UnitIdRole = Qt::UserRole + 1, // nginx.service
        NameRole,                      // nginx
        DescriptionRole,               // empty when none
        TypeRole,                      // "service", "socket", "mount", "timer"
        ScopeRole,                     // "system", "user"
        StateRole,                     // "active", ...; role name unitState (Item has a state)
        FuncsRole,                     // the menu's functions by name, status last
    };

    using QAbstractListModel::QAbstractListModel;

    void reset(std::vector<SystemdUnit> units);
    int count() const { return int(units_.size()); }
    const SystemdUnit* at(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<SystemdUnit> units_;
};

} // namespace corvane::ui
