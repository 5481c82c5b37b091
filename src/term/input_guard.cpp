#include "term/input_guard.h"

#include <cstring>

namespace corvane::term {

namespace {

constexpr char esc = 0x1B;
constexpr unsigned char bel = 0x07, can = 0x18, sub = 0x1A;
constexpr std::size_t none = std::string_view::npos;
// An escape still open after this many bytes goes through as it comes.
constexpr std::size_t maxHeldEscape = 16;

} // namespace

std::string_view InputGuard::filter(std::string_view in, std::string& scratch) {
    bool copying = !held_.empty();
    std::size_t escAt = none;    // where in the output the last ESC went
    std::size_t stringAt = none; // where the string being read began (its ESC)
    if (copying) {
        scratch.assign(held_);
        held_.clear();
        escAt = state_ == State::stringEscape ? scratch.size() - 1 : 0;
        if (state_ != State::escape) stringAt = 0;
    }
    auto outPos = [&](std::size_t i) { return copying ? scratch.size() : i; };

    std::size_t i = 0;
    while (i < in.size()) {
        if (state_ == State::text) {
            const void* found = std::memchr(in.data() + i, esc, in.size() - i);
            const std::size_t at =
                found ? static_cast<std::size_t>(static_cast<const char*>(found) - in.data()) : in.size();
            if (copying) scratch.append(in.substr(i, at - i));
            i = at;
            if (!found) break;
        }
        const auto b = static_cast<unsigned char>(in[i]);
        bool keep = true;
        if (b == esc && state_ != State::string) {
            escAt = outPos(i);
            state_ = State::escape;
        } else {
            switch (state_) {
            case State::escape:
                // C0 controls run without ending the sequence, and
                // intermediates may come before its final byte; libvterm
                // passes over bytes beyond ASCII here too.
                if (b == can || b == sub) {
                    state_ = State::text;
                    break;
                }
                if (b < 0x30 || b > 0x7E) break;
                separators_ = 0;
                state_ = b == '[' ? State::csi : b == ']' || b == 'P' ? State::string : State::text;
                if (state_ == State::string) {
                    stringAt = escAt;
                    holding_ = true;
                }
                break;
            case State::csi:
                if (b == ';' || b == ':') {
                    keep = ++separators_ <= maxSeparators;
                } else if ((b >= 0x40 && b <= 0x7E) || b == can || b == sub) {
                    state_ = State::text;
                }
                break;
            case State::string:
                if (b == esc) {
                    escAt = outPos(i);
                    state_ = State::stringEscape;
                } else if (b == bel || b == can || b == sub) {
                    state_ = State::text;
                    stringAt = none;
                }
                break;
            case State::stringEscape:
                stringAt = none;
                if (b == '\\') {
                    state_ = State::text;
                } else {
                    // The ESC ended the string and starts a sequence of its own.
                    state_ = State::escape;
                    continue;
                }
                break;
            case State::text:
                break;
            }
        }
        if (!keep && !copying) {
            copying = true;
            scratch.assign(in.substr(0, i));
        }
        if (keep && copying) scratch += static_cast<char>(b);
        ++i;
    }

    // Hold back an unfinished string, or a last ESC that may begin one.
    auto outSizeNow = [&] { return copying ? scratch.size() : in.size(); };
    std::size_t holdFrom = none;
    if (state_ == State::escape && outSizeNow() - escAt <= maxHeldEscape) holdFrom = escAt;
    if ((state_ == State::string || state_ == State::stringEscape) && holding_) holdFrom = stringAt;
    if (holdFrom != none) {
        const std::size_t outSize = copying ? scratch.size() : in.size();
        if (outSize - holdFrom > maxHeldString) {
            holding_ = false;
        } else if (copying) {
            held_.assign(scratch, holdFrom);
            scratch.resize(holdFrom);
        } else {
            held_.assign(in.substr(holdFrom));
            return in.substr(0, holdFrom);
        }
    }
    return copying ? std::string_view(scratch) : in;
}

} // namespace corvane::term
