#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Named loggers ("App", "Root", one per class where useful). Every record
// reaches the root logger's subscribers (console and the in-memory
// diagnostics log, wired at start-up). Messages must never carry secrets.
namespace corvane::log {

enum class Level { All = 0, Debug = 500, Info = 800, Warning = 900, Error = 1000, Off = 2000 };

// "ALL", "DEBUG", "INFO", "WARNING", "ERROR", "OFF".
std::string_view levelName(Level level);

struct Record {
    Level level = Level::Info;
    std::string loggerName;
    std::string message;
    std::optional<std::string> error;
    std::optional<std::string> stackTrace;
    std::chrono::system_clock::time_point time = std::chrono::system_clock::now();
};

class Logger {
public:
    // The process-wide logger of that name (created on first use).
    static Logger& get(std::string_view name);
    static Logger& root() { return get("Root"); }
    static Logger& app() { return get("App"); }

    const std::string& name() const { return name_; }

    void log(Level level, std::string message, std::optional<std::string> error = std::nullopt,
             std::optional<std::string> stackTrace = std::nullopt);
    // Debug records are dropped in release builds (NDEBUG).
    void debug(std::string message, std::optional<std::string> error = std::nullopt);
    void info(std::string message, std::optional<std::string> error = std::nullopt);
    void warning(std::string message, std::optional<std::string> error = std::nullopt);
    void error(std::string message, std::optional<std::string> error = std::nullopt);

    explicit Logger(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

// Root level: records below it are dropped (default Info; start-up sets All).
void setRootLevel(Level level);
Level rootLevel();

using Subscription = int;
// Subscribers are called for every record of every logger, on the thread
// that logged it, in subscription order. Thread-safe.
//
// Records logged before the first subscription of the process are held (the
// last maxEarlyRecords of them) and handed to that first subscriber, in
// order, from within subscribe; when some had to be let go, a warning saying
// how many comes first. Later subscribers see only what is logged after they
// subscribed.
inline constexpr std::size_t maxEarlyRecords = 1000;
Subscription subscribe(std::function<void(const Record&)> listener);
void unsubscribe(Subscription id);

} // namespace corvane::log
