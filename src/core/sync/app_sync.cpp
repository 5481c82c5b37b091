/*
 * Connects the sync service and the merge notifications to the UI thread. Both callbacks can fire
 * on other threads, so they queue their work to this object, where providers reload and signals
 * are emitted. They hold a QPointer and test it before queuing and again on delivery.
 */
#include "core/sync/app_sync.h"

#include <QMetaObject>

#include "core/backup/mergeable.h"
#include "foundation/model/provider.h"

namespace corvane {

namespace {
AppSync* current = nullptr;
} // namespace

AppSync::AppSync(SyncService::StorageFactory factory, QObject* parent) : QObject(parent) {
    service_ = SyncService::install(std::move(factory));
    QPointer<AppSync> self(this);
    mergeListener_ = Mergeable::addAfterMergeListener([self] {
        // The merge committed on some thread; the providers belong to the UI
        // thread and reload there.
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (!self) return;
                Provider::reload();
                Q_EMIT self->reloaded();
            },
            Qt::QueuedConnection);
    });
    service_->setOnFinished([self](const SyncOutcome& outcome) {
        if (!self) return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, outcome] {
                if (self) Q_EMIT self->syncFinished(outcome.ok, QString::fromStdString(outcome.message));
            },
            Qt::QueuedConnection);
    });
    current = this;
}

AppSync::~AppSync() {
    if (current == this) current = nullptr;
    Mergeable::removeAfterMergeListener(mergeListener_);
    // Callback and shared requester are cleared first, so that dropping service_ last can release
    // the service and join its worker.
    service_->setOnFinished({});
    SyncRequester::setShared(nullptr);
    service_.reset();
}

AppSync* AppSync::instance() {
    return current;
}

} // namespace corvane
