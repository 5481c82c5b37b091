#pragma once

#include "ui/platform/home_services.h"

namespace corvane {
class ServerProvider;
}

// The home page's duties carried out by the server provider: refresh passes,
// the refresh timer, closing every server, and the phone home-screen tile.
namespace corvane::ui {

class ServerHomeServices : public HomeServices {
public:
    explicit ServerHomeServices(ServerProvider& servers) : servers_(servers) {}

    void refreshAll() override;
    void startAutoRefresh() override;
    void stopAutoRefresh() override;
    bool autoRefreshRunning() const override;
    void closeAllServers() override;
    void updateHomeWidget() override;

private:
    ServerProvider& servers_;
};

} // namespace corvane::ui
