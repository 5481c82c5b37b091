#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/server/spi.h"
#include "core/snippet/snippet.h"
#include "core/terminal/term_key_sink.h"

// Typing a snippet into a terminal: text, "${enter:N}" presses, "${sleep:N}"
// pauses and "${ctrl+x}" / "${alt+x}" keys, in script order. Pauses wait on
// the event loop, so the UI stays live and snippets started together
// interleave at their pauses.
namespace corvane {

struct SnippetStep {
    enum class Kind { text, enter, sleep, modified };
    Kind kind = Kind::text;
    std::string text;                   // text: what to type; modified: the placeholder as written
    std::int64_t count = 0;             // enter: presses
    std::chrono::milliseconds pause{0}; // sleep
    char32_t ch = 0;                    // modified
    TermModifier mod = TermModifier::ctrl;

    bool operator==(const SnippetStep&) const = default;
};

// Continues a walk after a pause. The default runs on the calling thread's
// event loop; tests pass one of their own.
class SnippetTimer {
public:
    virtual ~SnippetTimer() = default;
    virtual void after(std::chrono::milliseconds delay, std::function<void()> then) = 0;
};

namespace SnippetX {

// The placeholders that send a key with a modifier: the prefix, a "+" and
// the key, as in "${ctrl+c}".
inline constexpr std::array<std::string_view, 2> keyPrefixes{"${ctrl", "${alt"};

// More presses than this are a typing slip, not a plan; the count is cut
// here so one snippet cannot flood the shell.
inline constexpr std::int64_t maxEnterCount = 1000;

std::vector<SnippetStep> steps(std::string_view script, const Spi& server);

struct RunOptions {
    std::shared_ptr<SnippetTimer> timer; // null: the event loop's timers
    std::function<void()> onDone;        // after the last step, or once the terminal is gone
};

// Starts typing and returns at once. The walk stops when the terminal goes
// away, even in the middle of a pause.
void runInTerm(const Snippet& snippet, const Spi& server, std::weak_ptr<TermKeySink> term,
               RunOptions options = {});

} // namespace SnippetX
} // namespace corvane
