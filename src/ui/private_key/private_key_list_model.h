#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/private_key/private_key_info.h"
#include "foundation/model/rnode.h"

namespace corvane {
class PrivateKeyProvider;
}

// The key list screen's rows: each key's id and type, never its text.
// Follows the process's key provider.
namespace corvane::ui {

class PrivateKeyListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Where ".ssh" is looked for by findSystemKeys(); the user's home.
    Q_PROPERTY(QString home READ home WRITE setHome NOTIFY homeChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TypeRole };

    explicit PrivateKeyListModel(QObject* parent = nullptr);
    ~PrivateKeyListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(keys_.size()); }
    QString home() const { return home_; }
    void setHome(const QString& home);

    // When no key is stored, looks (on a worker) for key files in the home's
    // .ssh and reports them with systemKeysFound: a list of {name, path}.
    // Nothing is reported when a key is stored or none is found.
    Q_INVOKABLE void findSystemKeys();

Q_SIGNALS:
    void countChanged();
    void homeChanged();
    void systemKeysFound(const QVariantList& files);

private:
    void reload();

    std::vector<PrivateKeyInfo> keys_;
    QPointer<PrivateKeyProvider> provider_;
    RNode::ListenerId listener_ = 0;
    QString home_;
};

} // namespace corvane::ui
