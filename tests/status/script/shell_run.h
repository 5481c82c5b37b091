#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Runs real shells for the script tests: files in a private temporary
// directory, std::system with redirections, output read back.
namespace corvane::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view text);

// The absolute path of a program found on PATH, or "" when there is none.
std::string findProgram(std::string_view name);

struct ShellResult {
    int exitCode = -1;
    std::string output; // standard output and standard error, interleaved
};

// Runs `shell <scriptFile> <args>` (shell may be "dash" or "busybox sh") in
// `cwd` with `stdinText` on standard input and the given extra environment
// assignments ("HOME=/x ...").
ShellResult runShell(std::string_view shell, const std::filesystem::path& scriptFile, std::string_view args,
                     const std::filesystem::path& cwd, std::string_view stdinText = {},
                     std::string_view env = {});

} // namespace corvane::test
