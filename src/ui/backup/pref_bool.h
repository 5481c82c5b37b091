#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "foundation/store/pref_store.h"

// One boolean preference with its default, for a StoreSwitch: `value`
// follows the store live, set() writes it (without stamping the last-update
// record, as the sync switches are kept).
namespace corvane::ui {

class PrefBool : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool defaultValue READ defaultValue WRITE setDefaultValue NOTIFY valueChanged)
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)

public:
    explicit PrefBool(QObject* parent = nullptr);
    ~PrefBool() override;

    QString key() const { return key_; }
    void setKey(const QString& key);
    bool defaultValue() const { return default_; }
    void setDefaultValue(bool value);
    bool value() const;

    // False when the store refused the write.
    Q_INVOKABLE bool set(bool value);

Q_SIGNALS:
    void keyChanged();
    void valueChanged();

private:
    QString key_;
    bool default_ = false;
    store::PrefStore::Subscription subscription_ = 0;
};

} // namespace corvane::ui
