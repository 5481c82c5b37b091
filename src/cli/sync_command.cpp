// corvane-cli sync: one cloud sync with the app's stored settings, as the
// app runs it (download, merge, upload).

#include <iostream>
#include <string_view>

#include "cli/app_session.h"
#include "cli/subcommand.h"
#include "core/sync/bak_syncer.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli sync [--verbose]\n"
    "  runs one sync of the backup with the cloud folder set in the app. Exits\n"
    "  non-zero with the reason when the sync stopped; a cloud backup that\n"
    "  cannot be read is never overwritten.\n";

int runSync(Args args, std::ostream& out, std::ostream& err) {
    bool verbose = false;
    // Arguments are taken left to right and the first deciding one wins: "--help x" prints the
    // usage and returns 0, while "x --help" returns 2. Both leave before a session is opened.
    for (std::string_view a : args) {
        if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        }
        if (a != "--verbose") {
            err << "corvane-cli sync: unknown argument " << a << "\n" << usage;
            return usageExitCode;
        }
        verbose = true;
    }
    // Opened before the remote storage is made and kept until the function returns, so the whole
    // sync runs inside the session.
    AppSession session(err, verbose);
    auto rs = BakSyncer::remoteStorage();
    // Only a raw pointer is passed; rs keeps ownership and must live until runOnce returns.
    const SyncOutcome outcome = BakSyncer::runOnce(rs.get());
    if (!outcome.ok) {
        err << "corvane-cli sync: " << outcome.message << "\n";
        return 1;
    }
    out << "synced" << (outcome.merged ? ": merged the cloud backup" : ": no cloud backup yet")
        << ", uploaded\n";
    return 0;
}

// The constructor runs during static initialisation, so the command is in the table before main
// looks it up.
const SubcommandRegistration reg{{"sync", "sync the backup with the cloud folder once", &runSync}};

} // namespace
} // namespace corvane::cli
