#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads one HTTP/1.1 answer from the bytes of a connection as they arrive:
// the status line, the header lines and a body framed by Content-Length, by
// chunks, or by the end of the connection. Every part has a size bound; a
// malformed or oversized answer throws HttpAnswerError. Informational
// answers (1xx) before the real one are passed over.
namespace corvane {

class HttpAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpAnswer {
    int status = 0;
    std::string reason;                                       // control characters removed, at most 200 bytes
    std::vector<std::pair<std::string, std::string>> headers; // names lower-cased
    std::string body;

    // The first header of that (lower-case) name, or null.
    const std::string* header(std::string_view name) const;
};

class HttpAnswerReader {
public:
    static constexpr std::size_t maxHeadBytes = 64 * 1024;
    static constexpr std::size_t maxHeaderCount = 100;
    static constexpr std::size_t maxChunkLine = 1024;
    // A cluster of thousands of guests lists in a few MB.
    static constexpr std::size_t defaultMaxBody = 32 * 1024 * 1024;

    explicit HttpAnswerReader(std::size_t maxBody = defaultMaxBody) : maxBody_(maxBody) {}
    // The answer to HEAD carries no body whatever its head says.
    void setNoBody(bool noBody) { noBody_ = noBody; }

    // Takes the next bytes; true once the answer is complete (later bytes are
    // ignored).
    bool feed(std::string_view data);
    // The connection ended: completes a body framed by the end of the
    // connection, else throws unless the answer was already complete.
    void finishAtEof();
    bool done() const { return state_ == State::done; }
    const HttpAnswer& answer() const { return answer_; }
    HttpAnswer takeAnswer() { return std::move(answer_); }

private:
    enum class State {
        statusLine,
        headers,
        body,
        untilEof,
        chunkSize,
        chunkData,
        chunkDataEnd,
        trailers,
        done
    };
    bool takeLine(std::string& line);
    void onStatusLine(const std::string& line);
    void onHeaderLine(const std::string& line);
    void startBody();
    void appendBody(std::string_view data);

    std::size_t maxBody_;
    bool noBody_ = false;
    State state_ = State::statusLine;
    std::string buf_;
    std::size_t headBytes_ = 0;
    std::size_t remaining_ = 0; // body or chunk bytes still to come
    HttpAnswer answer_;
};

} // namespace corvane
