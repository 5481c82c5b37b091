#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "core/snippet/snippet.h"
#include "foundation/model/rnode.h"

namespace corvane {
class SnippetProvider;
}

// The snippet tab's cells: the provider's snippets in list order, those of
// the chosen tag only (all of them for the empty tag).
namespace corvane::ui {

class SnippetListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedTag READ selectedTag WRITE setSelectedTag NOTIFY selectedTagChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY tagsChanged)
    // Rows shown under the chosen tag.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Snippets at all, whatever the tag.
    Q_PROPERTY(int total READ total NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        // The note, or the script when there is none.
        SubtitleRole,
    };
    Q_ENUM(Role)

    explicit SnippetListModel(QObject* parent = nullptr);
    ~SnippetListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString selectedTag() const { return selectedTag_; }
    void setSelectedTag(const QString& tag);
    QStringList tags() const;
    int count() const { return rowCount(); }
    int total() const;

    // The cells per row for this width: each at most 330 pixels wide.
    Q_INVOKABLE static int columnsFor(double width);

Q_SIGNALS:
    void selectedTagChanged();
    void tagsChanged();
    void countChanged();

private:
    void attach();
    void detach();
    void rebuild();

    QPointer<SnippetProvider> provider_;
    std::vector<Snippet> rows_;
    QString selectedTag_;
    RNode::ListenerId snippetsListener_ = 0;
    RNode::ListenerId tagsListener_ = 0;
};

} // namespace corvane::ui
