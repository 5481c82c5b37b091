/*
 * Ties one key of the shared preference store to a bindable property. No stored value is cached:
 * value() asks the store on each call, and the listener turns a write to the key into
 * valueChanged.
 */
#include "ui/backup/pref_bool.h"

#include <QMetaObject>
#include <QPointer>

namespace corvane::ui {

PrefBool::PrefBool(QObject* parent) : QObject(parent) {
    QPointer<PrefBool> self(this);
    subscription_ = store::PrefStore::shared().addListener([self](const std::string& changed) {
        if (!self) return;
        // Writes may come from any thread; the property changes on ours.
        QMetaObject::invokeMethod(
            self.data(),
            [self, changed] {
                // The key is compared here, on the object's thread, so a queued notice is matched
                // against the key held when it runs, even if setKey came in between.
                if (self && self->key_.toStdString() == changed) Q_EMIT self->valueChanged();
            },
            Qt::AutoConnection);
    });
}

PrefBool::~PrefBool() {
    store::PrefStore::shared().removeListener(subscription_);
}

void PrefBool::setKey(const QString& key) {
    if (key == key_) return;
    key_ = key;
    Q_EMIT keyChanged();
    Q_EMIT valueChanged();
}

void PrefBool::setDefaultValue(bool value) {
    if (value == default_) return;
    default_ = value;
    Q_EMIT valueChanged();
}

bool PrefBool::value() const {
    if (key_.isEmpty()) return default_;
    return store::PrefStore::shared().get<bool>(key_.toStdString()).value_or(default_);
}

bool PrefBool::set(bool value) {
    if (key_.isEmpty()) return false;
    return store::PrefStore::shared().set<bool>(key_.toStdString(), value, {}, false);
}

} // namespace corvane::ui
