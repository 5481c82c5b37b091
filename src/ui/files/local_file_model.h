#pragma once

#include <QAbstractListModel>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "core/files/local_files.h"
#include "core/files/local_path.h"

// The local file page's folder: where it stands below its root, the sorted
// entries (listed off the UI thread) and the actions on them. Results of the
// actions go to the shared dialogs and snack bar when a shell is there.
namespace corvane::ui {

class LocalFileModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The root; empty: the app's files folder. Setting it goes back to it;
    // refresh() lists it.
    Q_PROPERTY(QString root READ root WRITE setRoot NOTIFY pathChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    // The last segment of the path; empty at the root of "/".
    Q_PROPERTY(QString name READ name NOTIFY pathChanged)
    Q_PROPERTY(bool canBack READ canBack NOTIFY pathChanged)
    // 0 name, 1 size, 2 time.
    Q_PROPERTY(int sortType READ sortType WRITE setSortType NOTIFY sortTypeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString error READ error NOTIFY countChanged)
    // The editor's settings, read when the model is made.
    Q_PROPERTY(bool editorSoftWrap READ editorSoftWrap CONSTANT)
    Q_PROPERTY(bool closeAfterSave READ closeAfterSave CONSTANT)

public:
    enum Role { NameRole = Qt::UserRole + 1, PathRole, IsDirRole, SizeRole, SizeTextRole, TimeTextRole };

    explicit LocalFileModel(QObject* parent = nullptr);
    ~LocalFileModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString root() const { return root_; }
    void setRoot(const QString& root);
    QString path() const { return where_->path(); }
    QString name() const { return where_->name(); }
    bool canBack() const { return where_->canBack(); }
    int sortType() const { return static_cast<int>(sort_); }
    void setSortType(int type);
    bool loading() const { return loading_; }
    int count() const { return static_cast<int>(entries_.size()); }
    QString error() const { return error_; }
    bool editorSoftWrap() const { return softWrap_; }
    bool closeAfterSave() const { return closeAfterSave_; }

    // "..", the separator, or an entry's name; lists the new folder.
    Q_INVOKABLE void update(const QString& to);
    Q_INVOKABLE void refresh();

    // Renames under the loading dialog, then lists again; an empty name
    // only says "Empty".
    Q_INVOKABLE void rename(const QString& path, const QString& newName);
    // Deletes (folders with their contents), then lists again; a failure
    // shows "Failure:" and the reason.
    Q_INVOKABLE void remove(const QString& path);
    // Copies a picked file into the current folder, then lists again.
    Q_INVOKABLE void importFile(const QUrl& source);
    // Empty when the editor may open the file, else the refusal to show.
    Q_INVOKABLE QString tooLargeText(const QString& path) const;
    // Every server as {id, name}, in the server list's order.
    Q_INVOKABLE QVariantList servers() const;
    // Adds an upload of `localPath` to remoteDir/<its name> on the server;
    // true when the transfer was added.
    Q_INVOKABLE bool upload(const QString& localPath, const QString& serverId, const QString& remoteDir);
    Q_INVOKABLE void snack(const QString& text) const;

    // The app's files folder, or the given fallback when paths are not set
    // up (tests).
    static QString filesFolder();

Q_SIGNALS:
    void pathChanged();
    void sortTypeChanged();
    void loadingChanged();
    void countChanged();
    // An action went through and changed the folder (rename, delete,
    // import).
    void changed();

private:
    void setLoading(bool loading);

    QString root_;
    std::unique_ptr<LocalPath> where_;
    LocalFiles::SortType sort_ = LocalFiles::SortType::name;
    std::vector<LocalFiles::Entry> entries_;
    QString error_;
    bool loading_ = false;
    int generation_ = 0;
    bool softWrap_ = true;
    bool closeAfterSave_ = false;
};

} // namespace corvane::ui
