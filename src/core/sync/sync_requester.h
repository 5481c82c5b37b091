#pragma once

#include <memory>

namespace corvane {

// Asks the backup sync for a run. Start-up and every change of a server,
// snippet or private key call it; the sync service installs the real one.
// Until then requests are only logged.
class SyncRequester {
public:
    virtual ~SyncRequester() = default;

    // Requests one sync run delayMs from now; does not wait for it.
    virtual void requestSync(int delayMs = 0) = 0;

    // The installed requester (a logging no-op until one is set).
    static std::shared_ptr<SyncRequester> shared();
    // Installs a requester; null restores the no-op.
    static void setShared(std::shared_ptr<SyncRequester> requester);
};

class NoSyncRequester : public SyncRequester {
public:
    void requestSync(int delayMs = 0) override;
};

} // namespace corvane
