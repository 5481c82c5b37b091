#include "core/process/proc_kill.h"

#include <stdexcept>

#include "status/script/shell_quote.h"

namespace corvane::ProcKill {

namespace {

// Run by sh with the PID and the listed command as $1 and $2, so that any
// login shell passes them on unchanged; one line without a single quote, as
// it stands between single quotes for the login shell (csh's quotes do not
// span lines). What runs under the PID now: ps's args column (the same text
// the table lists; -ww so it is never cut), else /proc's command line where
// ps has no -p (BusyBox), with the bracketed name of a kernel thread as
// BusyBox lists it. `set -f; set -- $x` splits at blanks without globbing,
// "$*" joins with single spaces: the same normalization as the listing's.
std::string script() {
    return "p=$1; want=$2; "
           "if cur=$(ps -ww -o args= -p \"$p\" 2>/dev/null) && [ -n \"$cur\" ]; then :; "
           "elif [ -r \"/proc/$p/cmdline\" ]; then cur=$(tr \"\\000\" \" \" < \"/proc/$p/cmdline\"); "
           "[ -n \"$cur\" ] || cur=\"[$(cat \"/proc/$p/comm\" 2>/dev/null)]\"; "
           "else exit 3; fi; "
           "set -f; set -- $cur; cur=\"$*\"; "
           "if [ \"$cur\" != \"$want\" ]; then "
           "case \"$cur\" in \"$want\"*) [ ${#want} -ge " +
           std::to_string(cutCommandLength) +
           " ] || { printf \"%s\\n\" \"$cur\"; exit 4; };; "
           "*) printf \"%s\\n\" \"$cur\"; exit 4;; esac; fi; "
           "kill \"$p\"";
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

bool validPid(std::int64_t pid) {
    return pid >= 1 && pid <= 2147483647;
}

std::string normalized(std::string_view command) {
    std::string out;
    bool gap = false;
    for (char c : command) {
        if (isBlank(c)) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += ' ';
        gap = false;
        out += c;
    }
    return out;
}

std::string command(std::int64_t pid, std::string_view listedCommand) {
    if (!validPid(pid)) throw std::invalid_argument("not a process id: " + std::to_string(pid));
    const std::string want = normalized(listedCommand);
    if (want.empty()) throw std::invalid_argument("no command to compare with");
    if (want.find('\0') != std::string::npos) throw std::invalid_argument("command holds a NUL byte");
    std::string out = "sh -c ";
    out += ShellQuote::singleQuoted(script());
    out += " sh ";
    out += std::to_string(pid);
    out += ' ';
    out += ShellQuote::singleQuoted(want);
    return out;
}

Outcome outcomeOf(std::optional<int> exitCode, std::string_view output) {
    Outcome o;
    const std::string detail(trimmed(output));
    if (exitCode == 0) {
        o.kind = Outcome::Kind::stopped;
    } else if (exitCode == goneExitCode) {
        o.kind = Outcome::Kind::gone;
    } else if (exitCode == changedExitCode) {
        o.kind = Outcome::Kind::changed;
        o.detail = detail;
    } else {
        o.detail = detail;
    }
    return o;
}

} // namespace corvane::ProcKill
