// The highlighter's markup is built from the user's file: any text must read
// back into runs that stay inside the plain text, or into nothing.
#include <cstddef>
#include <cstdint>

#include "foundation/editor/highlight_markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString markup =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto runs = corvane::parseHighlightMarkup(markup);
    if (!runs) return 0;
    int end = 0;
    for (const auto& span : runs->spans) {
        if (span.start < end || span.length <= 0 || span.start + span.length > runs->textLength)
            __builtin_trap();
        end = span.start + span.length;
    }
    return 0;
}
