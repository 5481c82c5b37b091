// corvane-cli monitor: the app's refresh loop without the UI. Loads the
// server records of the app's store, refreshes them the way the app does and
// prints each server's state and headline figures after every pass.

#include <QDateTime>
#include <QTimer>

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/app_session.h"
#include "cli/subcommand.h"
#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/utils/when_done.h"
#include "status/metrics/size_format.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli monitor [--once] [--json] [--interval SECONDS] [--verbose]\n"
    "  refreshes every server of the app's store and prints each one's state\n"
    "  and headline figures (CPU, memory, disk, network rates, uptime) after\n"
    "  every pass, at the app's refresh interval (or --interval, 2-10 s).\n"
    "  --once prints one pass and exits (status 1 when a server failed); it\n"
    "  refreshes twice a second apart, since rates need two samples.\n"
    "  --json prints one JSON object per server and pass.\n"
    "  Nothing is asked: a login that needs an answer fails with its error.\n";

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

void printText(const Server& s, std::ostream& out) {
    out << s.spi.name << "  " << serverConnName(s.conn);
    if (s.conn == ServerConn::finished) {
        const Headline h = headlineOf(s.status);
        out << "  cpu " << percent(h.cpuPercent) << "  mem " << kb2Str(static_cast<double>(h.memUsedKb))
            << "/" << kb2Str(static_cast<double>(h.memTotalKb)) << "  disk "
            << kb2Str(static_cast<double>(h.diskUsedKb)) << "/" << kb2Str(static_cast<double>(h.diskSizeKb))
            << "  net in " << bytes2Str(h.netIn) << "/s out " << bytes2Str(h.netOut) << "/s";
        if (!h.uptime.empty()) out << "  up " << h.uptime;
    }
    if (s.status.err) out << "  " << s.status.err->kind << ": " << s.status.err->message;
    out << "\n";
}

void printJson(const Server& s, const std::string& time, std::ostream& out) {
    nlohmann::ordered_json j;
    j["time"] = time;
    j["id"] = s.spi.id;
    j["name"] = s.spi.name;
    j["state"] = serverConnName(s.conn);
    if (s.conn == ServerConn::finished) {
        const Headline h = headlineOf(s.status);
        j["cpu"] = h.cpuPercent;
        j["mem"] = {{"used", h.memUsedKb}, {"total", h.memTotalKb}};
        j["disk"] = {{"used", h.diskUsedKb}, {"size", h.diskSizeKb}};
        j["net"] = {{"in", h.netIn}, {"out", h.netOut}};
        j["uptime"] = h.uptime;
    }
    if (s.status.err) j["err"] = {{"kind", s.status.err->kind}, {"message", s.status.err->message}};
    out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

// Prints every server in the user's order; true when all finished.
bool printPass(const ServerProvider& provider, bool asJson, std::ostream& out) {
    const std::string time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    bool allFinished = true;
    for (const auto& id : provider.serverOrder.value()) {
        auto node = provider.pick(id);
        if (!node) continue;
        const Server& s = node->value();
        allFinished = allFinished && s.conn == ServerConn::finished;
        asJson ? printJson(s, time, out) : printText(s, out);
    }
    if (!asJson) out << "\n";
    out.flush();
    return allFinished;
}

int runMonitor(Args args, std::ostream& out, std::ostream& err) {
    bool once = false, asJson = false, verbose = false;
    std::optional<int> interval;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--once")
            once = true;
        else if (a == "--json")
            asJson = true;
        else if (a == "--verbose")
            verbose = true;
        else if (a == "--interval" && i + 1 < args.size()) {
            const std::string v(args[++i]);
            try {
                interval = std::stoi(v);
            } catch (...) {
                interval = -1;
            }
            if (*interval < 2 || *interval > 10) {
                err << "corvane-cli monitor: --interval takes 2 to 10 seconds\n";
                return usageExitCode;
            }
        } else if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        } else {
            err << "corvane-cli monitor: unknown argument " << a << "\n" << usage;
            return usageExitCode;
        }
    }

    AppSession session(err, verbose);
    ServerProvider provider; // no password asker: nothing prompts
    provider.load();
    if (provider.ids().empty()) {
        err << "corvane-cli monitor: no servers (add some with `corvane-cli servers import FILE`)\n";
        return 1;
    }

    if (once) {
        int rc = 1;
        whenDone(provider.refresh(), &provider, [&](QFuture<void>, std::exception_ptr) {
            QTimer::singleShot(1000, &provider, [&] {
                whenDone(provider.refresh(), &provider, [&](QFuture<void>, std::exception_ptr) {
                    rc = printPass(provider, asJson, out) ? 0 : 1;
                    QCoreApplication::quit();
                });
            });
        });
        QCoreApplication::exec();
        provider.closeServer();
        return rc;
    }

    // A pass at every tick, as the app's timer runs them; each one that ends
    // is printed.
    const int seconds =
        interval ? *interval
                 : ServerProvider::refreshIntervalFor(Stores::setting().serverStatusUpdateInterval.fetch());
    if (seconds == 0) {
        err << "corvane-cli monitor: the refresh interval is 0 (manual refresh); use --interval or --once\n";
        return usageExitCode;
    }
    auto pass = [&] {
        whenDone(provider.refresh(), &provider,
                 [&](QFuture<void>, std::exception_ptr) { printPass(provider, asJson, out); });
    };
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &provider, pass);
    ticks.start(seconds * 1000);
    pass();
    return QCoreApplication::exec();
}

const SubcommandRegistration reg{
    {"monitor", "refresh the stored servers and print their status", &runMonitor}};

} // namespace
} // namespace corvane::cli
