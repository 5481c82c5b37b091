#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/backup/backup_service.h"
#include "core/sync/webdav.h"

class QNetworkAccessManager;

// The backup screen's work: the sync switches' checks and first sync, the
// WebDAV settings and their connection test, manual WebDAV upload and
// restore, backups through a file or the clipboard, the backup password, and
// the bulk imports with what they would replace. Store and network work runs
// on workers of its own; questions go through the shell's dialogs; errors are
// shown in the user's language and never carry a password.
namespace corvane::ui {

class DialogService;

class BackupModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool webdavBusy READ webdavBusy NOTIFY webdavBusyChanged)
    Q_PROPERTY(bool icloudAvailable READ icloudAvailable CONSTANT)
    Q_PROPERTY(bool hasBackupPassword READ hasBackupPassword NOTIFY backupPasswordChanged)

public:
    explicit BackupModel(QObject* parent = nullptr);
    ~BackupModel() override;

    bool webdavBusy() const { return webdavBusy_; }
    static bool icloudAvailable();
    bool hasBackupPassword() const;

    // What turning a sync switch ("webdav" or "icloud") to `on` needs:
    // "accept", "sync" (accept after syncSwitch), or "refused" after the
    // reason went to the snack bar.
    Q_INVOKABLE QString checkSwitch(const QString& which, bool on);
    // True when a sync would upload passwords and keys in the clear.
    Q_INVOKABLE bool uploadsInClear() const;
    // Runs one sync with that switch's store (WebDAV busy meanwhile), then
    // switchSynced. A sync that stopped is shown, the switch still turns on.
    Q_INVOKABLE void syncSwitch(const QString& which);

    // {url, user, pwd} as stored.
    Q_INVOKABLE QVariantMap webdavSettings() const;
    // Tests the three values (OPTIONS, within the loading dialog's limit):
    // "Success" and stored, or the error dialog "Webdav" and nothing stored.
    // Then webdavTested.
    Q_INVOKABLE void saveWebdavSettings(const QString& url, const QString& user, const QString& pwd);

    // Manual WebDAV transfers; WebDAV busy from start to end.
    Q_INVOKABLE void manualBackup();
    // Lists the folder: restoreChoices with the names, or "dirEmpty".
    Q_INVOKABLE void manualRestoreList();
    // The picked name; empty when nothing was picked.
    Q_INVOKABLE void manualRestore(const QString& name);

    // The stored backup password ("" when none), for the dialog that offers
    // to change it.
    Q_INVOKABLE QString storedBackupPassword() const;
    // Stores it in the secure store; empty removes it.
    Q_INVOKABLE bool setBackupPassword(const QString& password);

    // Writes a backup (encrypted when `password` is not empty) for "file"
    // (then backupWritten with its path, to be saved by the view) or
    // "clipboard" (copied, "Success").
    Q_INVOKABLE void backup(const QString& destination, const QString& password);
    // Copies the written backup to where the user chose (a path or URL).
    Q_INVOKABLE bool saveBackupAs(const QString& path, const QString& target);
    // Restores from a file (a path or URL) or from the clipboard's text.
    Q_INVOKABLE void restoreFile(const QString& pathOrUrl);
    Q_INVOKABLE void restoreClipboard();

    // Import texts: a file's or the clipboard's, trimmed ("" when none).
    Q_INVOKABLE QString readImportFile(const QString& pathOrUrl) const;
    Q_INVOKABLE QString clipboardText() const;
    // Fetches an import from an http(s) address with the header lines
    // ("key: value" each), within the loading dialog; importFetched with the
    // body, or the error dialog "Import".
    Q_INVOKABLE void fetchImport(const QString& url, const QString& headers);
    // The example record of "server" or "snippet" as a one-element JSON list.
    Q_INVOKABLE QString importExample(const QString& kind) const;
    Q_INVOKABLE void copyText(const QString& text) const;
    // Reads an import ("server" or "snippet") and keeps it: {ok, count,
    // names, replaced, errors}. A text that does not read shows the error
    // dialog "Import" and gives {ok: false}.
    Q_INVOKABLE QVariantMap previewImport(const QString& kind, const QString& text);
    // Writes the kept import in one step; "Success" or the error dialog.
    Q_INVOKABLE bool applyImport();

    // Tests point the model at a dialog service of their own.
    void setDialogs(DialogService* dialogs) { dialogs_ = dialogs; }
    // Waits until no backup worker runs (tests).
    static void waitForIdle();
    // The settings a manual transfer talks to; tests add their own CA.
    void setWebdavOverride(std::optional<WebdavConfig> config) { webdavOverride_ = std::move(config); }

Q_SIGNALS:
    void webdavBusyChanged();
    void backupPasswordChanged();
    void switchSynced(const QString& which);
    void webdavTested(bool ok);
    void restoreChoices(const QStringList& names);
    void backupWritten(const QString& path);
    void importFetched(const QString& text);
    // After a restore flow ended (restored or not).
    void restoreFinished(bool restored);

private:
    void setWebdavBusy(bool busy);
    DialogService* dialogs() const;
    std::optional<WebdavConfig> webdavConfig() const;
    // Runs work on a worker; done gets its error text ("" on success) on
    // this object's thread.
    void runWorker(std::function<void()> work, std::function<void(const QString& error)> done);
    // The restore flow of a backup text on a worker: password questions,
    // confirmation, forced merge.
    void restoreText(std::string text, const QString& errorTitle, std::function<void()> after = {});

    bool webdavBusy_ = false;
    QPointer<DialogService> dialogs_;
    std::optional<WebdavConfig> webdavOverride_;
    QString writtenBackup_;
    QNetworkAccessManager* network_ = nullptr;
    QString importKind_;
    std::optional<BackupService::ServerImport> serverImport_;
    std::optional<BackupService::SnippetImport> snippetImport_;
};

// A backup error's text in the user's language ("%1" filled with its
// detail); other errors as they are.
QString backupErrorText(const std::exception& error);

} // namespace corvane::ui
