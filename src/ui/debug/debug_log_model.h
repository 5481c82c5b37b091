#pragma once

#include "foundation/debug/debug_provider.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

// The diagnostics log's display entries for the "/debug" screen, following
// the provider live: new entries are inserted at the end and trimmed ones
// removed from the front, so a view keeps its place while the log grows.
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
    // The log after a heading (a start-up error's message).
    Q_INVOKABLE bool copyWithHeading(const QString& heading) const { return provider_.copy(heading); }
    Q_INVOKABLE void clear() { provider_.clear(); }

    // Brings the rows up to the provider's entries. Runs on every change the
    // provider signals; a change already taken in by an earlier call is a
    // no-op.
    void catchUp();

Q_SIGNALS:
    void countChanged();

private:
    DebugProvider& provider_;
    QList<DebugEntry> entries_;
    // The provider's running number after the last row held.
    std::uint64_t end_ = 0;
};

} // namespace corvane::ui
