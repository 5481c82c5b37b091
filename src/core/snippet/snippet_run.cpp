/*
 * Turns a script into a list of typing steps and plays them into a terminal. Server values and
 * other plain text become text steps, while key, Enter and pause placeholders are parsed into
 * steps of their own. A shared walk object then performs the steps in order until a pause, where
 * it hands itself to a timer and returns. When the timer fires, the walk goes on with the step
 * after the pause. It holds the terminal weakly, so it never keeps a closed one alive.
 */
#include "core/snippet/snippet_run.h"

#include <QTimer>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "core/snippet/snippet_fmt.h"
#include "foundation/logger/logger.h"

namespace corvane {

namespace {

using Kind = SnippetStep::Kind;

// Changes ASCII letters only and keeps the byte length, so an offset in the lowered copy is also
// valid in the original; addPlaceholder relies on this.
std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "5s" stops early and is refused, as are empty text and
    // values that do not fit. "-3" is accepted, so callers clamp.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The first UTF-8 character of `text` and its length in bytes; a broken
// sequence yields its lead byte, which no terminal can send with a modifier.
std::pair<char32_t, std::size_t> firstChar(std::string_view text) {
    // The text must not be empty; addPlaceholder returns before this for an empty key.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t len = lead < 0x80         ? 1
                            : (lead >> 5) == 6  ? 2
                            : (lead >> 4) == 14 ? 3
                            : (lead >> 3) == 30 ? 4
                                                : 0;
    if (len == 0 || len > text.size()) return {lead, 1};
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. For C3 A9 the
    // lead leaves 3, and 3 * 64 + 0x29 is 0xE9.
    char32_t ch = len == 1 ? lead : lead & (0x7f >> len);
    for (std::size_t i = 1; i < len; ++i) {
        const auto cont = static_cast<unsigned char>(text[i]);
        if ((cont >> 6) != 2) return {lead, 1};
        ch = (ch << 6) | (cont & 0x3f);
    }
    return {ch, len};
}

// What follows `prefix` in the lower-cased placeholder, when it is that
// kind: the prefix must end a word, so that ${enterprise} or ${alternative}
// stay shell text rather than becoming a key press.
std::optional<std::string_view> afterPrefix(std::string_view lower, std::string_view prefix) {
    if (!lower.starts_with(prefix)) return std::nullopt;
    const std::string_view rest = lower.substr(prefix.size()); // ends with "}"
    // There is always a character here: the placeholder ends in "}", which no prefix contains.
    const char next = rest.front();
    if ((next >= 'a' && next <= 'z') || (next >= '0' && next <= '9') || next == '_') return std::nullopt;
    return rest;
}

// The text after the separator, up to the closing brace.
std::string_view argument(std::string_view rest) {
    // ":2}" gives "2", and a lone "}" gives empty text. The size check also keeps size - 2 from
    // wrapping around.
    return rest.size() < 2 ? std::string_view() : rest.substr(1, rest.size() - 2);
}

void addText(std::vector<SnippetStep>& out, std::string_view text) {
    if (text.empty()) return;
    if (!out.empty() && out.back().kind == Kind::text)
        out.back().text += text;
    else
        out.push_back({.kind = Kind::text, .text = std::string(text)});
}

void addPlaceholder(std::vector<SnippetStep>& out, const std::string& placeholder) {
    const std::string lower = asciiLower(placeholder);
    if (auto rest = afterPrefix(lower, "${sleep")) {
        const auto seconds = wholeNumber(argument(*rest)).value_or(0);
        // A QTimer counts in int milliseconds; beyond that it is "forever".
        constexpr std::int64_t maxSeconds = std::numeric_limits<int>::max() / 1000;
        // Clamping before the multiplication keeps the product within int range, at most 2147483
        // seconds. A missing, unreadable or negative number ends up as 0 and adds no step.
        const auto ms = std::chrono::milliseconds(std::clamp<std::int64_t>(seconds, 0, maxSeconds) * 1000);
        if (ms.count() > 0) out.push_back({.kind = Kind::sleep, .text = {}, .count = 0, .pause = ms});
        return;
    }
    if (auto rest = afterPrefix(lower, "${enter")) {
        // Without a readable number Enter is pressed once, so "${enter}" equals "${enter:1}"; 5000
        // is cut to 1000. Zero or less adds no step, and the placeholder is not typed either.
        const auto count =
            std::clamp<std::int64_t>(wholeNumber(argument(*rest)).value_or(1), 0, SnippetX::maxEnterCount);
        if (count > 0) out.push_back({.kind = Kind::enter, .text = {}, .count = count});
        return;
    }
    constexpr TermModifier modifiers[] = {TermModifier::ctrl, TermModifier::alt};
    // Entries pair up by index with keyPrefixes. Only the lengths are checked here, so a
    // reordering must be made in both.
    static_assert(std::size(modifiers) == SnippetX::keyPrefixes.size());
    for (std::size_t i = 0; i < SnippetX::keyPrefixes.size(); ++i) {
        const std::string_view prefix = SnippetX::keyPrefixes[i];
        const TermModifier mod = modifiers[i];
        auto rest = afterPrefix(lower, prefix);
        if (!rest) continue;
        // Without a "+" or a key after it, as in "${ctrl}", the placeholder is dropped rather than
        // typed.
        if (rest->find('+') == std::string_view::npos) return;
        const std::string_view key = argument(*rest);
        if (key.empty()) return;
        const auto [ch, len] = firstChar(key);
        out.push_back({.kind = Kind::modified, .text = placeholder, .ch = ch, .mod = mod});
        // The rest is typed as written; only the modified key was lowered.
        const std::size_t keyStart = prefix.size() + 1;
        // For "${ctrl+cD}" the key starts at 7 and is one byte long, so Ctrl goes with "c" and "D"
        // is typed with its case kept.
        addText(out, std::string_view(placeholder).substr(keyStart + len, key.size() - len));
        return;
    }
    // Any other placeholder, such as "${HOME}", is left for the shell and merges with the text
    // around it.
    addText(out, placeholder);
}

// Must be owned by a shared_ptr, since shared_from_this() is used at each pause.
class Walk : public std::enable_shared_from_this<Walk> {
public:
    Walk(std::vector<SnippetStep> steps, std::weak_ptr<TermKeySink> term, SnippetX::RunOptions options)
        : steps_(std::move(steps)), term_(std::move(term)), options_(std::move(options)) {}

    void resume() {
        while (next_ < steps_.size()) {
            // Locked anew for each step, so a terminal closed during a pause is noticed on waking
            // and ends the walk.
            auto term = term_.lock();
            if (!term) break;
            // The index moves on before the step runs; otherwise waking from a pause would start
            // the same pause again.
            const SnippetStep& step = steps_[next_++];
            switch (step.kind) {
            case Kind::text:
                term->typeText(step.text);
                break;
            case Kind::enter:
                for (std::int64_t i = 0; i < step.count; ++i)
                    term->sendKey(TermKey::enter);
                break;
            case Kind::modified:
                if (!term->sendModified(step.ch, step.mod))
                    log::Logger::app().warning("Failed to input: " + step.text);
                break;
            case Kind::sleep:
                // The captured pointer keeps the walk alive during the pause, as runInTerm drops
                // its own on return.
                options_.timer->after(step.pause, [self = shared_from_this()] { self->resume(); });
                return;
            }
        }
        // Reached after the last step or when the terminal is gone, but not at a pause. The
        // callback is emptied before it is called, so it cannot run twice.
        if (options_.onDone) std::exchange(options_.onDone, nullptr)();
    }

private:
    std::vector<SnippetStep> steps_;
    std::size_t next_ = 0;
    std::weak_ptr<TermKeySink> term_;
    SnippetX::RunOptions options_;
};

class EventLoopTimer : public SnippetTimer {
public:
    void after(std::chrono::milliseconds delay, std::function<void()> then) override {
        QTimer::singleShot(delay, std::move(then));
    }
};

} // namespace

namespace SnippetX {

std::vector<SnippetStep> steps(std::string_view script, const Spi& server) {
    std::vector<SnippetStep> out;
    for (const Piece& piece : pieces(script, server)) {
        if (piece.kind == Piece::Kind::text)
            addText(out, piece.text);
        else
            addPlaceholder(out, piece.text);
    }
    return out;
}

void runInTerm(const Snippet& snippet, const Spi& server, std::weak_ptr<TermKeySink> term,
               RunOptions options) {
    // Walk uses the timer without a null check, so the default must be set before the options are
    // moved.
    if (!options.timer) options.timer = std::make_shared<EventLoopTimer>();
    auto walk = std::make_shared<Walk>(steps(snippet.script, server), std::move(term), std::move(options));
    walk->resume();
}

} // namespace SnippetX
} // namespace corvane
