// corvane-cli backup: the app's backup documents, without the UI.
//   backup create [--password-file F] [OUT]
//   backup restore IN [--password-file F] [--force]
//   backup show IN [--password-file F]

#include <QDateTime>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/app_session.h"
#include "cli/input_file.h"
#include "cli/subcommand.h"
#include "core/backup/backup_service.h"
#include "core/backup/backup_v2.h"
#include "foundation/utils/cryptor.h"
#include "foundation/utils/paths.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli backup create [--password-file F] [OUT] [--verbose]\n"
    "       corvane-cli backup restore IN [--password-file F] [--force] [--verbose]\n"
    "       corvane-cli backup show IN [--password-file F] [--verbose]\n"
    "  create writes a backup of all servers, snippets, keys and settings to OUT\n"
    "  (default: the backup file in the app's documents directory), encrypted\n"
    "  with the password in the first line of F when given.\n"
    "  restore merges IN into the app's data key by key, the newer change\n"
    "  winning; --force lets the backup win everywhere. All or nothing.\n"
    "  show prints the date and the number of entries per section of IN.\n";

// `operand` is IN for restore and show, and the optional OUT for create.
struct BackupArgs {
    std::string action;
    std::optional<std::string> operand;
    std::optional<std::string> passwordFile;
    bool force = false;
    bool verbose = false;
};

// Gives either a checked command or an exit code to return at once: 0 after help, usageExitCode
// after a mistake. Options may stand anywhere; what is left is collected in `words`, the action
// first.
std::variant<BackupArgs, int> parse(Args args, std::ostream& out, std::ostream& err) {
    BackupArgs cmd;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        }
        if (a == "--verbose") {
            cmd.verbose = true;
        } else if (a == "--force") {
            cmd.force = true;
        } else if (a == "--password-file" && i + 1 < args.size()) {
            // Takes the next argument whatever it looks like. As the last argument,
            // `--password-file` has no value and is reported as an unknown option below.
            cmd.passwordFile = std::string(args[++i]);
        } else if (a.starts_with("--")) {
            err << "corvane-cli backup: unknown option " << a << "\n" << usage;
            return usageExitCode;
        } else {
            words.emplace_back(a);
        }
    }
    if (words.empty()) {
        err << usage;
        return usageExitCode;
    }
    cmd.action = words[0];
    const bool needsIn = cmd.action == "restore" || cmd.action == "show";
    const bool known = cmd.action == "create" || needsIn;
    // The count includes the action: `restore a.json` has two words, as restore and show require,
    // while create takes one or two.
    const bool countOk = needsIn ? words.size() == 2 : words.size() <= 2;
    if (!known || !countOk || (cmd.force && cmd.action != "restore")) {
        err << usage;
        return usageExitCode;
    }
    if (words.size() == 2) cmd.operand = words[1];
    return cmd;
}

// The first line of the file, without its line end.
std::optional<std::string> readPassword(const std::string& path, std::ostream& err) {
    auto text = readFile(path);
    if (!text) {
        err << "corvane-cli backup: cannot read " << path << "\n";
        return std::nullopt;
    }
    // Without a line feed, find() gives npos and the whole text is the line. "abc\r\nnote" first
    // becomes "abc\r", then "abc"; other white space stays part of the password.
    std::string line = text->substr(0, text->find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Needs cmd.operand to be set, which parse() ensures for restore and show. Failures are printed
// here, so callers only turn nullopt into exit code 1.
std::optional<ReadBackup> readBackup(const BackupArgs& cmd, const std::optional<std::string>& password,
                                     std::ostream& err) {
    auto text = readFile(*cmd.operand);
    if (!text) {
        err << "corvane-cli backup: cannot read " << *cmd.operand << "\n";
        return std::nullopt;
    }
    // Tested before parsing so that the message can name the missing option.
    if (Cryptor::isEncrypted(*text) && !password) {
        err << "corvane-cli backup: " << *cmd.operand
            << ": Backup is encrypted but no password provided (--password-file)\n";
        return std::nullopt;
    }
    try {
        return MergeableUtils::fromJsonString(*text, password);
    } catch (const std::exception& e) {
        err << "corvane-cli backup: " << *cmd.operand << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

int runBackup(Args args, std::ostream& out, std::ostream& err) {
    const auto parsed = parse(args, out, err);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const BackupArgs& cmd = std::get<BackupArgs>(parsed);
    std::optional<std::string> password;
    if (cmd.passwordFile) {
        password = readPassword(*cmd.passwordFile, err);
        if (!password) return 1;
        // An empty first line counts as no password: create then writes without one, and an
        // encrypted IN is refused.
        if (password->empty()) password.reset();
    }

    // Handled before AppSession is built, so a backup can be shown even where the app's data
    // cannot be opened.
    if (cmd.action == "show") {
        // Reading a file needs none of the app's data.
        auto read = readBackup(cmd, password, err);
        if (!read) return 1;
        out << "date\t" << read->dateText;
        // The second date column, in local time, appears only when the document's date can be
        // given in milliseconds.
        if (auto ms = read->document->dateMs())
            out << "\t" << QDateTime::fromMSecsSinceEpoch(*ms).toString(Qt::ISODate).toStdString();
        out << "\n";
        for (const auto& [section, count] : read->document->sectionCounts())
            out << section << "\t" << count << "\n";
        return 0;
    }

    // Built outside the try block, so a StartupError passes through to main(). The session must
    // live until the command ends, since the stores it opens are used below.
    AppSession session(err, cmd.verbose);
    try {
        if (cmd.action == "create") {
            const std::string path = cmd.operand ? *cmd.operand : Paths::bak().toStdString();
            BackupV2::writeBackupFile(path, password);
            out << "wrote " << path << (password ? " (encrypted)" : "") << "\n";
            return 0;
        }
        // An unreadable file or wrong password returns here, before merge() is reached.
        auto read = readBackup(cmd, password, err);
        if (!read) return 1;
        const MergeCounts counts = read->document->merge(cmd.force);
        out << "restored backup of " << read->dateText << ": " << counts.written << " written, "
            << counts.deleted << " deleted\n";
        return 0;
    } catch (const std::exception& e) {
        err << "corvane-cli backup: " << e.what() << "\n";
        return 1;
    }
}

// Constructed during static initialization, which makes the subcommand known before main() runs.
const SubcommandRegistration reg{{"backup", "create, restore or show backups", &runBackup}};

} // namespace
} // namespace corvane::cli
