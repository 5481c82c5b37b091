/*
 * Keeps a local copy of the provider's server order in ids_ and serves it as rows, looking up the
 * server's node for its name only when a row is read. A change of the provider's order reaches the
 * copy through a listener, which resets the whole model. A move goes the other way: the copy
 * changes first, between the row-move calls, then the provider's order is written and its
 * listeners notified, and last the order is put in the setting. The moving_ flag keeps that
 * notification from coming back as a reset.
 */
#include "ui/server_edit/server_order_model.h"

#include "core/server/order_moves.h"
#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "ui/server_edit/server_edit_model.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

ServerOrderModel::ServerOrderModel(QObject* parent) : QAbstractListModel(parent) {
    provider_ = ServerEditModel::providerInUse();
    if (provider_)
        listener_ = provider_->serverOrder.addListener([this] {
            if (!moving_) reload();
        });
    reload();
}

ServerOrderModel::~ServerOrderModel() {
    if (provider_) provider_->serverOrder.removeListener(listener_);
}

void ServerOrderModel::reload() {
    beginResetModel();
    ids_ = provider_ ? provider_->serverOrder.value() : std::vector<std::string>{};
    endResetModel();
    Q_EMIT countChanged();
}

int ServerOrderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ids_.size());
}

QVariant ServerOrderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::string& id = ids_[static_cast<std::size_t>(index.row())];
    auto node = provider_ ? provider_->pick(id) : nullptr;
    const QString name = node ? QString::fromStdString(node->value().spi.name) : QString::fromStdString(id);
    switch (role) {
    case IdRole:
        return QString::fromStdString(id);
    case NameRole:
        return name;
    case OldIdRole:
        return node ? QString::fromStdString(node->value().spi.oldId()) : QString();
    case LetterRole:
        return name.isEmpty() ? QString() : name.left(1).toUpper();
    default:
        return {};
    }
}

QHash<int, QByteArray> ServerOrderModel::roleNames() const {
    return {{IdRole, "serverId"}, {NameRole, "name"}, {OldIdRole, "oldId"}, {LetterRole, "letter"}};
}

bool ServerOrderModel::moveRow(int from, int to) {
    const int n = rowCount();
    if (!provider_ || from < 0 || to < 0 || from >= n || to >= n || from == to) return false;
    // A drop reports the gap before the row it lands on, counted before the
    // row left its place.
    const auto gap = static_cast<std::size_t>(to > from ? to + 1 : to);
    std::vector<std::string> order = ids_;
    if (!moveToGap(order, static_cast<std::size_t>(from), gap)) return false;
    // Qt counts the target here as moveToGap does, before the row is taken out: moving row 0 to
    // row 2 passes gap 3, moving 2 to 0 passes 0. Qt refuses a gap of from or from + 1, which the
    // from == to test above rules out.
    beginMoveRows({}, from, from, {}, static_cast<int>(gap));
    ids_ = order;
    endMoveRows();
    moving_ = true;
    provider_->serverOrder.mutableValue() = order;
    provider_->serverOrder.notify();
    moving_ = false;
    // A failed write is only logged: the new order stays in the model and the provider, and the
    // move still counts as done.
    try {
        Stores::setting().serverOrder.put(order);
    } catch (const std::exception& e) {
        log::Logger::app().warning("Server order not stored", e.what());
    }
    return true;
}

} // namespace corvane::ui
