#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "core/terminal/virt_key.h"

// The keys of one terminal page's bar, read from the settings when the page
// is made (later changes are for terminals opened afterwards).
namespace corvane::ui {

class VirtKeyBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Rows of keys, each key a map: key (index), label, icon, modifier
    // ("ctrl", "alt", "shift" or ""), repeats (the arrows), action.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool horizon READ horizon NOTIFY changed)
    Q_PROPERTY(int keyCount READ keyCount NOTIFY changed)

public:
    explicit VirtKeyBarModel(QObject* parent = nullptr);

    QVariantList rows() const { return rows_; }
    bool horizon() const { return horizon_; }
    int keyCount() const { return static_cast<int>(keys_.size()); }

    // sshVirtKeys and horizonVirtKey again.
    Q_INVOKABLE void load();
    // Keys given by index (tests and previews).
    Q_INVOKABLE void setKeys(const QVariantList& indexes, bool horizon);
    // The height the page reserves for the bar.
    Q_INVOKABLE int barHeight(bool desktop) const;

    static QVariantMap describe(VirtKey key);

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    std::vector<VirtKey> keys_;
    bool horizon_ = false;
    QVariantList rows_;
};

} // namespace corvane::ui
