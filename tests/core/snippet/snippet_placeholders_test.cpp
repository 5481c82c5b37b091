// Which placeholders of a script only a terminal can carry out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/snippet/snippet_placeholders.h"

namespace corvane {
namespace {

TEST(SnippetPlaceholders, FindsTheOnesOnlyATerminalCanCarryOut) {
    struct Case {
        std::string script;
        std::vector<std::string> expected;
    };
    for (const Case& c : std::vector<Case>{
             {"echo ${user}@${host}:${port} ${HOME} $PATH", {}},
             {"${ctrl+c}", {"${ctrl+c}"}},
             {"tmux ${CTRL+B}d", {"${CTRL+B}"}},
             {"${Alt+f} ${alt}", {"${Alt+f}", "${alt}"}}, // a bare modifier still goes to the terminal
             {"ls${enter:2}${enter:2} date${sleep:3}${ENTER}", {"${enter:2}", "${sleep:3}", "${ENTER}"}},
             {"${ctrl+c", {}},    // never closed
             {"${{ctrl+c}}", {}}, // braces inside are no placeholder
             {"$${ctrl+x}}", {"${ctrl+x}"}},
             {"${}${enter}", {"${enter}"}},
             // A prefix that does not end a word is shell text to a terminal too.
             {"${altitude} ${sleeper} ${enterprise} ${ctrlx+c}", {}},
             {"${alt-x} ${sleep_} ${enter 2}", {"${alt-x}", "${enter 2}"}},
         })
        EXPECT_EQ(terminalPlaceholders(c.script), c.expected) << c.script;
}

TEST(SnippetPlaceholders, ScansLongScriptsInOnePass) {
    // Unclosed starts one after another: each is given up at the next brace.
    std::string script;
    for (int i = 0; i < 200000; ++i)
        script += "${x";
    script += "${enter}";
    EXPECT_EQ(terminalPlaceholders(script), std::vector<std::string>{"${enter}"});
}

} // namespace
} // namespace corvane
