#pragma once

#include <functional>

namespace corvane {
class ServerProvider;
class SettingStore;
class SnippetProvider;
} // namespace corvane

// The program's body: the guarded zone, start-up, the window and the root
// view. main() only imports the QML plugin and calls this.
namespace corvane::ui {

struct AppMainConfig {
    // The start-up sequence before the window (stores, providers, logging).
    // Whatever it throws stops the app at the start-up error window.
    std::function<void()> initApp;
    // The settings once start-up opened them; without one (no start-up) the
    // shell keeps its settings in memory. Not asked for after a failed
    // start-up.
    std::function<SettingStore*()> settingStore;
    // The server provider once start-up loaded it; without one the home
    // page refreshes nothing. Not asked for after a failed start-up.
    std::function<ServerProvider*()> serverProvider;
    // The snippet provider once start-up loaded it; without one the snippet
    // tab is empty. Not asked for after a failed start-up.
    std::function<SnippetProvider*()> snippetProvider;
    // Wires the log to the console and the diagnostics log; run when start-up
    // failed, as it may have stopped before its own step that does this.
    std::function<void()> setupDebug;
};

int runApp(int& argc, char** argv, const AppMainConfig& config);

} // namespace corvane::ui
