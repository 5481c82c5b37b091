/*
 * Keeps filtered copies of the provider's snippets as list rows. The constructor attaches
 * listeners, and both a change of the provider's snippets and a new tag choice lead to rebuild,
 * which replaces the rows in one model reset; tags and total read the provider directly instead.
 * The destructor removes the listeners, whose callbacks use this object.
 */
#include "ui/snippet/snippet_list_model.h"

#include <algorithm>
#include <cmath>

#include "core/snippet/snippet_provider.h"
#include "ui/snippet/snippet_source.h"

namespace corvane::ui {

SnippetListModel::SnippetListModel(QObject* parent) : QAbstractListModel(parent) {
    attach();
}

SnippetListModel::~SnippetListModel() {
    detach();
}

void SnippetListModel::attach() {
    provider_ = snippetProvider();
    // Without a provider the model stays empty for its lifetime, as attach runs just once.
    if (!provider_) return;
    snippetsListener_ = provider_->snippets.addListener([this] { rebuild(); });
    tagsListener_ = provider_->tags.addListener([this] {
        Q_EMIT tagsChanged();
        // A tag that no snippet has any more shows everything again.
        if (!selectedTag_.isEmpty() && !tags().contains(selectedTag_)) setSelectedTag({});
    });
    rebuild();
}

void SnippetListModel::detach() {
    // provider_ is a QPointer and turns null once the provider is destroyed, so no listener is
    // removed from a dead object.
    if (!provider_) return;
    provider_->snippets.removeListener(snippetsListener_);
    provider_->tags.removeListener(tagsListener_);
}

void SnippetListModel::rebuild() {
    std::vector<Snippet> rows;
    if (provider_) {
        const std::string tag = selectedTag_.toStdString();
        for (const auto& snippet : provider_->snippets.value())
            if (tag.empty() || (snippet.tags && std::find(snippet.tags->begin(), snippet.tags->end(), tag) !=
                                                    snippet.tags->end()))
                rows.push_back(snippet);
    }
    // The new rows are gathered beforehand, so views see rows_ change only between the begin and
    // end calls.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

int SnippetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SnippetListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Snippet& snippet = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return QString::fromStdString(snippet.name);
    case SubtitleRole:
        return QString::fromStdString(snippet.note && !snippet.note->empty() ? *snippet.note
                                                                             : snippet.script);
    default:
        return {};
    }
}

QHash<int, QByteArray> SnippetListModel::roleNames() const {
    return {{NameRole, "name"}, {SubtitleRole, "subtitle"}};
}

void SnippetListModel::setSelectedTag(const QString& tag) {
    if (tag == selectedTag_) return;
    selectedTag_ = tag;
    Q_EMIT selectedTagChanged();
    rebuild();
}

QStringList SnippetListModel::tags() const {
    QStringList out;
    if (provider_)
        for (const auto& tag : provider_->tags.value())
            out << QString::fromStdString(tag);
    return out;
}

int SnippetListModel::total() const {
    return provider_ ? static_cast<int>(provider_->snippets.value().size()) : 0;
}

// Rounding up keeps the cells within the limit: 700 / 330 is about 2.12, giving 3 columns of some
// 233 pixels. A width of 0 still gives 1.
int SnippetListModel::columnsFor(double width) {
    return std::max(1, static_cast<int>(std::ceil(width / 330.0)));
}

} // namespace corvane::ui
