/*
 * Forwards the home page's duties to the server provider, held by reference and not owned, except
 * for the widget update, which is a static call to MethodChans; it keeps no state of its own.
 */
#include "ui/home/server_home_services.h"

#include "core/platform/method_chans.h"
#include "core/server/server_provider.h"

namespace corvane::ui {

void ServerHomeServices::refreshAll() {
    servers_.refresh();
}

void ServerHomeServices::startAutoRefresh() {
    servers_.startAutoRefresh();
}

void ServerHomeServices::stopAutoRefresh() {
    servers_.stopAutoRefresh();
}

bool ServerHomeServices::autoRefreshRunning() const {
    return servers_.autoRefreshRunning();
}

void ServerHomeServices::closeAllServers() {
    servers_.closeServer();
}

void ServerHomeServices::updateHomeWidget() {
    MethodChans::updateHomeWidget();
}

} // namespace corvane::ui
