#include <gtest/gtest.h>

#include "status/script/shell_func_manager.h"

namespace corvane {
namespace {

TEST(ScriptPathsTest, DefaultDirectoriesAndPaths) {
    ScriptPaths paths;
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "a", SystemType::linux), "/tmp/corvane/corvanem_v67.sh");
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "b", SystemType::windows),
              "%TEMP%/corvane\\corvanem_v67.ps1");
}

TEST(ScriptPathsTest, CustomDirectoryIsNormalizedAndWinsOverTheMap) {
    ScriptPaths paths;
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "a", SystemType::linux, "/opt/x///"),
              "/opt/x/corvanem_v67.sh");
    EXPECT_EQ(ShellFuncManager::getScriptPath(paths, "a", SystemType::windows, "C:\\scripts\\"),
              "C:\\scripts\\corvanem_v67.ps1");
    // A trailing "/" stays on Windows.
    EXPECT_EQ(ShellFuncManager::normalizeDir("C:/scripts/", true), "C:/scripts/");
    EXPECT_EQ(ShellFuncManager::getScriptDir(paths, "a", SystemType::linux, ""), "/tmp/corvane");
    ShellFuncManager::switchScriptDir(paths, "a", SystemType::linux);
    EXPECT_EQ(ShellFuncManager::getScriptDir(paths, "a", SystemType::linux, "/opt/x"), "/opt/x");
}

TEST(ScriptPathsTest, SwitchAlternatesBetweenTheTwoCandidates) {
    ScriptPaths paths;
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

struct ExecCase {
    ShellFunc func;
    SystemType family;
    std::optional<std::string> customDir;
    std::string_view expected;
};

TEST(ShellFuncExecTest, CommandLines) {
    const ExecCase cases[] = {
        {ShellFunc::status, SystemType::linux, {}, "sh /tmp/corvane/corvanem_v67.sh -s"},
        {ShellFunc::reboot, SystemType::bsd, {}, "sh /tmp/corvane/corvanem_v67.sh -r"},
        {ShellFunc::suspend, SystemType::linux, "~/my scripts/", "sh ~/'my scripts/corvanem_v67.sh' -sp"},
        {ShellFunc::process, SystemType::linux, "/opt/a;b", "sh '/opt/a;b/corvanem_v67.sh' -p"},
        {ShellFunc::shutdown,
         SystemType::windows,
         {},
         "powershell -ExecutionPolicy Bypass -File \"%TEMP%/corvane\\corvanem_v67.ps1\" -sd"},
    };
    for (const auto& c : cases) {
        ScriptPaths paths;
        EXPECT_EQ(ShellFuncX::exec(
                      c.func, ShellFuncManager::getScriptPath(paths, "id", c.family, c.customDir), c.family),
                  c.expected);
    }
}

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
    EXPECT_NE(ShellFuncManager::getInstallShellCmd(paths, "id", SystemType::windows, "C:\\o'neil")
                  .find("-Path 'C:\\o''neil\\corvanem_v67.ps1'"),
              std::string::npos);
}

} // namespace
} // namespace corvane
