/*
 * Formats console lines for log records and prints quick diagnostics. lprint writes the text with
 * its source position to stdout and passes the text without the position to DebugProvider.
 */
#include "foundation/logger/print.h"

#include <QString>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "foundation/debug/debug_provider.h"

namespace corvane {

std::string sourcePosition(std::string_view file, unsigned line, std::string_view currentDir) {
    constexpr std::string_view scheme = "file://";
    if (file.starts_with(scheme)) file.remove_prefix(scheme.size());
    std::string shown(file);
    if (!currentDir.empty()) {
        std::string prefix(currentDir);
        if (!prefix.ends_with('/')) prefix += '/';
        if (file.starts_with(prefix)) shown = "./" + std::string(file.substr(prefix.size()));
    }
    return "[" + shown + ":" + std::to_string(line) + "] ";
}

std::string consoleLine(const log::Record& record) {
    std::string line =
        "[" + record.loggerName + "][" + std::string(log::levelName(record.level)) + "] " + record.message;
    if (record.error) line.append("\n").append(*record.error);
    if (record.stackTrace) line.append("\n").append(*record.stackTrace);
    return line;
}

void lprint(std::string_view message, std::string_view tag, SourcePos location) {
    std::string text(message);
    if (!tag.empty()) text.append("\t").append(tag);

    std::error_code ec;
    // The error_code overload reports failure without throwing; the directory is then passed as
    // empty and the path is printed in full.
    const std::string cwd = std::filesystem::current_path(ec).string();
    const std::string line =
        sourcePosition(location.file, location.line, ec ? std::string() : cwd) + text;
    std::fprintf(stdout, "%s\n", line.c_str());
    // Flushed at once so the line is not left in the buffer if the program crashes.
    std::fflush(stdout);

    DebugProvider::instance().addString(QString::fromStdString(text));
}

} // namespace corvane
