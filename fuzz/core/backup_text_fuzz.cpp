// Backup texts come from files, the clipboard and other devices' uploads:
// reading one (either version, with or without the envelope) ends in a
// document or a refusal.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "core/backup/mergeable.h"
#include "foundation/utils/cryptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)corvane::Cryptor::isEncrypted(text);
    try {
        auto read = corvane::MergeableUtils::fromJsonString(text);
        (void)read.document->sectionCounts();
    } catch (const std::exception&) {
        // Refusals are the expected outcome for most inputs.
    }
    return 0;
}
