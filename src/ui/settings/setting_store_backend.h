#pragma once

#include "ui/settings/settings_backend.h"

#include <QObject>

namespace corvane {
class SettingStore;
}

// The shell's settings read from and written to the app's setting store.
// Changes made anywhere (the settings screen, a restore, a sync) reach the
// shell through the store's change notifications.
namespace corvane::ui {

class SettingStoreBackend : public QObject, public SettingsBackend {
    Q_OBJECT
public:
    explicit SettingStoreBackend(SettingStore& store, QObject* parent = nullptr);
    ~SettingStoreBackend() override;

    QVariant read(const QString& key) const override;
    void write(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;

private:
    SettingStore& store_;
    int subscription_ = 0;
};

} // namespace corvane::ui
