/*
 * Carries one snippet from the provider into an edit form and back. load picks the snippet and
 * copies its tags and auto-run ids into working lists; the tag and auto-run methods change just
 * those lists, and nothing is stored until save builds a new snippet from them and the page's
 * fields. editing_ holds the snippet as last loaded or saved, and whether it is set decides if
 * save starts with an update or an add.
 */
#include "ui/snippet/snippet_edit_model.h"

#include <algorithm>

#include "core/server/server_provider.h"
#include "core/snippet/snippet_fmt.h"
#include "core/snippet/snippet_provider.h"
#include "core/snippet/snippet_run.h"
#include "ui/server_edit/server_edit_model.h"
#include "ui/snippet/snippet_source.h"

namespace corvane::ui {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList texts(const std::vector<std::string>& list) {
    QStringList out;
    for (const auto& s : list)
        out << q(s);
    return out;
}

template <std::size_t N> QStringList texts(const std::array<std::string_view, N>& list) {
    QStringList out;
    for (auto s : list)
        out << QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    return out;
}

// An empty list is stored as no value at all, the counterpart of load, which reads a missing list
// as empty.
std::optional<std::vector<std::string>> noneIfEmpty(const std::vector<std::string>& list) {
    if (list.empty()) return std::nullopt;
    return list;
}

} // namespace

SnippetEditModel::SnippetEditModel(QObject* parent) : QObject(parent) {}

QVariantMap SnippetEditModel::load(const QString& name) {
    SnippetProvider* provider = snippetProvider();
    // Reset first, so an empty or unknown name leaves no trace of the snippet opened before and
    // the form starts as a new one.
    editing_.reset();
    if (provider && !name.isEmpty()) editing_ = provider->find(name.toStdString());
    tags_ = editing_ ? editing_->tags.value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    autoRunOn_ =
        editing_ ? editing_->autoRunOn.value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    Q_EMIT loaded();
    Q_EMIT formChanged();
    if (!editing_) return {{"name", QString()}, {"note", QString()}, {"script", QString()}};
    return {{"name", q(editing_->name)},
            {"note", q(editing_->note.value_or(""))},
            {"script", q(editing_->script)}};
}

bool SnippetEditModel::save(const QVariantMap& fields) {
    Snippet snippet;
    snippet.name = fields.value("name").toString().toStdString();
    snippet.script = fields.value("script").toString().toStdString();
    const std::string note = fields.value("note").toString().toStdString();
    if (!note.empty()) snippet.note = note;
    snippet.tags = noneIfEmpty(tags_);
    snippet.autoRunOn = noneIfEmpty(autoRunOn_);

    SnippetProvider* provider = snippetProvider();
    if (snippet.name.empty() || snippet.script.empty() || !provider) {
        showNotice(qtTrId("empty"));
        return false;
    }
    std::optional<SnippetProvider::Refusal> refusal;
    // The old snippet goes along with the new one, since the name may have changed in the form. A
    // notFound answer is replaced by add's, so a name clash met while adding is still reported
    // below.
    if (editing_) refusal = provider->update(*editing_, snippet);
    // Deleted elsewhere while this screen was open: saving brings it back.
    if (!editing_ || refusal == SnippetProvider::Refusal::notFound) refusal = provider->add(snippet);
    if (refusal == SnippetProvider::Refusal::nameTaken) {
        showNotice(qtTrId("snippetNameTaken").arg(q(snippet.name)));
        return false;
    }
    if (refusal) {
        showNotice(qtTrId("empty"));
        return false;
    }
    // From here on the saved snippet is the one being edited, so saving again updates it rather
    // than adding a second.
    editing_ = snippet;
    return true;
}

void SnippetEditModel::remove() {
    if (!editing_) return;
    if (SnippetProvider* provider = snippetProvider()) provider->del(*editing_);
    // With nothing being edited, a later save adds the form as a new snippet.
    editing_.reset();
}

void SnippetEditModel::addTag(const QString& tag) {
    const std::string t = tag.trimmed().toStdString();
    // Tags are compared after trimming: " web " is dropped when "web" is already there, and a
    // blank entry adds nothing.
    if (t.empty() || std::find(tags_.begin(), tags_.end(), t) != tags_.end()) return;
    tags_.push_back(t);
    Q_EMIT formChanged();
}

void SnippetEditModel::removeTag(const QString& tag) {
    if (std::erase(tags_, tag.toStdString()) > 0) Q_EMIT formChanged();
}

// serverName gives nothing when there is no server provider either, so every id is dropped in that
// case. The signal goes out only if an id was removed.
void SnippetEditModel::pruneAutoRun() {
    if (std::erase_if(autoRunOn_, [this](const std::string& id) { return !serverName(id); }) > 0)
        Q_EMIT formChanged();
}

void SnippetEditModel::setAutoRun(const QStringList& ids) {
    // Replaces the whole choice, keeping the first of repeated ids in place: b, a, b becomes b, a.
    autoRunOn_.clear();
    for (const QString& id : ids)
        if (std::find(autoRunOn_.begin(), autoRunOn_.end(), id.toStdString()) == autoRunOn_.end())
            autoRunOn_.push_back(id.toStdString());
    Q_EMIT formChanged();
}

QString SnippetEditModel::snippetName() const {
    return editing_ ? q(editing_->name) : QString();
}

QStringList SnippetEditModel::tags() const {
    return texts(tags_);
}

QStringList SnippetEditModel::allTags() const {
    SnippetProvider* provider = snippetProvider();
    return provider ? texts(provider->tags.value()) : QStringList();
}

QStringList SnippetEditModel::autoRunOn() const {
    return texts(autoRunOn_);
}

QString SnippetEditModel::autoRunText() const {
    QStringList names;
    for (const auto& id : autoRunOn_)
        names << q(serverName(id).value_or(id));
    return names.join(QStringLiteral(", "));
}

QVariantList SnippetEditModel::serverChoices() const {
    QVariantList out;
    ServerProvider* servers = ServerEditModel::providerInUse();
    if (!servers) return out;
    for (const auto& id : servers->serverOrder.value())
        if (auto name = serverName(id)) out.append(QVariantMap{{"id", q(id)}, {"name", q(*name)}});
    return out;
}

// No provider and an unknown id look the same to callers: both give no name.
std::optional<std::string> SnippetEditModel::serverName(const std::string& id) const {
    ServerProvider* servers = ServerEditModel::providerInUse();
    auto node = servers ? servers->pick(id) : nullptr;
    if (!node) return std::nullopt;
    return node->value().spi.name;
}

QStringList SnippetEditModel::serverPlaceholders() {
    return texts(SnippetX::serverPlaceholders);
}

QStringList SnippetEditModel::keyPrefixes() {
    return texts(SnippetX::keyPrefixes);
}

} // namespace corvane::ui
