#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/sync/remote_storage.h"
#include "core/sync/sync_requester.h"

// Cloud sync of the backup file: download the remote backup, merge it into
// the stores key by key without force, write the merged state and upload
// it. A remote file that exists but cannot be fetched, read or merged
// (damaged, another password, a network error) stops the run before the
// upload: another device's backup is never overwritten with what this one
// could not read.
namespace corvane {

struct SyncOutcome {
    bool ok = false;
    bool merged = false;   // a remote backup was merged in
    bool uploaded = false; // the merged state went up
    // On failure: the English reason, and the same as a translation id with
    // its %1 detail.
    std::string message;
    std::string textId;
    std::string detail;
};

class BakSyncer {
public:
    // The store the settings choose: the cloud drive when "icloud_sync" is
    // on (and the platform has one), else WebDAV when "webdav_sync" is on
    // and an address is set, else none.
    static std::unique_ptr<RemoteStorage> remoteStorage();

    // True when a sync would upload passwords and keys in the clear (no
    // backup password is stored): the screen warns before turning sync on.
    static bool uploadsInClear();

    // One run on the calling thread with `rs` (none: "No remote storage
    // available"). Never throws; failures are logged and returned.
    static SyncOutcome runOnce(RemoteStorage* rs);
};

// Runs syncs on a worker thread of its own, one at a time. A request waits
// its delay; requests that arrive before the run starts join it, and any
// number of requests during a run cause exactly one run after it.
class SyncService : public SyncRequester {
public:
    using StorageFactory = std::function<std::unique_ptr<RemoteStorage>()>;

    explicit SyncService(StorageFactory factory = &BakSyncer::remoteStorage);
    ~SyncService() override;

    void requestSync(int delayMs = 0) override;
    // A run now (after any run in progress), waited for; on demand and when
    // a sync switch is turned on. `storage` picks the store of that run (the
    // switch's store before its setting is written); empty: the factory's.
    SyncOutcome syncNow(StorageFactory storage = {});

    // Called on the worker thread after every run.
    void setOnFinished(std::function<void(const SyncOutcome&)> callback);
    int runsStarted() const;
    std::optional<SyncOutcome> lastOutcome() const;
    // True while a run is going or one is due.
    bool busy() const;

    // A service installed as the app's SyncRequester.
    static std::shared_ptr<SyncService> install(StorageFactory factory = &BakSyncer::remoteStorage);

private:
    void loop();

    StorageFactory factory_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<std::int64_t> dueAtMs_;
    StorageFactory nextStorage_;
    bool running_ = false;
    bool stopping_ = false;
    int runsStarted_ = 0;
    int runsFinished_ = 0;
    std::optional<SyncOutcome> last_;
    std::function<void(const SyncOutcome&)> onFinished_;
    std::thread worker_;
};

} // namespace corvane
