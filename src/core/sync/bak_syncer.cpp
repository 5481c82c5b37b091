/*
 * Runs the cloud sync and schedules it on one worker thread. BakSyncer picks a storage and
 * performs a single run: fetch and merge the remote backup, then upload the merged state.
 * SyncService decides when runs happen: requests and syncNow() only set a due time under the mutex
 * and wake the worker, whose loop() waits for that time, runs without the lock, and publishes the
 * outcome. Started and finished counters let syncNow() recognise the run it waits for.
 */
#include "core/sync/bak_syncer.h"

#include <QFile>

#include <chrono>
#include <utility>

#include "core/backup/backup_error.h"
#include "core/backup/backup_service.h"
#include "core/backup/backup_v2.h"
#include "core/sync/webdav.h"
#include "foundation/logger/logger.h"
#include "foundation/store/pref_store.h"
#include "foundation/utils/cryptor.h"
#include "foundation/utils/paths.h"

namespace corvane {

namespace {

log::Logger& logger() {
    return log::Logger::get("SyncIface");
}

// The steady clock is unaffected by changes to the system time, so a clock adjustment cannot shift
// a due run.
std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes the outcome by value and keeps its flags: when the upload fails after a merge, the result
// has ok false but merged still true.
SyncOutcome failed(SyncOutcome out, const std::string& message, const char* textId,
                   const std::string& detail) {
    out.ok = false;
    out.message = message;
    out.textId = textId;
    out.detail = detail;
    return out;
}

} // namespace

std::unique_ptr<RemoteStorage> BakSyncer::remoteStorage() {
    auto& prefs = store::PrefStore::shared();
    // An enabled but unavailable cloud drive falls through to WebDAV, and WebDAV without a stored
    // configuration ends in no storage.
    if (prefs.get<bool>(store::pref_keys::icloudSync).value_or(false) && ICloud::available())
        return std::make_unique<ICloud>();
    if (prefs.get<bool>(store::pref_keys::webdavSync).value_or(false)) {
        if (auto config = Webdav::storedConfig()) return std::make_unique<Webdav>(std::move(*config));
    }
    return nullptr;
}

bool BakSyncer::uploadsInClear() {
    return !BackupService::storedPassword().has_value();
}

SyncOutcome BakSyncer::runOnce(RemoteStorage* rs) {
    SyncOutcome out;
    if (!rs) {
        logger().warning("No remote storage available");
        return failed(out, "No remote storage available", "syncNoRemote", {});
    }
    const std::string name = Paths::bakFileName.toStdString();
    std::optional<std::string> password;
    try {
        if (rs->exists(name) == RemoteStorage::Presence::present) {
            std::string remote;
            try {
                remote = rs->download(name);
            } catch (const std::exception& e) {
                logger().warning("Download backup", e.what());
                return failed(out,
                              std::string("Downloading the cloud backup failed; nothing was uploaded: ") +
                                  e.what(),
                              "syncDownloadFailed", e.what());
            }
            try {
                password = BackupService::storedPassword();
                // The stored password is handed over only for encrypted content; a plain backup is
                // read without one even when a password is set.
                const bool encrypted = Cryptor::isEncrypted(remote);
                const ReadBackup read = MergeableUtils::fromJsonString(
                    remote, encrypted ? password : std::optional<std::string>{});
                read.document->merge(false);
                out.merged = true;
            } catch (const std::exception& e) {
                logger().warning("Merge backup", e.what());
                return failed(
                    out, std::string("The cloud backup could not be read; nothing was uploaded: ") + e.what(),
                    "syncRemoteUnreadable", e.what());
            }
        }
    } catch (const std::exception& e) {
        // The inner blocks return their own failures, so this handler is for exists() throwing; it
        // too ends the run before the upload.
        logger().warning("Check if file exists", e.what());
        return failed(out,
                      std::string("Downloading the cloud backup failed; nothing was uploaded: ") + e.what(),
                      "syncDownloadFailed", e.what());
    }
    try {
        // Reuses the password read for the merge, so one run decrypts and encrypts with the same
        // one; it is read here when no remote backup was merged or none was stored then.
        if (!password) password = BackupService::storedPassword();
        const std::string path = BackupV2::backup(std::nullopt, password);
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) throw BackupError("cannot read " + path, "backupWriteFailed");
        rs->upload(name, file.readAll().toStdString());
        out.uploaded = true;
    } catch (const std::exception& e) {
        logger().warning("Upload backup", e.what());
        return failed(out, std::string("Uploading the backup failed: ") + e.what(), "syncUploadFailed",
                      e.what());
    }
    out.ok = true;
    return out;
}

SyncService::SyncService(StorageFactory factory) : factory_(std::move(factory)) {
    // Started in the constructor body, once every member that loop() uses has been initialised.
    worker_ = std::thread([this] { loop(); });
}

SyncService::~SyncService() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot miss it between testing the flag and going
        // to sleep. A run in progress is completed before the join returns; a run that is merely
        // due is dropped.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SyncService::requestSync(int delayMs) {
    {
        std::lock_guard lock(mutex_);
        // A negative delay counts as zero. With a run due at 5000, a request at 1000 with delay
        // 2000 moves it to 3000, while one with delay 9000 leaves it at 5000.
        const std::int64_t due = nowMs() + std::max(0, delayMs);
        // A request during a run is due after it; one due earlier than an
        // already pending one pulls it forward, never adds a second.
        dueAtMs_ = dueAtMs_ ? std::min(*dueAtMs_, due) : due;
    }
    wake_.notify_all();
}

// Must not be called from the onFinished callback: that runs on the worker, which would then wait
// for a run only it can start.
SyncOutcome SyncService::syncNow(StorageFactory storage) {
    std::unique_lock lock(mutex_);
    // The run that starts after this point is ours.
    const int target = runsStarted_ + 1;
    dueAtMs_ = nowMs();
    if (storage) nextStorage_ = std::move(storage);
    wake_.notify_all();
    done_.wait(lock, [&] { return runsFinished_ >= target || stopping_; });
    // When the service stops during the wait, this is the outcome of an earlier run, or a default
    // one with ok false if there was none.
    return last_.value_or(SyncOutcome{});
}

// Holds the mutex except during the run and the callback. After every wake it starts over and
// recomputes the remaining time, which covers spurious wakes, an earlier due time and stopping
// alike.
void SyncService::loop() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!dueAtMs_) {
            wake_.wait(lock);
            continue;
        }
        const std::int64_t wait = *dueAtMs_ - nowMs();
        if (wait > 0) {
            wake_.wait_for(lock, std::chrono::milliseconds(wait));
            continue;
        }
        // Cleared before the run, so a request arriving meanwhile sets a new due time and leads to
        // another run afterwards.
        dueAtMs_.reset();
        running_ = true;
        ++runsStarted_;
        // The override from syncNow() serves one run; the exchange empties it, so the next run
        // uses factory_ again.
        StorageFactory factory = nextStorage_ ? std::exchange(nextStorage_, {}) : factory_;
        lock.unlock();
        SyncOutcome outcome;
        {
            // The client lives on this thread only, as its event loop does.
            try {
                std::unique_ptr<RemoteStorage> rs = factory();
                outcome = BakSyncer::runOnce(rs.get());
            } catch (const std::exception& e) {
                // Settings that cannot be read: the run stops like any other.
                logger().warning("Sync failed", e.what());
                outcome.message = e.what();
                outcome.textId = "syncDownloadFailed";
                outcome.detail = e.what();
            }
        }
        lock.lock();
        running_ = false;
        ++runsFinished_;
        last_ = outcome;
        // Copied under the lock and called without it, so the callback may use requestSync() or
        // busy() without deadlocking on the mutex. A callback replaced after this copy can still
        // be called once.
        auto callback = onFinished_;
        lock.unlock();
        if (callback) callback(outcome);
        lock.lock();
        // Waiters are notified only after the callback has returned.
        done_.notify_all();
    }
    // Releases syncNow() callers whose run will no longer start because the service is stopping.
    done_.notify_all();
}

void SyncService::setOnFinished(std::function<void(const SyncOutcome&)> callback) {
    std::lock_guard lock(mutex_);
    onFinished_ = std::move(callback);
}

int SyncService::runsStarted() const {
    std::lock_guard lock(mutex_);
    return runsStarted_;
}

std::optional<SyncOutcome> SyncService::lastOutcome() const {
    std::lock_guard lock(mutex_);
    return last_;
}

bool SyncService::busy() const {
    std::lock_guard lock(mutex_);
    return running_ || dueAtMs_.has_value();
}

std::shared_ptr<SyncService> SyncService::install(StorageFactory factory) {
    auto service = std::make_shared<SyncService>(std::move(factory));
    SyncRequester::setShared(service);
    return service;
}

} // namespace corvane
