#include "status/bounded_json.h"

#include <stdexcept>

namespace corvane {

namespace {

// One pass over the text, before anything is built: brackets inside strings
// do not count. Text that is not JSON at all is left to the parser.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxRemoteJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

nlohmann::json parseRemoteJson(std::string_view text) {
    if (nestsTooDeep(text)) throw std::invalid_argument("JSON nested too deeply");
    return nlohmann::json::parse(text.begin(), text.end());
}

} // namespace corvane
