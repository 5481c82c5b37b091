/*
 * Serves the container page's two lists to QML: each model turns one stored row into display
 * values by role and takes new rows through reset(). Both resets run through one helper, which
 * keeps the rows in place when the ids still match one by one and otherwise resets the whole
 * model. The stored vectors are copies of what the caller passes, so the models stay readable
 * after the source is gone. countChanged follows the row signals, and only when the number of rows
 * differs.
 */
#include "ui/container/container_list_models.h"

#include <functional>

#include "ui/container/container_view.h"

namespace corvane::ui {

namespace {

// An unset value becomes an empty string, so callers need no check of their own.
QString q(const std::optional<std::string>& s) {
    return s ? QString::fromStdString(*s) : QString();
}

// Unset and empty both read as the translated "unknown", so a usage cell is not left blank.
QString usage(const std::optional<std::string>& s) {
    return s && !s->empty() ? QString::fromStdString(*s) : qtTrId("unknown");
}

// Replaces `rows` by `fresh`: row by row when the same entries come in the
// same order (`sameEntry`), else as a reset.
template <class T, class Same>
void replaceRows(QAbstractListModel& model, std::vector<T>& rows, const std::vector<T>& fresh, Same sameEntry,
                 std::function<void(const QModelIndex&, const QModelIndex&)> changed,
                 std::function<void()> resetBegin, std::function<void()> resetEnd) {
    // Ids a, b against b, a have equal sizes but differ at index 0, so they take the reset path.
    // Two empty lists count as in place and send no signal.
    bool inPlace = rows.size() == fresh.size();
    for (std::size_t i = 0; inPlace && i < rows.size(); ++i)
        inPlace = sameEntry(rows[i], fresh[i]);
    // The assignment must stay between the two calls, since views may not read rows while they are
    // being swapped.
    if (!inPlace) {
        resetBegin();
        rows = fresh;
        resetEnd();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // If only the second of three rows differs, one dataChanged goes out, for row 1.
        if (rows[i] == fresh[i]) continue;
        rows[i] = fresh[i];
        const QModelIndex at = model.index(int(i));
        changed(at, at);
    }
}

} // namespace

int ContainerListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ContainerListModel::data(const QModelIndex& index, int role) const {
    const ContainerPs* ps = at(index.row());
    if (!ps) return {};
    switch (role) {
    case ContainerIdRole:
        return q(ps->id);
    case NameRole:
        return ps->name && !ps->name->empty() ? q(ps->name) : qtTrId("unknown");
    case DetailRole:
        return container::containerDetail(*ps);
    case RunningRole:
        return ps->running;
    case HasStatsRole:
        // Looks at CPU and network only; memory or disk may still be unset and then show as
        // "unknown".
        return ps->cpu.has_value() && ps->net.has_value();
    case CpuRole:
        return usage(ps->cpu);
    case MemRole:
        return usage(ps->mem);
    case NetRole:
        return usage(ps->net);
    case DiskRole:
        return usage(ps->disk);
    default:
        return {};
    }
}

QHash<int, QByteArray> ContainerListModel::roleNames() const {
    // QML delegates bind to these names, so a renamed one must be changed there too.
    return {{ContainerIdRole, "containerId"},
            {NameRole, "name"},
            {DetailRole, "detail"},
            {RunningRole, "running"},
            {HasStatsRole, "hasStats"},
            {CpuRole, "cpu"},
            {MemRole, "mem"},
            {NetRole, "net"},
            {DiskRole, "disk"}};
}

// Null outside the list. The pointer goes into rows_ and must not be kept across a reset().
const ContainerPs* ContainerListModel::at(int row) const {
    return row >= 0 && row < count() ? &rows_[std::size_t(row)] : nullptr;
}

void ContainerListModel::reset(const std::vector<ContainerPs>& rows) {
    // Taken first because replaceRows overwrites rows_, which count() reads.
    const int before = count();
    replaceRows(
        *this, rows_, rows, [](const ContainerPs& a, const ContainerPs& b) { return a.id == b.id; },
        [this](const QModelIndex& a, const QModelIndex& b) { Q_EMIT dataChanged(a, b); },
        [this] { beginResetModel(); }, [this] { endResetModel(); });
    if (count() != before) Q_EMIT countChanged();
}

int ContainerImageListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ContainerImageListModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= count()) return {};
    const ContainerImg& img = rows_[std::size_t(index.row())];
    switch (role) {
    case ImageIdRole:
        return QString::fromStdString(img.id);
    case TitleRole:
        return container::imageTitle(img);
    case SubtitleRole:
        return container::imageSubtitle(img);
    case RepositoryRole:
        return img.repository && !img.repository->empty() ? q(img.repository) : qtTrId("unknown");
    default:
        return {};
    }
}

QHash<int, QByteArray> ContainerImageListModel::roleNames() const {
    return {{ImageIdRole, "imageId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {RepositoryRole, "repository"}};
}

// Images are matched by id alone, so a changed title or repository updates the row in place.
void ContainerImageListModel::reset(const std::vector<ContainerImg>& rows) {
    const int before = count();
    replaceRows(
        *this, rows_, rows, [](const ContainerImg& a, const ContainerImg& b) { return a.id == b.id; },
        [this](const QModelIndex& a, const QModelIndex& b) { Q_EMIT dataChanged(a, b); },
        [this] { beginResetModel(); }, [this] { endResetModel(); });
    if (count() != before) Q_EMIT countChanged();
}

} // namespace corvane::ui
