#pragma once

#include <string>
#include <string_view>
#include <vector>

// Some placeholders of a snippet only mean something to a terminal (keys
// pressed with a modifier, Enter presses, pauses) and cannot be sent to a
// command that runs without one.
namespace corvane {

// Whether a terminal would act on `placeholder` ("${ctrl+c}", "${ALT+f}",
// "${enter:2}", "${sleep:1}") instead of typing it; case is ignored.
bool needsTerminal(std::string_view placeholder);

// The placeholders of `script` that need a terminal, each once, in order.
std::vector<std::string> terminalPlaceholders(std::string_view script);

} // namespace corvane
