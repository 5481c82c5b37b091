#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

// Where the shell's settings live: the setting store of the app, or memory in
// tests. Keys are the stored keys ("primaryColor" for colorSeed, ...).
namespace corvane::ui {

class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    // The stored value, or an invalid QVariant when nothing is stored.
    virtual QVariant read(const QString& key) const = 0;
    virtual void write(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;

    // Called with the key after every change, whoever made it.
    std::function<void(const QString& key)> onChanged;

protected:
    void changed(const QString& key) {
        if (onChanged) onChanged(key);
    }
};

class MemorySettingsBackend : public SettingsBackend {
public:
    QVariant read(const QString& key) const override { return values_.value(key); }
    void write(const QString& key, const QVariant& value) override {
        values_.insert(key, value);
        changed(key);
    }
    void remove(const QString& key) override {
        if (values_.remove(key) > 0) changed(key);
    }

private:
    QHash<QString, QVariant> values_;
};

} // namespace corvane::ui
