#include "ui/settings/setting_store_backend.h"

#include "core/setting/setting_store.h"

#include <QMetaObject>
#include <QPointer>

namespace corvane::ui {

SettingStoreBackend::SettingStoreBackend(SettingStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    // The box may notify from the thread that wrote; the shell lives on the
    // UI thread.
    QPointer<SettingStoreBackend> self(this);
    subscription_ = store_.watch([self](const std::string& key) {
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, key = QString::fromStdString(key)] {
                if (self) self->changed(key);
            },
            Qt::AutoConnection);
    });
}

SettingStoreBackend::~SettingStoreBackend() {
    store_.unwatch(subscription_);
}

QVariant SettingStoreBackend::read(const QString& key) const {
    const auto raw = store_.getRaw(key.toStdString());
    if (!raw) return {};
    switch (raw->kind()) {
    case store::Value::Kind::Bool:
        return *raw->as<bool>();
    case store::Value::Kind::Int:
        return QVariant::fromValue(static_cast<qint64>(*raw->as<std::int64_t>()));
    case store::Value::Kind::Double:
        return *raw->as<double>();
    case store::Value::Kind::String:
        return QString::fromStdString(*raw->as<std::string>());
    default:
        // Lists, maps and records are no setting of the shell; a value of a
        // kind it cannot read counts as absent (its default).
        return {};
    }
}

void SettingStoreBackend::write(const QString& key, const QVariant& value) {
    const std::string k = key.toStdString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        store_.set<bool>(k, value.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        store_.set<std::int64_t>(k, value.toLongLong());
        break;
    case QMetaType::Double:
        store_.set<double>(k, value.toDouble());
        break;
    default:
        store_.set<std::string>(k, value.toString().toStdString());
        break;
    }
}

void SettingStoreBackend::remove(const QString& key) {
    store_.remove(key.toStdString());
}

} // namespace corvane::ui
