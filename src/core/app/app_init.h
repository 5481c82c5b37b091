#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logger/logger.h"
#include "foundation/platform/font_registrar.h"
#include "foundation/store/secure_store.h"
#include "foundation/utils/paths.h"

namespace corvane {

// What start-up reads from its surroundings; tests point it at temporary
// directories and a fake credential store.
struct StartupConfig {
    Paths::Env env = Paths::Env::system();
    // Makes the secure store's back end; empty uses the platform's credential
    // store (with the key-file fallback in the data directory).
    std::function<std::unique_ptr<store::SecureBackend>()> secureBackend;
    // Run in order after the stores are open and migrated; each loads one
    // long-lived provider (keys, snippets, servers, transfers).
    std::vector<std::function<void()>> providerLoaders;
    // Switches the update check to the beta channel; run when the setting
    // betaTest is on.
    std::function<void()> switchToBetaChannel;
    // Registers the user's font; without one the font step is skipped.
    std::shared_ptr<FontRegistrar> fontRegistrar;
};

// A start-up that must stop before anything is written: the key of the
// user's data cannot be had, the data directory cannot be used. what() is
// the user's message in English; textId names the same text in the
// translation tables ("%1" there stands for detail, the reason as the system
// gave it, when there is one).
// Every textId a StartupError carries; views look these up at run time, so
// the translation tables are checked against this list.
inline constexpr std::array<std::string_view, 5> startupErrorTextIds{
    "startupKeyStoreUnreachable", "startupKeyWrong", "startupKeyMissing", "startupKeyNotKept",
    "startupDataDirUnusable"};

class StartupError : public std::runtime_error {
public:
    explicit StartupError(const std::string& message, std::string textId = {}, std::string detail = {})
        : std::runtime_error(message), textId_(std::move(textId)), detail_(std::move(detail)) {}
    const std::string& textId() const { return textId_; }
    const std::string& detail() const { return detail_; }

private:
    std::string textId_;
    std::string detail_;
};

// The app's own known-hosts file (OpenSSH format) in the data directory.
inline constexpr std::string_view knownHostsFileName = "known_hosts";

// The start-up sequence up to the window. Runs once per process on the UI
// thread (a QCoreApplication must exist: the credential store and the font
// step use its event loop).
class Startup {
public:
    explicit Startup(StartupConfig config = {});
    ~Startup();

    // _initData, _setupDebug, then _doPlatformRelated (not awaited: it
    // starts the worker pool and requests a sync, neither of which the first
    // screen needs).
    void _initApp();

    // Paths, the box database, the record adapters, the preferences, the six
    // box stores, the data migrations, the providers, the beta switch and the
    // user font (not awaited). Throws StartupError, having written nothing,
    // when the box key cannot be had or the data directory cannot be used.
    void _initData();
    // The settings migration by level, then the server ids.
    void _doDbMigrate();
    // Root level ALL; every record to the diagnostics log and the console.
    static void _setupDebug();
    // The worker pool sized from the number of servers, then a sync request.
    static void _doPlatformRelated();

private:
    StartupConfig config_;
};

// Runs body and catches whatever escapes it, printing "[ZONE] " + the error
// to the console; the program keeps running. Returns whether body finished.
bool runInZone(const std::function<void()>& body);

} // namespace corvane
