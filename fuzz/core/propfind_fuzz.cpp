// WebDAV servers answer property queries with XML of their own making:
// reading any answer ends in entries or a refusal, within the depth bound.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/sync/propfind.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto entries = corvane::webdav::parsePropfind(text))
        for (const auto& e : *entries)
            (void)corvane::webdav::hrefName(e.href);
    return 0;
}
