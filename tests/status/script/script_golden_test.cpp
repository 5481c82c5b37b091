// The script text is an external interface: it is compared byte for byte with
// reviewed golden files (tabs, the missing final line feed of the Unix script,
// the final line feed of the PowerShell one).

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/test_paths.h"
#include "shell_run.h"
#include "status/script/shell_func_manager.h"

namespace corvane {
namespace {

// One script build and the golden file it must equal. Several rows may share a file when their
// families are to give the same text.
struct GoldenCase {
    const char* file;
    SystemType family;
    CustomCmds customCmds;
    DisabledCmdTypes disabled;
};

std::string goldenPath(const char* file) {
    return (std::filesystem::path(test::sourceDir) / "tests/status/golden" / file).string();
}

// The commands hold `~`, a pipe, double quotes, backslashes and percent signs, so the golden files
// also fix how such characters are carried into the script.
const CustomCmds unixCustom{{"load", "cat /proc/loadavg"}, {"disk of home", "df -h ~ | tail -n 1"}};
const CustomCmds windowsCustom{{"load", "Get-Counter \"\\Processor(_Total)\\% Processor Time\""},
                               {"disk of home", "Get-PSDrive C"}};
// One list serves all families, which also shows that a name unknown to a family is ignored
// without a warning.
const DisabledCmdTypes someDisabled{"cpu", "tempType", "mem"};

class ScriptGoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(ScriptGoldenTest, MatchesGoldenFileByteForByte) {
    const GoldenCase& c = GetParam();
    std::string expected = test::readFile(goldenPath(c.file));
    // Stops on an empty golden text, where the comparison would only print the whole script as a
    // difference.
    ASSERT_FALSE(expected.empty()) << c.file;
    ScriptWarnings warnings;
    std::string actual = ShellFuncManager::allScript(c.customCmds, c.disabled, c.family, &warnings);
    EXPECT_EQ(actual, expected) << c.file;
    // The custom names here are all acceptable, so a warning would mean that a command had been
    // left out.
    EXPECT_TRUE(warnings.empty());
    // Checks the ending apart from the golden file, so an editor that adds or strips the last line
    // feed there is noticed even if the builder is changed to match.
    if (c.family == SystemType::windows)
        EXPECT_TRUE(actual.ends_with("}\n"));
    else
        EXPECT_TRUE(actual.ends_with("\nesac"));
}

// Linux and BSD rows name the same files on purpose: the Unix script is one text for both and
// picks its branch when it runs.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptGoldenTest,
    testing::Values(GoldenCase{"unix_default.sh", SystemType::linux, {}, {}},
                    GoldenCase{"unix_default.sh", SystemType::bsd, {}, {}},
                    GoldenCase{"unix_custom.sh", SystemType::linux, unixCustom, {}},
                    GoldenCase{"unix_custom.sh", SystemType::bsd, unixCustom, {}},
                    GoldenCase{"unix_disabled.sh", SystemType::linux, {}, someDisabled},
                    GoldenCase{"unix_disabled.sh", SystemType::bsd, {}, someDisabled},
                    GoldenCase{"windows_default.ps1", SystemType::windows, {}, {}},
                    GoldenCase{"windows_custom.ps1", SystemType::windows, windowsCustom, {}},
                    // `tempType` is no Windows name: only cpu and mem go.
                    GoldenCase{"windows_disabled.ps1", SystemType::windows, {}, someDisabled}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        // The family is part of the name because a file name alone occurs twice, and GoogleTest
        // needs unique names. The dot is replaced as it is not allowed: "unix_default.sh" ends up
        // as "unix_default_sh".
        std::string name = std::string(systemTypeName(info.param.family)) + "_" + info.param.file;
        for (char& ch : name)
            if (ch == '.') ch = '_';
        return name;
    });

} // namespace
} // namespace corvane
