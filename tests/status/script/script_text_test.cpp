// Properties of the generated script that hold for any configuration.

#include <gtest/gtest.h>

#include "status/script/script_constants.h"
#include "status/script/shell_func_manager.h"
#include "status/script/status_cmd_type.h"

namespace corvane {
namespace {

// Counts matches that don't overlap, because each search resumes after the previous match: "aa" in
// "aaaa" gives 2. The part must not be empty, since the search would then never move forward.
std::size_t countOf(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t pos = text.find(part); pos != text.npos; pos = text.find(part, pos + part.size()))
        ++n;
    return n;
}

// The Unix status function's two branches.
struct Branches {
    // linux runs from the function header to just before the else line, bsd from there to the fi
    // line, and afterFi holds what follows fi up to the closing brace.
    std::string linux, bsd, afterFi;
};

// Each search starts where the previous one matched, so an else or fi in an earlier function can't
// be picked up. The patterns demand a single tab after the line break, which passes over more
// deeply indented lines. The 5 is the length of "\n\tfi\n". If the function or its else is
// missing, substr gets npos as its start and throws, which fails the test.
Branches unixBranches(const std::string& script) {
    auto begin = script.find("CorvaneStatus() {\n");
    auto elsePos = script.find("\n\telse\n", begin);
    auto fiPos = script.find("\n\tfi\n", elsePos);
    auto end = script.find("\n}\n", fiPos);
    return {script.substr(begin, elsePos - begin), script.substr(elsePos, fiPos - elsePos),
            script.substr(fiPos + 5, end - fiPos - 5)};
}

TEST(StatusCmdTypeTest, TablesHaveTheirSizesNamesAndOrder) {
    EXPECT_EQ(allCmdTypes<StatusCmdType>().size(), 19u);
    EXPECT_EQ(allCmdTypes<BSDStatusCmdType>().size(), 10u);
    EXPECT_EQ(allCmdTypes<WindowsStatusCmdType>().size(), 18u);
    EXPECT_EQ(name(StatusCmdType::echo), "echo");
    EXPECT_EQ(name(StatusCmdType::cpuBrand), "cpuBrand");
    EXPECT_EQ(name(BSDStatusCmdType::cpuBrand), "cpuBrand");
    EXPECT_EQ(name(WindowsStatusCmdType::temp), "temp");
    // The tables differ by system: conn has no BSD entry, and the Linux name tempType is unknown
    // to Windows, which has temp instead. An unknown name gives nullopt.
    EXPECT_EQ(cmdTypeFromName<StatusCmdType>("diskSmart"), StatusCmdType::diskSmart);
    EXPECT_EQ(cmdTypeFromName<BSDStatusCmdType>("conn"), std::nullopt);
    EXPECT_EQ(cmdTypeFromName<WindowsStatusCmdType>("tempType"), std::nullopt);
    // Names must be unique within the table for this round trip to hold, as a shared name could
    // lead back to just one of its types.
    for (auto t : allCmdTypes<StatusCmdType>())
        EXPECT_EQ(cmdTypeFromName<StatusCmdType>(name(t)), t);
    // The divider starts on a new line and ends with a tab, so what is appended to it stands
    // indented on the line after the echo.
    EXPECT_EQ(divider(StatusCmdType::cpu), "\necho CorvaneSep.cpu\n\t");
    EXPECT_EQ(ScriptConstants::getCmdSeparator("cpu"), "CorvaneSep.cpu");
}

TEST(StatusCmdTypeTest, DisableableNamesAreTheUnionWithoutTime) {
    const auto& names = disableableCmdTypeNames();
    EXPECT_EQ(names.size(), 19u); // 18 Linux names besides time, and Windows' temp
    EXPECT_EQ(std::count(names.begin(), names.end(), "time"), 0);
    // A name found in several tables, such as cpu, is listed once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "temp"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "cpu"), 1);
}

TEST(StatusCmdTypeTest, FindInMapGivesEmptyForAMissingSegment) {
    // The map is keyed by segment name, so the Linux and the Windows cpu types find the same
    // entry.
    ParsedOutput map{{"cpu", "cpu 1 2 3"}};
    EXPECT_EQ(findInMap(StatusCmdType::cpu, map), "cpu 1 2 3");
    EXPECT_EQ(findInMap(StatusCmdType::mem, map), "");
    EXPECT_EQ(findInMap(WindowsStatusCmdType::cpu, map), "cpu 1 2 3");
}

TEST(UnixScriptTest, DefaultStatusHasEveryMarkerOnceInOrderAndNoCustomMarker) {
    std::string script = ShellFuncManager::allScript({}, {}, SystemType::linux);
    Branches b = unixBranches(script);
    // The first marker must lie beyond 0 too, which holds because the branch text begins with the
    // function header.
    std::size_t last = 0;
    for (auto t : allCmdTypes<StatusCmdType>()) {
        // The line break at the end keeps CorvaneSep.cpu from also matching CorvaneSep.cpuBrand.
        std::string line = "\techo " + ScriptConstants::getCmdSeparator(name(t)) + "\n";
        // This count is what detects a missing marker: find would give npos, which still passes
        // the position check below for that marker.
        EXPECT_EQ(countOf(b.linux, line), 1u) << name(t);
        auto pos = b.linux.find(line);
        EXPECT_GT(pos, last) << name(t);
        last = pos;
    }
    // The loop looks for known names; these totals also catch a marker that belongs to none of
    // them.
    EXPECT_EQ(countOf(b.linux, "echo CorvaneSep."), 19u);
    EXPECT_EQ(countOf(b.bsd, "echo CorvaneSep."), 10u);
    EXPECT_EQ(countOf(script, ScriptConstants::customCmdSeparator), 0u);
    EXPECT_EQ(b.afterFi, "");
}

// Marker and command must go together. A command left without its marker would print its output
// into the segment before it.
TEST(UnixScriptTest, DisablingCpuRemovesItFromBothBranchesAndWindows) {
    std::string unix = ShellFuncManager::allScript({}, {"cpu"}, SystemType::linux);
    EXPECT_EQ(countOf(unix, "CorvaneSep.cpu\n"), 0u);
    EXPECT_EQ(countOf(unix, "cat /proc/stat | grep cpu"), 0u);
    EXPECT_EQ(countOf(unix, "top -l 1 | grep \"CPU usage\""), 0u);
    // One cpuBrand marker in each branch shows that disabling matches the whole name and not a
    // prefix.
    EXPECT_EQ(countOf(unix, "CorvaneSep.cpuBrand\n"), 2u);
    std::string windows = ShellFuncManager::allScript({}, {"cpu"}, SystemType::windows);
    EXPECT_EQ(countOf(windows, "CorvaneSep.cpu\n"), 0u);
    EXPECT_EQ(countOf(windows, "Select-Object Name, LoadPercentage"), 0u);
}

TEST(UnixScriptTest, DisablingTempTypeLeavesWindowsUnchanged) {
    EXPECT_EQ(ShellFuncManager::allScript({}, {"tempType"}, SystemType::windows),
              ShellFuncManager::allScript({}, {}, SystemType::windows));
}

// Code after fi runs whichever branch was taken, so one copy of the custom command serves both
// systems.
TEST(UnixScriptTest, CustomCommandGoesAfterFiOfStatusOnly) {
    std::string script = ShellFuncManager::allScript({{"load", "cat /proc/loadavg"}}, {}, SystemType::linux);
    EXPECT_EQ(unixBranches(script).afterFi, "\necho \"CorvaneCusCmdSep.load\"\ncat /proc/loadavg");
    // The count covers the whole script, so no function other than the status one carries the
    // custom marker.
    EXPECT_EQ(countOf(script, "CorvaneCusCmdSep."), 1u);
    std::string windows = ShellFuncManager::allScript({{"load", "Get-Date"}}, {}, SystemType::windows);
    EXPECT_EQ(countOf(windows, "\n    Write-Host \"CorvaneCusCmdSep.load\"\n    Get-Date\n}\n"), 1u);
    EXPECT_EQ(countOf(windows, "CorvaneCusCmdSep."), 1u);
}

TEST(UnixScriptTest, EverySegmentDisabledStillGivesValidBranches) {
    DisabledCmdTypes all;
    for (auto n : disableableCmdTypeNames())
        all.emplace_back(n);
    // The list of disableable names leaves time out, so it is added by hand. The generator still
    // honours it, as no marker is left.
    all.emplace_back("time");
    std::string script = ShellFuncManager::allScript({}, all, SystemType::linux);
    EXPECT_EQ(countOf(script, "CorvaneSep."), 0u);
    // An empty then/else branch is a syntax error in sh.
    EXPECT_NE(script.find("then\n\t\t:\n\telse\n\t\t:\n\tfi"), std::string::npos);
}

TEST(ShellFuncTest, NamesFlagsAndLookup) {
    EXPECT_EQ(ShellFuncX::funcName(ShellFunc::status), "CorvaneStatus");
    EXPECT_EQ(ShellFuncX::flag(ShellFunc::shutdown), "sd");
    EXPECT_EQ(ShellFuncX::flag(ShellFunc::suspend), "sp");
    EXPECT_EQ(ShellFuncX::fromName("reboot"), ShellFunc::reboot);
    // The lookup is case-sensitive.
    EXPECT_EQ(ShellFuncX::fromName("Reboot"), std::nullopt);
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

// A line break in the name would split the marker line in two. Such an entry is dropped together
// with its command, and each dropped entry adds one warning, here 2 for the \n and the \r name,
// while "ok" keeps its marker.
TEST(CustomCmdNameTest, NameWithALineBreakIsSkippedWithAWarningInBothScripts) {
    for (SystemType family : {SystemType::linux, SystemType::windows}) {
        ScriptWarnings warnings;
        CustomCmds custom{{"ok", "echo 1"}, {"bad\nname", "echo 2"}, {"bad\rname", "echo 3"}};
        std::string script = ShellFuncManager::allScript(custom, {}, family, &warnings);
        EXPECT_EQ(warnings.size(), 2u);
        EXPECT_EQ(countOf(script, "CorvaneCusCmdSep."), 1u);
        EXPECT_EQ(countOf(script, "echo 2"), 0u);
        EXPECT_EQ(countOf(script, "echo 3"), 0u);
    }
}

// The name stands inside double quotes, where both shells expand $. So a$b is written a\$b for sh
// and a`$b for PowerShell, while a name without special characters is copied as it is.
TEST(CustomCmdNameTest, OrdinaryNamesAreByteIdenticalEscapedOnesAreNot) {
    std::string unix =
        ShellFuncManager::allScript({{"disk of home", "x"}, {"a$b", "y"}}, {}, SystemType::linux);
    EXPECT_EQ(countOf(unix, "\necho \"CorvaneCusCmdSep.disk of home\"\nx\n"), 1u);
    EXPECT_EQ(countOf(unix, "\necho \"CorvaneCusCmdSep.a\\$b\"\ny\n"), 1u);
    std::string ps =
        ShellFuncManager::allScript({{"disk of home", "x"}, {"a$b", "y"}}, {}, SystemType::windows);
    EXPECT_EQ(countOf(ps, "\n    Write-Host \"CorvaneCusCmdSep.disk of home\"\n    x\n"), 1u);
    EXPECT_EQ(countOf(ps, "\n    Write-Host \"CorvaneCusCmdSep.a`$b\"\n    y\n"), 1u);
}

} // namespace
} // namespace corvane
