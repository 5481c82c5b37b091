// corvane-cli ps and kill: the process page without the UI. The server is
// connected and its status script installed the way the app does it (one
// update of the server provider), then the script's process function lists
// the processes; kill stops one of them only when its PID still runs the
// command the listing showed.

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/app_session.h"
#include "cli/stored_records.h"
#include "cli/subcommand.h"
#include "core/process/process_ops.h"
#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/utils/when_done.h"

namespace corvane::cli {
namespace {

constexpr std::string_view psUsage =
    "usage: corvane-cli ps SERVER [--sort cpu|mem|pid|user|name] [--json] [--verbose]\n"
    "  lists the processes of a server (its id or its name) through the status\n"
    "  script's process function, sorted by --sort (default cpu: highest first;\n"
    "  mem likewise; pid, user and name ascending). Tables without %CPU and %MEM\n"
    "  (BusyBox, BSD, macOS) show \"-\" there. Rows that could not be read are\n"
    "  told on standard error. --json prints one object: id, name, procs (user,\n"
    "  pid, cpu, mem, vsz, rss, tty, stat, start, time, command; null where the\n"
    "  table has no such column) and error. The exit status is 1 with the\n"
    "  message when the server cannot be reached or lists nothing readable.\n";

constexpr std::string_view killUsage =
    "usage: corvane-cli kill SERVER PID [--verbose]\n"
    "  stops a process of a server (its id or its name) with kill's default\n"
    "  signal, without sudo. The PID must be in the server's process list, and\n"
    "  it is signalled only when it still runs the command listed for it: a\n"
    "  process that ended, or a PID that another program has taken since, is\n"
    "  left alone. The exit status is 1 with the reason when nothing was\n"
    "  stopped.\n";

// Parsed arguments of both subcommands. Counting and reading the words is left to the callers: ps
// takes one, kill takes two and turns the second into a PID. An empty sort means that --sort was
// not given, which runPs resolves to cpu.
struct Words {
    std::vector<std::string> words;
    std::optional<ProcSortMode> sort;
    bool asJson = false;
    bool verbose = false;
    bool help = false;
};

// Goes through the arguments once and stops at the first error or at help, so `--bad -h` reports
// the unknown option while `-h --bad` gives help. withSort is true for ps; when it is false,
// --sort and --json fall through to the unknown option branch. Example: `web --sort mem --json`
// gives the words {web}, sort mem and asJson true.
std::variant<Words, std::string> parseArgs(Args args, bool withSort) {
    Words r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "-h" || a == "--help") {
            r.help = true;
            return r;
        }
        if (a == "--verbose") {
            r.verbose = true;
        } else if (withSort && a == "--json") {
            r.asJson = true;
        } else if (withSort && a == "--sort") {
            if (i + 1 >= args.size()) return std::string("--sort needs a value");
            // ++i consumes the value, so the next round does not take it for a server name. A
            // repeated --sort overwrites the earlier one.
            r.sort = ProcSortModeX::fromName(args[++i]);
            if (!r.sort) return "--sort takes cpu, mem, pid, user or name, not " + std::string(args[i]);
        } else if (a.size() > 1 && a.starts_with('-')) {
            return "unknown option " + std::string(a);
        } else {
            r.words.emplace_back(a);
        }
    }
    return r;
}

// Waits for `future` on the event loop, at most `limit`; the error text
// when it failed or did not end in time.
template <class T>
std::optional<std::string> await(QFuture<T> future, std::chrono::milliseconds limit,
                                 std::optional<T>& result) {
    QObject context;
    bool done = false;
    std::optional<std::string> failure;
    whenDone(std::move(future), &context, [&](QFuture<T> f, std::exception_ptr e) {
        // The exception is looked at first because result() has no value to give for a failed
        // future. A failure leaves `result` empty, so callers read it after checking the returned
        // text.
        if (e)
            failure = failureText(e);
        else
            result = f.result();
        done = true;
        QCoreApplication::quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &context, &QCoreApplication::quit);
    timer.start(limit);
    // The callback may already have run, and a quit() sent before the loop runs has no effect:
    // entering exec() then would sit until the timer fires. The second test tells the two ways out
    // of the loop apart, since callback and timer both just quit it.
    if (!done) QCoreApplication::exec();
    // Whole seconds, rounded down: a limit of 2500 ms is reported as 2 s.
    if (!done) return "no answer within " + std::to_string(limit.count() / 1000) + " s";
    return failure;
}

// A connected server with its script in place, or the error message.
struct Connected {
    // On the heap, so moving a Connected leaves the provider at the same address; listOn and
    // runKill pass that address to ProcessOps.
    std::unique_ptr<ServerProvider> provider;
    ProcessOps::Target target;
    std::chrono::milliseconds limit{};
};

// Resolves the key to a stored record, runs one refresh and waits for it, then asks for the
// target. A refresh that ends without an exception is not yet proof of a connection, so the target
// is tested as well. On an error the provider is destroyed with `c`; on success it moves to the
// caller, who closes it with closeServer().
std::variant<Connected, std::string> connectServer(const std::string& key) {
    const std::optional<Spi> spi = findServer(key);
    if (!spi) return "no server with the id or the one name " + key;
    const auto interval = Stores::setting().serverStatusUpdateInterval.fetch();
    ServerProvider::Deps deps; // no password asker: nothing prompts
    deps.stepDeadline = ServerProvider::stepDeadlineFor(interval);
    Connected c{
        std::make_unique<ServerProvider>(std::move(deps)), {}, ServerProvider::stepDeadlineFor(interval)};
    c.provider->load();
    // Connect, detect the system, install the script: one update does all.
    std::optional<bool> updated;
    // await stores a value of the future's type, so the refresh is chained to a future that yields
    // true. The value is not read; what counts is that it came.
    QFuture<bool> update = thenOn(c.provider->refresh(*spi), c.provider.get(), [] { return true; });
    // The update covers several steps, hence four step deadlines: with a limit of 10 s it may take
    // 40 s before it counts as unanswered.
    if (auto failure = await(update, c.limit * 4, updated)) return spi->name + ": " + *failure;
    auto node = c.provider->pick(spi->id);
    auto target = ProcessOps::targetOf(*c.provider, spi->id);
    if (!target) {
        if (node && node->value().status.err)
            return spi->name + ": " + node->value().status.err->kind + ": " +
                   node->value().status.err->message;
        return spi->name + ": not connected";
    }
    c.target = std::move(*target);
    return c;
}

std::variant<PsResult, std::string> listOn(Connected& c, ProcSortMode mode) {
    // Two layers: the outer optional belongs to await and is set once an answer came, the inner
    // one is the listing's own result and may still be empty. Past the failure test the outer one
    // can be dereferenced.
    std::optional<std::optional<PsResult>> listed;
    if (auto failure = await(ProcessOps::list(*c.target.client, c.target.listCommand, mode, c.provider.get()),
                             c.limit, listed))
        return *failure;
    if (!*listed) return std::string("the server listed no processes");
    return std::move(**listed);
}

std::string figure(const std::optional<double>& v) {
    if (!v) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", *v);
    return buf;
}

void printTable(const PsResult& r, std::ostream& out) {
    // Holds the fixed columns, which take 34 characters at their set widths; snprintf cuts what
    // goes past 95. The command has no bound on its length and so goes to the stream on its own.
    char line[96];
    std::snprintf(line, sizeof line, "%8s %-12s %5s %5s ", "PID", "USER", "%CPU", "%MEM");
    out << line << "COMMAND\n";
    for (const Proc& p : r.procs) {
        std::snprintf(line, sizeof line, "%8lld %-12s %5s %5s ", static_cast<long long>(p.pid),
                      p.user ? p.user->c_str() : "-", figure(p.cpu).c_str(), figure(p.mem).c_str());
        out << line << p.command << "\n";
    }
}

int runPs(Args args, std::ostream& out, std::ostream& err) {
    auto parsed = parseArgs(args, true);
    if (auto* msg = std::get_if<std::string>(&parsed)) {
        err << "corvane-cli ps: " << *msg << "\n" << psUsage;
        return usageExitCode;
    }
    const Words& a = std::get<Words>(parsed);
    if (a.help) {
        out << psUsage;
        return 0;
    }
    if (a.words.size() != 1) {
        err << "corvane-cli ps: give one SERVER\n" << psUsage;
        return usageExitCode;
    }
    // Built after the arguments are settled, so help and usage errors return without opening a
    // session.
    AppSession session(err, a.verbose);
    auto connected = connectServer(a.words[0]);
    if (auto* msg = std::get_if<std::string>(&connected)) {
        err << "corvane-cli ps: " << *msg << "\n";
        return 1;
    }
    Connected& c = std::get<Connected>(connected);
    auto listed = listOn(c, a.sort.value_or(ProcSortMode::cpu));
    // Closed before the result is looked at, so the error path and both output forms share this
    // one call.
    c.provider->closeServer();
    if (auto* msg = std::get_if<std::string>(&listed)) {
        err << "corvane-cli ps: " << c.target.spi.name << ": " << *msg << "\n";
        return 1;
    }
    const PsResult& r = std::get<PsResult>(listed);
    if (a.asJson) {
        nlohmann::ordered_json j;
        j["id"] = c.target.spi.id;
        j["name"] = c.target.spi.name;
        j["procs"] = nlohmann::ordered_json::array();
        for (const Proc& p : r.procs)
            j["procs"].push_back(p.toJson());
        j["error"] = r.error ? nlohmann::ordered_json(*r.error) : nlohmann::ordered_json(nullptr);
        // -1 keeps the object on one line. The replace handler swaps bytes that are not valid
        // UTF-8 for U+FFFD, where the default handler would throw and lose the whole listing.
        out << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    } else {
        printTable(r, out);
        // Unreadable rows do not fail the command: the rows that were read are printed and the
        // status stays 0.
        if (r.error) err << "corvane-cli ps: rows not read:\n" << *r.error << "\n";
    }
    return 0;
}

// Lists the processes first to learn which command belongs to the PID, then hands PID and command
// together to ProcessOps::kill. Only the stopped outcome gives status 0. Once connected, each way
// out closes the server exactly once.
int runKill(Args args, std::ostream& out, std::ostream& err) {
    auto parsed = parseArgs(args, false);
    if (auto* msg = std::get_if<std::string>(&parsed)) {
        err << "corvane-cli kill: " << *msg << "\n" << killUsage;
        return usageExitCode;
    }
    const Words& a = std::get<Words>(parsed);
    if (a.help) {
        out << killUsage;
        return 0;
    }
    std::int64_t pid = 0;
    if (a.words.size() == 2) {
        const std::string& w = a.words[1];
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), pid);
        // The number must fill the whole word: "123abc" reads as 123 but ends early and is set
        // back to 0. One test below then covers a wrong word count, text and numbers out of range.
        if (ec != std::errc{} || end != w.data() + w.size()) pid = 0;
    }
    if (a.words.size() != 2 || !ProcKill::validPid(pid)) {
        err << "corvane-cli kill: give SERVER and a PID from 1 to 2147483647\n" << killUsage;
        return usageExitCode;
    }
    AppSession session(err, a.verbose);
    auto connected = connectServer(a.words[0]);
    if (auto* msg = std::get_if<std::string>(&connected)) {
        err << "corvane-cli kill: " << *msg << "\n";
        return 1;
    }
    Connected& c = std::get<Connected>(connected);
    const std::string& name = c.target.spi.name;
    auto listed = listOn(c, ProcSortMode::pid);
    if (auto* msg = std::get_if<std::string>(&listed)) {
        c.provider->closeServer();
        err << "corvane-cli kill: " << name << ": " << *msg << "\n";
        return 1;
    }
    const auto& procs = std::get<PsResult>(listed).procs;
    // `it` points into `listed`, whose command text is still needed for the final message, so
    // `listed` must stay unchanged until then.
    const auto it = std::find_if(procs.begin(), procs.end(), [pid](const Proc& p) { return p.pid == pid; });
    if (it == procs.end()) {
        c.provider->closeServer();
        err << "corvane-cli kill: " << name << " lists no process " << pid << "\n";
        return 1;
    }
    std::optional<ProcKill::Outcome> outcome;
    auto failure =
        await(ProcessOps::kill(*c.target.client, c.target.system, pid, it->command, c.provider.get()),
              c.limit, outcome);
    c.provider->closeServer();
    if (failure) {
        err << "corvane-cli kill: " << name << ": " << *failure << "\n";
        return 1;
    }
    switch (outcome->kind) {
    case ProcKill::Outcome::Kind::stopped:
        out << "stopped " << pid << " (" << it->command << ")\n";
        return 0;
    case ProcKill::Outcome::Kind::gone:
        err << "corvane-cli kill: process " << pid << " has already ended\n";
        return 1;
    case ProcKill::Outcome::Kind::changed:
        err << "corvane-cli kill: process " << pid
            << " now runs another command, so it was not stopped: " << outcome->detail << "\n";
        return 1;
    case ProcKill::Outcome::Kind::failed:
        // Leaves the switch for the shared message below, which falls back to "kill failed" when
        // the outcome has no detail.
        break;
    }
    err << "corvane-cli kill: process " << pid
        << " was not stopped: " << (outcome->detail.empty() ? "kill failed" : outcome->detail) << "\n";
    return 1;
}

const SubcommandRegistration psReg{{"ps", "list the processes of a server", &runPs}};
const SubcommandRegistration killReg{{"kill", "stop a process of a server", &runKill}};

} // namespace
} // namespace corvane::cli
