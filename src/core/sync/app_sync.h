#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "core/sync/bak_syncer.h"

// The backup sync of the running app (the command line runs its syncs by
// itself): the sync service installed as the app's SyncRequester, and the
// providers reloaded on the UI thread after every merge, whichever thread
// merged (a sync run, a restore on a worker).
namespace corvane {

class AppSync : public QObject {
    Q_OBJECT

public:
    // Made on the UI thread; the reloads are queued to this object's thread.
    explicit AppSync(SyncService::StorageFactory factory = &BakSyncer::remoteStorage,
                     QObject* parent = nullptr);
    // Uninstalls the service (requests are only logged again) and waits for
    // a run in progress.
    ~AppSync() override;

    SyncService& service() { return *service_; }
    static AppSync* instance();

Q_SIGNALS:
    // After the providers reloaded from a merge.
    void reloaded();
    // On the UI thread after every sync run.
    void syncFinished(bool ok, const QString& message);

private:
    std::shared_ptr<SyncService> service_;
    int mergeListener_ = 0;
};

} // namespace corvane
