// corvane-cli run: one command, or a snippet filled in for each server, on
// many servers at once over the app's own connections. Each server's output
// is printed as one block as soon as that server is done, so a slow server
// holds up no other's.

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/app_session.h"
#include "cli/stored_records.h"
#include "cli/subcommand.h"
#include "core/server/batch_run.h"
#include "core/server/gen_client.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_fmt.h"
#include "core/snippet/snippet_placeholders.h"
#include "core/snippet/snippet_provider.h"
#include "core/store/stores.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli run (--server ID ... | --tag TAG ... | --all)\n"
    "                       (--snippet NAME | -- COMMAND...) [--json] [--timeout SECONDS] [--verbose]\n"
    "  runs the command on every chosen server at once (at most the setting\n"
    "  runConcurrency at a time, default 16) and prints each server's output as\n"
    "  one block under its name as the server finishes. --server may be given\n"
    "  several times; --tag picks the servers with any of the tags given.\n"
    "  --snippet runs a stored snippet with ${host}, ${port}, ${user}, ${pwd},\n"
    "  ${id} and ${name} filled in for each server; a snippet that presses keys\n"
    "  or pauses (${ctrl+...}, ${alt+...}, ${enter...}, ${sleep...}) needs a\n"
    "  terminal and is refused. After --, the rest is the command.\n"
    "  A login gets three connection time-outs (the timeOut setting), at least\n"
    "  10 s; the command then gets --timeout seconds (default 60). A server that\n"
    "  misses either is cut off and reported failed.\n"
    "  --json prints one object per server: id, name, exitCode, stdout, stderr\n"
    "  (and err with kind and message when the server failed).\n"
    "  The exit status is 1 when any server failed (connection, login, time-out\n"
    "  or a non-zero exit), 0 otherwise. Nothing is asked: a login that needs an\n"
    "  answer fails.\n";

constexpr int defaultRunTimeoutSeconds = 60;
constexpr int maxRunTimeoutSeconds = 24 * 60 * 60;

// After parseArgs has accepted the arguments, exactly one of ids, tags and all is in use, and
// exactly one of snippet and command is set. The code below relies on both; a help request returns
// before they are checked.
struct RunArgs {
    std::vector<std::string> ids;
    std::vector<std::string> tags;
    bool all = false;
    std::optional<std::string> snippet;
    std::optional<std::string> command; // the words after "--", joined by blanks
    bool asJson = false;
    bool verbose = false;
    bool help = false;
    int timeoutSeconds = defaultRunTimeoutSeconds;
};

// The arguments, or an error message for the usage text.
std::variant<RunArgs, std::string> parseArgs(Args args) {
    RunArgs r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--") {
            std::string cmd;
            // The words are joined as the local shell delivered them, without quoting again: `--
            // df -h /` becomes "df -h /". The loop takes everything up to the end, so options for
            // this program have to stand before the "--".
            for (std::size_t j = i + 1; j < args.size(); ++j)
                cmd += (j > i + 1 ? " " : "") + std::string(args[j]);
            if (cmd.empty()) return std::string("-- needs a command");
            r.command = std::move(cmd);
            break;
        }
        if (a == "-h" || a == "--help") {
            r.help = true;
            return r;
        }
        if (a == "--all") {
            r.all = true;
        } else if (a == "--json") {
            r.asJson = true;
        } else if (a == "--verbose") {
            r.verbose = true;
        } else if (a == "--server" || a == "--tag" || a == "--snippet" || a == "--timeout") {
            if (i + 1 >= args.size()) return std::string(a) + " needs a value";
            // The next argument is taken as the value whatever it looks like: `--server --all`
            // asks for a server with the id "--all".
            const std::string_view v = args[++i];
            if (a == "--server") {
                r.ids.emplace_back(v);
            } else if (a == "--tag") {
                r.tags.emplace_back(v);
            } else if (a == "--snippet") {
                if (r.snippet) return std::string("--snippet is given once");
                r.snippet = std::string(v);
            } else {
                int n = 0;
                const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                // The number has to fill the whole word, so "90s" is refused although it starts
                // with digits. Text that is no number and values too large for an int fail through
                // ec.
                if (ec != std::errc{} || end != v.data() + v.size() || n < 1 || n > maxRunTimeoutSeconds)
                    return "--timeout takes 1 to " + std::to_string(maxRunTimeoutSeconds) + " seconds";
                r.timeoutSeconds = n;
            }
        } else {
            return "unknown argument " + std::string(a);
        }
    }
    // Counts the kinds of choice, not the values: `--server a --server b` counts as 1 and passes,
    // while `--server a --all` counts as 2 and is refused, as is 0 when nothing was chosen.
    const int choices = int(!r.ids.empty()) + int(!r.tags.empty()) + int(r.all);
    if (choices != 1) return std::string("choose the servers with one of --server, --tag or --all");
    // The two are equal when both or neither are given, so this one test refuses both cases.
    if (r.snippet.has_value() == r.command.has_value())
        return std::string("give either --snippet NAME or -- COMMAND");
    return r;
}

// One match is enough, and the tag has to be equal in full. A server without a tag list matches
// nothing.
bool hasTag(const Spi& spi, const std::vector<std::string>& tags) {
    if (!spi.tags) return false;
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) {
        return std::find(spi.tags->begin(), spi.tags->end(), t) != spi.tags->end();
    });
}

// The chosen servers in the order given (--server) or the user's order, or
// an error message.
std::variant<std::vector<Spi>, std::string> chooseServers(const RunArgs& r) {
    // One snapshot of the stored servers serves the whole choice. A list that is returned is not
    // empty: the --server branch has found each id it was given, and the other branch turns an
    // empty result into a message.
    const std::vector<Spi> stored = orderedServers();
    std::vector<Spi> chosen;
    if (!r.ids.empty()) {
        std::vector<std::string> unknown;
        std::set<std::string> seen;
        for (const std::string& id : r.ids) {
            // insert() reports false for an id seen before, so `a b a` runs a and b once each, in
            // that order, and an unknown id is named once in the message.
            if (!seen.insert(id).second) continue;
            auto it = std::find_if(stored.begin(), stored.end(), [&](const Spi& s) { return s.id == id; });
            if (it == stored.end())
                unknown.push_back(id);
            else
                chosen.push_back(*it);
        }
        // Unknown ids are gathered first and reported together. A single one stops the whole run,
        // so no command is started on just a part of the servers asked for.
        if (!unknown.empty()) {
            std::string msg = "no server with id";
            for (const auto& id : unknown)
                msg += " " + id;
            return msg;
        }
        return chosen;
    }
    for (const Spi& s : stored)
        if (r.all || hasTag(s, r.tags)) chosen.push_back(s);
    if (chosen.empty()) {
        if (r.all) return std::string("no servers (add some with `corvane-cli servers import FILE`)");
        std::string msg = "no server has the tag";
        for (const auto& t : r.tags)
            msg += " " + t;
        return msg;
    }
    return chosen;
}

void printBlock(const BatchRunResult& r, std::ostream& out) {
    out << "=== " << r.name << " (" << r.id << "): ";
    // The failure is tested first, so a result that carries both a failure and an exit code is
    // headed by the failure.
    if (r.failure)
        out << "failed: " << r.failure->kind << ": " << r.failure->message;
    else if (r.exitCode)
        out << "exit " << *r.exitCode;
    else
        out << "no exit code";
    out << " ===\n";
    auto put = [&out](const QByteArray& bytes) {
        // Written by length, so zero bytes in the output do not cut it short. The newline is added
        // when missing, so the next header starts on a line of its own.
        out.write(bytes.constData(), bytes.size());
        if (!bytes.endsWith('\n')) out << "\n";
    };
    if (!r.out.isEmpty()) put(r.out);
    if (!r.err.isEmpty()) {
        out << "--- stderr ---\n";
        put(r.err);
    }
    if (r.truncated) out << "--- output cut: more than the limit per stream ---\n";
}

void printJson(const BatchRunResult& r, std::ostream& out) {
    nlohmann::ordered_json j;
    j["id"] = r.id;
    j["name"] = r.name;
    j["exitCode"] = r.exitCode ? nlohmann::ordered_json(*r.exitCode) : nlohmann::ordered_json(nullptr);
    j["stdout"] = r.out.toStdString();
    j["stderr"] = r.err.toStdString();
    // This key and err are present only when they apply, unlike exitCode, which is there as null
    // when the command gave none.
    if (r.truncated) j["truncated"] = true;
    if (r.failure) j["err"] = {{"kind", r.failure->kind}, {"message", r.failure->message}};
    // One object per line. Command output may be in any encoding; bytes that are not valid UTF-8
    // become U+FFFD, where the default handler would throw.
    out << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

int runRun(Args args, std::ostream& out, std::ostream& err) {
    auto parsed = parseArgs(args);
    if (auto* msg = std::get_if<std::string>(&parsed)) {
        err << "corvane-cli run: " << *msg << "\n" << usage;
        return usageExitCode;
    }
    const RunArgs& r = std::get<RunArgs>(parsed);
    if (r.help) {
        out << usage;
        return 0;
    }

    AppSession session(err, r.verbose);
    auto servers = chooseServers(r);
    if (auto* msg = std::get_if<std::string>(&servers)) {
        err << "corvane-cli run: " << *msg << "\n";
        return 1;
    }
    // Holds the snippet itself, so it stays valid after the SnippetProvider in the block below is
    // gone.
    std::optional<Snippet> snippet;
    if (r.snippet) {
        SnippetProvider snippets;
        snippets.load();
        snippet = snippets.find(*r.snippet);
        if (!snippet) {
            err << "corvane-cli run: no snippet named \"" << *r.snippet << "\"\n";
            return 1;
        }
        // Refused before any server is touched: sent to a command, these
        // would reach the shell as text instead of keys and pauses.
        if (const auto keys = terminalPlaceholders(snippet->script); !keys.empty()) {
            err << "corvane-cli run: the snippet \"" << snippet->name << "\" needs a terminal for";
            for (const auto& k : keys)
                err << " " << k;
            err << "; run it in a terminal instead\n";
            return 1;
        }
    }

    // Each job carries its final text: a snippet is filled in separately for each server, a plain
    // command is the same for all. Without a snippet the command is set, as parseArgs has made
    // sure.
    std::vector<BatchRun::Job> jobs;
    for (const Spi& spi : std::get<std::vector<Spi>>(servers))
        jobs.push_back({spi, snippet ? SnippetX::fmtWithSpi(*snippet, spi) : *r.command});

    SettingStore& settings = Stores::setting();
    BatchRun::Options options;
    options.concurrency = BatchRun::concurrencyFor(settings.runConcurrency.fetch());
    // The client options have to be set before the login deadline, which is derived from their
    // timeout on the next line.
    options.client = genClientOptionsFrom(settings);
    options.loginDeadline = BatchRun::loginDeadlineFor(options.client.timeout);
    options.runDeadline = std::chrono::seconds(r.timeoutSeconds);
    BatchRun run(std::move(jobs), std::move(options));
    int failed = 0;
    // Called once for each result with references to locals of this function, which stay alive
    // because exec() below does not return before the run has finished or the loop is quit. Both
    // callbacks are set before start(), so an early result is not missed.
    run.onResult = [&](const BatchRunResult& result) {
        r.asJson ? printJson(result, out) : printBlock(result, out);
        // A reader of the pipe sees each server as soon as it is done.
        out.flush();
        if (!result.succeeded()) ++failed;
    };
    // Queued: the last result may come in before the event loop runs.
    run.onFinished = [] { QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit); };
    run.start();
    QCoreApplication::exec();
    // The number of failures is not passed on: one failed server or twenty give the same status 1.
    return failed > 0 ? 1 : 0;
}

const SubcommandRegistration reg{{"run", "run a command or a snippet on many servers at once", &runRun}};

} // namespace
} // namespace corvane::cli
