/*
 * Runs a script in a real shell and collects its exit code and output. runShell writes the input
 * text to a file in its own TempDir, builds one command line with redirections for std::system,
 * and reads the output file back before the directory is removed.
 */
#include "shell_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace corvane::test {
namespace {

// Each single quote becomes '\'' so that the path stays one shell word.
std::string quoted(const std::filesystem::path& p) {
    std::string out = "'";
    for (char c : p.string())
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

} // namespace

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "corvane_script_test_XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs the string's own writable buffer.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
}

// A file that can't be opened reads as "".
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string findProgram(std::string_view name) {
    const char* pathEnv = std::getenv("PATH");
    std::string path = pathEnv ? pathEnv : "/usr/bin:/bin";
    std::stringstream ss(path);
    for (std::string dir; std::getline(ss, dir, ':');) {
        auto candidate = std::filesystem::path(dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// shell, args and env go in unquoted so that "busybox sh" splits into two words; callers must
// quote special characters in them. If cd fails, the script doesn't run and the output is "".
ShellResult runShell(std::string_view shell, const std::filesystem::path& scriptFile, std::string_view args,
                     const std::filesystem::path& cwd, std::string_view stdinText, std::string_view env) {
    TempDir io;
    auto in = io.path() / "stdin";
    auto out = io.path() / "out";
    writeFile(in, stdinText);
    std::string cmd = "cd " + quoted(cwd) + " && env " + std::string(env) + " " + std::string(shell) + " " +
                      quoted(scriptFile) + " " + std::string(args) + " < " + quoted(in) + " > " +
                      quoted(out) + " 2>&1";
    int status = std::system(cmd.c_str());
    ShellResult r;
    // -1 stands for a shell that did not exit normally, such as one ended by a signal.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = readFile(out);
    return r;
}

} // namespace corvane::test
