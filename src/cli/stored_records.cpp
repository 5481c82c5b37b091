/*
 * Reads the stored servers and snippets in the order the app shows them. Servers are fetched, then
 * sorted by the saved list of ids, and the lookup by key walks that sorted result. Snippets come
 * from a temporary provider that is loaded before its list is read. Nothing is kept between calls.
 */
#include "cli/stored_records.h"

#include <algorithm>
#include <string>

#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/store/stores.h"

namespace corvane::cli {

std::vector<Spi> orderedServers() {
    std::vector<Spi> records = Stores::server().fetch();
    const std::vector<std::string> order = Stores::setting().serverOrder.fetch();
    // An id missing from the order ranks as order.size(), behind all listed ones: with order {b,
    // a}, the ids c, a, b rank 2, 1, 0.
    auto rank = [&](const Spi& s) {
        auto it = std::find(order.begin(), order.end(), s.id);
        return it == order.end() ? order.size() : static_cast<std::size_t>(it - order.begin());
    };
    // Unlisted servers share one rank, so only a stable sort keeps them in store order.
    std::stable_sort(records.begin(), records.end(),
                     [&](const Spi& a, const Spi& b) { return rank(a) < rank(b); });
    return records;
}

std::optional<Spi> findServer(const std::string& key) {
    const std::vector<Spi> servers = orderedServers();
    // Ids are tried on all servers first, so a server named like another's id cannot hide that
    // other one.
    for (const Spi& s : servers)
        if (s.id == key) return s;
    std::optional<Spi> byName;
    for (const Spi& s : servers) {
        if (s.name != key) continue;
        if (byName) return std::nullopt; // two of that name: give the id
        byName = s;
    }
    return byName;
}

std::vector<Snippet> orderedSnippets() {
    SnippetProvider provider;
    provider.load();
    return provider.snippets.value();
}

} // namespace corvane::cli
