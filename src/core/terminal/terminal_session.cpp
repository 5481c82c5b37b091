#include "core/terminal/terminal_session.h"

namespace corvane {

TerminalSession::~TerminalSession() = default;

QString TerminalSession::serverName() const {
    return QString::fromStdString(args_.server.name);
}

} // namespace corvane
