/*
 * Carries records from named loggers to subscribers through one process-wide registry. Logger::log
 * filters by level, builds the record and passes it to deliver, which holds it until the first
 * subscription or else calls the listeners on the logging thread. The registry's mutex is released
 * before any listener runs.
 */
#include "foundation/logger/logger.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace corvane::log {

namespace {

using Listener = std::function<void(const Record&)>;

struct Registry {
    // Guards every other member except rootLevel, which is atomic so that filtering takes no lock.
    std::mutex mutex;
    // Entries are never erased, so references from Logger::get stay valid as long as the registry.
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers;
    // Held as shared pointers so a record can be delivered from a snapshot
    // taken under the lock: a listener may then log, subscribe or unsubscribe
    // without deadlocking.
    std::vector<std::pair<Subscription, std::shared_ptr<const Listener>>> listeners;
    // Ids only count up, so a stale id does not remove a later listener.
    Subscription nextId = 1;
    std::atomic<int> rootLevel{static_cast<int>(Level::Info)};
    // Records of start-up that came before anyone listened (the store's
    // fallback and migration warnings are logged before the diagnostics log
    // subscribes). Held until the first subscriber, which gets them all.
    bool anyoneSubscribed = false;
    std::deque<Record> early;
    std::size_t earlyDropped = 0;
};

// Created on first use, so logging also works while other static objects are still being
// constructed.
Registry& registry() {
    static Registry instance;
    return instance;
}

bool dropped(Level level) {
#ifdef NDEBUG
    // Comes before the root level check, so even a root level of All does not let debug records
    // through in release builds.
    if (level <= Level::Debug) return true;
#endif
    // A record at the root level passes: with Info (800), 800 is kept and 500 dropped. Relaxed
    // order is enough because no other data depends on this number.
    return static_cast<int>(level) < registry().rootLevel.load(std::memory_order_relaxed);
}

// Exceptions end here, so a failing listener neither stops the ones after it nor reaches the code
// that logged.
void call(const Listener& listener, const Record& record) {
    try {
        listener(record);
    } catch (const std::exception& e) {
        // Logging the failure would reach the same listener again.
        std::fprintf(stderr, "log listener failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "log listener failed\n");
    }
}

void deliver(Record record) {
    auto& reg = registry();
    std::vector<std::shared_ptr<const Listener>> snapshot;
    {
        std::lock_guard lock(reg.mutex);
        if (!reg.anyoneSubscribed) {
            reg.early.push_back(std::move(record));
            // Checked after the push, so the 1001st record pushes out the oldest and the newest
            // 1000 remain.
            if (reg.early.size() > maxEarlyRecords) {
                reg.early.pop_front();
                ++reg.earlyDropped;
            }
            return;
        }
        snapshot.reserve(reg.listeners.size());
        for (const auto& entry : reg.listeners)
            snapshot.push_back(entry.second);
    }
    // Works from the snapshot, so a listener unsubscribed after the copy can still receive this
    // record.
    for (const auto& listener : snapshot)
        call(*listener, record);
}

} // namespace

std::string_view levelName(Level level) {
    switch (level) {
    case Level::All:
        return "ALL";
    case Level::Debug:
        return "DEBUG";
    case Level::Info:
        return "INFO";
    case Level::Warning:
        return "WARNING";
    case Level::Error:
        return "ERROR";
    case Level::Off:
        return "OFF";
    }
    return "UNKNOWN";
}

Logger& Logger::get(std::string_view name) {
    auto& reg = registry();
    // Lookup and insertion share one lock, so two threads asking for a new name get the same
    // logger.
    std::lock_guard lock(reg.mutex);
    auto it = reg.loggers.find(name);
    if (it == reg.loggers.end())
        it = reg.loggers.emplace(std::string(name), std::make_unique<Logger>(std::string(name))).first;
    return *it->second;
}

void Logger::log(Level level, std::string message, std::optional<std::string> error,
                 std::optional<std::string> stackTrace) {
    // Off is a threshold, not a severity; at 2000 it would pass any root level, hence its own
    // test.
    if (level == Level::Off || dropped(level)) return;
    Record record;
    record.level = level;
    record.loggerName = name_;
    record.message = std::move(message);
    record.error = std::move(error);
    record.stackTrace = std::move(stackTrace);
    deliver(std::move(record));
}

void Logger::debug(std::string message, std::optional<std::string> error) {
#ifdef NDEBUG
    (void)message;
    (void)error;
#else
    log(Level::Debug, std::move(message), std::move(error));
#endif
}

void Logger::info(std::string message, std::optional<std::string> error) {
    log(Level::Info, std::move(message), std::move(error));
}

void Logger::warning(std::string message, std::optional<std::string> error) {
    log(Level::Warning, std::move(message), std::move(error));
}

void Logger::error(std::string message, std::optional<std::string> error) {
    log(Level::Error, std::move(message), std::move(error));
}

void setRootLevel(Level level) {
    registry().rootLevel.store(static_cast<int>(level), std::memory_order_relaxed);
}

Level rootLevel() {
    return static_cast<Level>(registry().rootLevel.load(std::memory_order_relaxed));
}

Subscription subscribe(std::function<void(const Record&)> listener) {
    auto& reg = registry();
    auto shared = std::make_shared<const Listener>(std::move(listener));
    std::deque<Record> early;
    std::size_t earlyDropped = 0;
    Subscription id = 0;
    {
        // Adding the listener and taking the held records under one lock means a concurrent record
        // is either among the held ones or delivered directly, not lost or sent twice.
        std::lock_guard lock(reg.mutex);
        id = reg.nextId++;
        reg.listeners.emplace_back(id, shared);
        if (!reg.anyoneSubscribed) {
            reg.anyoneSubscribed = true;
            early.swap(reg.early);
            earlyDropped = std::exchange(reg.earlyDropped, 0);
        }
    }
    // Delivered outside the lock so the listener may log; a record another
    // thread logs meanwhile can reach it before the held ones.
    if (earlyDropped > 0) {
        Record gap;
        gap.level = Level::Warning;
        gap.loggerName = "Root";
        gap.message = std::to_string(earlyDropped) + " earlier records were dropped";
        // front() exists here: records are dropped only when the queue overflows, which leaves it
        // full. Its time places the warning at the start of the held records.
        gap.time = early.front().time;
        call(*shared, gap);
    }
    for (const Record& record : early)
        call(*shared, record);
    return id;
}

void unsubscribe(Subscription id) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::erase_if(reg.listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace corvane::log
