// corvane-cli parse: one captured status output through the same update the
// app runs, printed as the status JSON. With --prev and --state-out two
// captures in a row give real rates.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "cli/input_file.h"
#include "cli/subcommand.h"
#include "status/server_status.h"
#include "status/system_type.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli parse --family linux|bsd|windows [--prev STATE.json] [--state-out FILE]\n"
    "                         [--custom NAME[=CMD] ...] [--now SECONDS] < OUTPUT\n"
    "  reads the status function's output on standard input and prints the\n"
    "  resulting status as JSON. --prev starts from a state written earlier by\n"
    "  --state-out (or the printed JSON), so rates come from two captures;\n"
    "  --custom names a custom command whose output to keep; --now is the local\n"
    "  clock used when the output's time does not parse (default: now).\n";

// Writes next to the target and renames, so a failed write never leaves a
// truncated state under the real name.
bool writeFileAtomically(const std::string& path, const std::string& text) {
    // In the directory of the target, because a rename across file systems would fail.
    std::string tmp = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename, as Windows does not rename a
        // file that is still open this way.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        // Forces the buffered bytes out so that a full disk shows in the test below; an error in
        // the destructor's own flush would go unnoticed.
        out.flush();
        if (!out) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    // With an error code the rename reports failure instead of throwing, so the temporary file can
    // be removed and false returned.
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::remove(tmp.c_str());
    return !ec;
}

// Standard input up to the cap of the cutting step and one byte more, so the
// cutter still sees that the output was too long.
std::string readInput() {
    std::string text;
    char buf[65536];
    // The last block is usually short: read then fails but gcount is above 0. For 70000 bytes the
    // first read gives 65536, the second fails with 4464 still to append, and the third gives 0
    // and ends the loop.
    while (std::cin.read(buf, sizeof buf) || std::cin.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(std::cin.gcount()));
        // Whole blocks are appended, so the text can pass the cap by up to one buffer before the
        // loop stops.
        if (text.size() > ScriptConstants::maxOutputBytes) break;
    }
    return text;
}

int runParse(Args args, std::ostream& out, std::ostream& err) {
    std::optional<SystemType> family;
    std::optional<std::string> prevPath;
    std::optional<std::string> stateOut;
    std::optional<std::int64_t> now;
    OrderedTextMap customCmds;

    // For argument errors only, which repeat the usage; files that cannot be read or written
    // return 1 without it.
    auto fail = [&err](std::string_view msg) {
        err << "corvane-cli parse: " << msg << "\n" << usage;
        return usageExitCode;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        }
        // Checked before the value, so an unknown option at the end is called unknown and not one
        // that lacks a value.
        if (a != "--family" && a != "--prev" && a != "--state-out" && a != "--custom" && a != "--now")
            return fail("unknown option '" + std::string(a) + "'");
        if (i + 1 >= args.size()) return fail(std::string(a) + " needs a value");
        // Taken as it stands, even when it looks like an option: "--prev --now" reads a file named
        // --now.
        std::string_view v = args[++i];
        if (a == "--family") {
            family = systemTypeFromName(v);
            if (!family) return fail("unknown family '" + std::string(v) + "'");
        } else if (a == "--prev") {
            prevPath = std::string(v);
        } else if (a == "--state-out") {
            stateOut = std::string(v);
        } else if (a == "--custom") {
            // Only the first "=" splits, so "up=a=b" gives the name up and the command a=b.
            // Without one the whole value is the name and the command is empty.
            auto eq = v.find('=');
            customCmds[std::string(v.substr(0, eq))] =
                eq == v.npos ? std::string() : std::string(v.substr(eq + 1));
        } else {
            std::int64_t n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The number has to fill the whole value: "12s" stops at the s and is refused, as is
            // an empty value.
            if (ec != std::errc() || p != v.data() + v.size()) return fail("--now needs whole seconds");
            now = n;
        }
    }
    if (!family) return fail("--family is required");

    // The starting point without --prev; a state read below replaces it as a whole.
    ServerStatus prev = InitStatus::status();
    if (prevPath) {
        auto text = readFile(*prevPath);
        if (!text) {
            err << "corvane-cli parse: cannot read " << *prevPath << "\n";
            return 1;
        }
        try {
            // Malformed JSON and a failed conversion both throw and end in the same message.
            prev = serverStatusFromJson(nlohmann::ordered_json::parse(*text));
        } catch (const std::exception& e) {
            err << "corvane-cli parse: " << *prevPath << " is not a status state: " << e.what() << "\n";
            return 1;
        }
    }
    // The family on the command line wins over the one recorded in the earlier state.
    prev.system = *family;

    // Standard input is read only here, after the options and the earlier state have been
    // accepted, so mistakes in those are reported without waiting for input. prev and customCmds
    // are moved from and not used again.
    ServerStatusUpdateReq req{std::move(prev), ScriptConstants::parseScriptOutput(readInput()), *family,
                              std::move(customCmds)};
    StatusWarnings warnings;
    ServerStatus next = getStatus(std::move(req), &warnings, now);
    for (const auto& w : warnings)
        err << "corvane-cli parse: warning: " << w << "\n";

    // Servers may print text that is not UTF-8; it is replaced, not fatal.
    std::string json = toJson(next).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The state is saved before anything is printed: if that fails, standard output stays empty
    // and the status is 1.
    if (stateOut && !writeFileAtomically(*stateOut, json + "\n")) {
        err << "corvane-cli parse: cannot write " << *stateOut << "\n";
        return 1;
    }
    out << json << "\n";
    // An output stream that has failed by now also gives status 1.
    return out ? 0 : 1;
}

const SubcommandRegistration registration{
    {"parse", "parse one captured status output and print the status as JSON", &runParse}};

} // namespace
} // namespace corvane::cli
