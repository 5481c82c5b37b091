#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

#include "foundation/model/rnode.h"

#include "core/server/server_provider.h"

// The user's server order as a list: one row per id of the provider's order,
// moved by drag or keyboard and stored in the setting at once.
namespace corvane::ui {

class ServerOrderModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, OldIdRole, LetterRole };

    explicit ServerOrderModel(QObject* parent = nullptr);
    ~ServerOrderModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }

    // Moves the row at `from` so that it ends at row `to`.
    Q_INVOKABLE bool moveRow(int from, int to);

Q_SIGNALS:
    void countChanged();

private:
    void reload();

    // Guarded: a test's provider may go before a page that is still closing.
    QPointer<ServerProvider> provider_;
    RNode::ListenerId listener_{};
    std::vector<std::string> ids_;
    bool moving_ = false;
};

} // namespace corvane::ui
