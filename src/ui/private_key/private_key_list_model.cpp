/*
 * Keeps a copy of the provider's key list for a view and replaces the whole copy when the provider
 * reports a change. The constructor subscribes and takes the first copy, and the destructor
 * unsubscribes; without a provider the list stays empty. A second path lists key files on a worker
 * and hands them to the view by signal, but only while no key is held.
 */
#include "ui/private_key/private_key_list_model.h"

#include <QDir>

#include "core/private_key/key_import.h"
#include "core/private_key/private_key_provider.h"
#include "foundation/utils/when_done.h"
#include "foundation/utils/worker_pool.h"

namespace corvane::ui {

PrivateKeyListModel::PrivateKeyListModel(QObject* parent)
    : QAbstractListModel(parent), provider_(PrivateKeyProvider::instance()), home_(QDir::homePath()) {
    if (provider_) {
        listener_ = provider_->pkis.addListener([this] { reload(); });
        keys_ = provider_->pkis.value();
    }
}

PrivateKeyListModel::~PrivateKeyListModel() {
    // The listener captures `this`, so it has to go before the model does. The QPointer is null
    // when the provider was destroyed first.
    if (provider_) provider_->pkis.removeListener(listener_);
}

void PrivateKeyListModel::reload() {
    const int before = count();
    beginResetModel();
    keys_ = provider_ ? provider_->pkis.value() : std::vector<PrivateKeyInfo>{};
    endResetModel();
    // A change that leaves the size alone, such as an edited key, reaches the view through the
    // reset only.
    if (count() != before) Q_EMIT countChanged();
}

int PrivateKeyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PrivateKeyListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const PrivateKeyInfo& key = keys_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case IdRole:
        return QString::fromStdString(key.id);
    case TypeRole: {
        // The type is optional; a key without one gives an empty string.
        const auto type = key.type();
        return type ? QString::fromStdString(*type) : QString();
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> PrivateKeyListModel::roleNames() const {
    return {{IdRole, "keyId"}, {TypeRole, "keyType"}};
}

void PrivateKeyListModel::setHome(const QString& home) {
    if (home_ == home) return;
    home_ = home;
    Q_EMIT homeChanged();
}

void PrivateKeyListModel::findSystemKeys() {
    if (count() > 0) return;
    // A directory listing may stall on a network home; never on this thread.
    auto found = WorkerPool::shared().run([](const std::string& home) { return systemKeyFiles(home); },
                                          home_.toStdString(), QStringLiteral("systemKeyFiles"));
    whenDone(found, this, [this](QFuture<std::vector<SystemKeyFile>> done, std::exception_ptr error) {
        // Checked again because a key may have been stored while the worker ran. An error is
        // dropped and nothing is offered.
        if (error || count() > 0) return;
        QVariantList files;
        for (const auto& f : done.result())
            files << QVariantMap{{QStringLiteral("name"), QString::fromStdString(f.name)},
                                 {QStringLiteral("path"), QString::fromStdString(f.path)}};
        if (!files.isEmpty()) Q_EMIT systemKeysFound(files);
    });
}

} // namespace corvane::ui
