// corvane-cli servers: the server records in the app's store, without the UI.
//   servers import FILE   adds or replaces the records of a JSON list
//   servers list [--json] the records in the user's order, passwords left out
//   servers remove ID     deletes one record

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "cli/app_session.h"
#include "cli/input_file.h"
#include "cli/record_command.h"
#include "cli/stored_records.h"
#include "cli/subcommand.h"
#include "core/server/server_store.h"
#include "core/server/spi.h"
#include "core/setting/setting_store.h"
#include "core/store/json_read.h"
#include "core/store/stores.h"
#include "foundation/utils/short_id.h"

namespace corvane::cli {
namespace {

// Imports, lists and removes server records by working on two pieces of stored state: the records
// themselves, keyed by id, and the serverOrder setting, a list of those ids. Import and remove
// have to update both so that the order matches the records. runServers parses the arguments,
// opens the session and hands over to one helper per action. Import reads and checks the whole
// file before it touches either store.
constexpr std::string_view usage =
    "usage: corvane-cli servers import FILE [--verbose]\n"
    "       corvane-cli servers list [--json] [--verbose]\n"
    "       corvane-cli servers remove ID [--verbose]\n"
    "  import reads a JSON list of server records (one record alone is fine)\n"
    "  and adds them, replacing records with the same id; a record without an\n"
    "  id gets a new one. Nothing is imported when any record is invalid.\n"
    "  list prints the records in the user's order (--json: as records,\n"
    "  without passwords). remove deletes the record with that id.\n";

// The records of `text`, all checked before any is stored.
std::vector<Spi> readRecords(const std::string& text) {
    // Errors here and in the loop leave as exceptions, which importRecords turns into one message
    // and exit status 1.
    const Json doc = Json::parse(text);
    if (!doc.is_array() && !doc.is_object()) throw json::RecordJsonError("expected a list of server records");
    std::vector<Spi> records;
    // A single object is wrapped in a one-element array so the loop below handles both forms.
    const Json list = doc.is_array() ? doc : Json::array({doc});
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            if (!list[i].is_object()) throw json::RecordJsonError("not an object");
            Spi spi = Spi::fromJson(list[i]);
            // Filled in here because importRecords uses the id as the store key and as the entry
            // in the order list.
            if (spi.id.empty()) spi.id = ShortId::generate();
            if (spi.ip.empty() || spi.user.empty()) throw json::RecordJsonError("ip and user are required");
            // Both ends are allowed: 1 and 65535 pass, 0 and 65536 are refused.
            if (spi.port < 1 || spi.port > 65535) throw json::RecordJsonError("port out of range");
            records.push_back(std::move(spi));
        } catch (const std::exception& e) {
            // Prefixes the position counted from 1, so a failure at i = 2 reads "record 3: ...".
            // The checks above throw inside the same try and get the prefix too.
            throw json::RecordJsonError("record " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return records;
}

int importRecords(const std::string& path, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        err << "corvane-cli servers: cannot read " << path << "\n";
        return 1;
    }
    std::vector<Spi> records;
    try {
        records = readRecords(*text);
    } catch (const std::exception& e) {
        err << "corvane-cli servers: " << path << ": " << e.what() << "\n";
        return 1;
    }
    auto& store = Stores::server();
    // Fetched once, extended in the loop and written back once after it.
    std::vector<std::string> order = Stores::setting().serverOrder.fetch();
    int added = 0, replaced = 0;
    for (const Spi& spi : records) {
        // Must run before put, since afterwards the id would be found either way. If a new id
        // occurs twice in the file, the first counts as added and the second as replaced.
        store.getRaw(spi.id) ? ++replaced : ++added;
        store.put(spi);
        // A replaced record keeps its position; a new one goes to the end, in file order.
        if (std::find(order.begin(), order.end(), spi.id) == order.end()) order.push_back(spi.id);
    }
    Stores::setting().serverOrder.put(order);
    out << "imported " << records.size() << " server(s): " << added << " added, " << replaced
        << " replaced\n";
    return 0;
}

int listRecords(bool asJson, std::ostream& out) {
    const std::vector<Spi> records = orderedServers();
    if (asJson) {
        Json list = Json::array();
        for (const Spi& spi : records) {
            Json j = spi.toJson();
            // Drops the key from the JSON copy only; the stored record is untouched.
            j.erase("pwd");
            list.push_back(std::move(j));
        }
        out << list.dump(2) << "\n";
        return 0;
    }
    for (const Spi& spi : records) {
        // Columns are separated by tabs. The tags column is left out entirely when there are none,
        // so such a line has three columns instead of four.
        out << spi.id << "\t" << spi.name << "\t" << spi.oldId();
        if (spi.tags && !spi.tags->empty()) {
            out << "\t";
            for (std::size_t i = 0; i < spi.tags->size(); ++i)
                out << (i ? "," : "") << (*spi.tags)[i];
        }
        out << "\n";
    }
    return 0;
}

int removeRecord(const std::string& id, std::ostream& out, std::ostream& err) {
    auto& store = Stores::server();
    // An unknown id ends here, before the record store or the order list is changed.
    if (!store.getRaw(id)) {
        err << "corvane-cli servers: no server with id " << id << "\n";
        return 1;
    }
    store.remove(id);
    std::vector<std::string> order = Stores::setting().serverOrder.fetch();
    // std::erase returns how many entries it removed, so the setting is written only when the id
    // was in it.
    if (std::erase(order, id) > 0) Stores::setting().serverOrder.put(order);
    out << "removed " << id << "\n";
    return 0;
}

int runServers(Args args, std::ostream& out, std::ostream& err) {
    const auto parsed = parseRecordCommand("servers", args, usage,
                                           {{"import", {}}, {"list", {"--json"}}, {"remove", {}}}, out, err);
    // An int means the run is already over and holds its exit code; otherwise the variant holds
    // the parsed command.
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const RecordCommand& cmd = std::get<RecordCommand>(parsed);
    // Opened only once the arguments are accepted, and alive until the chosen helper has returned.
    AppSession session(err, cmd.verbose);
    if (cmd.action == "import") return importRecords(cmd.operand, out, err);
    if (cmd.action == "list") return listRecords(cmd.has("--json"), out);
    // Handles whatever is left, so an action added to the table above needs its own branch before
    // this line.
    return removeRecord(cmd.operand, out, err);
}

const SubcommandRegistration reg{{"servers", "import, list or remove server records", &runServers}};

} // namespace
} // namespace corvane::cli
