/*
 * Reads and writes snippets as records keyed by their name. Because the name is the key, renaming
 * has to move an entry, while other edits write under the same key.
 */
#include "core/snippet/snippet_store.h"

#include <stdexcept>
#include <unordered_set>

#include "core/store/record_store.h"

namespace corvane {

bool SnippetStore::put(const Snippet& snippet) {
    return set(snippet.name, snippet);
}

bool SnippetStore::putAll(const std::vector<Snippet>& snippets, bool replace, std::string* taken) {
    std::vector<std::pair<std::string, store::Value>> entries;
    entries.reserve(snippets.size());
    for (const Snippet& s : snippets)
        entries.emplace_back(s.name, store::ValueCodec<Snippet>::to(s));
    return setAllStamped(entries, replace, taken);
}

void SnippetStore::del(const Snippet& snippet) {
    remove(snippet.name);
}

bool SnippetStore::have(const Snippet& snippet) const {
    return getRaw(snippet.name).has_value();
}

bool SnippetStore::update(const Snippet& old, const Snippet& updated) {
    if (!have(old)) throw std::runtime_error("Old snippet: " + old.toString() + " not found");
    // The new value is passed along with both names, so a rename and a change of content are one
    // call.
    return moveRaw(old.name, updated.name, store::Value::of(updated));
}

std::vector<Snippet> SnippetStore::fetch() {
    std::vector<Snippet> out;
    std::unordered_set<Snippet> seen;
    for (auto& [key, snippet] : fetchRecords<Snippet>(*this, className(), "Parsing Snippet from JSON")) {
        // Equal records under different keys are returned once, at their first place. The set
        // takes a copy, so moving the snippet out afterwards leaves the set intact.
        if (seen.insert(snippet).second) out.push_back(std::move(snippet));
    }
    return out;
}

} // namespace corvane
