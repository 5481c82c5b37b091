/*
 * Sets up the Qt application with its names and style first, then lets the launcher do start-up; a
 * failed launch returns 1 without entering the event loop.
 */
#include "ui/shell/app_main.h"

#include "ui/shell/app_launcher.h"
#include "ui/shell/zone.h"

#include <QQuickStyle>

namespace corvane::ui {

int runApp(int& argc, char** argv, const AppMainConfig& config) {
    GuardedApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Corvane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Corvane"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    AppLauncher launcher(config);
    if (!launcher.launch()) return 1;
    return QGuiApplication::exec();
}

} // namespace corvane::ui
