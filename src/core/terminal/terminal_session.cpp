#include "core/terminal/terminal_session.h"

namespace corvane {

QString TerminalSession::serverName() const {
    return QString::fromStdString(args_.server.name);
}

} // namespace corvane
