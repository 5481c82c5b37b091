#include "ui/debug/debug_log_model.h"

#include <QColor>

namespace corvane::ui {

DebugLogModel::DebugLogModel(DebugProvider& provider, QObject* parent)
    : QAbstractListModel(parent), provider_(provider) {
    // Workers log too: the provider signals on their thread, the model
    // reloads on its own.
    connect(&provider_, &DebugProvider::changed, this, &DebugLogModel::reload, Qt::QueuedConnection);
    reload();
}

int DebugLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant DebugLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size()) return {};
    const DebugEntry& e = entries_.at(index.row());
    switch (role) {
    case KindRole:
        switch (e.kind) {
        case DebugEntry::Kind::Header:
            return QStringLiteral("header");
        case DebugEntry::Kind::Trace:
            return QStringLiteral("trace");
        case DebugEntry::Kind::Spacer:
            return QStringLiteral("spacer");
        }
        return {};
    case HeaderRole:
        return e.header;
    case ColorRole:
        return QColor::fromRgba(e.colour);
    case TextRole:
        return e.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> DebugLogModel::roleNames() const {
    return {{KindRole, "kind"}, {HeaderRole, "header"}, {ColorRole, "entryColor"}, {TextRole, "text"}};
}

void DebugLogModel::reload() {
    beginResetModel();
    entries_ = provider_.entries();
    endResetModel();
    Q_EMIT countChanged();
}

} // namespace corvane::ui
