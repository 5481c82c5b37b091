/*
 * Answers whether an automatic-sync switch may be turned on, and moves dated backup files between
 * the documents directory and a remote store by hand. The switch answers change neither switch;
 * running the sync that syncThenAccept asks for is left to the caller. An upload writes the local
 * file first and sends its bytes second. A download checks the name before it becomes a path,
 * fetches the text, then writes it locally.
 */
#include "core/sync/manual_sync.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <functional>

#include "core/backup/backup_error.h"
#include "core/backup/backup_service.h"
#include "core/backup/backup_v2.h"
#include "core/sync/webdav.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/paths.h"

namespace corvane {

namespace {

bool prefOn(const char* key) {
    return store::PrefStore::shared().get<bool>(key).value_or(false);
}

bool filled(const std::optional<std::string>& value) {
    return value && !value->empty();
}

std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BackupError("cannot read " + path.toStdString(), "backupWriteFailed", path.toStdString());
    return file.readAll().toStdString();
}

} // namespace

SyncSwitchAnswer ManualSync::webdavSwitch(bool on) {
    if (!on) return SyncSwitchAnswer::accept;
    // Checked before the settings, so with the other switch on the answer is conflict even when
    // the WebDAV address is empty.
    if (prefOn(store::pref_keys::icloudSync)) return SyncSwitchAnswer::conflict;
    auto& prefs = store::PrefStore::shared();
    // The password comes last in the chain, so the secure store is read only once address and user
    // are filled.
    const bool complete = filled(prefs.get<std::string>(store::pref_keys::webdavUrl)) &&
                          filled(prefs.get<std::string>(store::pref_keys::webdavUser)) &&
                          filled(store::SecureProp(store::pref_keys::webdavPwd).readMovingFromPrefs());
    return complete ? SyncSwitchAnswer::syncThenAccept : SyncSwitchAnswer::settingEmpty;
}

SyncSwitchAnswer ManualSync::icloudSwitch(bool on) {
    if (!on) return SyncSwitchAnswer::accept;
    if (prefOn(store::pref_keys::webdavSync)) return SyncSwitchAnswer::conflict;
    return SyncSwitchAnswer::syncThenAccept;
}

std::string ManualSync::backupName(const QDateTime& localTime) {
    return localTime.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss-")).toStdString() +
           Paths::bakFileName.toStdString();
}

bool ManualSync::isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; without it the literal would end after the
    // backslash and a name with an embedded NUL would pass.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string ManualSync::upload(RemoteStorage& rs, const QDateTime& localTime) {
    const std::string name = backupName(localTime);
    const std::string path = BackupV2::backup(name, BackupService::storedPassword());
    // Sends the file just written, so both copies hold the same bytes. If this throws, the local
    // backup stays.
    rs.upload(name, readFile(QString::fromStdString(path)));
    return name;
}

std::vector<std::string> ManualSync::list(RemoteStorage& rs) {
    std::vector<std::string> names = rs.list();
    // The date fields are zero-padded and run from year to second, so text order is time order:
    // "2025-10-01-..." comes before "2025-09-30-...".
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

std::string ManualSync::download(RemoteStorage& rs, const std::string& name) {
    if (!isPlainFileName(name)) throw BackupError("not a file name: " + name, "syncDownloadFailed", name);
    const std::string text = rs.download(name);
    const QString path = QDir(Paths::doc()).filePath(QString::fromStdString(name));
    // QSaveFile replaces the target only in commit(), so a failed write leaves an earlier file of
    // that name intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit())
        throw BackupError("cannot write " + path.toStdString(), "backupWriteFailed", path.toStdString());
    return text;
}

} // namespace corvane
