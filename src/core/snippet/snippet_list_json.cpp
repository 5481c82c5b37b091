#include "core/snippet/snippet_list_json.h"

#include <map>
#include <string>

#include "core/store/json_read.h"
#include "foundation/store/store.h"
#include "status/bounded_json.h"

namespace corvane {

namespace {

// Checks one entry; the message names the reason, never a value.
Snippet readEntry(const json::Json& entry) {
    if (!entry.is_object()) throw json::RecordJsonError("not a snippet record");
    Snippet s = Snippet::fromJson(entry);
    if (s.name.empty()) throw json::RecordJsonError("the name is empty");
    if (s.script.empty()) throw json::RecordJsonError("the script is empty");
    // Such a key would overwrite the store's own bookkeeping.
    if (store::isInternalKey(s.name)) throw json::RecordJsonError("the name is reserved");
    return s;
}

} // namespace

std::vector<Snippet> readSnippetList(std::string_view text) {
    // The depth check first: anything deeper than a record with lists is
    // refused before the document is built and copied.
    (void)parseRemoteJson(text);
    const json::Json doc = json::Json::parse(text.begin(), text.end());
    if (!doc.is_array() && !doc.is_object()) throw json::RecordJsonError("expected a list of snippets");
    const json::Json list = doc.is_array() ? doc : json::Json::array({doc});
    std::vector<Snippet> out;
    std::map<std::string, std::size_t> entryOfName;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = "entry " + std::to_string(i + 1);
        Snippet s;
        try {
            s = readEntry(list[i]);
        } catch (const std::exception& e) {
            throw json::RecordJsonError(entry + ": " + e.what());
        }
        const auto [at, fresh] = entryOfName.emplace(s.name, i + 1);
        if (!fresh)
            throw json::RecordJsonError(entry + ": the name \"" + s.name + "\" is already used by entry " +
                                        std::to_string(at->second));
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace corvane
