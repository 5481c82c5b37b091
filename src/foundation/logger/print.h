#pragma once

#include <string>
#include <string_view>

#include "foundation/logger/logger.h"

// Quick diagnostics: a console line with the caller's source position, also
// kept in the in-memory diagnostics log. The position comes from the call
// site (a default argument), so wrappers pass their own caller's location on.
namespace corvane {

// The caller's file and line. std::source_location would do, but clang 14
// (the fuzzing compiler here) lacks it; the builtins exist in GCC, Clang and MSVC.
struct SourcePos {
    const char* file;
    unsigned line;
    static SourcePos current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
};

void lprint(std::string_view message, std::string_view tag = {},
            SourcePos location = SourcePos::current());

// As lprint, in debug builds only.
inline void dprint(std::string_view message, std::string_view tag = {},
                   SourcePos location = SourcePos::current()) {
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
