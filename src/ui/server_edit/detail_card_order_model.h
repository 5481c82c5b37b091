#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

#include "core/server/order_moves.h"

// The cards of the detail screen with their place and whether they show:
// enabled cards in the setting's order, then the others. Every change is
// stored in the setting at once.
namespace corvane::ui {

class DetailCardOrderModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int enabledCount READ enabledCount NOTIFY changed)

public:
    enum Role { CardNameRole = Qt::UserRole + 1, TitleRole, IconRole, EnabledRole };

    explicit DetailCardOrderModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int enabledCount() const;

    Q_INVOKABLE void setEnabled(int row, bool enabled);
    // Moves the card at `from` onto row `to`; false (and nothing changes)
    // when either row is not an enabled card.
    Q_INVOKABLE bool moveRow(int from, int to);

    // The shown title of a card (translated where it is a word).
    static QString title(ServerDetailCards card);
    static QString iconName(ServerDetailCards card);

Q_SIGNALS:
    void changed();

private:
    void store(std::vector<std::string> setting);

    std::vector<std::string> setting_;
    std::vector<DetailCardRow> rows_;
};

} // namespace corvane::ui
