#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// JSON from a server, read with a bound on its nesting. The parser itself
// keeps its own stack, but copying, comparing and printing a document recurse
// once per level: a report nested a hundred thousand deep would take the
// whole app down the first time a status record is copied.
namespace corvane {

// Deeper than any report of the tools the status script runs.
inline constexpr int maxRemoteJsonDepth = 64;

// The document, or nlohmann::json::parse_error for text that is not JSON, or
// std::invalid_argument ("JSON nested too deeply") when arrays and objects
// nest deeper than `maxRemoteJsonDepth`.
nlohmann::json parseRemoteJson(std::string_view text);

} // namespace corvane
