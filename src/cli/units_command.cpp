// corvane-cli units: a server's systemd units, read over the app's own
// connection by the same provider as the systemd page.

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "cli/app_session.h"
#include "cli/stored_records.h"
#include "cli/subcommand.h"
#include "core/server/gen_client.h"
#include "core/store/stores.h"
#include "core/systemd/systemd_provider.h"
#include "foundation/utils/when_done.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli units SERVER [--json] [--verbose]\n"
    "  lists the systemd units of a server (services, sockets, mounts and\n"
    "  timers whose unit files are in /etc/systemd/system, only for a root\n"
    "  login, or in the login's ~/.config/systemd/user): user units first, then\n"
    "  system units, active ones first. SERVER is a server's id or its name.\n"
    "  Each line: scope, state, type, unit, description, separated by tabs.\n"
    "  --json prints one array of objects with id, name, description, type,\n"
    "  scope and state. Units in a state the app does not act on (reloading)\n"
    "  are left out (with --verbose: a warning each). The exit status is 1 with\n"
    "  the error when the server cannot be reached or read.\n";

struct UnitsArgs {
    std::string server;
    bool asJson = false;
    bool verbose = false;
    bool help = false;
};

// Gives either the parsed arguments or, as the string alternative, the text of a usage error. Help
// returns at once, so neither a missing SERVER nor anything after it is reported.
std::variant<UnitsArgs, std::string> parseArgs(Args args) {
    UnitsArgs r;
    for (std::string_view a : args) {
        if (a == "-h" || a == "--help") {
            r.help = true;
            return r;
        }
        if (a == "--json") {
            r.asJson = true;
        } else if (a == "--verbose") {
            r.verbose = true;
        } else if (a.size() > 1 && a.starts_with('-')) {
            // Reached by a dash with something after it; a lone "-" goes on to the next branch and
            // is taken as SERVER.
            return "unknown option " + std::string(a);
        } else if (r.server.empty()) {
            r.server = a;
        } else {
            return "one SERVER only";
        }
    }
    if (r.server.empty()) return std::string("give a SERVER");
    return r;
}

// Runs asynchronous work to its end inside one call: the event loop turns until a continuation or
// the timer quits it, and done and failure then tell what happened.
int runUnits(Args args, std::ostream& out, std::ostream& err) {
    auto parsed = parseArgs(args);
    if (auto* msg = std::get_if<std::string>(&parsed)) {
        err << "corvane-cli units: " << *msg << "\n" << usage;
        return usageExitCode;
    }
    const UnitsArgs& a = std::get<UnitsArgs>(parsed);
    if (a.help) {
        out << usage;
        return 0;
    }
    AppSession session(err, a.verbose);
    const std::optional<Spi> spi = findServer(a.server);
    if (!spi) {
        err << "corvane-cli units: no server with the id or the one name " << a.server << "\n";
        return 1;
    }

    GenClientOptions options = genClientOptionsFrom(Stores::setting());
    // Connecting has the socket's time-outs; the reading gets a few of them.
    const auto deadline = std::max<std::chrono::milliseconds>(options.timeout * 6, std::chrono::seconds(30));
    // Declared before the client and the provider, so those locals are destroyed first. The
    // client's options hold its address and both continuations are bound to it.
    QObject context;
    options.context = &context;
    std::shared_ptr<ssh::SSHClient> client;
    try {
        client = genClient(*spi, options);
    } catch (const std::exception& e) {
        err << "corvane-cli units: " << e.what() << "\n";
        return 1;
    }
    SystemdProvider provider(*spi, client);
    std::optional<std::string> failure;
    bool done = false;
    // Two chained steps: the units are requested only once the connection is ready. Each path that
    // ends the work sets done before it quits the loop, and failure stays empty on success.
    whenDone(client->ready(), &context, [&](QFuture<void>, std::exception_ptr error) {
        if (error) {
            failure = failureText(error);
            done = true;
            QCoreApplication::quit();
            return;
        }
        whenDone(provider.getUnits(), &context, [&](QFuture<void>, std::exception_ptr error) {
            if (error) failure = failureText(error);
            done = true;
            QCoreApplication::quit();
        });
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    // The deadline is the larger of six time-outs and 30 seconds: a 10 s time-out gives 60 s, a 3
    // s one still gives 30 s. It covers connecting and reading together.
    timer.start(deadline);
    // If the work has already finished, its quit() had no running loop to end, and exec() would
    // then sit until the timer fired.
    if (!done) QCoreApplication::exec();
    // The loop ended without a finished continuation, as when the timer fires first.
    if (!done) failure = "reading the units timed out";
    // Shut down before failure is looked at, so success, error and time-out all pass through here.
    // The units are read from the provider afterwards, so it must still be in scope.
    provider.dispose();
    client->close();
    if (failure) {
        err << "corvane-cli units: " << *failure << "\n";
        return 1;
    }

    const auto& units = provider.units.value();
    if (a.asJson) {
        // The ordered variant prints the keys in the order they were inserted instead of sorting
        // them.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& u : units)
            list.push_back(u.toJson());
        // Prints on one line and leaves non-ASCII text unescaped. With the replace handler,
        // invalid UTF-8 in a unit's text becomes U+FFFD; the default handler would throw and lose
        // the whole list.
        out << list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return 0;
    }
    // A missing description prints as an empty last field, so the number of tabs written per line
    // stays the same.
    for (const auto& u : units)
        out << systemdUnitScopeName(u.scope) << "\t" << systemdUnitStateName(u.state) << "\t"
            << systemdUnitTypeName(u.type) << "\t" << u.id << "\t" << u.description.value_or("") << "\n";
    return 0;
}

const SubcommandRegistration reg{{"units", "list a server's systemd units", &runUnits}};

} // namespace
} // namespace corvane::cli
