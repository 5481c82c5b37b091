/*
 * Runs scripts through SnippetX and checks the exact order of typed text, keys and pauses. The
 * recording sink and the manual timer write to the same list, so a pause shows up between the
 * calls around it. ManualTimer holds each continuation until drain() is called, while FastTimer
 * runs them on the Qt event loop. A waiting run does not keep its sink alive: once the test lets
 * go of it, the rest of the script is dropped but the completion callback still runs.
 */
#include "core/snippet/snippet_run.h"

#include <gtest/gtest.h>

#include "sample_server.h"

#include <deque>

#include "fixtures/future_wait.h"
#include "foundation/logger/logger.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

// Writes down every call as one line, as the terminal would send it.
class RecordingSink : public TermKeySink {
public:
    // The list is held by reference and must outlive the sink; the same goes for ManualTimer.
    explicit RecordingSink(std::vector<std::string>& log) : log_(log) {}
    void typeText(std::string_view text) override { log_.push_back("type " + std::string(text)); }
    // Writes "enter" whatever key is passed.
    void sendKey(TermKey) override { log_.push_back("enter"); }
    bool sendModified(char32_t ch, TermModifier mod) override {
        auto bytes = modifiedKeyText(ch, mod);
        // Returning false tells the run that this combination has no bytes. Nothing is logged as
        // sent, and the table expects a "Failed to input" warning instead.
        if (!bytes) return false;
        std::string line = "send";
        // Read as unsigned so that bytes above 127 would not print as negative numbers.
        for (unsigned char b : *bytes)
            line += " " + std::to_string(b);
        log_.push_back(line);
        return true;
    }

private:
    std::vector<std::string>& log_;
};

// Pauses are written down and continued only when the test says so.
class ManualTimer : public SnippetTimer {
public:
    explicit ManualTimer(std::vector<std::string>& log) : log_(log) {}
    void after(std::chrono::milliseconds delay, std::function<void()> then) override {
        log_.push_back("sleep " + std::to_string(delay.count()));
        pending.push_back(std::move(then));
    }
    void drain() {
        while (!pending.empty()) {
            auto next = std::move(pending.front());
            // Removed before it is called, because the continuation may reach another pause and
            // add to the queue. The loop goes on until no pause is left.
            pending.pop_front();
            next();
        }
    }
    std::deque<std::function<void()>> pending;

private:
    std::vector<std::string>& log_;
};

Spi server(std::optional<std::string> pwd = std::nullopt) {
    return test::snippetServer(std::move(pwd));
}

Snippet snippet(std::string script) {
    return Snippet{"s", std::move(script), std::nullopt, std::nullopt, std::nullopt};
}

struct WalkCase {
    const char* script;
    std::vector<std::string> calls;
    std::vector<std::string> warnings = {};

    friend void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.script; }
};

class SnippetWalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(SnippetWalkTest, TypesInScriptOrder) {
    const WalkCase& c = GetParam();
    std::vector<std::string> calls;
    std::vector<std::string> warnings;
    // Collects warnings only, so other log output does not disturb the comparison.
    auto sub = log::subscribe([&](const log::Record& r) {
        if (r.level == log::Level::Warning) warnings.push_back(r.message);
    });
    auto sink = std::make_shared<RecordingSink>(calls);
    auto timer = std::make_shared<ManualTimer>(calls);
    bool done = false;
    SnippetX::runInTerm(snippet(c.script), server(), sink, {timer, [&] { done = true; }});
    // Without this a script would stop at its first pause and `done` would stay false.
    timer->drain();
    // The subscriber writes to the local `warnings`, so it must be gone before the test returns.
    log::unsubscribe(sub);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(warnings, c.warnings);
    EXPECT_TRUE(done);
}

// Only the first character after "+" is the key: "${ctrl+xYz}" sends 24 and types "Yz". "${alt+f}"
// sends 27 and then 70, an upper-case F. Seconds reach the timer as milliseconds, 3 as 3000. Text
// around a placeholder that does nothing is typed in one call, which is why three broken pauses
// leave a single "type abc". A number of seconds too large to read counts as broken and waits
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SnippetWalkTest,
    testing::Values(WalkCase{"echo ${HOME}", {"type echo ${HOME}"}},
                    WalkCase{"ssh ${user}@${host}", {"type ssh root@10.0.0.5"}},
                    WalkCase{"${ctrl+c}", {"send 3"}}, WalkCase{"${CTRL+C}", {"send 3"}},
                    WalkCase{"${ctrl+b}d", {"send 2", "type d"}}, WalkCase{"${ctrl+[}", {"send 27"}},
                    WalkCase{"${alt+f}", {"send 27 70"}}, WalkCase{"${ctrl+xYz}", {"send 24", "type Yz"}},
                    WalkCase{"ls${enter:2}", {"type ls", "enter", "enter"}},
                    WalkCase{"date${sleep:3}${enter:1}", {"type date", "sleep 3000", "enter"}},
                    // A missing or broken count presses once; a broken pause waits nothing.
                    WalkCase{"a${enter}b${enter:x}", {"type a", "enter", "type b", "enter"}},
                    WalkCase{"a${sleep}b${sleep:x}c${sleep:-4}", {"type abc"}},
                    WalkCase{"${enter:0}${enter:-1}x", {"type x"}},
                    WalkCase{"${sleep:99999999999999999999}x", {"type x"}},
                    // Key placeholders without a "+" or without a key send nothing.
                    WalkCase{"a${ctrl}${alt-x}${ctrl+}b", {"type ab"}},
                    WalkCase{"${ctrl+1}x", {"type x"}, {"Failed to input: ${ctrl+1}"}},
                    WalkCase{"${alt+é}", {}, {"Failed to input: ${alt+é}"}},
                    // Shell text that only begins like a function or key is typed.
                    WalkCase{"${enterprise}${alternative}${sleepy}${ctrlx+c}",
                             {"type ${enterprise}${alternative}${sleepy}${ctrlx+c}"}},
                    WalkCase{"${}x${unknown}", {"type ${}x${unknown}"}}));

// Four billion is beyond a signed 32-bit integer. The count has to come out as the limit, in a
// single step, and not wrapped around or turned into the default of one.
TEST(SnippetWalkLimits, EnterCountIsCapped) {
    const auto steps = SnippetX::steps("${enter:4000000000}", server());
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].count, SnippetX::maxEnterCount);
}

// The password holds text that looks like a key and a pause, yet it must be typed as it stands.
// Only the "${enter}" of the script itself presses a key. The empty completion callback shows that
// a caller may leave it out.
TEST(SnippetWalkLimits, ServerValuesNeverBecomeKeys) {
    Spi s = server();
    s.pwd = "p${ctrl+c}${sleep:9}";
    std::vector<std::string> calls;
    auto sink = std::make_shared<RecordingSink>(calls);
    SnippetX::runInTerm(snippet("${pwd}${enter}"), s, sink, {std::make_shared<ManualTimer>(calls), {}});
    EXPECT_EQ(calls, (std::vector<std::string>{"type p${ctrl+c}${sleep:9}", "enter"}));
}

// Seconds of the script run as hundredths on the real event loop.
class FastTimer : public SnippetTimer {
public:
    void after(std::chrono::milliseconds delay, std::function<void()> then) override {
        // A pause of 4 seconds takes 40 ms here and one of 1 second takes 10 ms.
        QTimer::singleShot(delay / 100, std::move(then));
    }
};

TEST(SnippetWalkLoop, PausesLeaveTheLoopFreeAndInterleave) {
    // The single-shot timers need the Qt application and its event loop.
    test::qtApp();
    std::vector<std::string> calls;
    auto sink = std::make_shared<RecordingSink>(calls);
    auto timer = std::make_shared<FastTimer>();
    int done = 0;
    SnippetX::runInTerm(snippet("a${sleep:4}b"), server(), sink, {timer, [&] { ++done; }});
    SnippetX::runInTerm(snippet("x${sleep:1}y"), server(), sink, {timer, [&] { ++done; }});
    // Both started before either pause ended.
    EXPECT_EQ(calls, (std::vector<std::string>{"type a", "type x"}));
    // Waiting runs the event loop, which lets both pauses end. The shorter one ends first, so "y"
    // is typed before "b" although its script was started second.
    ASSERT_TRUE(test::waitUntil([&] { return done == 2; }, 5000));
    EXPECT_EQ(calls, (std::vector<std::string>{"type a", "type x", "type y", "type b"}));
}

TEST(SnippetWalkLoop, StopsWhenTheTerminalCloses) {
    std::vector<std::string> calls;
    auto sink = std::make_shared<RecordingSink>(calls);
    auto timer = std::make_shared<ManualTimer>(calls);
    bool done = false;
    SnippetX::runInTerm(snippet("a${sleep:1}b${enter}"), server(), sink, {timer, [&] { done = true; }});
    // Drops the last reference while the script is pausing. If the run held one of its own, "type
    // b" and "enter" would follow in the list.
    sink.reset();
    timer->drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"type a", "sleep 1000"}));
    EXPECT_TRUE(done);
}

} // namespace
} // namespace corvane
