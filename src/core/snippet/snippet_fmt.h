#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/server/spi.h"
#include "core/snippet/snippet.h"

// Filling a snippet's script with the values of the server it runs on.
namespace corvane::SnippetX {

// One piece of a script cut at its placeholders ("${" + text without braces
// + "}"). Server placeholders come out already replaced, as text: a value
// such as a password holding "${ctrl+c}" must be typed as it is, never read
// as a key or a pause.
struct Piece {
    enum class Kind { text, placeholder };
    Kind kind = Kind::text;
    std::string text; // for a placeholder: exactly as written, braces included

    bool operator==(const Piece&) const = default;
};

// Where the next placeholder at or after `from` starts and how long it is;
// npos when there is none.
struct PlaceholderSpan {
    std::size_t pos = std::string_view::npos;
    std::size_t len = 0;
};
PlaceholderSpan findPlaceholder(std::string_view text, std::size_t from = 0);

// The script in order: text (server values included) and the placeholders
// that are not server values. Neighbouring text is merged into one piece.
std::vector<Piece> pieces(std::string_view script, const Spi& server);

// What a script can ask of its server: the address, the port in decimal,
// the login, the password (empty text when the server has none), the id and
// the name.
inline constexpr std::array<std::string_view, 6> serverPlaceholders{"${host}", "${port}", "${user}",
                                                                    "${pwd}",  "${id}",   "${name}"};

// The script with every server placeholder replaced by the server's value;
// every other placeholder stays as written.
std::string fmtWithSpi(std::string_view script, const Spi& server);
inline std::string fmtWithSpi(const Snippet& snippet, const Spi& server) {
    return fmtWithSpi(snippet.script, server);
}

} // namespace corvane::SnippetX
