#pragma once

#include <optional>
#include <string>

namespace corvane::cli {

// The whole file named on the command line, or none when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

} // namespace corvane::cli
