// The built script and install command run for real under dash and BusyBox
// sh; the status output goes through the cutting step.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <pwd.h>
#include <thread>

#include "shell_run.h"
#include "status/script/script_constants.h"
#include "status/script/shell_func_manager.h"
#include "status/script/status_cmd_type.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::runShell;
using test::TempDir;

// The two shells a Linux server's /bin/sh usually is.
const char* const shells[] = {"dash", "busybox sh"};

// Looks up the first word only, as the entry may carry an applet name: "busybox sh" is searched as
// "busybox". For "dash" `find` gives npos, and `substr` then returns the whole name.
bool shellAvailable(std::string_view shell) {
    return !test::findProgram(shell.substr(0, shell.find(' '))).empty();
}

// True only when the first line can be read and is not empty; a missing file, an empty one or one
// that starts with a blank line gives false.
bool fileHasText(const char* path) {
    std::ifstream in(path);
    std::string line;
    return std::getline(in, line) && !line.empty();
}

class ScriptExecTest : public testing::TestWithParam<const char*> {
protected:
    // A missing shell fails the test instead of skipping it, so a machine without BusyBox cannot
    // pass with half of the shells untried.
    void SetUp() override { ASSERT_TRUE(shellAvailable(GetParam())) << GetParam() << " is not installed"; }
    // Places the text in the test's own directory under the file name that an install also uses. A
    // second call in the same test overwrites the first script.
    fs::path writeScript(const std::string& text) {
        auto path = dir_.path() / "corvanem_v67.sh";
        test::writeFile(path, text);
        return path;
    }
    // GoogleTest builds a new fixture object for each test, so files written by one test or by the
    // other shell's run are not seen here.
    TempDir dir_;
};

TEST_P(ScriptExecTest, StatusOutputHasTheSegmentsThisMachineCanGive) {
    auto script = writeScript(ShellFuncManager::allScript({}, {}, SystemType::linux));
    auto r = runShell(GetParam(), script, "-s", dir_.path());
    // The segments are only worth looking at after a run that ended well, so a failing status
    // stops the test and shows the output.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ParsedOutput map = ScriptConstants::parseScriptOutput(r.output);

    // Every marker printed, in order, no other key.
    EXPECT_EQ(map.size(), allCmdTypes<StatusCmdType>().size());
    // Together with the size check this proves the exact key set: as many entries as there are
    // names, and each name found, leaves no room for another key.
    for (auto t : allCmdTypes<StatusCmdType>())
        EXPECT_EQ(map.count(std::string(name(t))), 1u) << name(t);

    EXPECT_EQ(findInMap(StatusCmdType::echo, map), "__linux");
    auto time = findInMap(StatusCmdType::time, map);
    // The test for emptiness is needed as well, because `find_first_not_of` also returns npos on
    // an empty text.
    EXPECT_TRUE(!time.empty() && time.find_first_not_of("0123456789") == time.npos) << time;
    EXPECT_NE(findInMap(StatusCmdType::net, map).find("lo:"), std::string_view::npos);
    EXPECT_TRUE(findInMap(StatusCmdType::cpu, map).starts_with("cpu "));
    EXPECT_NE(findInMap(StatusCmdType::uptime, map).find("up "), std::string_view::npos);
    EXPECT_TRUE(findInMap(StatusCmdType::conn, map).starts_with("Ip:"));
    EXPECT_NE(findInMap(StatusCmdType::mem, map).find("MemTotal:"), std::string_view::npos);
    EXPECT_FALSE(findInMap(StatusCmdType::diskio, map).empty());
    // What follows depends on the machine: a segment is checked only where the file or tool that
    // it is drawn from is present, so that a bare container passes too.
    if (fileHasText("/etc/hostname")) {
        EXPECT_FALSE(findInMap(StatusCmdType::host, map).empty());
    }
    if (!test::findProgram("lsblk").empty()) {
        EXPECT_NE(findInMap(StatusCmdType::disk, map).find("\"blockdevices\""), std::string_view::npos);
    }
    if (fs::exists("/etc/os-release")) {
        EXPECT_TRUE(findInMap(StatusCmdType::sys, map).starts_with("PRETTY_NAME="));
    }
    // Without any AMD tool the script says so; a tool without a card may
    // print nothing at all (rocm-smi and radeontop do).
    if (test::findProgram("amd-smi").empty() && test::findProgram("rocm-smi").empty() &&
        test::findProgram("radeontop").empty()) {
        EXPECT_EQ(findInMap(StatusCmdType::amd, map), "No AMD GPU monitoring tools found");
    }
}

TEST_P(ScriptExecTest, BsdBranchPrintsItsTenMarkersWhereUnameSaysBsd) {
    // A stand-in `uname` ahead on PATH makes this machine look like FreeBSD;
    // the BSD tools are missing here, so only the markers and `echo`, `time`,
    // `uptime` and `host` print something.
    auto bin = dir_.path() / "bin";
    fs::create_directory(bin);
    test::writeFile(bin / "uname", "#!/bin/sh\necho FreeBSD vm 14.0-RELEASE amd64\n");
    fs::permissions(bin / "uname", fs::perms::owner_all);
    auto script = writeScript(ShellFuncManager::allScript({{"load", "echo 1"}}, {}, SystemType::bsd));
    auto r = runShell(GetParam(), script, "-s", dir_.path(), {},
                      "PATH='" + bin.string() + ":" + std::getenv("PATH") + "'");
    ParsedOutput map = ScriptConstants::parseScriptOutput(r.output);
    // One more than the BSD names, for the custom `load` segment.
    EXPECT_EQ(map.size(), allCmdTypes<BSDStatusCmdType>().size() + 1) << r.output;
    for (auto t : allCmdTypes<BSDStatusCmdType>())
        EXPECT_EQ(map.count(std::string(name(t))), 1u) << name(t);
    EXPECT_EQ(findInMap(BSDStatusCmdType::echo, map), "__bsd");
    EXPECT_EQ(findInMap(BSDStatusCmdType::sys, map), "FreeBSD vm 14.0-RELEASE amd64");
    EXPECT_EQ(map["load"], "1");
}

TEST_P(ScriptExecTest, DisabledSegmentsAndCustomCommandsRun) {
    // One plain name, one that collides with a built-in segment, and one with a blank in the name
    // whose command prints two lines.
    CustomCmds custom{{"load", "cat /proc/loadavg"}, {"cpu", "echo mine"}, {"two words", "echo a; echo b"}};
    auto script = writeScript(ShellFuncManager::allScript(custom, {"mem", "diskSmart"}, SystemType::linux));
    auto r = runShell(GetParam(), script, "-s", dir_.path());
    ParsedOutput map = ScriptConstants::parseScriptOutput(r.output);
    EXPECT_EQ(map.count("mem"), 0u);
    EXPECT_EQ(map.count("diskSmart"), 0u);
    EXPECT_EQ(map["cpu"], "mine"); // custom segments come last and share the key space
    EXPECT_EQ(map["two words"], "a\nb");
    EXPECT_EQ(std::count(map["load"].begin(), map["load"].end(), ' '), 4);
}

TEST_P(ScriptExecTest, HostileCustomCommandNamesRunNothing) {
    // Each name below tries to run `touch` on this file, so its absence after the run shows that
    // none of them was executed.
    auto marker = dir_.path() / "ran";
    std::string touch = "touch '" + marker.string() + "'";
    // The names try different ways out of a quoted shell word: a closing double quote, `$(...)`,
    // backquotes, a backslash before the quote, a parameter expansion and a single quote. The one
    // with `\n` and `\c` runs nothing but would be altered by an `echo` that interprets
    // backslashes, as the one in dash does. The last is a harmless control.
    const std::vector<std::string> names = {
        "a\"; " + touch + "; echo \"", "$(" + touch + ")",  "`" + touch + "`",
        "\\\"; " + touch + "; #",      "back\\slash\\n\\c", "${HOME:+$(" + touch + ")}",
        "'; " + touch + "; '",         "plain name",
    };
    CustomCmds custom;
    for (const auto& n : names)
        custom[n] = "echo ok";
    // A marker is one line, so a name with a line feed cannot be carried; its rest would stand on
    // a line of its own. It is left out of the script and reported.
    custom["broken\nline; " + touch] = "echo skipped";
    ScriptWarnings warnings;
    auto script = writeScript(ShellFuncManager::allScript(custom, {}, SystemType::linux, &warnings));
    // Exactly one warning: the names with quotes, dollars and backslashes must be accepted, and
    // only the one with the line feed skipped.
    EXPECT_EQ(warnings.size(), 1u);

    auto r = runShell(GetParam(), script, "-s", dir_.path());
    EXPECT_FALSE(fs::exists(marker)) << "a custom-command name ran code";
    ParsedOutput map = ScriptConstants::parseScriptOutput(r.output);
    // Looking up the unchanged name shows that it was printed literally. A name that had been
    // expanded or shortened would give a different key and an empty text here.
    for (const auto& n : names)
        EXPECT_EQ(map[n], "ok") << n;
    // This would be the key if the first line of the skipped name had been printed as a marker.
    EXPECT_EQ(map.count("broken"), 0u);
}

TEST_P(ScriptExecTest, OtherFunctionsAndUnknownFlag) {
    auto script = writeScript(ShellFuncManager::allScript({}, {}, SystemType::linux));
    auto r = runShell(GetParam(), script, "-x", dir_.path());
    EXPECT_EQ(r.output, "Invalid argument -x\n");
    r = runShell(GetParam(), script, "-p", dir_.path());
    // The column heading is checked rather than any process, since the list itself differs from
    // run to run.
    EXPECT_NE(r.output.find("PID"), std::string::npos) << r.output;
}

TEST_P(ScriptExecTest, TheCommandLineHandsTheOutputOverAtOnceWithTheScriptsExitStatus) {
    // The stand-in prints a line, says so, and goes on only when told: a
    // line run straight would have put that line out already.
    const fs::path dir = dir_.path();
    // The wait for `go` ends after 600 rounds of 0.1 s, about a minute, so a test that gives up
    // early does not leave the script running for ever. Standard error and a status other than
    // zero are included to show that both get through.
    auto script = writeScript("echo one\necho warning >&2\ntouch printed\n"
                              "i=0\nwhile [ ! -e go ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
                              "printf 'two\\n\\n'\nexit 3\n");
    // The command line is put in a file so that the shell under test parses it, as a login shell
    // would, without another layer of quoting.
    test::writeFile(dir / "run.sh", ShellFuncX::exec(ShellFunc::status, script.string(), SystemType::linux));
    // Everything runs inside the test directory, so the relative names `printed` and `go` in the
    // script and `out`, `err` and `rc` here all land there. The status is saved in a file because
    // `echo` replaces the one that `std::system` would return.
    const std::string cmd =
        "cd '" + dir.string() + "' && " + GetParam() + " run.sh > out 2> err; echo $? > rc";
    // The lambda refers to `cmd`, which is sound because `run` is declared later and destroyed
    // first, and the destructor of a future from `std::async` waits for the task. When the
    // assertion below fails, the test therefore ends only after the script's own wait has run out.
    auto run = std::async(std::launch::async, [&cmd] { return std::system(cmd.c_str()); });
    // Waits up to 600 times 50 ms, 30 seconds, for the script to report its first line as printed.
    for (int i = 0; i < 600 && !fs::exists(dir / "printed"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(dir / "printed"));
    // Must be read before `go` is written: at this point "one" has been printed but the script is
    // still held in its loop.
    EXPECT_EQ(test::readFile(dir / "out"), "") << "output handed over before the script ended";
    test::writeFile(dir / "go", "");
    // After this the shell has ended, so the three result files are complete.
    run.get();
    EXPECT_EQ(test::readFile(dir / "out"), "one\ntwo"); // trailing line feeds go, as in $(...)
    // Standard error is not gathered with the output but passes by on its own, with its line feed
    // kept.
    EXPECT_EQ(test::readFile(dir / "err"), "warning\n");
    EXPECT_EQ(test::readFile(dir / "rc"), "3\n");
}

TEST_P(ScriptExecTest, TheCommandLineKeepsAnEmptyOutputEmpty) {
    auto script = writeScript("exit 0\n");
    test::writeFile(dir_.path() / "run.sh",
                    ShellFuncX::exec(ShellFunc::status, script.string(), SystemType::linux));
    // Printing the gathered text must not add a line feed of its own, or a script without output
    // would seem to have printed an empty line.
    auto r = runShell(GetParam(), dir_.path() / "run.sh", "", dir_.path());
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(r.exitCode, 0);
}

// Installs with `cmd`, run by the given shell, with `script` on standard input.
test::ShellResult install(const char* shell, const std::string& cmd, const fs::path& work,
                          const std::string& script, std::string_view env = {}) {
    // The command goes into a file and not onto standard input, which is taken by the script text
    // that the command has to store.
    auto cmdFile = work / "install.sh";
    test::writeFile(cmdFile, cmd);
    return runShell(shell, cmdFile, "", work, script, env);
}

TEST_P(ScriptExecTest, InstallWritesAPrivateDirectoryAndPrintsNothing) {
    // Neither level exists yet, so the command also has to create the parent.
    auto scriptDir = dir_.path() / "my scripts" / "corvane"; // needs quoting
    std::string script = ShellFuncManager::allScript({}, {}, SystemType::linux);
    auto r = install(GetParam(), ShellFuncManager::installShellCmdFor(scriptDir.string(), SystemType::linux),
                     dir_.path(), script);
    // This output includes standard error, where the refusal notice of the later tests is written,
    // so an empty text also means that no tool complained.
    EXPECT_EQ(r.output, "");
    auto path = scriptDir / "corvanem_v67.sh";
    EXPECT_EQ(test::readFile(path), script);
    // The mask drops the set-user, set-group and sticky bits, leaving 0700 for the directory here
    // and 0755 for the script below.
    EXPECT_EQ(fs::status(scriptDir).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, static_cast<fs::perms>(0755));

    // Installing again overwrites.
    r = install(GetParam(), ShellFuncManager::installShellCmdFor(scriptDir.string(), SystemType::linux),
                dir_.path(), "new");
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(test::readFile(path), "new");
}

TEST_P(ScriptExecTest, ConcurrentInstallsAndRunsNeverMeetAHalfWrittenScript) {
    // Several records of one login on one host install and run at once: every
    // run finds a whole script (the old one or the new one).
    auto scriptDir = dir_.path() / "corvane";
    const std::string script = ShellFuncManager::allScript({}, {}, SystemType::linux);
    test::writeFile(dir_.path() / "install.sh",
                    ShellFuncManager::installShellCmdFor(scriptDir.string(), SystemType::linux));
    test::writeFile(dir_.path() / "script.txt", script);
    const std::string shell = GetParam();
    // The first install runs in the foreground, so that a script is already there when the first
    // run starts. After that each of the 12 rounds starts one install and one run in the
    // background, and `wait` keeps the driver alive until they have all ended. The driver lies
    // next to the `corvane` directory, not in it, so the installs do not overwrite it.
    auto driver = writeScript(shell + " install.sh < script.txt\n" +
                              "i=0\nwhile [ $i -lt 12 ]; do\n"
                              "  " +
                              shell +
                              " install.sh < script.txt &\n"
                              "  " +
                              shell +
                              " corvane/corvanem_v67.sh -x &\n"
                              "  i=$((i+1))\ndone\nwait\n");
    auto r = runShell(GetParam(), driver, "", dir_.path());
    std::string expected;
    // The unknown flag makes each run print one fixed line. A missing or cut-off script would
    // print something else, and an install that complained would add to the text.
    for (int i = 0; i < 12; ++i)
        expected += "Invalid argument -x\n";
    EXPECT_EQ(r.output, expected);
    EXPECT_EQ(test::readFile(scriptDir / "corvanem_v67.sh"), script);
    int files = 0;
    // An install writes to a temporary name in this directory and then renames it, so a file that
    // was not moved or removed would raise the count above one.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(scriptDir))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file left behind";
}

TEST_P(ScriptExecTest, InstallIntoTheAlternateDirectoryUnderHome) {
    ScriptPaths paths;
    // With no entry for the id, the switch selects the alternate directory. The install command
    // below must use the same id and map to see it.
    ShellFuncManager::switchScriptDir(paths, "id", SystemType::linux);
    // HOME points into the test directory because the alternate path starts with `~`; the real
    // home directory stays untouched.
    auto r = install(GetParam(), ShellFuncManager::getInstallShellCmd(paths, "id", SystemType::linux),
                     dir_.path(), "x", "HOME='" + dir_.path().string() + "'");
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(test::readFile(dir_.path() / ".config/corvane/corvanem_v67.sh"), "x");
}

TEST_P(ScriptExecTest, InstallNeverFollowsAPlantedLinkToTheScript) {
    auto scriptDir = dir_.path() / "corvane";
    fs::create_directory(scriptDir);
    auto victim = dir_.path() / "victim";
    test::writeFile(victim, "precious");
    // Redirecting output straight to the script's name would write through this link into
    // `victim`. Writing a temporary file and renaming it over the name replaces the link itself.
    fs::create_symlink(victim, scriptDir / "corvanem_v67.sh");
    auto r = install(GetParam(), ShellFuncManager::installShellCmdFor(scriptDir.string(), SystemType::linux),
                     dir_.path(), "script");
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(test::readFile(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(scriptDir / "corvanem_v67.sh"));
    EXPECT_EQ(test::readFile(scriptDir / "corvanem_v67.sh"), "script");
}

TEST_P(ScriptExecTest, InstallRefusesALinkedDirectory) {
    auto real = dir_.path() / "real";
    fs::create_directory(real);
    auto linked = dir_.path() / "corvane";
    // The target is a real directory of the same user, so the directory and owner tests both
    // succeed through the link; only the test for a link can refuse it.
    fs::create_directory_symlink(real, linked);
    auto r = install(GetParam(), ShellFuncManager::installShellCmdFor(linked.string(), SystemType::linux),
                     dir_.path(), "script");
    EXPECT_NE(r.output.find("Script directory refused"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(real / "corvanem_v67.sh"));
}

TEST_P(ScriptExecTest, InstallIntoADirectoryThatCannotBeMadePrintsAnError) {
    // A plain file where a parent directory is needed makes `mkdir -p` fail, even for root. The
    // text is searched for the notice because `mkdir` prints a message of its own too.
    test::writeFile(dir_.path() / "file", "x");
    auto r =
        install(GetParam(),
                ShellFuncManager::installShellCmdFor((dir_.path() / "file/sub").string(), SystemType::linux),
                dir_.path(), "script");
    EXPECT_NE(r.output.find("Script directory refused"), std::string::npos) << r.output;
    EXPECT_EQ(test::readFile(dir_.path() / "file"), "x");
}

TEST_P(ScriptExecTest, InstallRefusesADirectoryOfAnotherUser) {
    fs::path foreign;
    // Root needs its own set-up because it owns `/usr`, which would then pass the owner test.
    if (geteuid() == 0) {
        // As root, simulate another user's directory with one owned by nobody.
        const passwd* nobody = getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        foreign = dir_.path() / "corvane";
        fs::create_directory(foreign);
        ASSERT_EQ(chown(foreign.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        // Open to everyone, so that a refusal can come only from the owner test and not from a
        // failed write. It is also the value that the last check expects unchanged.
        ASSERT_EQ(chmod(foreign.c_str(), 0777), 0);
    } else {
        foreign = "/usr"; // root's; nothing gets written there
    }
    auto r = install(GetParam(), ShellFuncManager::installShellCmdFor(foreign.string(), SystemType::linux),
                     dir_.path(), "script");
    EXPECT_NE(r.output.find("Script directory refused"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(foreign / "corvanem_v67.sh"));
    if (geteuid() == 0) {
        // Holds because the install command tests the owner before its `chmod 700`; with the order
        // reversed, root would change a directory that it then refuses.
        EXPECT_EQ(fs::status(foreign).permissions() & fs::perms::all, fs::perms::all); // not made private
    }
}

TEST_P(ScriptExecTest, HostileDirectoryNamesInstallAndRunAsTheirOwnDirectory) {
    // Relative names are taken from the login directory, as on a server.
    auto marker = dir_.path() / "ran";
    const std::string touch = "touch '" + marker.string() + "'";
    // The names with a leading dash would be taken for options by the tools if passed as they are,
    // and the others hold blanks, quotes, substitutions, separators or a line feed. The absolute
    // ones embed the test directory, so they are built at run time.
    const std::string names[] = {
        "-x",
        "--",
        "-",
        "-n dir",
        "--help",
        "-e;" + touch,
        "plain/-sub",
        (dir_.path() / "a b").string(),
        (dir_.path() / "it's").string(),
        (dir_.path() / ("$(" + touch + ")")).string(),
        (dir_.path() / ("`" + touch + "`")).string(),
        (dir_.path() / ("x;" + touch + ";y")).string(),
        (dir_.path() / "line\nbreak").string(),
        (dir_.path() / "-lead").string(),
    };
    for (const std::string& name : names) {
        // The script installed here prints its first argument, which lets the later run show both
        // that it was found and which flag it got.
        auto r = install(GetParam(), ShellFuncManager::installShellCmdFor(name, SystemType::linux),
                         dir_.path(), "echo \"ran $1\"");
        EXPECT_EQ(r.output, "") << name;
        // Works out the directory without the shell, so a name that the command had altered or
        // expanded would leave the file missing here.
        const fs::path dir = fs::path(name).is_absolute() ? fs::path(name) : dir_.path() / name;
        EXPECT_EQ(test::readFile(dir / "corvanem_v67.sh"), "echo \"ran $1\"") << name;

        // The same name now goes through the run command: install and run quote it separately, and
        // both must arrive at the same file.
        const std::string path = ShellFuncManager::scriptPathIn(name, SystemType::linux);
        test::writeFile(dir_.path() / "run.sh", ShellFuncX::exec(ShellFunc::status, path, SystemType::linux));
        r = runShell(GetParam(), dir_.path() / "run.sh", "", dir_.path());
        EXPECT_EQ(r.output, "ran -s") << name;
        EXPECT_EQ(r.exitCode, 0) << name;
    }
    // Checked once after the loop, this covers the install and the run of every name in the list.
    EXPECT_FALSE(fs::exists(marker)) << "a directory name ran code";
}

INSTANTIATE_TEST_SUITE_P(Shells, ScriptExecTest, testing::ValuesIn(shells),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The entry "busybox sh" holds a blank, which a GoogleTest parameter
                             // name may not contain.
                             return std::string(info.param) == "dash" ? std::string("dash")
                                                                      : std::string("busybox");
                         });

} // namespace
} // namespace corvane
