#pragma once

#include <QObject>

#include <optional>
#include <string>
#include <vector>

#include "core/snippet/snippet.h"
#include "foundation/model/provider.h"
#include "foundation/model/rnode.h"

namespace corvane {

class SettingStore;
class SnippetStore;

// The snippet list in display order and the tags in use. The order is the
// setting snippetOrder at load; snippets added or edited since sit at the
// end until the next load. UI thread only. A QObject so that views can
// tell when it is gone.
class SnippetProvider : public QObject, public Provider {
public:
    struct Deps {
        SnippetStore* store = nullptr;    // null: Stores::snippet()
        SettingStore* settings = nullptr; // null: Stores::setting()
    };

    // Why a change was not made. A snippet's name is its store key, so a
    // second snippet under a taken name would overwrite the first.
    enum class Refusal { emptyName, emptyScript, nameTaken, notFound };

    SnippetProvider() = default;
    explicit SnippetProvider(Deps deps, QObject* parent = nullptr) : QObject(parent), deps_(deps) {}

    std::string typeName() const override { return "SnippetProvider"; }

    VNode<std::vector<Snippet>> snippets;
    // Every tag of any snippet, each once, in list order.
    VNode<std::vector<std::string>> tags;

    // The snippet of that name in the list.
    std::optional<Snippet> find(const std::string& name) const;
    // Whether another snippet (in the list, or only in the store when another
    // process wrote it) holds this name.
    bool nameTaken(const std::string& name) const;

    // Each returns the refusal and changes nothing, or none once done; a
    // done change asks the backup sync for a run after syncDelayMs.
    std::optional<Refusal> add(const Snippet& snippet);
    // Replaces `old` (found by name) with `updated`; a rename moves the
    // store entry to the new name.
    std::optional<Refusal> update(const Snippet& old, const Snippet& updated);
    std::optional<Refusal> del(const Snippet& snippet);

    static constexpr int syncDelayMs = 1000;

protected:
    void onLoad() override;

private:
    std::vector<Snippet>::const_iterator position(const std::string& name) const;
    static std::optional<Refusal> validate(const Snippet& snippet);
    void _updateTags();
    void changed();

    SnippetStore& store() const;
    SettingStore& settings() const;

    Deps deps_;
};

} // namespace corvane
