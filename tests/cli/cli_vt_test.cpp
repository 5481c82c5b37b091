// corvane-cli vt: byte streams through the app's terminal emulator.

#include <gtest/gtest.h>

#include <string>

#include "cli/cli_test_fixture.h"

namespace corvane::test {
namespace {

// Feeds bytes to `corvane-cli vt` through a file used as its standard input.
class CliVtTest : public CliTest {
protected:
    CliRun vt(const QStringList& args, const std::string& input) {
        CliOptions o = options();
        o.stdinFile = writeFile("input.bin", input);
        return runCli(QStringList{"vt"} + args, o);
    }
};

TEST_F(CliVtTest, PrintsTheScreenAndCursor) {
    struct Case {
        const char* what;
        QStringList args;
        std::string input;
        // The rows of the screen, then the cursor as row and column, both counted from 0.
        std::string screen;
        std::string err;
    };
    // "red " takes four columns and two wide characters take two each, hence column 8. In four
    // columns, "abcdefghij" makes abcd, efgh and ij; with two rows and no scrollback abcd is lost.
    // Leaving the alternate screen brings back "shell" and its cursor. The literal after `\xff` is
    // split because the b would otherwise be read as another hex digit.
    const Case cases[] = {
        {"plain lines", {"--cols", "10", "--rows", "3"}, "one\r\ntwo", "one\ntwo\n\ncursor 1 3\n", ""},
        {"colours and wide characters once",
         {"--cols", "9", "--rows", "2"},
         "\x1b[31mred\x1b[0m \xe4\xb8\xad\xe6\x96\x87",
         "red \xe4\xb8\xad\xe6\x96\x87\n\ncursor 0 8\n",
         ""},
        {"wrap and scroll",
         {"--cols", "4", "--rows", "2", "--scrollback", "0"},
         "abcdefghij",
         "efgh\nij\ncursor 1 2\n",
         ""},
        {"full-screen program",
         {"--cols", "6", "--rows", "2"},
         "shell\x1b[?1049h\x1b[2;3Hvi\x1b[?1049l",
         "shell\n\ncursor 0 5\n",
         ""},
        {"malformed UTF-8",
         {"--cols", "4", "--rows", "1"},
         "a\xff"
         "b",
         "a\xef\xbf\xbd"
         "b\ncursor 0 3\n",
         "corvane-cli vt: warning: the input holds malformed UTF-8 (drawn as U+FFFD)\n"},
    };
    for (const auto& c : cases) {
        CliRun r = vt(c.args, c.input);
        EXPECT_EQ(r.code, 0) << c.what << ": " << r.err;
        EXPECT_EQ(r.out, c.screen) << c.what;
        // Malformed input only warns; the exit code stays 0.
        EXPECT_EQ(r.err, c.err) << c.what;
    }
}

// Tries a missing `--rows`, a zero size, a size that is no number and an unknown option.
TEST_F(CliVtTest, RefusesBadOptions) {
    for (const QStringList& args : {QStringList{"--cols", "10"}, QStringList{"--cols", "0", "--rows", "5"},
                                    QStringList{"--cols", "10", "--rows", "x"}, QStringList{"--wide"}}) {
        CliRun r = vt(args, "");
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_NE(r.err.find("usage: corvane-cli vt"), std::string::npos);
    }
}

// Only the byte count and the unit are checked, since the time and speed vary from run to run.
TEST_F(CliVtTest, BenchPrintsThroughput) {
    std::string input;
    for (int i = 0; i < 20000; ++i)
        input += "\x1b[32mline\x1b[0m " + std::to_string(i) + "\r\n";
    CliRun r = vt({"--cols", "80", "--rows", "24", "--bench"}, input);
    EXPECT_EQ(r.code, 0) << r.err;
    // `rfind` with position 0 matches at the start of the output only.
    EXPECT_EQ(r.out.rfind(std::to_string(input.size()) + " bytes in ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(" MB/s\n"), std::string::npos) << r.out;
}

} // namespace
} // namespace corvane::test
