// corvane-cli snippets: the snippets in the app's store, without the UI.
//   snippets import FILE [--replace]  adds the snippets of a JSON list
//   snippets list [--json]            the snippets in the user's order
//   snippets remove NAME              deletes one snippet

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/app_session.h"
#include "cli/input_file.h"
#include "cli/record_command.h"
#include "cli/stored_records.h"
#include "cli/subcommand.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_list_json.h"
#include "core/snippet/snippet_store.h"
#include "core/store/json_read.h"
#include "core/store/stores.h"

namespace corvane::cli {
namespace {

// Imports, lists and removes snippets, which the store keys by name. runSnippets parses the
// arguments, opens the session and calls one helper per action. Import goes through stages that
// each can end the run with nothing written: read, size limit, parse, name check, and then a
// single putAll for the whole list. Removal also takes the name out of the snippetOrder setting.
constexpr std::string_view usage =
    "usage: corvane-cli snippets import FILE [--replace] [--verbose]\n"
    "       corvane-cli snippets list [--json] [--verbose]\n"
    "       corvane-cli snippets remove NAME [--verbose]\n"
    "  import reads a JSON list of snippets ({\"name\", \"script\", \"tags\",\n"
    "  \"note\", \"autoRunOn\"}; one snippet alone is fine) and adds them. A name\n"
    "  already in use is refused unless --replace is given. Nothing is imported\n"
    "  when any entry is refused; the message names the entry.\n"
    "  list prints the snippets in the user's order (--json: as a list of\n"
    "  snippets, the form import reads). remove deletes the snippet NAME.\n";

// Larger than any list of snippets a person keeps.
constexpr std::size_t maxImportBytes = 16 * 1024 * 1024;

int importSnippets(const std::string& path, bool replace, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        err << "corvane-cli snippets: cannot read " << path << "\n";
        return 1;
    }
    // A file of exactly 16 MB still passes. The test comes before parsing, so an oversized text is
    // not turned into JSON.
    if (text->size() > maxImportBytes) {
        err << "corvane-cli snippets: " << path << ": larger than " << maxImportBytes / (1024 * 1024)
            << " MB\n";
        return 1;
    }
    std::vector<Snippet> snippets;
    try {
        // An exception for any part of the list refuses the whole file.
        snippets = readSnippetList(*text);
    } catch (const std::exception& e) {
        err << "corvane-cli snippets: " << path << ": " << e.what() << "\n";
        return 1;
    }
    auto& store = Stores::snippet();
    int replaced = 0;
    for (std::size_t i = 0; i < snippets.size(); ++i) {
        // This pass writes nothing. Without --replace it stops at the first name in use and can
        // give the entry's number, counted from 1; with --replace it only counts for the summary.
        if (!store.have(snippets[i])) continue;
        if (!replace) {
            err << "corvane-cli snippets: " << path << ": entry " << i + 1 << ": a snippet named \""
                << snippets[i].name << "\" exists (--replace replaces it)\n";
            return 1;
        }
        ++replaced;
    }
    std::string taken;
    // The store can still find a name in use that was free during the loop above. It then reports
    // the name in `taken`; when that stays empty, the write itself failed.
    if (!store.putAll(snippets, replace, &taken)) {
        if (!taken.empty())
            err << "corvane-cli snippets: a snippet named \"" << taken
                << "\" was added meanwhile; nothing was imported\n";
        else
            err << "corvane-cli snippets: the store refused the write; nothing was imported\n";
        return 1;
    }
    // With 5 entries of which 2 names existed, this prints "3 added, 2 replaced".
    out << "imported " << snippets.size() << " snippet(s): " << snippets.size() - replaced << " added, "
        << replaced << " replaced\n";
    return 0;
}

std::string firstLine(const std::string& text) {
    // Without a line feed, find returns npos and substr gives the whole text.
    return text.substr(0, text.find('\n'));
}

int listSnippets(bool asJson, std::ostream& out) {
    const std::vector<Snippet> snippets = orderedSnippets();
    if (asJson) {
        json::Json list = json::Json::array();
        for (const Snippet& s : snippets)
            list.push_back(s.toJson());
        // The replace handler substitutes invalid UTF-8 in a snippet, where the default would
        // throw and lose the listing.
        out << list.dump(2, ' ', false, json::Json::error_handler_t::replace) << "\n";
        return 0;
    }
    // Name, tags, then what the app's list shows under the name.
    for (const Snippet& s : snippets) {
        // The tabs on both sides of the tags are written even when there are none, so the text is
        // the third column in each line.
        out << s.name << "\t";
        if (s.tags)
            for (std::size_t i = 0; i < s.tags->size(); ++i)
                out << (i ? "," : "") << "#" << (*s.tags)[i];
        // The script is shown only when there is no note at all; a note that is present but empty
        // gives an empty column.
        out << "\t" << firstLine(s.note.value_or(s.script)) << "\n";
    }
    return 0;
}

int removeSnippet(const std::string& name, std::ostream& out, std::ostream& err) {
    auto& store = Stores::snippet();
    // A key the store keeps for itself is reported as missing, even though getRaw may find it, so
    // it cannot be deleted by name.
    if (!store.getRaw(name) || store::isInternalKey(name)) {
        err << "corvane-cli snippets: no snippet named \"" << name << "\"\n";
        return 1;
    }
    // Comes before the order is changed, so a refused removal leaves the snippet in its place in
    // the list.
    if (!store.remove(name)) {
        err << "corvane-cli snippets: the store refused the write\n";
        return 1;
    }
    std::vector<std::string> order = Stores::setting().snippetOrder.fetch();
    // Writes the setting only when the name was actually in the list.
    if (std::erase(order, name) > 0) Stores::setting().snippetOrder.put(order);
    out << "removed " << name << "\n";
    return 0;
}

int runSnippets(Args args, std::ostream& out, std::ostream& err) {
    // The table gives each action its own options, so --replace belongs to import and --json to
    // list.
    const auto parsed = parseRecordCommand(
        "snippets", args, usage, {{"import", {"--replace"}}, {"list", {"--json"}}, {"remove", {}}}, out, err);
    // An int ends the run here with that exit code, before a session is opened.
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const RecordCommand& cmd = std::get<RecordCommand>(parsed);
    // Kept as a local so that it lasts until the helper called below has returned.
    AppSession session(err, cmd.verbose);
    if (cmd.action == "import") return importSnippets(cmd.operand, cmd.has("--replace"), out, err);
    if (cmd.action == "list") return listSnippets(cmd.has("--json"), out);
    // Reached for any action not matched above, so a new action needs its branch before this line.
    return removeSnippet(cmd.operand, out, err);
}

const SubcommandRegistration reg{{"snippets", "import, list or remove snippets", &runSnippets}};

} // namespace
} // namespace corvane::cli
