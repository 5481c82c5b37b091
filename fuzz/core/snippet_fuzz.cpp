// Snippet scripts arrive in backups and through sync: cutting any text at
// its placeholders and turning it into key steps must end, never crash, and
// keep every byte of the script that is not a placeholder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/snippet/snippet_fmt.h"
#include "core/snippet/snippet_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    Spi server;
    server.name = "n";
    server.ip = "h";
    server.user = "u";
    server.id = "i";
    std::string joined;
    for (const auto& piece : SnippetX::pieces(script, server)) {
        if (piece.kind == SnippetX::Piece::Kind::placeholder) {
            const auto span = SnippetX::findPlaceholder(piece.text);
            if (span.pos != 0 || span.len != piece.text.size()) __builtin_trap();
        }
        joined += piece.text;
    }
    if (joined != SnippetX::fmtWithSpi(script, server)) __builtin_trap();
    for (const auto& step : SnippetX::steps(script, server))
        if (step.kind == SnippetStep::Kind::enter && step.count > SnippetX::maxEnterCount) __builtin_trap();
    return 0;
}
