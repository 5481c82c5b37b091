#pragma once

#include "foundation/debug/debug_provider.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The diagnostics log's display entries for the "/debug" screen, following
// the provider live.
namespace corvane::ui {

class DebugLogModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { KindRole = Qt::UserRole + 1, HeaderRole, ColorRole, TextRole };

    explicit DebugLogModel(DebugProvider& provider, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return static_cast<int>(entries_.size()); }

    Q_INVOKABLE bool copy() const { return provider_.copy(); }
    Q_INVOKABLE void clear() { provider_.clear(); }

Q_SIGNALS:
    void countChanged();

private:
    void reload();

    DebugProvider& provider_;
    QList<DebugEntry> entries_;
};

} // namespace corvane::ui
