#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Corvane"));
    QQuickWindow window;
    window.setTitle(QStringLiteral("Corvane"));
    window.resize(947, 487);
    window.show();
    return QGuiApplication::exec();
}
