/*
 * Turns the bytes of one HTTP/1.x answer into a status, headers and a body, however the connection
 * splits them. feed() appends to a buffer and runs a state machine over it: a state takes its line
 * or data from the front and picks the next state, and feed() returns false when more bytes are
 * needed. startBody() chooses the framing once a blank line ends the head. An answer framed by the
 * end of the connection is completed by finishAtEof() instead.
 */
#include "core/pve/http_answer_reader.h"

#include <algorithm>
#include <cctype>

namespace corvane {
namespace {

std::string lowerCopy(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A decimal number of at most 18 digits (no sign, nothing else).
std::size_t decimal(std::string_view s, const char* what) {
    // Eighteen digits stay below 10^18, so the sum below cannot overflow a 64-bit size.
    if (s.empty() || s.size() > 18) throw HttpAnswerError(std::string("bad ") + what);
    std::size_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw HttpAnswerError(std::string("bad ") + what);
        v = v * 10 + static_cast<std::size_t>(c - '0');
    }
    return v;
}

std::size_t hexNumber(std::string_view s) {
    // Fifteen hex digits are at most 60 bits, which a 64-bit size holds without wrapping.
    if (s.empty() || s.size() > 15) throw HttpAnswerError("bad chunk size");
    std::size_t v = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            throw HttpAnswerError("bad chunk size");
        v = v * 16 + static_cast<std::size_t>(d);
    }
    return v;
}

} // namespace

const std::string* HttpAnswer::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (k == name) return &v;
    return nullptr;
}

// One line without its CR LF (a bare LF is taken too); false when the line
// is not complete yet.
// Lines of the head and trailers count towards maxHeadBytes; a chunk's size
// line only has to be short.
bool HttpAnswerReader::takeLine(std::string& line) {
    const bool headLine =
        state_ == State::statusLine || state_ == State::headers || state_ == State::trailers;
    // What is left of the head's budget: after 65000 bytes of head lines, 536 remain. The min
    // keeps the unsigned subtraction from wrapping below zero.
    const std::size_t limit = headLine ? maxHeadBytes - std::min(maxHeadBytes, headBytes_) : maxChunkLine;
    const std::size_t lf = buf_.find('\n');
    if (lf == std::string::npos) {
        // Without this check a peer that sends no line feed would make the buffer grow without
        // bound.
        if (buf_.size() > limit) throw HttpAnswerError("answer line too long");
        return false;
    }
    if (lf + 1 > limit) throw HttpAnswerError("answer line too long");
    if (headLine) headBytes_ += lf + 1;
    std::size_t end = lf;
    if (end > 0 && buf_[end - 1] == '\r') --end;
    line.assign(buf_, 0, end);
    buf_.erase(0, lf + 1);
    return true;
}

void HttpAnswerReader::onStatusLine(const std::string& line) {
    // "HTTP/1.1 200 OK"
    if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || line[8] != ' ')
        throw HttpAnswerError("not an HTTP/1.x answer");
    // A fresh answer for each status line, so headers of an interim answer do not mix with those
    // of the real one.
    answer_ = HttpAnswer{};
    answer_.status = static_cast<int>(decimal(std::string_view(line).substr(9, 3), "status"));
    if (answer_.status < 100 || answer_.status > 599) throw HttpAnswerError("bad status");
    if (line.size() > 13) {
        for (char c : std::string_view(line).substr(13)) {
            if (answer_.reason.size() >= 200) break;
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0x20 && u != 0x7f) answer_.reason += c;
        }
    }
    state_ = State::headers;
}

void HttpAnswerReader::onHeaderLine(const std::string& line) {
    if (line.empty()) {
        startBody();
        return;
    }
    if (line.front() == ' ' || line.front() == '\t') throw HttpAnswerError("folded header line");
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) throw HttpAnswerError("bad header line");
    // Checked before adding, so the hundredth header is taken and the next one throws.
    if (answer_.headers.size() >= maxHeaderCount) throw HttpAnswerError("too many header lines");
    answer_.headers.emplace_back(lowerCopy(std::string_view(line).substr(0, colon)),
                                 std::string(trim(std::string_view(line).substr(colon + 1))));
}

void HttpAnswerReader::startBody() {
    const int s = answer_.status;
    if (s >= 100 && s < 200) { // interim answer: the real one follows
        // The following answer gets the full head budget again. This test stands before the
        // noBody_ one, so an interim answer to HEAD does not end the reading.
        headBytes_ = 0;
        state_ = State::statusLine;
        return;
    }
    if (noBody_ || s == 204 || s == 304) {
        state_ = State::done;
        return;
    }
    // Chunked framing is looked at first and returns, so a Content-Length beside it is not used.
    const std::string* te = answer_.header("transfer-encoding");
    if (te) {
        if (lowerCopy(*te) != "chunked") throw HttpAnswerError("unsupported transfer encoding");
        state_ = State::chunkSize;
        return;
    }
    // Two lengths that disagree make the framing ambiguous.
    const std::string* length = nullptr;
    for (const auto& [k, v] : answer_.headers) {
        if (k != "content-length") continue;
        // Values are compared as text: "5" twice passes, while "5" and "05" throw.
        if (length && *length != v) throw HttpAnswerError("conflicting Content-Length");
        length = &v;
    }
    if (length) {
        remaining_ = decimal(*length, "Content-Length");
        // Refused from the announced length, before the body is read.
        if (remaining_ > maxBody_) throw HttpAnswerError("answer too large");
        state_ = remaining_ == 0 ? State::done : State::body;
        return;
    }
    // With neither framing header the body runs until the connection closes.
    state_ = State::untilEof;
}

void HttpAnswerReader::appendBody(std::string_view data) {
    if (answer_.body.size() + data.size() > maxBody_) throw HttpAnswerError("answer too large");
    answer_.body.append(data);
}

bool HttpAnswerReader::feed(std::string_view data) {
    if (state_ == State::done) return true;
    buf_.append(data);
    std::string line;
    // Goes on as long as the buffer can feed a state. For a body of "4", "Wiki", "0" and a blank
    // line, each ended by CR LF, the states run chunkSize, chunkData, chunkDataEnd, chunkSize,
    // trailers, done within one call if the bytes are there.
    for (;;) {
        switch (state_) {
        case State::statusLine:
            if (!takeLine(line)) return false;
            onStatusLine(line);
            break;
        case State::headers:
            if (!takeLine(line)) return false;
            onHeaderLine(line);
            break;
        case State::body: {
            const std::size_t n = std::min(remaining_, buf_.size());
            appendBody(std::string_view(buf_).substr(0, n));
            buf_.erase(0, n);
            remaining_ -= n;
            // Also the way out for an empty buffer: n is then 0 and remaining_ is unchanged.
            if (remaining_ > 0) return false;
            state_ = State::done;
            break;
        }
        case State::untilEof:
            appendBody(buf_);
            buf_.clear();
            return false;
        case State::chunkSize: {
            if (!takeLine(line)) return false;
            std::string_view size = line;
            const std::size_t semi = size.find(';'); // chunk extensions are ignored
            if (semi != std::string_view::npos) size = size.substr(0, semi);
            remaining_ = hexNumber(trim(size));
            // Tests the whole chunk before its data arrives: with a bound of 100 and 70 bytes
            // read, a size of "1f" (31) exceeds the 30 left and throws.
            if (remaining_ > maxBody_ - std::min(maxBody_, answer_.body.size()))
                throw HttpAnswerError("answer too large");
            state_ = remaining_ == 0 ? State::trailers : State::chunkData;
            break;
        }
        case State::chunkData: {
            const std::size_t n = std::min(remaining_, buf_.size());
            appendBody(std::string_view(buf_).substr(0, n));
            buf_.erase(0, n);
            remaining_ -= n;
            if (remaining_ > 0) return false;
            state_ = State::chunkDataEnd;
            break;
        }
        case State::chunkDataEnd:
            if (!takeLine(line)) return false;
            // The line break after chunk data belongs to the framing; other text there means the
            // size and the data disagree.
            if (!line.empty()) throw HttpAnswerError("bad chunk end");
            state_ = State::chunkSize;
            break;
        case State::trailers:
            if (!takeLine(line)) return false;
            // Trailer fields are read and dropped, not added to the headers; the blank line ends
            // the answer.
            if (line.empty()) state_ = State::done;
            break;
        case State::done:
            buf_.clear();
            return true;
        }
    }
}

void HttpAnswerReader::finishAtEof() {
    if (state_ == State::untilEof) {
        state_ = State::done;
        return;
    }
    if (state_ != State::done) throw HttpAnswerError("connection closed before the answer was complete");
}

} // namespace corvane
