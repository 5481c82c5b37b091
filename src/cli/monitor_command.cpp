// corvane-cli monitor: the app's refresh loop without the UI. Loads the
// server records of the app's store, refreshes them the way the app does and
// prints each server's state and headline figures as each update ends, so
// that a server that hangs holds up no other server's line.

#include <QDateTime>
#include <QTimer>

#include <charconv>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/app_session.h"
#include "cli/subcommand.h"
#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "status/metrics/size_format.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli monitor [--once] [--json] [--interval SECONDS] [--timeout SECONDS] [--verbose]\n"
    "  refreshes every server of the app's store at the app's refresh interval\n"
    "  (or --interval, 2-10 s) and prints each server's state and headline\n"
    "  figures (CPU, memory, disk, network rates, uptime) as its update ends.\n"
    "  A step of an update (system detection, script install, status fetch)\n"
    "  that takes more than three intervals (at least 9 s) fails the server.\n"
    "  A server that is not connected automatically is listed once, as\n"
    "  disconnected, and left alone.\n"
    "  --once updates every server twice a second apart (rates need two\n"
    "  samples), prints each one as its result arrives and exits; servers with\n"
    "  no result after --timeout seconds (default 30) are reported as failed.\n"
    "  The exit status is 1 when a server failed, 0 otherwise.\n"
    "  --json prints one JSON object per server and update.\n"
    "  Nothing is asked: a login that needs an answer fails with its error.\n";

constexpr int defaultOnceTimeoutSeconds = 30;

struct Headline {
    double cpuPercent = 0;
    std::int64_t memUsedKb = 0, memTotalKb = 0;
    std::int64_t diskUsedKb = 0, diskSizeKb = 0;
    double netIn = 0, netOut = 0; // bytes per second, real interfaces
    std::string uptime;
};

Headline headlineOf(const ServerStatus& st) {
    Headline h;
    h.cpuPercent = st.cpu.usedPercent();
    h.memTotalKb = st.mem.total;
    h.memUsedKb = st.mem.total - (st.mem.avail > 0 ? st.mem.avail : st.mem.free);
    if (st.diskUsage) {
        h.diskUsedKb = st.diskUsage->used;
        h.diskSizeKb = st.diskUsage->size;
    }
    h.netIn = st.netSpeed.rateIn().value_or(0);
    h.netOut = st.netSpeed.rateOut().value_or(0);
    if (auto it = st.more.find(StatusCmdType::uptime); it != st.more.end()) h.uptime = it->second;
    return h;
}

std::string percent(double v) {
    std::ostringstream ss;
    ss << std::fixed << std::setprecision(1) << v << "%";
    return ss.str();
}

// What is printed of one server: its entry, and the state and error to show
// (a server that did not answer in time is shown failed whatever its entry
// says).
struct Shown {
    const Server& server;
    ServerConn conn;
    const std::optional<StatusErr>& err;
};

Shown shownAsIs(const Server& s) {
    return {s, s.conn, s.status.err};
}

void printText(const Shown& r, std::ostream& out) {
    const Server& s = r.server;
    out << s.spi.name << "  " << serverConnName(r.conn);
    if (r.conn == ServerConn::finished) {
        const Headline h = headlineOf(s.status);
        out << "  cpu " << percent(h.cpuPercent) << "  mem " << kb2Str(static_cast<double>(h.memUsedKb))
            << "/" << kb2Str(static_cast<double>(h.memTotalKb)) << "  disk "
            << kb2Str(static_cast<double>(h.diskUsedKb)) << "/" << kb2Str(static_cast<double>(h.diskSizeKb))
            << "  net in " << bytes2Str(h.netIn) << "/s out " << bytes2Str(h.netOut) << "/s";
        if (!h.uptime.empty()) out << "  up " << h.uptime;
    }
    if (r.err) out << "  " << r.err->kind << ": " << r.err->message;
    out << "\n";
}

void printJson(const Shown& r, std::ostream& out) {
    const Server& s = r.server;
    nlohmann::ordered_json j;
    j["time"] = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    j["id"] = s.spi.id;
    j["name"] = s.spi.name;
    j["state"] = serverConnName(r.conn);
    if (r.conn == ServerConn::finished) {
        const Headline h = headlineOf(s.status);
        j["cpu"] = h.cpuPercent;
        j["mem"] = {{"used", h.memUsedKb}, {"total", h.memTotalKb}};
        j["disk"] = {{"used", h.diskUsedKb}, {"size", h.diskSizeKb}};
        j["net"] = {{"in", h.netIn}, {"out", h.netOut}};
        j["uptime"] = h.uptime;
    }
    if (r.err) j["err"] = {{"kind", r.err->kind}, {"message", r.err->message}};
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

// One line per result, written out at once: a reader of the pipe sees each
// server as soon as it is known.
void print(const Shown& r, bool asJson, std::ostream& out) {
    asJson ? printJson(r, out) : printText(r, out);
    out.flush();
}

// Left alone by every pass (autoConnect off), so never updated here either.
bool leftDisconnected(const Server& s) {
    return s.conn == ServerConn::disconnected && !s.spi.autoConnect;
}

// --once: every server is updated, and 1 s after its first update ends (its
// rates need a second sample) once more; a failed first update is its
// result. Each result is printed as it arrives; at the deadline whatever is
// still missing is printed as failed. Returns the exit status.
int runOnce(ServerProvider& provider, bool asJson, int timeoutSeconds, std::ostream& out) {
    std::set<std::string> pending;
    std::map<std::string, int> updates;
    int failed = 0;
    for (const auto& id : provider.serverOrder.value()) {
        auto node = provider.pick(id);
        if (!node) continue;
        if (leftDisconnected(node->value()))
            print(shownAsIs(node->value()), asJson, out);
        else
            pending.insert(id);
    }
    if (pending.empty()) return 0;

    QObject::connect(&provider, &ServerProvider::updateEnded, &provider, [&](const std::string& id) {
        auto node = provider.pick(id);
        if (!node || !pending.contains(id)) return;
        const Server& s = node->value();
        if (s.conn == ServerConn::finished && ++updates[id] < 2) {
            QTimer::singleShot(1000, &provider, [&provider, id] {
                if (auto again = provider.pick(id)) provider.refresh(again->value().spi);
            });
            return;
        }
        print(shownAsIs(s), asJson, out);
        if (s.conn != ServerConn::finished) ++failed;
        pending.erase(id);
        // Queued: the last result may come in before the event loop runs.
        if (pending.empty()) QTimer::singleShot(0, &provider, &QCoreApplication::quit);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: a user's "--timeout 20" must
    // never cut a server off before 20 s.
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &provider, [&] {
        for (const auto& id : provider.serverOrder.value()) {
            if (!pending.contains(id)) continue;
            auto node = provider.pick(id);
            if (!node) continue;
            const Server& s = node->value();
            const std::optional<StatusErr> err =
                StatusErr{s.conn == ServerConn::connecting ? "connect" : "getStatus",
                          "No answer within " + std::to_string(timeoutSeconds) + " s (state " +
                              std::string(serverConnName(s.conn)) + ")"};
            print({s, ServerConn::failed, err}, asJson, out);
            ++failed;
        }
        pending.clear();
        QCoreApplication::quit();
    });
    deadline.start(timeoutSeconds * 1000);
    provider.refresh();
    QCoreApplication::exec();
    provider.closeServer();
    return failed > 0 ? 1 : 0;
}

// Reads the whole-number value of an option in [low, high]; none when it
// is missing, not a number or out of range.
std::optional<int> intOption(std::string_view v, int low, int high) {
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc{} || end != v.data() + v.size() || n < low || n > high) return std::nullopt;
    return n;
}

int runMonitor(Args args, std::ostream& out, std::ostream& err) {
    bool once = false, asJson = false, verbose = false;
    std::optional<int> interval;
    int timeoutSeconds = defaultOnceTimeoutSeconds;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--once")
            once = true;
        else if (a == "--json")
            asJson = true;
        else if (a == "--verbose")
            verbose = true;
        else if (a == "--interval" && i + 1 < args.size()) {
            interval = intOption(args[++i], 2, 10);
            if (!interval) {
                err << "corvane-cli monitor: --interval takes 2 to 10 seconds\n";
                return usageExitCode;
            }
        } else if (a == "--timeout" && i + 1 < args.size()) {
            const auto v = intOption(args[++i], 1, 3600);
            if (!v) {
                err << "corvane-cli monitor: --timeout takes 1 to 3600 seconds\n";
                return usageExitCode;
            }
            timeoutSeconds = *v;
        } else if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        } else {
            err << "corvane-cli monitor: unknown argument " << a << "\n" << usage;
            return usageExitCode;
        }
    }

    AppSession session(err, verbose);
    const int seconds =
        interval ? *interval
                 : ServerProvider::refreshIntervalFor(Stores::setting().serverStatusUpdateInterval.fetch());
    if (seconds == 0 && !once) {
        err << "corvane-cli monitor: the refresh interval is 0 (manual refresh); use --interval or --once\n";
        return usageExitCode;
    }
    ServerProvider::Deps deps; // no password asker: nothing prompts
    // The steps of an update get their time from the period in use here,
    // not from the app's setting, which --interval overrides.
    deps.stepDeadline = ServerProvider::stepDeadlineFor(seconds);
    ServerProvider provider(std::move(deps));
    provider.load();
    if (provider.ids().empty()) {
        err << "corvane-cli monitor: no servers (add some with `corvane-cli servers import FILE`)\n";
        return 1;
    }

    if (once) return runOnce(provider, asJson, timeoutSeconds, out);

    // A pass at every tick, as the app's timer runs them; each update that
    // ends is printed at once.
    for (const auto& id : provider.serverOrder.value())
        if (auto node = provider.pick(id); node && leftDisconnected(node->value()))
            print(shownAsIs(node->value()), asJson, out);
    QObject::connect(&provider, &ServerProvider::updateEnded, &provider, [&](const std::string& id) {
        if (auto node = provider.pick(id)) print(shownAsIs(node->value()), asJson, out);
    });
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &provider, [&] { provider.refresh(); });
    ticks.start(seconds * 1000);
    provider.refresh();
    return QCoreApplication::exec();
}

const SubcommandRegistration reg{
    {"monitor", "refresh the stored servers and print their status", &runMonitor}};

} // namespace
} // namespace corvane::cli
