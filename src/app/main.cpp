#include <QGuiApplication>
#include <QQuickWindow>

#include "core/app/app_init.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Corvane"));

    // A failed start-up is printed and the window still opens, so the
    // diagnostics stay reachable.
    corvane::runInZone([] { corvane::Startup()._initApp(); });

    QQuickWindow window;
    window.setTitle(QStringLiteral("Corvane"));
    window.resize(947, 487);
    window.show();
    return QGuiApplication::exec();
}
