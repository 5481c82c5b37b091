#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/terminal/virt_key_x.h"

// The rows of the virtual key settings screen: the chosen keys in their
// order, then the others. Every change is stored in sshVirtKeys at once.
namespace corvane::ui {

class VirtKeySettingsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizon READ horizon WRITE setHorizon NOTIFY horizonChanged)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY changed)

public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, IconRole, HelpRole, ChosenRole };

    explicit VirtKeySettingsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool horizon() const { return horizon_; }
    void setHorizon(bool on);
    int chosenCount() const { return static_cast<int>(chosen_.size()); }

    static QString helpText(VirtKey key);

    Q_INVOKABLE void setChosen(int row, bool chosen);
    // Moves the chosen key at `from` onto row `to`; among unchosen keys
    // nothing changes and the snack bar says "Disabled".
    Q_INVOKABLE bool moveRow(int from, int to);

Q_SIGNALS:
    void changed();
    void horizonChanged();

private:
    void store();

    std::vector<VirtKey> chosen_;
    std::vector<VirtKeyX::SettingRow> rows_;
    bool horizon_ = false;
};

} // namespace corvane::ui
