#include "ui/debug/debug_log_model.h"

#include "ui/theme/tonal_palette.h"

#include <QColor>

#include <algorithm>

namespace corvane::ui {

namespace {

// The log is drawn on black. The level colours of the entries (the debug
// header's dark red, 2.4:1 there, the error pink, 3.7:1) keep their hue but
// are lightened until they reach the 4.5:1 text contrast; the entries keep
// their own colours for whatever else reads them.
QColor readableOnBlack(std::uint32_t argb) {
    constexpr Argb black = 0xFF000000;
    if (contrastRatio(argb, black) >= 4.5) return QColor::fromRgba(argb);
    Lch lch = argbToLch(argb);
    Argb lifted = argb;
    while (lch.l < 100 && contrastRatio(lifted, black) < 4.5) {
        lch.l += 1;
        lifted = lchToArgb(lch);
    }
    return QColor::fromRgba(lifted);
}

} // namespace

DebugLogModel::DebugLogModel(DebugProvider& provider, QObject* parent)
    : QAbstractListModel(parent), provider_(provider) {
    // Workers log too: the provider signals on their thread, the model
    // catches up on its own.
    connect(&provider_, &DebugProvider::changed, this, &DebugLogModel::catchUp, Qt::QueuedConnection);
    catchUp();
}

int DebugLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant DebugLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size()) return {};
    const DebugEntry& e = entries_.at(index.row());
    switch (role) {
    case KindRole:
        switch (e.kind) {
        case DebugEntry::Kind::Header:
            return QStringLiteral("header");
        case DebugEntry::Kind::Trace:
            return QStringLiteral("trace");
        case DebugEntry::Kind::Spacer:
            return QStringLiteral("spacer");
        }
        return {};
    case HeaderRole:
        return e.header;
    case ColorRole:
        return readableOnBlack(e.colour);
    case TextRole:
        return e.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> DebugLogModel::roleNames() const {
    return {{KindRole, "kind"}, {HeaderRole, "header"}, {ColorRole, "entryColor"}, {TextRole, "text"}};
}

void DebugLogModel::catchUp() {
    DebugProvider::Tail tail = provider_.tail(end_);
    const int before = count();
    // Rows older than the provider's oldest entry were trimmed or cleared
    // there; the rows held are numbered end_ - count() up to end_.
    const std::uint64_t held = end_ - static_cast<std::uint64_t>(before);
    const auto gone =
        static_cast<int>(std::min<std::uint64_t>(before, tail.first > held ? tail.first - held : 0));
    if (gone > 0) {
        beginRemoveRows({}, 0, gone - 1);
        entries_.remove(0, gone);
        endRemoveRows();
    }
    if (!tail.entries.isEmpty()) {
        const int at = count();
        beginInsertRows({}, at, at + static_cast<int>(tail.entries.size()) - 1);
        entries_.append(std::move(tail.entries));
        endInsertRows();
    }
    end_ = tail.end;
    if (count() != before) Q_EMIT countChanged();
}

} // namespace corvane::ui
