/*
 * Copies a file's bytes unchanged into a string; an empty file gives an empty string, not none.
 */
#include "cli/input_file.h"

#include <fstream>
#include <sstream>

namespace corvane::cli {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

} // namespace corvane::cli
