/*
 * Wraps Qt's event dispatch so that an exception thrown by a handler is formatted and written to
 * stderr, after which the event loop goes on with the next event.
 */
#include "ui/shell/zone.h"

#include <cstdio>
#include <exception>

namespace corvane::ui {

std::string zoneErrorText(std::string_view error, std::string_view stackTrace) {
    std::string out = "[ZONE] ";
    out += error;
    out += '\n';
    out += stackTrace;
    return out;
}

void printZoneError(std::string_view error, std::string_view stackTrace) {
    const std::string text = zoneErrorText(error, stackTrace);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        printZoneError(e.what(), "(no stack trace)");
    } catch (...) {
        printZoneError("unknown error", "(no stack trace)");
    }
    // Reached only after an exception: the event is reported as not handled.
    return false;
}

} // namespace corvane::ui
