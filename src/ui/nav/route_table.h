#pragma once

#include <QString>
#include <QUrl>

#include <vector>

// Every named route of the app: its path, the page that shows it and whether
// it takes an argument.
namespace corvane::ui {

enum class RouteArg { none, optional, required };

struct RouteDef {
    QString path;
    // The QML page, relative to the module's qml/ folder. Screens that later
    // work brings stand in as a placeholder page showing their name.
    QString page;
    RouteArg arg = RouteArg::none;
    // Shown by the placeholder; a text id when it starts with "#".
    QString name;
};

const std::vector<RouteDef>& routeTable();
const RouteDef* findRoute(const QString& path);
QUrl pageUrl(const RouteDef& route);

namespace routes {
inline const QString settings = QStringLiteral("/settings");
inline const QString localAuth = QStringLiteral("/local_auth");
inline const QString debug = QStringLiteral("/debug");
} // namespace routes

} // namespace corvane::ui
