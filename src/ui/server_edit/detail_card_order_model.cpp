/*
 * Shows the detail screen's cards to QML as a list and writes changes back to the setting.
 * setting_ holds the stored list and rows_ is derived from it by detailCardRows, so the two must
 * change together. setEnabled and moveRow work out the next setting in a copy, replace rows_
 * between the model's begin and end calls, and then hand the copy to store, which keeps it, writes
 * it and emits changed.
 */
#include "ui/server_edit/detail_card_order_model.h"

#include <algorithm>

#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "ui/server_edit/server_edit_model.h"

namespace corvane::ui {

DetailCardOrderModel::DetailCardOrderModel(QObject* parent) : QAbstractListModel(parent) {
    // A failed read is logged and the default order is used, so the list can still be shown. The
    // default is not written back here.
    try {
        setting_ = Stores::setting().detailCardOrder.fetch();
    } catch (const std::exception& e) {
        log::Logger::app().warning("Detail card order not read", e.what());
        setting_ = defaultServerDetailCardOrder();
    }
    rows_ = detailCardRows(setting_);
}

int DetailCardOrderModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DetailCardOrderModel::enabledCount() const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return r.enabled; }));
}

QString DetailCardOrderModel::title(ServerDetailCards card) {
    switch (card) {
    case ServerDetailCards::about:
        return qtTrId("about");
    case ServerDetailCards::cpu:
        return QStringLiteral("CPU");
    case ServerDetailCards::mem:
        return qtTrId("mem");
    case ServerDetailCards::swap:
        return qtTrId("swap");
    case ServerDetailCards::gpu:
        return QStringLiteral("GPU");
    case ServerDetailCards::disk:
        return qtTrId("disk");
    case ServerDetailCards::smart:
        return QStringLiteral("S.M.A.R.T.");
    case ServerDetailCards::net:
        return qtTrId("net");
    case ServerDetailCards::sensor:
        return qtTrId("sensors");
    case ServerDetailCards::temp:
        return qtTrId("temperature");
    case ServerDetailCards::battery:
        return qtTrId("battery");
    case ServerDetailCards::pve:
        return QStringLiteral("PVE");
    case ServerDetailCards::custom:
        return qtTrId("customCmd");
    }
    return {};
}

QString DetailCardOrderModel::iconName(ServerDetailCards card) {
    switch (card) {
    case ServerDetailCards::about:
        return QStringLiteral("info");
    case ServerDetailCards::cpu:
    case ServerDetailCards::gpu:
    case ServerDetailCards::mem:
    case ServerDetailCards::swap:
        return QStringLiteral("memory");
    case ServerDetailCards::disk:
    case ServerDetailCards::smart:
        return QStringLiteral("storage");
    case ServerDetailCards::net:
        return QStringLiteral("swapVert");
    case ServerDetailCards::sensor:
    case ServerDetailCards::temp:
        return QStringLiteral("thermostat");
    case ServerDetailCards::battery:
        return QStringLiteral("battery");
    case ServerDetailCards::pve:
        return QStringLiteral("server");
    case ServerDetailCards::custom:
        return QStringLiteral("snippet");
    }
    return {};
}

QVariant DetailCardOrderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const DetailCardRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case CardNameRole: {
        // The name goes out untranslated, unlike the title. A string_view need not end in a zero
        // byte, so its size is passed along.
        const std::string_view name = serverDetailCardName(row.card);
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    case TitleRole:
        return title(row.card);
    case IconRole:
        return iconName(row.card);
    case EnabledRole:
        return row.enabled;
    default:
        return {};
    }
}

QHash<int, QByteArray> DetailCardOrderModel::roleNames() const {
    return {{CardNameRole, "cardName"},
            {TitleRole, "title"},
            {IconRole, "iconName"},
            {EnabledRole, "cardEnabled"}};
}

// Runs after rows_ is replaced, because listeners to changed read enabledCount, which counts
// rows_. When writing fails, the new order stays in use in this object and changed is still
// emitted.
void DetailCardOrderModel::store(std::vector<std::string> setting) {
    setting_ = std::move(setting);
    try {
        Stores::setting().detailCardOrder.put(setting_);
    } catch (const std::exception& e) {
        log::Logger::app().warning("Detail card order not stored", e.what());
    }
    Q_EMIT changed();
}

void DetailCardOrderModel::setEnabled(int row, bool enabled) {
    if (row < 0 || row >= rowCount()) return;
    const ServerDetailCards card = rows_[static_cast<std::size_t>(row)].card;
    if (rows_[static_cast<std::size_t>(row)].enabled == enabled) return;
    // Enabled cards come before the others, so switching one can also move it to another row. A
    // full reset covers both effects without working out the new row.
    beginResetModel();
    auto next = setDetailCardEnabled(setting_, card, enabled);
    rows_ = detailCardRows(next);
    endResetModel();
    store(std::move(next));
}

bool DetailCardOrderModel::moveRow(int from, int to) {
    // Checked before the casts below, since -1 as a size_t would become a huge index.
    if (from < 0 || to < 0) return false;
    std::vector<std::string> next = setting_;
    if (!moveDetailCard(next, static_cast<std::size_t>(from), static_cast<std::size_t>(to))) {
        showNotice(qtTrId("disabled"));
        return false;
    }
    // Tested after moveDetailCard, so a card that is not enabled still gets the notice when
    // dropped on its own row. Qt refuses a move onto the same place, so this must return before
    // beginMoveRows.
    if (from == to) return true;
    // Qt wants the row before which the card lands, counted before the move. Moving row 0 to row 2
    // passes 3; moving row 2 to row 0 passes 0.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    rows_ = detailCardRows(next);
    endMoveRows();
    store(std::move(next));
    return true;
}

} // namespace corvane::ui
