/*
 * Pins the directories, paths and command lines used to install and run the script, as exact text
 * and without running anything. A directory comes from a custom setting or from a map kept per id,
 * is joined with the script name, and the resulting path is then quoted into a run or install
 * command. For Windows the run line is also read back by two small parsers, one following cmd.exe
 * and the program's argument rules, the other PowerShell's double-quoted strings. They show that
 * the path arrives as one unchanged word, or else that building the command was refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "status/script/shell_func_manager.h"

namespace corvane {
namespace {

TEST(ScriptPathsTest, DefaultDirectoriesAndPaths) {
    ScriptPaths paths;
    // An id that the map has not seen gets the default directory of its family. The Windows path
    // joins with a backslash although the directory itself holds a slash.
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "a", SystemType::linux), "/tmp/corvane/corvanem_v67.sh");
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "b", SystemType::windows),
              "%TEMP%/corvane\\corvanem_v67.ps1");
}

TEST(ScriptPathsTest, CustomDirectoryIsNormalizedAndWinsOverTheMap) {
    ScriptPaths paths;
    // All trailing slashes go, not just one, so the join does not produce "/opt/x///" followed by
    // the script name.
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "a", SystemType::linux, "/opt/x///"),
              "/opt/x/corvanem_v67.sh");
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "a", SystemType::windows, "C:\\scripts\\"),
              "C:\\scripts\\corvanem_v67.ps1");
    // A trailing "/" stays on Windows.
    EXPECT_EQ(ShellFuncManager::normalizeDir("C:/scripts/", true), "C:/scripts/");
    // An empty custom directory counts as not set.
    EXPECT_EQ(ShellFuncManager::getScriptDir(paths, "a", SystemType::linux, ""), "/tmp/corvane");
    // The map now holds the alternate directory for this id, and the custom one must still win
    // over it.
    ShellFuncManager::switchScriptDir(paths, "a", SystemType::linux);
    EXPECT_EQ(ShellFuncManager::getScriptDir(paths, "a", SystemType::linux, "/opt/x"), "/opt/x");
}

TEST(ScriptPathsTest, SwitchAlternatesBetweenTheTwoCandidates) {
    ScriptPaths paths;
    // Each id moves on its own: "u" goes from the default to the alternate directory and back, and
    // these steps do not affect "w" or the ids further down.
    EXPECT_EQ(ShellFuncManager::getScriptDir(paths, "u", SystemType::linux), "/tmp/corvane");
    EXPECT_EQ(ShellFuncManager::switchScriptDir(paths, "u", SystemType::linux), "~/.config/corvane");
    EXPECT_EQ(ShellFuncManager::switchScriptDir(paths, "u", SystemType::linux), "/tmp/corvane");
    EXPECT_EQ(ShellFuncManager::getScriptDir(paths, "w", SystemType::windows), "%TEMP%/corvane");
    EXPECT_EQ(ShellFuncManager::switchScriptDir(paths, "w", SystemType::windows),
              "%USERPROFILE%/.config/corvane");
    EXPECT_EQ(ShellFuncManager::switchScriptDir(paths, "w", SystemType::windows), "%TEMP%/corvane");
    // No entry yet: the alternate directory.
    EXPECT_EQ(ShellFuncManager::switchScriptDir(paths, "new", SystemType::bsd), "~/.config/corvane");
    EXPECT_EQ(ShellFuncManager::switchScriptDir(paths, "new2", SystemType::windows),
              "%USERPROFILE%/.config/corvane");
}

// One expected command line. Without a custom directory the default of the family is used; an
// expected text for a Unix power action does not contain the script path at all.
struct ExecCase {
    bool power; // powerExec, else exec
    ShellFunc func;
    SystemType family;
    std::optional<std::string> customDir;
    std::string expected;
};

TEST(ShellFuncExecTest, CommandLines) {
    // The script's output gathered by sh and printed at once; the path and the
    // flag are its arguments.
    const std::string collect = "sh -c 'o=$(sh \"$1\" \"$2\"); r=$?; printf %s \"$o\"; exit $r' sh ";
    // A power action: sh runs the script's privileged command itself, as root
    // or through sudo with its prompt where the caller reads it.
    const std::string power = "sh -c 'if [ \"$(id -u)\" = 0 ]; then exec \"$@\"; fi; "
                              "exec sudo -S -p \"[sudo] password for %p: \" \"$@\"' sh ";
    const std::string windowsScript =
        "powershell -ExecutionPolicy Bypass -File \"%TEMP%/corvane\\corvanem_v67.ps1\"";
    // The quoting differs by path: a plain one stays bare, "/opt/a;b" is quoted whole, "~/my
    // scripts/" keeps `~/` outside the quotes because the shell would not expand it inside, and
    // "-x" gets "./" in front so that it cannot be read as an option. On Windows a power action
    // still runs the script with its flag.
    const ExecCase cases[] = {
        {false, ShellFunc::status, SystemType::linux, {}, collect + "/tmp/corvane/corvanem_v67.sh -s"},
        {false, ShellFunc::reboot, SystemType::bsd, {}, collect + "/tmp/corvane/corvanem_v67.sh -r"},
        {false, ShellFunc::suspend, SystemType::linux, "~/my scripts/",
         collect + "~/'my scripts/corvanem_v67.sh' -sp"},
        {false, ShellFunc::process, SystemType::linux, "/opt/a;b", collect + "'/opt/a;b/corvanem_v67.sh' -p"},
        {false, ShellFunc::status, SystemType::linux, "-x", collect + "./-x/corvanem_v67.sh -s"},
        {false, ShellFunc::shutdown, SystemType::windows, {}, windowsScript + " -sd"},
        {true, ShellFunc::shutdown, SystemType::linux, {}, power + "shutdown -h now"},
        {true, ShellFunc::reboot, SystemType::bsd, "/opt/a;b", power + "reboot"},
        {true, ShellFunc::suspend, SystemType::linux, {}, power + "systemctl suspend"},
        {true, ShellFunc::reboot, SystemType::windows, {}, windowsScript + " -r"},
    };
    for (const auto& c : cases) {
        // A new map for each case, so that no directory is carried over from the case before.
        ScriptPaths paths;
        const auto path = ShellFuncManager::getScriptPath(paths, "id", c.family, c.customDir);
        EXPECT_EQ(c.power ? ShellFuncX::powerExec(c.func, path, c.family)
                          : ShellFuncX::exec(c.func, path, c.family),
                  c.expected);
    }
    // Only power actions have a privileged command; asking for `status` this way is a caller's
    // mistake and throws.
    EXPECT_THROW(ShellFuncX::powerExec(ShellFunc::status, "/x", SystemType::linux), std::invalid_argument);
}

// How cmd.exe and then the program's start-up code split a command line:
// none when an operator (& | < >) stands outside double quotes, so that cmd
// would run or redirect something else; otherwise the arguments, with the
// backslash rules of the Windows command-line parser.
std::optional<std::vector<std::string>> cmdArguments(std::string_view line) {
    // The first pass reads quotes as cmd.exe does, where a backslash does not escape: each double
    // quote toggles, even one written as `\"`. An operator can therefore be outside quotes for cmd
    // although the program's own parser would see it inside, so this needs a pass of its own.
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '&' || c == '|' || c == '<' || c == '>')) return std::nullopt;
    }
    std::vector<std::string> args;
    std::string arg;
    bool inArg = false;
    quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Backslashes are counted first because their meaning depends on what follows them: only a
        // run that ends at a double quote is halved.
        std::size_t slashes = 0;
        while (i < line.size() && line[i] == '\\') {
            ++slashes;
            ++i;
        }
        if (i < line.size() && line[i] == '"') {
            // An even run gives half as many backslashes and the quote opens or closes; an odd one
            // gives half, rounded down, and a literal quote. Three backslashes and a quote thus
            // become one backslash and a quote character, while two and a quote become one
            // backslash and end the quoted part.
            arg.append(slashes / 2, '\\');
            if (slashes % 2) {
                arg += '"';
            } else {
                quoted = !quoted;
            }
            // Set even when nothing was added, so that an empty pair of quotes counts as an
            // argument.
            inArg = true;
            continue;
        }
        // Not followed by a quote, the backslashes stand for themselves, which keeps "C:\x" as it
        // is.
        arg.append(slashes, '\\');
        if (slashes) inArg = true;
        // The inner loop may have run to the end of the line on trailing backslashes; there is no
        // character left to read then.
        if (i >= line.size()) break;
        if (line[i] == ' ' && !quoted) {
            // Blanks outside quotes separate arguments, and a run of them adds no empty ones
            // because `inArg` is already false. The exchange hands over the text and empties `arg`
            // for the next.
            if (inArg) args.push_back(std::exchange(arg, {}));
            inArg = false;
        } else {
            arg += line[i];
            inArg = true;
        }
    }
    if (inArg) args.push_back(arg);
    return args;
}

// The literal text of the first double-quoted string on a PowerShell command
// line, or none when it is not a plain literal (it expands $ or `, or ends at
// one of the other quote characters PowerShell accepts) or is followed by
// more than the flag.
std::optional<std::string> powerShellQuotedWord(std::string_view line, std::string_view flag) {
    std::size_t open = line.find('"');
    if (open == line.npos) return std::nullopt;
    std::string_view rest = line.substr(open + 1);
    std::size_t close = rest.find('"');
    // PowerShell also ends a double-quoted string at these curly quotes, so the nearest of all
    // counts. A quote that is not found gives npos, the largest value, which drops out of the
    // minimum.
    for (std::string_view q : {"\u201C", "\u201D", "\u201E"})
        close = std::min(close, rest.find(q));
    if (close == rest.npos) return std::nullopt;
    std::string_view word = rest.substr(0, close);
    if (word.find_first_of("$`") != word.npos) return std::nullopt;
    // The remainder must be exactly the straight quote, a blank and the flag, as in `" -s`. A
    // string that ended at a curly quote fails here too, since the remainder then starts with
    // other bytes.
    if (rest.substr(close) != "\" -" + std::string(flag)) return std::nullopt;
    return std::string(word);
}

TEST(ShellFuncExecTest, WindowsScriptDirectoriesNeverEscapeTheirQuotes) {
    // A mix of names that try to leave the quotes and ordinary ones with blanks, brackets, an
    // apostrophe or a variable. The test does not fix which are refused: each must either throw or
    // come through unchanged.
    const std::string_view dirs[] = {
        "C:\\x\" & calc & \"",
        "C:\\x\u201D; calc; \u201C",
        "C:\\$(Stop-Computer -Force)",
        "C:\\`calc`",
        "C:\\x&calc",
        "C:\\a|calc",
        "C:\\a>C:\\Windows\\win.ini",
        "C:\\a\r\ncalc",
        "C:\\%PATH:a=\"&calc&\"%",
        "C:\\dir\\\\\" -Command calc",
        "C:\\Program Files (x86)\\Corvane",
        "%APPDATA%\\corvane",
        "C:\\o'neil\u2019s; x, y=z ^ !w",
    };
    for (std::string_view dir : dirs) {
        ScriptPaths paths;
        const std::string path =
            ShellFuncManager::getScriptPath(paths, "id", SystemType::windows, std::string(dir));
        std::string line;
        try {
            line = ShellFuncX::exec(ShellFunc::status, path, SystemType::windows);
        } catch (const std::invalid_argument& e) {
            // A path refused for running must be refused for installing as well, so that a script
            // is not put where it could not be started.
            EXPECT_TRUE(std::string(e.what()).starts_with("The Windows script path cannot be quoted safely"));
            EXPECT_THROW(
                ShellFuncManager::getInstallShellCmd(paths, "id", SystemType::windows, std::string(dir)),
                std::invalid_argument);
            continue;
        }
        // The whole path, blanks included, has to be one argument. Text between percent signs is
        // compared as written, because the parser above does not expand variables.
        const std::vector<std::string> expected{"powershell", "-ExecutionPolicy", "Bypass", "-File", path,
                                                "-s"};
        // An empty result, meaning an operator outside quotes, is unequal to any list and so fails
        // here as well.
        EXPECT_EQ(cmdArguments(line), expected) << line;
        // The same line is read by PowerShell's rules too, where `$`, a backquote or a curly quote
        // could change a path that cmd.exe passes on untouched.
        EXPECT_EQ(powerShellQuotedWord(line, "s"), path) << line;
        EXPECT_NO_THROW(
            ShellFuncManager::getInstallShellCmd(paths, "id", SystemType::windows, std::string(dir)));
    }
}

// The order of the steps is part of the expected text. The directory is tested for type, link and
// owner before it is made private and before anything is written. The script goes to a name ending
// in the shell's process id and is renamed when complete, so readers do not see a partial file,
// and a failed step removes the temporary one. The refusing branch still reads standard input to
// its end, so the sender does not hit a closed pipe.
TEST(InstallShellCmdTest, UnixDefaultCommandText) {
    ScriptPaths paths;
    EXPECT_EQ(
        ShellFuncManager::getInstallShellCmd(paths, "id", SystemType::linux),
        "mkdir -p /tmp/corvane\n"
        "if [ -d /tmp/corvane ] && [ ! -L /tmp/corvane ] && [ -O /tmp/corvane ] && chmod 700 /tmp/corvane; "
        "then\n"
        "cat > /tmp/corvane/corvanem_v67.sh.$$ && chmod 755 /tmp/corvane/corvanem_v67.sh.$$ && "
        "mv -f /tmp/corvane/corvanem_v67.sh.$$ /tmp/corvane/corvanem_v67.sh || rm -f "
        "/tmp/corvane/corvanem_v67.sh.$$\n"
        "else\n"
        "cat > /dev/null\n"
        "echo \"Script directory refused (not a private directory of this user):\" /tmp/corvane >&2\n"
        "fi\n");
}

TEST(InstallShellCmdTest, WindowsCommandText) {
    ScriptPaths paths;
    EXPECT_EQ(ShellFuncManager::getInstallShellCmd(paths, "id", SystemType::windows),
              "New-Item -ItemType Directory -Force -Path '%TEMP%/corvane' | Out-Null; $content = "
              "[System.Console]::In.ReadToEnd(); Set-Content -Path '%TEMP%/corvane\\corvanem_v67.ps1' -Value "
              "$content -Encoding UTF8");
    // In a single-quoted PowerShell string an apostrophe is written twice, so "o'neil" must appear
    // as "o''neil".
    EXPECT_NE(ShellFuncManager::getInstallShellCmd(paths, "id", SystemType::windows, "C:\\o'neil")
                  .find("-Path 'C:\\o''neil\\corvanem_v67.ps1'"),
              std::string::npos);
}

} // namespace
} // namespace corvane
