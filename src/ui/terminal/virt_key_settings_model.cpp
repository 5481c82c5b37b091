/*
 * Backs an editable list in which chosen virtual keys can be switched on or off and reordered. The
 * chosen_ vector is the state that gets saved; rows_ is derived from it by settingRows and is what
 * the view reads. An edit changes chosen_, rebuilds rows_ between the matching begin and end calls
 * of the model, then calls store, which writes the setting and emits changed.
 */
#include "ui/terminal/virt_key_settings_model.h"

#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "ui/server_edit/server_edit_model.h"

namespace corvane::ui {

QString VirtKeySettingsModel::helpText(VirtKey key) {
    // Spelled out so the translation check sees every id.
    const auto id = VirtKeyX::helpTextId(key).value_or("");
    if (id == "virtKeyHelpSFTP") return qtTrId("virtKeyHelpSFTP");
    if (id == "virtKeyHelpClipboard") return qtTrId("virtKeyHelpClipboard");
    if (id == "virtKeyHelpIME") return qtTrId("virtKeyHelpIME");
    return {};
}

VirtKeySettingsModel::VirtKeySettingsModel(QObject* parent) : QAbstractListModel(parent) {
    chosen_ = VirtKeyX::loadFromStore(Stores::setting());
    horizon_ = Stores::setting().horizonVirtKey.fetch();
    rows_ = VirtKeyX::settingRows(chosen_);
}

int VirtKeySettingsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant VirtKeySettingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KeyRole:
        return static_cast<int>(virtKeyIndex(row.key));
    case LabelRole:
        return QString::fromStdString(VirtKeyX::text(row.key));
    case IconRole:
        return QString::fromUtf8(VirtKeyX::icon(row.key).value_or("").data());
    case HelpRole:
        return helpText(row.key);
    case ChosenRole:
        return row.chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> VirtKeySettingsModel::roleNames() const {
    return {{KeyRole, "key"},
            {LabelRole, "label"},
            {IconRole, "iconName"},
            {HelpRole, "help"},
            {ChosenRole, "chosen"}};
}

void VirtKeySettingsModel::setHorizon(bool on) {
    if (horizon_ == on) return;
    horizon_ = on;
    Stores::setting().horizonVirtKey.put(on);
    Q_EMIT horizonChanged();
}

void VirtKeySettingsModel::store() {
    try {
        Stores::setting().sshVirtKeys.put(VirtKeyX::toSetting(chosen_));
    } catch (const std::exception& e) {
        log::Logger::app().warning("Virtual keys not stored", e.what());
    }
    // Emitted even when the write failed, since chosen_ has already changed in memory and
    // chosenCount must follow it.
    Q_EMIT changed();
}

void VirtKeySettingsModel::setChosen(int row, bool chosen) {
    if (row < 0 || row >= rowCount()) return;
    const auto& current = rows_[static_cast<std::size_t>(row)];
    if (current.chosen == chosen) return;
    beginResetModel();
    // The reference current points into rows_, so its key has to be read here, before the next
    // line replaces that vector.
    chosen_ = VirtKeyX::setChosen(chosen_, current.key, chosen);
    rows_ = VirtKeyX::settingRows(chosen_);
    endResetModel();
    store();
}

bool VirtKeySettingsModel::moveRow(int from, int to) {
    // Negative rows are refused before the casts, which would turn -1 into a huge unsigned index.
    if (from < 0 || to < 0 ||
        !VirtKeyX::moveChosen(chosen_, static_cast<std::size_t>(from), static_cast<std::size_t>(to))) {
        showNotice(qtTrId("disabled"));
        return false;
    }
    // Qt rejects a move of a row onto itself, so this case must return before beginMoveRows.
    if (from == to) return true;
    // Qt wants the row to insert before, counted while the moved row is still in place: moving 1
    // to 3 passes 4, moving 3 to 1 passes 1.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    rows_ = VirtKeyX::settingRows(chosen_);
    endMoveRows();
    store();
    return true;
}

} // namespace corvane::ui
