#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rows of one detail card. Each row is a map whose keys are the roles;
// a refresh with as many rows changes the rows in place, so the delegates
// (and the focus inside them) survive the refresh every few seconds.
namespace corvane::ui {

class DetailRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the detail page's model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit DetailRowsModel(QStringList keys, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    const QList<QVariantMap>& rows() const { return rows_; }
    // One row as a map, for QML callers (dialogs opened from a row).
    Q_INVOKABLE QVariantMap get(int row) const;

    void setRows(QList<QVariantMap> rows);

Q_SIGNALS:
    void countChanged();

private:
    QStringList keys_;
    QList<QVariantMap> rows_;
};

} // namespace corvane::ui
