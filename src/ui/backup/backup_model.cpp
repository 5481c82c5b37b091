/*
 * Connects the backup screen to the services that write, fetch, restore and import data. Blocking
 * work runs on a small pool shared by all models; runWorker brings the outcome back to the model's
 * thread, and results cross in shared pointers that the worker fills and the callback reads.
 * Restores from a file, the clipboard or WebDAV meet in restoreText, whose worker puts its
 * questions to the user through askOnUi. webdavBusy_ spans a whole WebDAV restore, from listing
 * through choosing to the end. An import is previewed first, and applyImport writes what that
 * preview kept.
 */
#include "ui/backup/backup_model.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <nlohmann/json.hpp>

#include "core/backup/backup_error.h"
#include "core/server/spi.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet.h"
#include "core/store/stores.h"
#include "core/sync/app_sync.h"
#include "core/sync/manual_sync.h"
#include "core/sync/sync_requester.h"
#include "foundation/logger/logger.h"
#include "foundation/model/provider.h"
#include "foundation/utils/when_done.h"
#include "ui/dialog/dialog_service.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

log::Logger& logger() {
    return log::Logger::get("Backup");
}

// Larger backups than anyone makes are refused before they are read.
constexpr qint64 maxBackupFileBytes = 256LL * 1024 * 1024;
// Imports larger than this are refused while they arrive.
constexpr qint64 maxImportBytes = 16LL * 1024 * 1024;
// The connection test ends well inside the loading dialog's limit.
constexpr int webdavTestTimeoutMs = 15000;

QString localPath(const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    return url.isLocalFile() ? url.toLocalFile() : pathOrUrl;
}

// Waits on a worker for an answer that the UI thread gives through a future.
template <class T> T askOnUi(QObject* context, std::function<QFuture<T>()> ask, T fallback) {
    // ask runs on the thread of context while the caller blocks here, so this must not be called
    // on that thread: the queued call could not run while it waits. The promise is shared because
    // QPromise can only be moved, and the callbacks need copies.
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> answer = promise->future();
    const bool posted = QMetaObject::invokeMethod(
        context,
        [context, ask, promise, fallback] {
            // whenDone, not QFuture::then: a context that goes away first
            // drops the promise, which then finishes without a result and
            // the worker takes the fallback instead of waiting for ever.
            whenDone(ask(), context, [promise, fallback](QFuture<T> done, std::exception_ptr error) {
                // The result goes in before finish(), since a finished promise takes no more
                // results. A question that failed counts as answered with the fallback.
                promise->addResult(error ? fallback : done.result());
                promise->finish();
            });
        },
        Qt::QueuedConnection);
    if (!posted) return fallback;
    answer.waitForFinished();
    return answer.resultCount() > 0 ? answer.result() : fallback;
}

// The backup workers. They outlive any one screen: a restore may wait on a
// question of the shared dialogs while the screen that started it goes, and
// the screen must not wait for it then. Never deleted, so the end of the
// process does not wait for a question either.
QThreadPool& workers() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        // A restore waiting for the user keeps its thread, which leaves the other one for further
        // work. With both taken, new work queues until one is free.
        p->setMaxThreadCount(2);
        return p;
    }();
    return *pool;
}

} // namespace

// qtTrId gives back the id itself when there is no translation, so a text equal to its id counts
// as missing and what() is used instead. A translation holding %1 gets the error's detail put in
// its place; one without it is shown as it stands.
QString backupErrorText(const std::exception& error) {
    if (const auto* e = dynamic_cast<const BackupError*>(&error); e && !e->textId().empty()) {
        const QString text = qtTrId(e->textId().c_str());
        if (!text.isEmpty() && text != QString::fromStdString(e->textId()))
            return text.contains(QLatin1String("%1")) ? text.arg(QString::fromStdString(e->detail())) : text;
    }
    return QString::fromUtf8(error.what());
}

BackupModel::BackupModel(QObject* parent) : QObject(parent) {
    // There may be no Shell, and then no dialogs either, so code that uses dialogs() has to test
    // it for null.
    if (Shell* shell = Shell::instance()) dialogs_ = shell->dialogs();
}

BackupModel::~BackupModel() = default;

void BackupModel::waitForIdle() {
    // Waits for the work of all models, not just this one. Callbacks queued by runWorker may still
    // be pending on return. Do not call it on the dialogs' thread while a restore has a question
    // open: the answer could not arrive, and the wait would not end.
    workers().waitForDone();
}

bool BackupModel::icloudAvailable() {
    return ICloud::available();
}

bool BackupModel::hasBackupPassword() const {
    return BackupService::storedPassword().has_value();
}

DialogService* BackupModel::dialogs() const {
    return dialogs_.data();
}

void BackupModel::setWebdavBusy(bool busy) {
    // Setting the same value again emits nothing, so callers can set the flag without looking at
    // it first.
    if (busy == webdavBusy_) return;
    webdavBusy_ = busy;
    Q_EMIT webdavBusyChanged();
}

std::optional<WebdavConfig> BackupModel::webdavConfig() const {
    // An override hides the stored settings completely; the two are not merged. Without either,
    // the result is empty and the callers report that the settings are missing.
    if (webdavOverride_) return webdavOverride_;
    return Webdav::storedConfig();
}

// Runs work on the pool and then done on the model's thread, with an empty string for success or
// the error text for an exception. work may still be running after the model is gone, so it must
// capture values or shared pointers and not the model; done may use the model.
void BackupModel::runWorker(std::function<void()> work, std::function<void(const QString&)> done) {
    QPointer<BackupModel> self(this);
    (void)QtConcurrent::run(&workers(), [self, work = std::move(work), done = std::move(done)] {
        QString error;
        try {
            work();
        } catch (const std::exception& e) {
            error = backupErrorText(e);
            // done takes an empty text for success, so an exception without a message must still
            // give some text.
            if (error.isEmpty()) error = QStringLiteral("?");
        } catch (...) {
            error = QStringLiteral("?");
        }
        // The work itself has run to its end by now; without a model only the callback is dropped.
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, done, error] {
                if (self) done(error);
            },
            Qt::QueuedConnection);
    });
}

// Turns the answer into the word the caller acts on: "accept", "sync" when a sync has to come
// first, or "refused". For a refusal the reason has already been shown as a snack, so the caller
// need not explain it. Any name other than "icloud" is treated as WebDAV.
QString BackupModel::checkSwitch(const QString& which, bool on) {
    const SyncSwitchAnswer answer =
        which == QLatin1String("icloud") ? ManualSync::icloudSwitch(on) : ManualSync::webdavSwitch(on);
    switch (answer) {
    case SyncSwitchAnswer::accept:
        return QStringLiteral("accept");
    case SyncSwitchAnswer::syncThenAccept:
        return QStringLiteral("sync");
    case SyncSwitchAnswer::conflict:
        if (auto* d = dialogs()) d->snack(qtTrId("autoBackupConflict"));
        break;
    case SyncSwitchAnswer::settingEmpty:
        if (auto* d = dialogs()) d->snack(qtTrId("webdavSettingEmpty"));
        break;
    }
    return QStringLiteral("refused");
}

bool BackupModel::uploadsInClear() const {
    return BakSyncer::uploadsInClear();
}

void BackupModel::syncSwitch(const QString& which) {
    const bool icloud = which == QLatin1String("icloud");
    if (!icloud) setWebdavBusy(true);
    SyncService::StorageFactory storage;
    if (icloud) {
        storage = [] { return std::unique_ptr<RemoteStorage>(std::make_unique<ICloud>()); };
    } else {
        // Read on the calling thread and copied into the factory, so the worker does not reach
        // into the model. Without settings the factory returns null rather than failing here.
        auto config = webdavConfig();
        storage = [config]() -> std::unique_ptr<RemoteStorage> {
            if (!config) return nullptr;
            return std::make_unique<Webdav>(*config);
        };
    }
    auto outcome = std::make_shared<SyncOutcome>();
    runWorker(
        [storage, outcome] {
            // The app's service keeps runs one at a time; without one (tests)
            // the run happens here.
            if (AppSync* sync = AppSync::instance()) {
                *outcome = sync->service().syncNow(storage);
            } else {
                auto rs = storage();
                *outcome = BakSyncer::runOnce(rs.get());
            }
        },
        [this, which, icloud, outcome](const QString&) {
            if (!icloud) setWebdavBusy(false);
            if (!outcome->ok) {
                // Chooses the text as backupErrorText does: a missing or untranslated id falls
                // back to the plain message, and %1 in a translation takes the detail.
                QString text = outcome->textId.empty() ? QString() : qtTrId(outcome->textId.c_str());
                if (text.isEmpty() || text == QString::fromStdString(outcome->textId))
                    text = QString::fromStdString(outcome->message);
                else if (text.contains(QLatin1String("%1")))
                    text = text.arg(QString::fromStdString(outcome->detail));
                if (auto* d = dialogs())
                    d->showError(icloud ? QStringLiteral("iCloud") : qtTrId("webdav"), text);
            }
            // Emitted after a failed sync too, once the error has been handed to the dialogs. The
            // signal does not say which it was.
            Q_EMIT switchSynced(which);
        });
}

// Values that are not set come back as empty strings, so the form always gets all three keys. The
// password is read through SecureProp, the other two straight from the preferences.
QVariantMap BackupModel::webdavSettings() const {
    auto& prefs = store::PrefStore::shared();
    return {
        {QStringLiteral("url"),
         QString::fromStdString(prefs.get<std::string>(store::pref_keys::webdavUrl).value_or(""))},
        {QStringLiteral("user"),
         QString::fromStdString(prefs.get<std::string>(store::pref_keys::webdavUser).value_or(""))},
        {QStringLiteral("pwd"),
         QString::fromStdString(
             store::SecureProp(store::pref_keys::webdavPwd).readMovingFromPrefs().value_or(""))},
    };
}

// Tests the settings first and stores them only when the test passes, so a failed test leaves the
// stored ones as they were. webdavTested(true) therefore means tested and saved; a store that
// refuses turns a passed test into false.
void BackupModel::saveWebdavSettings(const QString& url, const QString& user, const QString& pwd) {
    WebdavConfig config;
    config.url = url.toStdString();
    config.user = user.toStdString();
    config.password = pwd.toStdString();
    config.timeoutMs = webdavTestTimeoutMs;
    if (webdavOverride_) config.extraCaCertificates = webdavOverride_->extraCaCertificates;
    auto finish = [this, config](bool ok) {
        if (ok) {
            if (!Webdav::saveConfig(config)) {
                if (auto* d = dialogs()) d->showError(qtTrId("webdav"), qtTrId("secureStoreRefused"));
                ok = false;
            } else {
                // webdavConfig() prefers the override, so without this update later transfers
                // would go on using the old address and login.
                if (webdavOverride_) {
                    webdavOverride_->url = config.url;
                    webdavOverride_->user = config.user;
                    webdavOverride_->password = config.password;
                }
                if (auto* d = dialogs()) d->snack(qtTrId("success"));
            }
        }
        Q_EMIT webdavTested(ok);
    };
    DialogService* d = dialogs();
    if (!d) {
        // With no dialogs there is nothing to show progress in, so the test takes the plain worker
        // path and finish gets the same yes or no.
        runWorker([config] { Webdav::test(config); },
                  [finish](const QString& error) { finish(error.isEmpty()); });
        return;
    }
    QFuture<QVariant> test = QtConcurrent::run(&workers(), [config] {
        try {
            Webdav::test(config);
        } catch (const std::exception& e) {
            // The loading dialog shows what() as it is.
            throw std::runtime_error(backupErrorText(e).toStdString());
        }
        // The value only fills the QVariant that the loading dialog's future carries; success is
        // judged by the empty error text below.
        return QVariant(true);
    });
    QPointer<BackupModel> self(this);
    d->loading(test, qtTrId("webdav")).then(this, [self, finish](const LoadingOutcome& outcome) {
        if (self) finish(outcome.error.isEmpty());
    });
}

void BackupModel::manualBackup() {
    // One manual WebDAV action at a time: a request made while the flag is set is dropped, not
    // queued.
    if (webdavBusy_) return;
    setWebdavBusy(true);
    auto config = webdavConfig();
    // Taken now and not in the worker, so a backup that waits for a free thread still carries the
    // time it was asked for.
    const QDateTime now = QDateTime::currentDateTime();
    runWorker(
        [config, now] {
            // Thrown inside the worker so that missing settings take the same way out as a failed
            // transfer: translated by its id, shown, and the busy flag cleared.
            if (!config) throw BackupError("WebDav setting is empty", "webdavSettingEmpty");
            Webdav client(*config);
            ManualSync::upload(client, now);
        },
        [this](const QString& error) {
            setWebdavBusy(false);
            if (error.isEmpty()) {
                logger().info("Upload webdav backup success");
                return;
            }
            logger().warning("Upload webdav backup failed", error.toStdString());
            if (auto* d = dialogs()) d->showError(qtTrId("upload"), error);
        });
}

// First half of a WebDAV restore. When there are names to choose from, the busy flag stays set
// after restoreChoices, so the receiver must call manualRestore in each case, with an empty name
// if the user cancels. Otherwise further backups and listings stay blocked. An error or an empty
// directory clears the flag here.
void BackupModel::manualRestoreList() {
    if (webdavBusy_) return;
    setWebdavBusy(true);
    auto config = webdavConfig();
    auto names = std::make_shared<QStringList>();
    runWorker(
        [config, names] {
            if (!config) throw BackupError("WebDav setting is empty", "webdavSettingEmpty");
            Webdav client(*config);
            for (const std::string& name : ManualSync::list(client))
                names->push_back(QString::fromStdString(name));
        },
        [this, names](const QString& error) {
            if (!error.isEmpty()) {
                setWebdavBusy(false);
                logger().warning("Download webdav backup failed", error.toStdString());
                if (auto* d = dialogs()) d->showError(qtTrId("restore"), error);
                return;
            }
            if (names->isEmpty()) {
                setWebdavBusy(false);
                if (auto* d = dialogs()) d->snack(qtTrId("dirEmpty"));
                return;
            }
            Q_EMIT restoreChoices(*names);
        });
}

void BackupModel::manualRestore(const QString& name) {
    // The user chose nothing: this only releases the flag that manualRestoreList left set.
    if (name.isEmpty()) {
        setWebdavBusy(false);
        return;
    }
    // There is no busy test here, because after a listing the flag is still set by design. Setting
    // it again covers a call without a listing.
    setWebdavBusy(true);
    auto config = webdavConfig();
    auto text = std::make_shared<std::string>();
    runWorker(
        [config, name, text] {
            if (!config) throw BackupError("WebDav setting is empty", "webdavSettingEmpty");
            Webdav client(*config);
            *text = ManualSync::download(client, name.toStdString());
        },
        [this, text](const QString& error) {
            if (!error.isEmpty()) {
                setWebdavBusy(false);
                logger().warning("Download webdav backup failed", error.toStdString());
                if (auto* d = dialogs()) d->showError(qtTrId("restore"), error);
                return;
            }
            // The download is done but the restore is not, so the flag is handed on and cleared by
            // the callback that restoreText runs at its end, on success and on failure.
            restoreText(std::move(*text), qtTrId("restore"), [this] { setWebdavBusy(false); });
        });
}

// Common end of all restores. The worker holds its own pointer to the dialogs and nothing of the
// model, so a restore goes on, questions included, when the screen closes; only after and
// restoreFinished are then skipped. ask, notice and confirm are called on the worker thread and
// must reach the dialogs through their own thread.
void BackupModel::restoreText(std::string text, const QString& errorTitle, std::function<void()> after) {
    QPointer<DialogService> host = dialogs_;
    auto restored = std::make_shared<bool>(false);
    runWorker(
        [text = std::move(text), host, restored] {
            auto ask = [host](std::string_view hintId) -> std::optional<std::string> {
                if (!host) return std::nullopt;
                // The service asks with one hint only, "Backup is encrypted".
                const QString hint =
                    hintId == "backupEncrypted"
                        ? qtTrId("backupEncrypted")
                        : QString::fromUtf8(hintId.data(), static_cast<qsizetype>(hintId.size()));
                // The answer is itself optional, so a cancelled prompt and a question that could
                // not be put both end as "no password".
                auto answer = askOnUi<std::optional<QString>>(
                    host.data(), [host, hint] { return host->askSecret(qtTrId("pwd"), hint, QString()); },
                    std::nullopt);
                if (!answer) return std::nullopt;
                return answer->toStdString();
            };
            auto notice = [host](const std::exception& e) {
                if (!host) return;
                const QString message = backupErrorText(e);
                // Unlike the two questions, this does not wait: the message is queued and the
                // restore carries on.
                QMetaObject::invokeMethod(
                    host.data(),
                    [host, message] {
                        if (host) host->showError(qtTrId("fail"), message);
                    },
                    Qt::QueuedConnection);
            };
            auto confirm = [host](const std::string& date) {
                // With nobody to ask, the answer is no.
                if (!host) return false;
                const QString what = qtTrId("restore") + QLatin1Char(' ') + qtTrId("backup") +
                                     QLatin1Char('(') + QString::fromStdString(date) + QLatin1Char(')');
                const QString body = qtTrId("askContinue").arg(what);
                return askOnUi<bool>(
                    host.data(), [host, body] { return host->confirm(qtTrId("restore"), body); }, false);
            };
            *restored = BackupService::restoreFromText(text, ask, notice, confirm);
        },
        [this, errorTitle, after, restored](const QString& error) {
            if (!error.isEmpty()) {
                logger().warning("Import backup failed", error.toStdString());
                if (auto* d = dialogs()) d->showError(errorTitle, error);
            }
            // Runs before the signal, so after a WebDAV restore the busy flag is already clear
            // when listeners react. Restores from a file or the clipboard pass no callback. The
            // signal carries false when the worker threw, as the flag then keeps its first value.
            if (after) after();
            Q_EMIT restoreFinished(*restored);
        });
}

QString BackupModel::storedBackupPassword() const {
    return QString::fromStdString(BackupService::storedPassword().value_or(""));
}

bool BackupModel::setBackupPassword(const QString& password) {
    const auto& prop = Stores::setting().backupasswd;
    // An empty password means no password: the entry is removed rather than stored empty.
    const bool ok = password.isEmpty() ? prop.remove() : prop.write(password.toStdString());
    if (!ok) {
        if (auto* d = dialogs()) d->showError(qtTrId("backupPassword"), qtTrId("secureStoreRefused"));
    }
    // Emitted on a refusal as well, so listeners should read the stored state again and not assume
    // that the new password was taken.
    Q_EMIT backupPasswordChanged();
    return ok;
}

void BackupModel::backup(const QString& destination, const QString& password) {
    const std::optional<std::string> pwd =
        password.isEmpty() ? std::nullopt : std::optional<std::string>(password.toStdString());
    auto path = std::make_shared<QString>();
    runWorker([pwd, path] { *path = QString::fromStdString(BackupService::backup(pwd)); },
              [this, destination, path](const QString& error) {
                  if (!error.isEmpty()) {
                      logger().warning("Backup failed", error.toStdString());
                      if (auto* d = dialogs()) d->showError(qtTrId("backup"), error);
                      return;
                  }
                  writtenBackup_ = *path;
                  // For the clipboard the file just written is read back as UTF-8 text, and
                  // backupWritten is not emitted. Any other destination leaves it to the receiver
                  // of that signal to decide where the file goes, for instance through
                  // saveBackupAs.
                  if (destination == QLatin1String("clipboard")) {
                      QFile file(*path);
                      if (!file.open(QIODevice::ReadOnly)) {
                          if (auto* d = dialogs()) d->showError(qtTrId("backup"), *path);
                          return;
                      }
                      QGuiApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
                      if (auto* d = dialogs()) d->snack(qtTrId("success"));
                      return;
                  }
                  Q_EMIT backupWritten(*path);
              });
}

bool BackupModel::saveBackupAs(const QString& path, const QString& target) {
    const QString from = localPath(path);
    const QString to = localPath(target);
    // Saving a file onto itself must stop here, or the remove below would delete the only copy.
    // Canonical paths also see through symbolic links and "..". A target that does not exist yet
    // has an empty canonical path and so differs from an existing source.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return true;
    // QFile::copy refuses to replace; the user chose to.
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        if (auto* d = dialogs()) d->showError(qtTrId("backup"), to);
        return false;
    }
    if (auto* d = dialogs()) d->snack(qtTrId("success"));
    return true;
}

void BackupModel::restoreFile(const QString& pathOrUrl) {
    QFile file(localPath(pathOrUrl));
    // The size is checked before any reading, since readAll takes the whole file into memory.
    // Exactly 256 MiB still passes. An unreadable file and one too large give the same message,
    // the file name.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBackupFileBytes) {
        if (auto* d = dialogs()) d->showError(qtTrId("restore"), file.fileName());
        return;
    }
    restoreText(file.readAll().toStdString(), qtTrId("restore"));
}

void BackupModel::restoreClipboard() {
    const QString text = clipboardText();
    if (text.isEmpty()) {
        if (auto* d = dialogs()) d->snack(qtTrId("empty"));
        return;
    }
    restoreText(text.toStdString(), qtTrId("restore"));
}

QString BackupModel::readImportFile(const QString& pathOrUrl) const {
    QFile file(localPath(pathOrUrl));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBackupFileBytes) {
        if (auto* d = dialogs()) d->showError(qtTrId("import"), file.fileName());
        // An empty string stands for failure, after the error was shown; a file with only white
        // space gives the same result without a message.
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString BackupModel::clipboardText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().trimmed() : QString();
}

QString BackupModel::importExample(const QString& kind) const {
    // ordered_json keeps keys in the order they are inserted, where nlohmann::json would sort them
    // by name. The example is a list with a single entry, and any kind other than "snippet" gives
    // a server.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (kind == QLatin1String("snippet")) {
        Snippet example{"example", "echo hello", std::vector<std::string>{"tag"}, std::string("note"),
                        std::vector<std::string>{"server_id"}};
        list.push_back(example.toJson());
    } else {
        list.push_back(Spi::example().toJson());
    }
    // Indented by two tabs, as the example dialog shows it.
    return QString::fromStdString(list.dump(2, '\t'));
}

// Downloads import text behind the loading dialog. The dialog watches a future that the network
// callbacks complete by hand, and importFetched is emitted when that dialog reports no error. It
// is attached before the address is checked, so a bad address is reported through the dialog like
// a failed download.
void BackupModel::fetchImport(const QString& url, const QString& headers) {
    const QUrl address = QUrl::fromUserInput(url.trimmed());
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    auto fail = [promise](const QString& why) {
        promise->setException(std::make_exception_ptr(std::runtime_error(why.toStdString())));
        promise->finish();
    };
    QFuture<QVariant> body = promise->future();
    if (auto* d = dialogs()) {
        QPointer<BackupModel> self(this);
        d->loading(body, qtTrId("import")).then(this, [self](const LoadingOutcome& outcome) {
            if (self && outcome.error.isEmpty())
                Q_EMIT self->importFetched(outcome.result.toString().trimmed());
        });
    }
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        fail(url);
        return;
    }
    if (!network_) network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(address);
    // Within the loading dialog's limit; redirects stay on https when they
    // start there.
    request.setTransferTimeout(15000);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [name, value] : BackupService::importHeaders(headers.toStdString()))
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    QNetworkReply* reply = network_->get(request);
    // The size is watched while data arrives, because a server need not announce it. Exactly 16
    // MiB passes; one byte more aborts. abort() makes the reply finish with an error, so the
    // handler below ends the promise through fail and the dialog closes.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxImportBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, promise, fail] {
        // Deferred, because the reply is still emitting its own signal here; its error and data
        // are read below.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            fail(reply->errorString());
            return;
        }
        promise->addResult(QVariant(QString::fromUtf8(reply->readAll())));
        promise->finish();
    });
}

void BackupModel::copyText(const QString& text) const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

QVariantMap BackupModel::previewImport(const QString& kind, const QString& text) {
    // Both are emptied first, so a preview that fails leaves nothing to apply. It also matters for
    // a change of kind: applyImport looks at the servers first, and an old server preview would
    // win over new snippets.
    serverImport_.reset();
    snippetImport_.reset();
    importKind_ = kind;
    auto toList = [](const std::vector<std::string>& names) {
        QStringList out;
        for (const auto& n : names)
            out.push_back(QString::fromStdString(n));
        return out;
    };
    try {
        const std::string input = text.trimmed().toStdString();
        if (kind == QLatin1String("snippet")) {
            auto import = BackupService::previewSnippets(input);
            QStringList names;
            for (const Snippet& s : import.snippets)
                names.push_back(QString::fromStdString(s.name));
            QVariantMap out{{QStringLiteral("ok"), true},
                            {QStringLiteral("count"), static_cast<int>(import.snippets.size())},
                            {QStringLiteral("names"), names},
                            {QStringLiteral("replaced"), toList(import.replaced)},
                            {QStringLiteral("errors"), toList(import.errors)}};
            // Moved only after the map has been built from it. applyImport later writes this very
            // result and does not parse the text again.
            snippetImport_ = std::move(import);
            return out;
        }
        auto import = BackupService::previewServers(input);
        QStringList names;
        for (const Spi& s : import.servers)
            names.push_back(QString::fromStdString(s.name));
        // Has the same keys as the snippet result, with errors left empty, so the view can read
        // both kinds alike. A failed preview returns "ok" alone.
        QVariantMap out{{QStringLiteral("ok"), true},
                        {QStringLiteral("count"), static_cast<int>(import.servers.size())},
                        {QStringLiteral("names"), names},
                        {QStringLiteral("replaced"), toList(import.replaced)},
                        {QStringLiteral("errors"), QStringList()}};
        serverImport_ = std::move(import);
        return out;
    } catch (const std::exception& e) {
        logger().warning(
            kind == QLatin1String("snippet") ? "Import snippets failed" : "Import servers failed", e.what());
        if (auto* d = dialogs()) d->showError(qtTrId("import"), backupErrorText(e));
        return {{QStringLiteral("ok"), false}};
    }
}

// Writes the last successful preview. Without one ok stays false, and the call ends like a failed
// write.
bool BackupModel::applyImport() {
    bool ok = false;
    if (serverImport_)
        ok = BackupService::applyServers(*serverImport_);
    else if (snippetImport_)
        ok = BackupService::applySnippets(*snippetImport_);
    // Cleared after a failure too: a preview can be applied once, and another try needs a new one.
    serverImport_.reset();
    snippetImport_.reset();
    if (!ok) {
        logger().warning(importKind_ == QLatin1String("snippet") ? "Import snippets failed"
                                                                 : "Import servers failed");
        if (auto* d = dialogs()) d->showError(qtTrId("import"), qtTrId("fail"));
        return false;
    }
    // The lists show what was written; the other devices get it too.
    Provider::reload();
    SyncRequester::shared()->requestSync(1000);
    if (auto* d = dialogs()) d->snack(qtTrId("success"));
    return true;
}

} // namespace corvane::ui
