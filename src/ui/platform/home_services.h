#pragma once

// What the home page asks of the server side (one refresh pass, the refresh
// timer, closing every connection) and of the update check. The server
// provider plugs in here; until then nothing happens.
namespace corvane::ui {

class HomeServices {
public:
    virtual ~HomeServices() = default;
    virtual void refreshAll() {}
    virtual void startAutoRefresh() {}
    virtual void stopAutoRefresh() {}
    virtual bool autoRefreshRunning() const { return false; }
    virtual void closeAllServers() {}
    virtual void checkAppUpdate() {}
    virtual void updateHomeWidget() {}
};

} // namespace corvane::ui
