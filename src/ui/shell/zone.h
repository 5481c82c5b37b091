#pragma once

#include <QGuiApplication>

#include <string>
#include <string_view>

// The guarded zone around the whole program: an error that escapes start-up
// or any later event handler is printed as "[ZONE] " + error, a line break
// and the stack trace, and the program keeps running.
namespace corvane::ui {

std::string zoneErrorText(std::string_view error, std::string_view stackTrace);
void printZoneError(std::string_view error, std::string_view stackTrace = {});

class GuardedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace corvane::ui
