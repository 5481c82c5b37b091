// corvane-cli pve: the Proxmox VE cluster behind a server, through the same
// provider as the app's screen (tunnelled through the server's SSH
// connection), and start/stop/reboot/shutdown of one guest.

#include <QCoreApplication>
#include <QTimer>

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
#include "core/pve/pve_provider.h"
#include "core/server/gen_client.h"
#include "core/store/stores.h"
#include "foundation/utils/when_done.h"
#include "status/metrics/size_format.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli pve SERVER [--json] [--verbose]\n"
    "       corvane-cli pve SERVER start|stop|reboot|shutdown NODE ID [--verbose]\n"
    "  SERVER is a server's id or its name; its record needs a PVE address.\n"
    "  The first form lists the cluster's nodes, QEMU and LXC guests, storages\n"
    "  and SDN zones with their figures (--json: one object with the release\n"
    "  and a list per kind, absent figures as null). The second acts on one\n"
    "  guest, NODE and ID as the listing shows them (pve1 qemu/100); it prints\n"
    "  \"ok\", or \"not done\" with exit status 1 when the host answered without\n"
    "  doing it. Failures (connection, certificate, login, HTTP errors) go to\n"
    "  standard error with exit status 1.\n";

// Either a listing, with action, node and id all empty, or an action with all three taken from the
// command line. parseArgs refuses an empty word as an action, so an empty action reliably means
// the listing.
struct PveArgs {
    std::string server;
    std::string action; // empty: list
    std::string node;
    std::string id;
    bool asJson = false;
    bool verbose = false;
    bool help = false;
};

// Collects options and plain words in one pass, then judges the words by their number: one is a
// listing, four are an action on a guest. `box start pve1 qemu/100` gives server box, action
// start, node pve1 and id qemu/100, while `box start` is told that start takes NODE ID. Options
// may stand before, between or after the words.
std::variant<PveArgs, std::string> parseArgs(Args args) {
    PveArgs r;
    std::vector<std::string> words;
    bool onlyWords = false;
    for (std::string_view a : args) {
        if (!onlyWords && (a == "-h" || a == "--help")) {
            r.help = true;
            return r;
        }
        if (!onlyWords && a == "--") {
            // From here on each argument is a plain word, even one with a leading dash, so a
            // server whose name starts with "-" can still be given.
            onlyWords = true;
        } else if (!onlyWords && a == "--json") {
            r.asJson = true;
        } else if (!onlyWords && a == "--verbose") {
            r.verbose = true;
        } else if (!onlyWords && a.size() > 1 && a.starts_with('-')) {
            return "unknown option " + std::string(a);
        } else {
            words.emplace_back(a);
        }
    }
    if (words.empty()) return std::string("give SERVER");
    r.server = words[0];
    if (words.size() == 1) return r;
    r.action = words[1];
    // The action is checked before the word count, so a mistyped action is named instead of
    // drawing a complaint about missing words. runPve relies on these four being the whole set.
    if (r.action != "start" && r.action != "stop" && r.action != "reboot" && r.action != "shutdown")
        return "unknown action " + r.action;
    if (words.size() != 4) return r.action + " takes NODE ID";
    if (r.asJson) return r.action + " takes no --json";
    r.node = words[2];
    r.id = words[3];
    return r;
}

// Runs the event loop until `done` is set or the deadline passes.
bool runUntil(const bool& done, std::chrono::milliseconds deadline) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    timer.start(deadline);
    // The loop re-enters exec() when something else quit it while the work is still open. A
    // single-shot timer is inactive once it has fired, which ends the loop at the deadline. If
    // `done` is already set, exec() is not entered at all; the callback's quit() would have come
    // too early to end it.
    while (!done && timer.isActive())
        QCoreApplication::exec();
    return done;
}

// Keeps the key in the object with null as its value, so readers find the same keys for each entry
// whether or not the host reported the figure.
template <class T> nlohmann::ordered_json opt(const std::optional<T>& v) {
    return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

std::string sizeText(const std::optional<std::int64_t>& v) {
    return v ? bytes2Str(static_cast<double>(*v)) : "?";
}

// The share is a fraction, not a percentage: 0.1234 is printed as "12.3 %".
std::string percentText(const std::optional<double>& share) {
    if (!share) return "?";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f %%", *share * 100);
    return buf;
}

// One unit, rounded down: 150 s gives "2 min", 7200 s gives "2 h" and 90000 s gives "1 d". Seconds
// are tested before minutes, so what remains for the last line lies between 60 and 3599.
std::string uptimeText(const std::optional<std::int64_t>& s) {
    if (!s) return "?";
    const std::int64_t v = *s;
    if (v >= 86400) return std::to_string(v / 86400) + " d";
    if (v >= 3600) return std::to_string(v / 3600) + " h";
    if (v < 60) return std::to_string(v) + " s";
    return std::to_string(v / 60) + " min";
}

nlohmann::ordered_json guestJson(const PveGuest& g) {
    return {{"id", g.id},
            {"node", g.node},
            {"name", g.name},
            {"status", g.status},
            {"vmid", opt(g.vmid)},
            {"uptime", opt(g.uptime)},
            {"cpu", opt(g.cpu)},
            {"maxcpu", opt(g.maxcpu)},
            {"mem", opt(g.mem)},
            {"maxmem", opt(g.maxmem)},
            {"diskread", opt(g.diskread)},
            {"diskwrite", opt(g.diskwrite)},
            {"netin", opt(g.netin)},
            {"netout", opt(g.netout)}};
}

// Dereferences resources() without a test, so it may be called only after a listing has arrived;
// runPve checks that first. The same holds for printText.
void printJson(const PveProvider& p, std::ostream& out) {
    const PveRes& r = *p.resources();
    nlohmann::ordered_json j;
    j["release"] = opt(p.release());
    j["nodes"] = nlohmann::ordered_json::array();
    for (const PveNode& n : r.nodes)
        j["nodes"].push_back({{"id", n.id},
                              {"node", n.node},
                              {"status", n.status},
                              {"uptime", opt(n.uptime)},
                              {"cpu", opt(n.cpu)},
                              {"maxcpu", opt(n.maxcpu)},
                              {"mem", opt(n.mem)},
                              {"maxmem", opt(n.maxmem)}});
    j["qemu"] = nlohmann::ordered_json::array();
    for (const PveQemu& g : r.qemus)
        j["qemu"].push_back(guestJson(g));
    j["lxc"] = nlohmann::ordered_json::array();
    for (const PveLxc& g : r.lxcs)
        j["lxc"].push_back(guestJson(g));
    j["storage"] = nlohmann::ordered_json::array();
    for (const PveStorage& s : r.storages)
        j["storage"].push_back({{"id", s.id},
                                {"node", s.node},
                                {"storage", s.storage},
                                {"status", s.status},
                                {"plugintype", s.plugintype},
                                {"content", s.content},
                                {"disk", opt(s.disk)},
                                {"maxdisk", opt(s.maxdisk)}});
    j["sdn"] = nlohmann::ordered_json::array();
    for (const PveSdn& s : r.sdns)
        j["sdn"].push_back({{"id", s.id}, {"node", s.node}, {"sdn", s.sdn}, {"status", s.status}});
    out << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
}

// One tab-separated line per entry with the kind in the first column, so the output can be
// filtered by kind. Absent figures are shown as "?".
void printText(const PveProvider& p, std::ostream& out) {
    const PveRes& r = *p.resources();
    out << "release\t" << p.release().value_or("?") << "\n";
    for (const PveNode& n : r.nodes)
        out << "node\t" << n.node << "\t" << n.status << "\tup " << uptimeText(n.uptime) << "\tcpu "
            << percentText(n.cpu) << "\tmem " << sizeText(n.mem) << " / " << sizeText(n.maxmem) << "\n";
    auto guest = [&](const char* kind, const PveGuest& g) {
        out << kind << "\t" << g.node << "\t" << g.id << "\t" << g.name << "\t" << g.status;
        // A guest that is not available ends its line after the status, without the usage columns.
        if (g.available())
            out << "\tup " << uptimeText(g.uptime) << "\tcpu " << percentText(g.cpu) << "\tmem "
                << sizeText(g.mem) << " / " << sizeText(g.maxmem) << "\tread " << sizeText(g.diskread)
                << "\twrite " << sizeText(g.diskwrite) << "\tin " << sizeText(g.netin) << "\tout "
                << sizeText(g.netout);
        out << "\n";
    };
    for (const PveQemu& g : r.qemus)
        guest("qemu", g);
    for (const PveLxc& g : r.lxcs)
        guest("lxc", g);
    for (const PveStorage& s : r.storages) {
        out << "storage\t" << s.node << "\t" << s.id << "\t" << s.status;
        // The usage column is left out for a storage that is not available, so plugintype and
        // content then move one column to the left.
        if (s.available()) out << "\tused " << sizeText(s.disk) << " / " << sizeText(s.maxdisk);
        out << "\t" << s.plugintype << "\t" << s.content << "\n";
    }
    for (const PveSdn& s : r.sdns)
        out << "sdn\t" << s.node << "\t" << s.id << "\t" << s.status << "\n";
}

// Works in stages on one event loop: connect the SSH client, initialise the provider over it, then
// list or act. Each stage starts an asynchronous call, lets its callback set `done` and waits in
// runUntil; a failure ends the command with status 1 after what has been opened by then is closed.
int runPve(Args args, std::ostream& out, std::ostream& err) {
    auto parsed = parseArgs(args);
    if (auto* msg = std::get_if<std::string>(&parsed)) {
        err << "corvane-cli pve: " << *msg << "\n" << usage;
        return usageExitCode;
    }
    const PveArgs& a = std::get<PveArgs>(parsed);
    if (a.help) {
        out << usage;
        return 0;
    }
    AppSession session(err, a.verbose);
    const std::optional<Spi> spi = findServer(a.server);
    if (!spi) {
        err << "corvane-cli pve: no server with the id or the one name " << a.server << "\n";
        return 1;
    }
    GenClientOptions options = genClientOptionsFrom(Stores::setting());
    // Each step below has a deadline of its own (socket time-outs, the
    // provider's per-answer deadline); this only stops a hang between them.
    const auto limit = std::chrono::minutes(2);
    // Declared before the client and the provider, so it is destroyed after both of these locals.
    // It is also the object that the callbacks below are tied to.
    QObject context;
    options.context = &context;
    std::shared_ptr<ssh::SSHClient> client;
    // genClient can fail at once by throwing, which is caught here; failures that come up later,
    // while connecting, arrive through ready().
    try {
        client = genClient(*spi, options);
    } catch (const std::exception& e) {
        err << "corvane-cli pve: " << e.what() << "\n";
        return 1;
    }
    bool done = false;
    std::optional<std::string> failure;
    whenDone(client->ready(), &context, [&](QFuture<void>, std::exception_ptr e) {
        if (e) failure = failureText(e);
        done = true;
        QCoreApplication::quit();
    });
    // A time-out leaves no exception behind, so it is turned into a failure text here and shares
    // the error path below.
    if (!runUntil(done, limit)) failure = "connecting timed out";
    if (failure) {
        err << "corvane-cli pve: " << *failure << "\n";
        client->close();
        return 1;
    }

    PveProvider provider(*spi, client);
    // `done` is shared by the stages and must be cleared before each wait; left true from the
    // stage before, it would make runUntil return at once.
    done = false;
    // The exception is not looked at in this callback: the provider keeps its own error text,
    // which is read after the wait.
    whenDone(provider.initDone(), &context, [&](QFuture<void>, std::exception_ptr) {
        done = true;
        QCoreApplication::quit();
    });
    runUntil(done, limit);
    // The provider goes first because it works through the client's connection. Each return after
    // this point goes through finish, so both are shut down on success and failure alike.
    auto finish = [&](int code) {
        provider.dispose();
        client->close();
        return code;
    };
    if (provider.error()) {
        err << "corvane-cli pve: " << *provider.error() << "\n";
        return finish(1);
    }
    if (a.action.empty()) {
        done = false;
        whenDone(provider.list(), &context, [&](QFuture<void>, std::exception_ptr) {
            done = true;
            QCoreApplication::quit();
        });
        // Three conditions in one: no answer in time, an error kept by the provider, or no
        // resources to print. The printers depend on the last one.
        if (!runUntil(done, limit) || provider.error() || !provider.resources()) {
            err << "corvane-cli pve: " << provider.error().value_or("listing timed out") << "\n";
            return finish(1);
        }
        // The warning goes to standard error, so --json output on standard output stays a single
        // parsable object. The listing is printed all the same.
        if (provider.versionLow())
            err << "corvane-cli pve: warning: tested only with PVE 8 and later; this host runs "
                << provider.release().value_or("?") << "\n";
        if (a.asJson)
            printJson(provider, out);
        else
            printText(provider, out);
        return finish(0);
    }
    // The last branch needs no test, because parseArgs lets no action through but these four.
    QFuture<bool> call = a.action == "start"    ? provider.start(a.node, a.id)
                         : a.action == "stop"   ? provider.stop(a.node, a.id)
                         : a.action == "reboot" ? provider.reboot(a.node, a.id)
                                                : provider.shutdown(a.node, a.id);
    done = false;
    std::optional<bool> result;
    whenDone(call, &context, [&](QFuture<bool> f, std::exception_ptr e) {
        if (e)
            failure = failureText(e);
        else
            result = f.result();
        done = true;
        QCoreApplication::quit();
    });
    // After a time-out `result` is still empty; setting a failure makes the code return before
    // `*result` is read below.
    if (!runUntil(done, limit)) failure = a.action + " timed out";
    if (failure) {
        err << "corvane-cli pve: " << *failure << "\n";
        return finish(1);
    }
    out << (*result ? "ok" : "not done") << "\n";
    // An answer of false means that the host replied without doing it. That is no failure with a
    // message, but it still gives status 1 so that scripts can tell.
    return finish(*result ? 0 : 1);
}

const SubcommandRegistration reg{
    {"pve", "list a server's Proxmox VE cluster, start and stop its guests", &runPve}};

} // namespace
} // namespace corvane::cli
