/*
 * Serves a vector of systemd units to QML as a flat, read-only list. New data comes in whole
 * through reset(), and data() turns one field of one unit into text according to the role. Row
 * lookups go through at(), which does the bounds check.
 */
#include "ui/systemd/systemd_unit_list_model.h"

namespace corvane::ui {

namespace {

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

void SystemdUnitListModel::reset(std::vector<SystemdUnit> units) {
    // Compared before the move, since units may be empty afterwards. A refresh with as many units
    // as before resets the rows but leaves count bindings alone.
    const bool countChanges = units.size() != units_.size();
    beginResetModel();
    units_ = std::move(units);
    endResetModel();
    if (countChanges) Q_EMIT countChanged();
}

// The pointer refers into units_ and dangles after the next reset(). An invalid index has row -1
// and so gives null.
const SystemdUnit* SystemdUnitListModel::at(int row) const {
    return row >= 0 && row < count() ? &units_[std::size_t(row)] : nullptr;
}

int SystemdUnitListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant SystemdUnitListModel::data(const QModelIndex& index, int role) const {
    const SystemdUnit* u = at(index.row());
    if (!u) return {};
    switch (role) {
    case UnitIdRole:
        return q(u->id);
    case NameRole:
        return q(u->name);
    case DescriptionRole:
        return u->description ? q(*u->description) : QString();
    case TypeRole:
        return q(systemdUnitTypeName(u->type));
    case ScopeRole:
        return q(systemdUnitScopeName(u->scope));
    case StateRole:
        return q(systemdUnitStateName(u->state));
    case FuncsRole: {
        QStringList funcs;
        for (SystemdUnitFunc f : u->availableFuncs())
            funcs << q(systemdUnitFuncName(f));
        return funcs;
    }
    }
    return {};
}

QHash<int, QByteArray> SystemdUnitListModel::roleNames() const {
    return {{UnitIdRole, "unitId"}, {NameRole, "name"},   {DescriptionRole, "description"},
            {TypeRole, "type"},     {ScopeRole, "scope"}, {StateRole, "unitState"},
            {FuncsRole, "funcs"}};
}

} // namespace corvane::ui
