#include "foundation/logger/logger.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace corvane::log {

namespace {

using Listener = std::function<void(const Record&)>;

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers;
    // Held as shared pointers so a record can be delivered from a snapshot
    // taken under the lock: a listener may then log, subscribe or unsubscribe
    // without deadlocking.
    std::vector<std::pair<Subscription, std::shared_ptr<const Listener>>> listeners;
    Subscription nextId = 1;
    std::atomic<int> rootLevel{static_cast<int>(Level::Info)};
};

Registry& registry() {
    static Registry instance;
    return instance;
}

bool dropped(Level level) {
#ifdef NDEBUG
    if (level <= Level::Debug) return true;
#endif
    return static_cast<int>(level) < registry().rootLevel.load(std::memory_order_relaxed);
}

void deliver(const Record& record) {
    std::vector<std::shared_ptr<const Listener>> snapshot;
    {
        std::lock_guard lock(registry().mutex);
        snapshot.reserve(registry().listeners.size());
        for (const auto& entry : registry().listeners)
            snapshot.push_back(entry.second);
    }
    for (const auto& listener : snapshot) {
        try {
            (*listener)(record);
        } catch (const std::exception& e) {
            // Logging the failure would reach the same listener again.
            std::fprintf(stderr, "log listener failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "log listener failed\n");
        }
    }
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
    std::lock_guard lock(reg.mutex);
    auto it = reg.loggers.find(name);
    if (it == reg.loggers.end())
        it = reg.loggers.emplace(std::string(name), std::make_unique<Logger>(std::string(name))).first;
    return *it->second;
}

void Logger::log(Level level, std::string message, std::optional<std::string> error,
                 std::optional<std::string> stackTrace) {
    if (level == Level::Off || dropped(level)) return;
    Record record;
    record.level = level;
    record.loggerName = name_;
    record.message = std::move(message);
    record.error = std::move(error);
    record.stackTrace = std::move(stackTrace);
    deliver(record);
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
    std::lock_guard lock(reg.mutex);
    const Subscription id = reg.nextId++;
    reg.listeners.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
    return id;
}

void unsubscribe(Subscription id) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::erase_if(reg.listeners, [id](const auto& entry) { return entry.first == id; });
}

} // namespace corvane::log
