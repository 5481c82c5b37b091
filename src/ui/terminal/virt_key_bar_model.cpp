/*
 * Turns a list of virtual keys into rows of property maps that QML can draw. The list comes from
 * the settings through load or from the caller through setKeys, and both finish in rebuild, which
 * lays the keys out, describes each one and emits changed. As rows_ is derived from keys_, code
 * that alters keys_ must call rebuild afterwards.
 */
#include "ui/terminal/virt_key_bar_model.h"

#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "core/terminal/virt_key_x.h"
#include "foundation/logger/logger.h"

namespace corvane::ui {

namespace {
QString qstr(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString modifierName(VirtKey k) {
    switch (k) {
    case VirtKey::ctrl:
        return QStringLiteral("ctrl");
    case VirtKey::alt:
        return QStringLiteral("alt");
    case VirtKey::shift:
        return QStringLiteral("shift");
    default:
        return {};
    }
}
} // namespace

VirtKeyBarModel::VirtKeyBarModel(QObject* parent) : QObject(parent) {
    load();
}

void VirtKeyBarModel::load() {
    try {
        keys_ = VirtKeyX::loadFromStore(Stores::setting());
        horizon_ = Stores::setting().horizonVirtKey.fetch();
    } catch (const std::exception& e) {
        // No stores (a test of the view alone): the default keys.
        log::Logger::app().warning("Failed to load sshVirtKeys", e.what());
        // The key list may already be filled when reading the horizon setting throws, so it is
        // emptied before the defaults are added.
        keys_.clear();
        for (auto i : defaultSshVirtKeys())
            keys_.push_back(*virtKeyFromIndex(i));
        horizon_ = false;
    }
    rebuild();
}

void VirtKeyBarModel::setKeys(const QVariantList& indexes, bool horizon) {
    keys_.clear();
    // An index that names no key is skipped, so keyCount can be smaller than the list passed in;
    // order and duplicates are kept.
    for (const auto& v : indexes)
        if (auto k = virtKeyFromIndex(v.toLongLong())) keys_.push_back(*k);
    horizon_ = horizon;
    rebuild();
}

int VirtKeyBarModel::barHeight(bool desktop) const {
    return VirtKeyX::barHeight(desktop, horizon_, keys_.size());
}

QVariantMap VirtKeyBarModel::describe(VirtKey k) {
    const auto func = VirtKeyX::func(k);
    return {
        {QStringLiteral("key"), static_cast<int>(virtKeyIndex(k))},
        {QStringLiteral("name"), qstr(virtKeyName(k))},
        {QStringLiteral("label"), QString::fromStdString(VirtKeyX::text(k))},
        {QStringLiteral("icon"), qstr(VirtKeyX::icon(k).value_or(""))},
        {QStringLiteral("modifier"), modifierName(k)},
        {QStringLiteral("repeats"),
         k == VirtKey::up || k == VirtKey::down || k == VirtKey::left || k == VirtKey::right},
        {QStringLiteral("action"), func.has_value()},
    };
}

void VirtKeyBarModel::rebuild() {
    rows_.clear();
    for (const auto& row : VirtKeyX::rows(keys_)) {
        QVariantList cells;
        for (auto k : row)
            cells.push_back(describe(k));
        rows_.push_back(cells);
    }
    // Emitted last, because rows, horizon and keyCount share this signal and must all be current
    // when bindings read them again.
    Q_EMIT changed();
}

} // namespace corvane::ui
