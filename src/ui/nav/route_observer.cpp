#include "ui/nav/route_observer.h"

#include "foundation/logger/logger.h"

namespace corvane::ui {

void RouteObserver::didPush(const QString& path) {
    paths_.append(path);
    notify(path, RouteChange::push);
}

void RouteObserver::didPop(const QString& path) {
    // Pops come from the top; a path missing from the list (popped twice) is
    // ignored rather than removing some other route's record.
    const qsizetype at = paths_.lastIndexOf(path);
    if (at < 0) return;
    paths_.removeAt(at);
    notify(path, RouteChange::pop);
}

int RouteObserver::listen(Listener listener) {
    listeners_.emplace(nextId_, std::move(listener));
    return nextId_++;
}

void RouteObserver::notify(const QString& path, RouteChange change) {
    // Copy: a listener may unlisten itself.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
        try {
            listener(path, change);
        } catch (const std::exception& e) {
            log::Logger::app().warning("RouteObserver.notify", e.what());
        }
    }
    Q_EMIT changed(path, change == RouteChange::push);
}

} // namespace corvane::ui
