#include "cli/stored_records.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/stores.h"

namespace corvane::cli {

std::vector<Spi> orderedServers() {
    std::vector<Spi> records = Stores::server().fetch();
    const std::vector<std::string> order = Stores::setting().serverOrder.fetch();
    auto rank = [&](const Spi& s) {
        auto it = std::find(order.begin(), order.end(), s.id);
        return it == order.end() ? order.size() : static_cast<std::size_t>(it - order.begin());
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const Spi& a, const Spi& b) { return rank(a) < rank(b); });
    return records;
}

std::vector<Snippet> orderedSnippets() {
    std::vector<Snippet> all = Stores::snippet().fetch();
    const std::vector<std::string> order = Stores::setting().snippetOrder.fetch();
    std::vector<Snippet> out;
    out.reserve(all.size());
    std::set<std::string> placed;
    for (const std::string& name : order) {
        if (!placed.insert(name).second) continue;
        auto it = std::find_if(all.begin(), all.end(), [&](const Snippet& s) { return s.name == name; });
        if (it != all.end()) out.push_back(*it);
    }
    for (const Snippet& s : all)
        if (!placed.contains(s.name)) out.push_back(s);
    return out;
}

} // namespace corvane::cli
