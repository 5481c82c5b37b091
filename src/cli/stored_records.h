#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/server/spi.h"
#include "core/snippet/snippet.h"

// The app's records as its lists show them. Needs an open AppSession.
namespace corvane::cli {

// The servers in the user's order; those missing from it last, in store order.
std::vector<Spi> orderedServers();

// The server with that id, else the one server of that name; none when no
// server or two servers have that name (the id must be given then).
std::optional<Spi> findServer(const std::string& key);

// The snippets as the app's list loads them: the saved order first, then
// the others in store order (names of deleted snippets leave the setting).
std::vector<Snippet> orderedSnippets();

} // namespace corvane::cli
