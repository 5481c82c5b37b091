// Snippet files come from anywhere the user found them: reading one, or
// scanning a script for placeholders, ends in snippets or a refusal.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "core/snippet/snippet_list_json.h"
#include "core/snippet/snippet_placeholders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Scripts arrive in the same files.
    (void)corvane::terminalPlaceholders(text);
    try {
        (void)corvane::readSnippetList(text);
    } catch (const std::exception&) {
        // Refusals are the expected outcome for most inputs.
    }
    return 0;
}
