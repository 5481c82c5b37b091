// Cutting a status output at its marker lines: no crash on any input, and the
// result equals a plain line-by-line reading of the same text.
// Seeds and dictionary:
//   fuzz_cut -runs=1000000 -dict=fuzz/status/cut.dict <copy of the status outputs of tests/corpus>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "status/script/script_constants.h"
#include "status/text_utils.h"

namespace {

using corvane::ParsedOutput;
using corvane::ScriptConstants;

// The straightforward reading: split at line feeds, a buffer per key.
ParsedOutput reference(std::string_view output) {
    ParsedOutput out;
    std::optional<std::string> key;
    std::string buffer;
    auto store = [&] {
        if (key) out.insert_or_assign(*key, std::string(corvane::text::trim(buffer)));
        buffer.clear();
    };
    if (output.empty()) return out;
    corvane::text::forEachLine(output, [&](std::string_view line) {
        std::string_view rest;
        bool marker = false;
        if (line.starts_with(ScriptConstants::separator)) {
            rest = line.substr(ScriptConstants::separator.size());
            marker = true;
        } else if (line.starts_with(ScriptConstants::customCmdSeparator)) {
            rest = line.substr(ScriptConstants::customCmdSeparator.size());
            marker = true;
        }
        if (marker) {
            store();
            if (rest.ends_with('\r')) rest.remove_suffix(1);
            key = std::string(rest);
        } else if (key) {
            // A PowerShell host ends its lines with CR LF; the CR is no data.
            if (line.ends_with('\r')) line.remove_suffix(1);
            buffer.append(line).append("\n");
        }
    });
    store();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    ParsedOutput cut = ScriptConstants::parseScriptOutput(input);
    for (const auto& [key, text] : cut) {
        if (key.find('\n') != key.npos) std::abort();
        if (corvane::text::trim(text).size() != text.size()) std::abort();
    }
    if (size <= ScriptConstants::maxOutputBytes && cut != reference(input)) std::abort();
    return 0;
}
