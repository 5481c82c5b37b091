/*
 * Keeps the snippet list that views watch in step with the store, the saved order and the tags in
 * use. Loading merges the stored records with the order setting. Each edit is checked first, then
 * written to the store, then made in the list, and ends in changed(), which tells the views,
 * rebuilds the tags and asks for a sync.
 */
#include "core/snippet/snippet_provider.h"

#include <algorithm>
#include <unordered_set>

#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/stores.h"
#include "core/sync/sync_requester.h"

namespace corvane {

SnippetStore& SnippetProvider::store() const {
    return deps_.store ? *deps_.store : Stores::snippet();
}

SettingStore& SnippetProvider::settings() const {
    return deps_.settings ? *deps_.settings : Stores::setting();
}

void SnippetProvider::onLoad() {
    std::vector<Snippet> all = store().fetch();
    const std::vector<std::string> saved = settings().snippetOrder.fetch();
    std::vector<Snippet> ordered;
    ordered.reserve(all.size());
    std::vector<std::string> kept;
    std::unordered_set<std::string> placed;
    // With a, b, c stored and the order b, x, b, a saved, the list becomes b, a, c and the setting
    // is cut to b, a. Found snippets are erased from the fetched list, so what remains there is
    // exactly the unplaced rest, still in fetched order.
    for (const auto& name : saved) {
        if (!placed.insert(name).second) continue;
        auto it = std::find_if(all.begin(), all.end(), [&](const Snippet& s) { return s.name == name; });
        if (it == all.end()) continue;
        kept.push_back(name);
        ordered.push_back(std::move(*it));
        all.erase(it);
    }
    for (auto& rest : all)
        ordered.push_back(std::move(rest));
    // Names of snippets deleted since (or a name listed twice) leave the
    // setting; an unchanged setting is not written again.
    if (kept != saved) settings().snippetOrder.put(kept);
    snippets.set(std::move(ordered));
    _updateTags();
}

std::vector<Snippet>::const_iterator SnippetProvider::position(const std::string& name) const {
    const auto& list = snippets.value();
    return std::find_if(list.begin(), list.end(), [&](const Snippet& s) { return s.name == name; });
}

std::optional<Snippet> SnippetProvider::find(const std::string& name) const {
    auto it = position(name);
    if (it == snippets.value().end()) return std::nullopt;
    return *it;
}

bool SnippetProvider::nameTaken(const std::string& name) const {
    // The raw entry is enough here: a key counts as taken whether or not its value can be read as
    // a snippet.
    return position(name) != snippets.value().end() || store().getRaw(name).has_value();
}

std::optional<SnippetProvider::Refusal> SnippetProvider::validate(const Snippet& snippet) {
    if (snippet.name.empty()) return Refusal::emptyName;
    if (snippet.script.empty()) return Refusal::emptyScript;
    return std::nullopt;
}

std::optional<SnippetProvider::Refusal> SnippetProvider::add(const Snippet& snippet) {
    if (auto refusal = validate(snippet)) return refusal;
    if (nameTaken(snippet.name)) return Refusal::nameTaken;
    store().put(snippet);
    snippets.mutableValue().push_back(snippet);
    changed();
    return std::nullopt;
}

std::optional<SnippetProvider::Refusal> SnippetProvider::update(const Snippet& old, const Snippet& updated) {
    if (auto refusal = validate(updated)) return refusal;
    auto it = position(old.name);
    if (it == snippets.value().end()) return Refusal::notFound;
    // Keeping the old name has to skip this check, because the snippet being edited holds that
    // name itself.
    if (updated.name != old.name && nameTaken(updated.name)) return Refusal::nameTaken;
    // SnippetStore::update throws when the old entry is gone, so its presence is checked first.
    if (store().have(*it))
        store().update(*it, updated);
    else
        store().put(updated); // another process deleted it meanwhile
    auto& list = snippets.mutableValue();
    // The position was found through a const iterator, which erase on the mutable list is not
    // given directly; its offset from the start is used instead. It must be taken before the list
    // is changed.
    list.erase(list.begin() + (it - list.cbegin()));
    list.push_back(updated);
    changed();
    return std::nullopt;
}

std::optional<SnippetProvider::Refusal> SnippetProvider::del(const Snippet& snippet) {
    auto it = position(snippet.name);
    if (it == snippets.value().end()) return Refusal::notFound;
    store().remove(snippet.name);
    auto& list = snippets.mutableValue();
    list.erase(list.begin() + (it - list.cbegin()));
    changed();
    return std::nullopt;
}

void SnippetProvider::changed() {
    snippets.notify();
    _updateTags();
    // onLoad does not come through here, so loading alone does not make this request.
    SyncRequester::shared()->requestSync(syncDelayMs);
}

void SnippetProvider::_updateTags() {
    // First appearance decides the order: snippets tagged a, b and then b, c give a, b, c.
    // Rebuilding from scratch also drops a tag once its last snippet is gone.
    std::vector<std::string> all;
    for (const auto& snippet : snippets.value())
        if (snippet.tags)
            for (const auto& tag : *snippet.tags)
                if (std::find(all.begin(), all.end(), tag) == all.end()) all.push_back(tag);
    tags.set(std::move(all));
}

} // namespace corvane
