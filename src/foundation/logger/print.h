#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "foundation/logger/logger.h"

// Quick diagnostics: a console line with the caller's source position, also
// kept in the in-memory diagnostics log. The position comes from the call
// site (a default argument), so wrappers pass their own caller's location on.
namespace corvane {

void lprint(std::string_view message, std::string_view tag = {},
            std::source_location location = std::source_location::current());

// As lprint, in debug builds only.
inline void dprint(std::string_view message, std::string_view tag = {},
                   std::source_location location = std::source_location::current()) {
#ifdef NDEBUG
    (void)message;
    (void)tag;
    (void)location;
#else
    lprint(message, tag, location);
#endif
}

// "[" + file + ":" + line + "] ", with a file under currentDir written as
// "./" + the rest of its path.
std::string sourcePosition(std::string_view file, unsigned line, std::string_view currentDir);

// The console form of a log record: "[" + logger + "][" + level + "] " +
// message, then the error and the stack trace each on a line of its own.
std::string consoleLine(const log::Record& record);

} // namespace corvane
