#pragma once

#include <QFuture>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include "core/server/spi.h"
#include "core/sftp/sftp_browse.h"
#include "ui/dialog/dialog_service.h"
#include "ui/sftp/sftp_file_list_model.h"

namespace corvane {
class SftpBrowser;
namespace ssh {
class SSHClient;
}
} // namespace corvane

// What the file browser page binds to: its arguments, the browser it owns,
// the rows in display order and every action of the page. Remote operations
// run under the shared loading dialog; a failure shows its error dialog and
// leaves the listing as it was; a success lists the folder again.
namespace corvane::ui {

class SftpPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {id, path?} from the terminal, or {spi/id, isSelect?, initPath?}.
    Q_PROPERTY(QVariant args READ args WRITE setArgs NOTIFY argsChanged)
    Q_PROPERTY(QString serverId READ serverId NOTIFY argsChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY argsChanged)
    Q_PROPERTY(bool isSelect READ isSelect NOTIFY argsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY argsChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(corvane::ui::SftpFileListModel* files READ files CONSTANT)
    // 0 name, 1 time, 2 size.
    Q_PROPERTY(int sortBy READ sortBy NOTIFY sortChanged)
    Q_PROPERTY(bool sortReversed READ sortReversed NOTIFY sortChanged)
    // Whether the delete dialog offers the `rm -r` box (sftpRmrDir off).
    Q_PROPERTY(bool offerRecursive READ offerRecursive CONSTANT)
    // Counts the changes of server or folder (the view fades the list in).
    Q_PROPERTY(int listingGeneration READ listingGeneration NOTIFY listingGenerationChanged)

public:
    // The server record and its live connection for an id (tests hand in
    // their own; the app looks in the server list).
    struct ServerLink {
        Spi spi;
        std::shared_ptr<ssh::SSHClient> client;
    };
    using ServerLookup = std::function<std::optional<ServerLink>(const std::string& id)>;
    static void setServerLookupForTests(ServerLookup lookup);

    explicit SftpPageModel(QObject* parent = nullptr);
    ~SftpPageModel() override;

    QVariant args() const { return args_; }
    void setArgs(const QVariant& args);
    QString serverId() const;
    QString serverName() const;
    bool isSelect() const { return isSelect_; }
    bool ready() const { return browser_ != nullptr; }
    QString path() const;
    SftpFileListModel* files() { return &files_; }
    int sortBy() const { return int(sort_.sortBy); }
    bool sortReversed() const { return sort_.reversed; }
    bool offerRecursive() const { return offerRecursive_; }
    int listingGeneration() const { return generation_; }
    SftpBrowser* browser() const { return browser_.get(); }

    // Listing of the current folder (the opening one, a refresh).
    Q_INVOKABLE void refresh();
    // A tapped folder (or ".."): opened and listed.
    Q_INVOKABLE void openFolder(const QString& name);
    Q_INVOKABLE void back();
    Q_INVOKABLE void home();
    Q_INVOKABLE void goTo(const QString& typed);
    Q_INVOKABLE QStringList goToSuggestions(const QString& typed) const;
    // The sort menu: 0 name, 1 time, 2 size.
    Q_INVOKABLE void chooseSort(int type);
    // The item menu of a row: "delete", "rename", "copyPath", "permissions",
    // "edit", "download", "decompress".
    Q_INVOKABLE QStringList itemActions(const QString& name) const;
    // The rows whose names contain the query (case-sensitive), as maps with
    // the list's role names.
    Q_INVOKABLE QVariantList search(const QString& query) const;
    Q_INVOKABLE QString fullPath(const QString& name) const;

    // Empty names (after trimming) show the "Empty" dialog and do nothing.
    Q_INVOKABLE void makeFolder(const QString& name);
    Q_INVOKABLE void makeFile(const QString& name);
    Q_INVOKABLE void rename(const QString& name, const QString& newName);
    Q_INVOKABLE void remove(const QString& name, bool recursive);
    // `mode`: the edited permission bits; nothing runs when its three digits
    // match those of `initialMode`.
    Q_INVOKABLE void changeMode(const QString& name, int initialMode, int mode);
    Q_INVOKABLE static QString permText(int mode);
    Q_INVOKABLE void copyPath(const QString& name);
    Q_INVOKABLE void download(const QString& name);
    // Uploads a local file (a path or a file URL) into the current folder.
    Q_INVOKABLE void upload(const QVariant& local);
    // The unpack command of an archive, empty for an unknown suffix.
    Q_INVOKABLE QString decompressCommand(const QString& name) const;
    // Edit: with sftpEditor set, editorCommand is that command on the file
    // (run it in a terminal); else the file is checked, downloaded under
    // the loading dialog, and editReady tells where it is.
    Q_INVOKABLE QString editorCommand(const QString& name) const;
    Q_INVOKABLE void edit(const QString& name);
    // The editor saved the local copy: upload it back over the remote file.
    Q_INVOKABLE void uploadBack(const QString& localPath, const QString& remotePath);
    Q_INVOKABLE bool softWrap() const;
    Q_INVOKABLE bool closeAfterSave() const;

Q_SIGNALS:
    void argsChanged();
    void pathChanged();
    void sortChanged();
    void listingGenerationChanged();
    void editReady(const QString& localPath, const QString& remotePath);

private:
    void redraw();
    void bumpGeneration();
    // Runs `op` under the loading dialog; lists again when it succeeded.
    void runThenList(QFuture<void> op);
    void listUnderDialog(QFuture<bool> listing);
    // `op` under the loading dialog (without a view: directly); `then` with
    // how it ended, unless this model is gone by then. Listings may be
    // dismissed; changes may not.
    void underDialog(QFuture<QVariant> op, bool dismissible, std::function<void(const LoadingOutcome&)> then);
    bool checkName(const QString& name);
    std::optional<QString> localPathOf(const std::string& remotePath);
    void addTransfer(const std::string& remote, const QString& local, bool upload,
                     std::function<void(bool)> completer = {});
    void showError(const QString& text);
    void snack(const QString& text);

    QVariant args_;
    bool isSelect_ = false;
    std::optional<ServerLink> link_;
    std::unique_ptr<SftpBrowser> browser_;
    SftpFileListModel files_;
    SftpSortOption sort_;
    bool foldersFirst_ = true;
    bool offerRecursive_ = true;
    int generation_ = 0;
    std::string listedPath_;
};

} // namespace corvane::ui
