/*
 * Builds a reproducible byte stream that makes a terminal emulator parse, wrap, scroll and erase.
 * generate() draws a kind of block at random, lets that block's method append to one shared
 * string, and repeats until there are enough bytes. The random choices go through below() to
 * next(), which advances the single state_, so adding or reordering one draw can change everything
 * after it. Blocks that set colours or a scroll region undo them before they end, so the next
 * block starts from default attributes.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Deterministic output of the kind a terminal sees: shell lines and listings
// in SGR colours (16, 256 and truecolor), full-screen updates with cursor
// addressing and erasing, scroll regions, CJK text with wide characters and
// combining marks. Same seed, same bytes.
namespace corvane::term::bench {

class MixedOutput {
public:
    // The seed must not be zero: next() maps zero to zero, so the stream would repeat one plain
    // line.
    explicit MixedOutput(std::uint64_t seed = 0x9E3779B97F4A7C15ull) : state_(seed) {}

    // state_ carries over between calls, so a second call continues the sequence; only a new
    // object with the same seed repeats it.
    std::string generate(std::size_t bytes) {
        std::string out;
        out.reserve(bytes + 4096);
        while (out.size() < bytes) {
            switch (next() % 10) {
            case 0:
            case 1:
            case 2:
                plainLines(out);
                break;
            case 3:
            case 4:
                colouredListing(out);
                break;
            case 5:
                screenUpdate(out);
                break;
            case 6:
                scrollRegion(out);
                break;
            case 7:
                wideText(out);
                break;
            default:
                colouredLog(out);
                break;
            }
        }
        // The last block can overshoot; the cut gives the exact size but may split an escape
        // sequence or a UTF-8 character.
        out.resize(bytes);
        return out;
    }

private:
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // n must be positive. The modulo is unsigned, so the result stays in 0 to n - 1 even when the
    // top bit of the draw is set.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

    void word(std::string& out) {
        static constexpr const char* words[] = {
            "the",   "server", "load",  "average", "memory", "disk", "usage", "process", "kernel", "eth0",
            "error", "ok",     "fetch", "update",  "config", "/var", "/etc",  "nginx",   "sshd",   "systemd",
        };
        // The bound must match the length of the table.
        out += words[below(20)];
        if (below(4) == 0) out += std::to_string(below(100000));
    }

    void sentence(std::string& out, int words) {
        for (int i = 0; i < words; ++i) {
            if (i > 0) out += ' ';
            word(out);
        }
    }

    void plainLines(std::string& out) {
        for (int i = below(20) + 5; i > 0; --i) {
            sentence(out, below(30) + 1); // some lines are longer than 80 columns and wrap
            out += "\r\n";
        }
    }

    // Leaves its attributes switched on; the caller has to append the reset.
    void sgr(std::string& out) {
        switch (below(4)) {
        case 0:
            out += "\x1b[" + std::to_string(30 + below(8)) + "m";
            break;
        case 1:
            out += "\x1b[1;" + std::to_string(90 + below(8)) + "m";
            break;
        case 2:
            out += "\x1b[38;5;" + std::to_string(below(256)) + ";48;5;" + std::to_string(below(256)) + "m";
            break;
        default:
            out += "\x1b[38;2;" + std::to_string(below(256)) + ";" + std::to_string(below(256)) + ";" +
                   std::to_string(below(256)) + "m";
            break;
        }
    }

    void colouredListing(std::string& out) {
        for (int i = below(30) + 5; i > 0; --i) {
            out += "-rw-r--r-- 1 root root ";
            out += std::to_string(below(1000000));
            out += " Dec 17 13:30 ";
            sgr(out);
            word(out);
            out += ".txt\x1b[0m  ";
            sgr(out);
            word(out);
            out += "\x1b[0m\r\n";
        }
    }

    void colouredLog(std::string& out) {
        for (int i = below(20) + 5; i > 0; --i) {
            out += "\x1b[2m2026-12-17T13:30:";
            // 10 to 59, so the seconds have two digits without padding.
            out += std::to_string(10 + below(50));
            out += "\x1b[0m ";
            sgr(out);
            out += below(3) == 0 ? "WARN" : "INFO";
            out += "\x1b[0m ";
            sentence(out, below(12) + 2);
            out += "\r\n";
        }
    }

    // A top-like redraw: home, rows addressed one by one, erase to end.
    void screenUpdate(std::string& out) {
        out += "\x1b[?25l\x1b[H";
        for (int row = 1; row <= 24; ++row) {
            out += "\x1b[" + std::to_string(row) + ";1H";
            if (below(3) == 0) sgr(out);
            sentence(out, below(8) + 1);
            // Reset comes before the erase, which may otherwise fill the rest of the row with the
            // background sgr() set.
            out += "\x1b[0m\x1b[K";
        }
        out += "\x1b[" + std::to_string(below(24) + 1) + ";" + std::to_string(below(80) + 1) + "H\x1b[?25h";
    }

    void scrollRegion(std::string& out) {
        // Setting the margins moves the cursor, so it is then placed on row 20, the bottom margin,
        // where each line feed scrolls rows 3 to 20 only.
        out += "\x1b[3;20r\x1b[20;1H";
        for (int i = below(10) + 3; i > 0; --i) {
            out += "\n\r";
            sentence(out, below(6) + 1);
        }
        // Reverse index scrolls the region down only from its top margin, hence the move to row 3.
        // Without the margin reset, later blocks would scroll inside the region.
        out += "\x1b[3;1H\x1bM\x1b[2L\x1b[1M\x1b[r\x1b[24;1H\r\n";
    }

    void wideText(std::string& out) {
        for (int i = below(8) + 2; i > 0; --i) {
            for (int n = below(40) + 5; n > 0; --n) {
                const int r = below(10);
                if (r < 6) {
                    appendCodePoint(out, 0x4E00 + below(0x5000)); // CJK, two columns
                } else if (r < 8) {
                    out += static_cast<char>('a' + below(26));
                    if (below(3) == 0) appendCodePoint(out, 0x0300 + below(0x30)); // combining
                } else {
                    appendCodePoint(out, 0x00C0 + below(0x100)); // Latin-1 and Latin Extended-A
                }
            }
            out += "\r\n";
        }
    }

    // Encodes UTF-8 in two or three bytes, for 0x80 to 0xFFFF only: 0x0300 gives CC 80, 0x4E00
    // gives E4 B8 80.
    static void appendCodePoint(std::string& out, std::uint32_t cp) {
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::uint64_t state_;
};

} // namespace corvane::term::bench
