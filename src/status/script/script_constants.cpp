#include "status/script/script_constants.h"

#include <optional>

#include "status/text_utils.h"

namespace corvane {

std::string ScriptConstants::getCmdSeparator(std::string_view name) {
    std::string out;
    out.reserve(separator.size() + name.size());
    out.append(separator).append(name);
    return out;
}

std::string ScriptConstants::getCmdDivider(std::string_view name) {
    std::string out = "\necho ";
    out.append(getCmdSeparator(name)).append("\n\t");
    return out;
}

namespace {

// The key of a marker line, or none for an ordinary line. A PowerShell host
// ends its lines with CR LF; the CR is the line ending, not part of the name.
std::optional<std::string_view> markerKey(std::string_view line) {
    std::string_view rest;
    if (line.starts_with(ScriptConstants::separator))
        rest = line.substr(ScriptConstants::separator.size());
    else if (line.starts_with(ScriptConstants::customCmdSeparator))
        rest = line.substr(ScriptConstants::customCmdSeparator.size());
    else
        return std::nullopt;
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    return rest;
}

// What both markers start with. The cutting looks for it instead of walking
// every line: it is rarer than a line feed.
constexpr std::string_view markerStart = "Corvane";
static_assert(ScriptConstants::separator.starts_with(markerStart) &&
              ScriptConstants::customCmdSeparator.starts_with(markerStart));

} // namespace

ParsedOutput ScriptConstants::parseScriptOutput(std::string_view output) {
    ParsedOutput out;
    if (output.size() > maxOutputBytes) {
        output = output.substr(0, maxOutputBytes);
        // Drop the line cut in half so a clipped marker cannot invent a key.
        if (auto lastLf = output.rfind('\n'); lastLf != output.npos) output = output.substr(0, lastLf + 1);
    }
    if (output.empty()) return out;

    // Segments are kept as views into `output` (from the first line after the
    // marker to the end of its last line) and copied once, trimmed.
    std::optional<std::string_view> key;
    std::size_t segStart = 0;
    auto store = [&](std::size_t segEnd) {
        if (!key) return;
        std::string_view text = text::trim(output.substr(segStart, segEnd - segStart));
        // One CR before each line feed is the PowerShell line ending, not data.
        // Copied in runs between such CRs (most outputs have none).
        std::string seg;
        seg.reserve(text.size());
        std::size_t from = 0;
        for (std::size_t cr = text.find('\r'); cr != text.npos; cr = text.find('\r', cr + 1)) {
            if (cr + 1 >= text.size() || text[cr + 1] != '\n') continue;
            seg.append(text.data() + from, cr - from);
            from = cr + 1;
        }
        seg.append(text.data() + from, text.size() - from);
        out.insert_or_assign(std::string(*key), std::move(seg));
    };

    // Only a line that starts with `markerStart` can be a marker line.
    for (std::size_t pos = output.find(markerStart); pos != output.npos;
         pos = output.find(markerStart, pos)) {
        if (pos != 0 && output[pos - 1] != '\n') {
            ++pos;
            continue;
        }
        std::size_t lf = output.find('\n', pos);
        std::size_t lineEnd = lf == output.npos ? output.size() : lf;
        if (auto k = markerKey(output.substr(pos, lineEnd - pos))) {
            store(pos);
            key = k;
            segStart = lf == output.npos ? output.size() : lf + 1;
        }
        if (lf == output.npos) break;
        pos = lf + 1;
    }
    store(output.size());
    return out;
}

} // namespace corvane
