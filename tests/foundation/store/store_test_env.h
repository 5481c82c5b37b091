/*
 * Gives store tests a log recorder and a set of shared stores bound to a temporary directory.
 * StoreEnv points process-wide singletons at that directory when it is constructed, so build it
 * before touching them and use one at a time.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "foundation/logger/logger.h"
#include "foundation/store/box_database.h"
#include "foundation/store/hive_store.h"
#include "foundation/store/pref_store.h"
#include "foundation/store/secure_store.h"

namespace corvane::test {

// Collects the log lines of a test.
class LogCapture {
public:
    LogCapture() {
        // Log lines may come from several threads, hence the lock. An error text is joined on, as
        // in "message: error".
        id_ = log::subscribe([this](const log::Record& r) {
            std::lock_guard lock(mutex_);
            lines_.push_back(r.message + (r.error ? ": " + *r.error : std::string()));
        });
    }
    ~LogCapture() { log::unsubscribe(id_); }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool contains(const std::string& text) const {
        // Searches a copy, so the lock is not held during the search.
        for (const auto& l : lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines())
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

private:
    log::Subscription id_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A data directory of its own with the shared preferences, a fake secure
// store and the shared box database pointing into it.
struct StoreEnv {
    QTemporaryDir tmp;
    // Owned by the shared SecureStore and valid only until its next init.
    store::FakeSecureBackend* secure = nullptr;

    StoreEnv() {
        auto backend = std::make_unique<store::FakeSecureBackend>();
        secure = backend.get();
        store::SecureStore::shared().init(std::move(backend), path(store::SecureStore::fallbackFileName));
        store::PrefStore::shared().init(path(store::PrefStore::fileName));
        // Comes before the new database so that key setup from an earlier test does not carry
        // over.
        store::HiveEnc::resetForTests();
        store::BoxDatabase::initShared(dir());
    }
    std::string dir() const { return tmp.path().toStdString(); }
    std::string path(const std::string& name) const { return dir() + "/" + name; }
};

} // namespace corvane::test
