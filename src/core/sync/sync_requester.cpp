/*
 * Holds the one process-wide requester behind a mutex, so it can be swapped while other threads
 * ask for it. Callers get their own shared_ptr, so a requester that is replaced meanwhile lives on
 * until its last user lets go.
 */
#include "core/sync/sync_requester.h"

#include <mutex>
#include <string>

#include "foundation/logger/logger.h"

namespace corvane {

namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<SyncRequester> requester;
};

Installed& installed() {
    static Installed instance;
    return instance;
}

} // namespace

std::shared_ptr<SyncRequester> SyncRequester::shared() {
    auto& slot = installed();
    std::lock_guard lock(slot.mutex);
    // Filled on first use, so shared() never returns null.
    if (!slot.requester) slot.requester = std::make_shared<NoSyncRequester>();
    return slot.requester;
}

void SyncRequester::setShared(std::shared_ptr<SyncRequester> requester) {
    auto& slot = installed();
    std::lock_guard lock(slot.mutex);
    slot.requester = requester ? std::move(requester) : std::make_shared<NoSyncRequester>();
}

void NoSyncRequester::requestSync(int delayMs) {
    log::Logger::app().debug("SyncRequester.requestSync(" + std::to_string(delayMs) + ") no sync service");
}

} // namespace corvane
