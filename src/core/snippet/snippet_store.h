#pragma once

#include <string>
#include <vector>

#include "core/snippet/snippet.h"
#include "foundation/store/hive_store.h"

namespace corvane {

// Snippets by name (box "snippet").
class SnippetStore : public store::HiveStore {
public:
    SnippetStore() : HiveStore("snippet") {}

    // False (logged) when the write failed.
    bool put(const Snippet& snippet);
    // Stores every snippet under its name in one write: all or none. Unless
    // `replace`, a name already stored writes nothing and is named in `taken`.
    // False when nothing was written.
    bool putAll(const std::vector<Snippet>& snippets, bool replace, std::string* taken = nullptr);
    // Removes the entry under the snippet's name.
    void del(const Snippet& snippet);
    bool have(const Snippet& snippet) const;
    // Replaces `old` by `updated` in one write, so a rename never loses the
    // snippet; false (logged) when the write failed. Throws
    // std::runtime_error ("Old snippet: <snippet> not found") when `old` is
    // not stored.
    bool update(const Snippet& old, const Snippet& updated);

    // Every snippet in key order, equal snippets once. Entries that a backup
    // merge left as JSON maps are converted and written back as records;
    // unreadable ones are logged and skipped.
    std::vector<Snippet> fetch();

protected:
    std::string className() const override { return "SnippetStore"; }
};

} // namespace corvane
