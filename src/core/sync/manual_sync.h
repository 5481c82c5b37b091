#pragma once

#include <QDateTime>

#include <string>
#include <vector>

#include "core/sync/remote_storage.h"

// What the backup screen does with the remote stores by hand: the answers of
// the two sync switches, and the manual upload and download of dated backup
// files. Every call that talks to a store blocks the calling thread (run it
// on a worker) and throws BackupError with the reason.
namespace corvane {

enum class SyncSwitchAnswer {
    // Turning off: always accepted, nothing to do first.
    accept,
    // Accept once a sync with the switch's store has run.
    syncThenAccept,
    // The other automatic backup is on: only one may be.
    conflict,
    // WebDAV address, user or password missing or empty.
    settingEmpty,
};

class ManualSync {
public:
    // Turning the WebDAV switch to `on`, with the stored settings.
    static SyncSwitchAnswer webdavSwitch(bool on);
    // Turning the cloud-drive switch to `on`.
    static SyncSwitchAnswer icloudSwitch(bool on);

    // "2025-02-01-09-05-03-corvane_bak.json" for that local time.
    static std::string backupName(const QDateTime& localTime);
    // True for a name a listing may give that is safe as a file name of the
    // documents directory (no folder parts, not "." or "..").
    static bool isPlainFileName(const std::string& name);

    // Writes the backup under backupName(localTime) in the documents
    // directory, encrypted with the stored backup password when one is set,
    // and uploads it under the same name. Gives the name.
    static std::string upload(RemoteStorage& rs, const QDateTime& localTime);
    // The remote file names, as the store lists them, sorted newest name
    // first (the names start with their date).
    static std::vector<std::string> list(RemoteStorage& rs);
    // Downloads `name` into the documents directory under the same name and
    // gives its text.
    static std::string download(RemoteStorage& rs, const std::string& name);
};

} // namespace corvane
