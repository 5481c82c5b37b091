#pragma once

#include <functional>

namespace corvane {
class ServerProvider;
class SettingStore;
} // namespace corvane

// The program's body: the guarded zone, start-up, the window and the root
// view. main() only imports the QML plugin and calls this.
namespace corvane::ui {

struct AppMainConfig {
    // The start-up sequence before the window (stores, providers, logging).
    std::function<void()> initApp;
    // The settings once start-up opened them; without one (no start-up) the
    // shell keeps its settings in memory.
    std::function<SettingStore*()> settingStore;
    // The server provider once start-up loaded it; without one the home
    // page refreshes nothing.
    std::function<ServerProvider*()> serverProvider;
};

int runApp(int& argc, char** argv, const AppMainConfig& config);

} // namespace corvane::ui
