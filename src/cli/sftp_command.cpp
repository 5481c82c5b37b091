// corvane-cli sftp: list a remote folder, or copy a file or a folder either
// way through the same transfer worker as the app's transfer list.

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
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
#include "core/server/gen_client.h"
#include "core/setting/setting_store.h"
#include "core/sftp/sftp_req.h"
#include "core/sftp/sftp_worker.h"
#include "core/store/stores.h"
#include "foundation/utils/when_done.h"
#include "ssh/sftp_client.h"

namespace corvane::cli {
namespace {

// Lists a remote folder or copies files by starting asynchronous SFTP work and running the Qt
// event loop until a callback reports the end. parseArgs checks the words, runSftp looks up the
// server, and runLs or runCopy does the work. Both share one pattern: the callback stores a result
// or a failure, sets `done` and quits the loop, while runUntil waits. Listings are given a
// deadline, copies are not. Data goes to `out`, errors and the progress bar to `err`.
constexpr std::string_view usage =
    "usage: corvane-cli sftp ls SERVER PATH [--json] [--verbose]\n"
    "       corvane-cli sftp get [-r] SERVER REMOTE LOCAL [--verbose]\n"
    "       corvane-cli sftp put [-r] SERVER LOCAL REMOTE [--verbose]\n"
    "  SERVER is a server's id or its name. ls lists a remote folder (--json:\n"
    "  one array of objects with name, type, size, mode, mtime). get and put\n"
    "  copy one file to exactly the path given (-r: a folder with everything\n"
    "  below it; symbolic links are left out). The copy appears under its name\n"
    "  only when complete. A progress bar goes to standard error when that is a\n"
    "  terminal. The exit status is 1 with the server's error when the\n"
    "  listing or copy fails.\n";

// `words` holds the arguments after the verb in command-line order: server and path for ls,
// server, remote and local for get, server, local and remote for put.
struct SftpArgs {
    std::string verb;
    std::vector<std::string> words;
    bool recursive = false;
    bool asJson = false;
    bool verbose = false;
    bool help = false;
};

// Returns the parsed arguments, or an error message as the string alternative. Except when help is
// asked for, a returned SftpArgs has a known verb and the right number of words, which the later
// indexing relies on.
std::variant<SftpArgs, std::string> parseArgs(Args args) {
    SftpArgs r;
    bool onlyWords = false;
    for (std::string_view a : args) {
        // Returns before the verb and word counts are checked, so a caller has to test `help`
        // before it indexes `words`.
        if (!onlyWords && (a == "-h" || a == "--help")) {
            r.help = true;
            return r;
        }
        // Everything after "--" is a plain word, so "ls -- srv -old" can list a folder named
        // "-old".
        if (!onlyWords && a == "--") {
            onlyWords = true;
        } else if (!onlyWords && a == "-r") {
            r.recursive = true;
        } else if (!onlyWords && a == "--json") {
            r.asJson = true;
        } else if (!onlyWords && a == "--verbose") {
            // A lone "-" is not an option: the size test below lets it through as a word.
            r.verbose = true;
        } else if (!onlyWords && a.size() > 1 && a.starts_with('-')) {
            return "unknown option " + std::string(a);
        } else if (r.verb.empty()) {
            r.verb = a;
        } else {
            r.words.emplace_back(a);
        }
    }
    if (r.verb == "ls") {
        if (r.words.size() != 2) return std::string("ls takes SERVER PATH");
        if (r.recursive) return std::string("ls takes no -r");
    } else if (r.verb == "get" || r.verb == "put") {
        if (r.words.size() != 3) return r.verb + " takes three arguments";
        if (r.asJson) return r.verb + " takes no --json";
    } else {
        return r.verb.empty() ? std::string("give ls, get or put") : "unknown command " + r.verb;
    }
    return r;
}

std::string typeName(ssh::SftpFileType t) {
    switch (t) {
    case ssh::SftpFileType::regular:
        return "file";
    case ssh::SftpFileType::directory:
        return "dir";
    case ssh::SftpFileType::symlink:
        return "link";
    case ssh::SftpFileType::special:
        return "special";
    case ssh::SftpFileType::unknown:
        break;
    }
    return "unknown";
}

// Gives nine characters in every case; an unknown mode looks the same as one with no permissions.
std::string modeText(std::optional<std::uint32_t> mode) {
    if (!mode) return "---------";
    std::string s;
    const char* letters = "rwxrwxrwx";
    // The mask moves from owner read (0400) down to others' execute (0001). For 0644 the bits
    // 0400, 0200, 0040 and 0004 are set, which gives "rw-r--r--".
    for (int i = 0; i < 9; ++i)
        s += (*mode & (0400u >> i)) ? letters[i] : '-';
    return s;
}

std::string humanSize(double bytes) {
    const char* units[] = {"B", "KB", "MB", "GB", "TB"};
    int u = 0;
    // Divides by 1024 per step, so 1536 becomes "1.5 KB". The limit on `u` keeps the index inside
    // the five units; larger values stay in TB, such as "2048.0 TB".
    while (bytes >= 1024 && u < 4) {
        bytes /= 1024;
        ++u;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f %s", bytes, units[u]);
    return buf;
}

// Runs the event loop until `done` is set or the deadline passes.
bool runUntil(bool& done, std::chrono::milliseconds deadline) {
    QTimer timer;
    timer.setSingleShot(true);
    // The time-out only ends the loop and leaves `done` alone, which is how the caller tells it
    // from a finished operation.
    QObject::connect(&timer, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    // A deadline of zero leaves the timer stopped, so the wait has no limit.
    if (deadline.count() > 0) timer.start(deadline);
    // If the callback has already run, its quit came before the loop and would not stop it, so the
    // loop must not be entered.
    if (!done) QCoreApplication::exec();
    return done;
}

int runLs(const Spi& spi, const SftpArgs& a, std::ostream& out, std::ostream& err) {
    GenClientOptions options = genClientOptionsFrom(Stores::setting());
    // Connecting has the socket's time-outs; the listing gets a few of them.
    const auto deadline = std::max<std::chrono::milliseconds>(options.timeout * 3, std::chrono::seconds(10));
    // Declared before the client and the SFTP session that are given its address, so it is
    // destroyed after them.
    QObject context;
    options.context = &context;
    std::shared_ptr<ssh::SSHClient> client;
    try {
        client = genClient(spi, options);
    } catch (const std::exception& e) {
        err << "corvane-cli sftp: " << e.what() << "\n";
        return 1;
    }
    auto sftp = ssh::openSftp(*client, {.context = &context});
    bool done = false;
    std::optional<std::string> failure;
    std::vector<ssh::SftpAttrs> entries;
    // Keeps either the entries or the error text in the locals above, then ends the wait. The
    // exception is rethrown because an exception_ptr gives no access to its message otherwise.
    whenDone(sftp->list(a.words[1]), &context,
             [&](QFuture<std::vector<ssh::SftpAttrs>> f, std::exception_ptr e) {
                 if (e) {
                     try {
                         std::rethrow_exception(e);
                     } catch (const std::exception& x) {
                         failure = x.what();
                     }
                 } else {
                     entries = f.result();
                 }
                 done = true;
                 QCoreApplication::quit();
             });
    if (!runUntil(done, deadline)) failure = "listing " + a.words[1] + " timed out";
    // The session is closed before the connection it runs over, and both before the failure test,
    // so a failed or timed-out listing closes them too.
    sftp->close();
    client->close();
    if (failure) {
        err << "corvane-cli sftp: " << *failure << "\n";
        return 1;
    }
    std::erase_if(entries, [](const ssh::SftpAttrs& e) { return e.name == "." || e.name == ".."; });
    // Compares names with plain `<`, not by the rules of a language, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const ssh::SftpAttrs& x, const ssh::SftpAttrs& y) { return x.name < y.name; });
    if (a.asJson) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& e : entries) {
            nlohmann::ordered_json j;
            j["name"] = e.name;
            j["type"] = typeName(e.type);
            // A missing attribute is written as null, so every object has the same five keys.
            j["size"] = e.size ? nlohmann::ordered_json(*e.size) : nlohmann::ordered_json(nullptr);
            // The mask keeps the permission and special bits and drops the file type: 0100644
            // becomes 0644, which JSON shows as decimal 420.
            j["mode"] = e.mode ? nlohmann::ordered_json(*e.mode & 07777) : nlohmann::ordered_json(nullptr);
            j["mtime"] = e.mtime ? nlohmann::ordered_json(*e.mtime) : nlohmann::ordered_json(nullptr);
            list.push_back(std::move(j));
        }
        // An indent of -1 puts the array on one line. The replace handler substitutes invalid
        // UTF-8 in file names, where the default handler would throw.
        out << list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
        return 0;
    }
    for (const auto& e : entries) {
        const QString when =
            e.mtime ? QDateTime::fromSecsSinceEpoch(*e.mtime).toString("yyyy-MM-dd HH:mm:ss") : QString();
        // Special and unknown types also show '-', and a missing size shows as 0; the JSON form
        // keeps these cases apart.
        out << (e.isDir()       ? 'd'
                : e.isSymlink() ? 'l'
                                : '-')
            << modeText(e.mode) << " " << e.size.value_or(0) << "\t" << when.toStdString() << "\t" << e.name
            << "\n";
    }
    return 0;
}

int runCopy(const Spi& spi, const SftpArgs& a, std::ostream& err) {
    const bool get = a.verb == "get";
    // A relative local path is resolved against the current directory. The local word comes last
    // for get and in the middle for put.
    const std::string local =
        QFileInfo(QString::fromStdString(get ? a.words[2] : a.words[1])).absoluteFilePath().toStdString();
    const std::string remote = get ? a.words[1] : a.words[2];
    SftpReq req;
    try {
        req =
            SftpReq::make(spi, remote, local, get ? SftpReqType::download : SftpReqType::upload, a.recursive);
    } catch (const std::exception& e) {
        err << "corvane-cli sftp: " << e.what() << "\n";
        return 1;
    }
    const bool bar = ::isatty(STDERR_FILENO) == 1;
    auto* worker = new SftpWorker(std::move(req), genClientOptionsFrom(Stores::setting()));
    bool done = false;
    std::optional<std::string> failure;
    QElapsedTimer clock;
    // Starts far enough below zero that the first progress event is drawn: 0 - (-1000) is more
    // than the 100 ms limit.
    std::int64_t lastDrawMs = -1000;
    worker->onEvent = [&](const SftpWorkerEvent& e) {
        if (auto* p = std::get_if<SftpProgress>(&e)) {
            if (!bar) return;
            if (!clock.isValid()) clock.start();
            const std::int64_t now = clock.elapsed();
            // Redraws at most every 100 ms, except when `done` has reached `total`, so the full
            // bar is not skipped.
            if (now - lastDrawMs < 100 && p->done < p->total) return;
            lastDrawMs = now;
            constexpr int width = 30;
            // At 50 percent 15 of the 30 cells are filled. The percentage must stay within 0 to
            // 100, since width - filled is cast to an unsigned size below.
            const int filled = static_cast<int>(p->percent() * width / 100);
            // An average since the first progress event, not a momentary rate: 5,000,000 bytes
            // after 2000 ms show as 2.4 MB/s. The test on `now` avoids dividing by zero on the
            // first event.
            const double speed = now > 0 ? double(p->done) * 1000.0 / double(now) : 0;
            err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                << std::string(static_cast<std::size_t>(width - filled), ' ') << "] ";
            char pct[16];
            std::snprintf(pct, sizeof pct, "%5.1f%%", p->percent());
            err << pct << " of " << humanSize(double(p->total)) << "  " << humanSize(speed) << "/s   "
                << std::flush;
        } else if (auto* s = std::get_if<SftpWorkerStatus>(&e); s && *s == SftpWorkerStatus::finished) {
            // Other status values are ignored; only `finished` or an error ends the wait.
            done = true;
            QCoreApplication::quit();
        } else if (auto* x = std::get_if<SftpWorkerError>(&e)) {
            failure = x->message;
            done = true;
            QCoreApplication::quit();
        }
    };
    // Started after onEvent is set, so the handler is in place for the first event.
    worker->start();
    // Every wait inside has a deadline of its own (socket time-outs,
    // keep-alive, the SFTP session's): the copy itself may take its time.
    runUntil(done, std::chrono::milliseconds(0));
    // The bar is redrawn with "\r" and has no line end, so this keeps the next message off its
    // line.
    if (bar) err << "\n";
    if (failure) {
        err << "corvane-cli sftp: " << *failure << "\n";
        return 1;
    }
    return 0;
}

int runSftp(Args args, std::ostream& out, std::ostream& err) {
    auto parsed = parseArgs(args);
    if (auto* msg = std::get_if<std::string>(&parsed)) {
        err << "corvane-cli sftp: " << *msg << "\n" << usage;
        return usageExitCode;
    }
    const SftpArgs& a = std::get<SftpArgs>(parsed);
    // Has to come before words[0] is read, since a help request may carry no words.
    if (a.help) {
        out << usage;
        return 0;
    }
    AppSession session(err, a.verbose);
    const std::optional<Spi> spi = findServer(a.words[0]);
    if (!spi) {
        err << "corvane-cli sftp: no server with the id or the one name " << a.words[0] << "\n";
        return 1;
    }
    return a.verb == "ls" ? runLs(*spi, a, out, err) : runCopy(*spi, a, err);
}

const SubcommandRegistration reg{{"sftp", "list remote folders, copy files and folders over SFTP", &runSftp}};

} // namespace
} // namespace corvane::cli
