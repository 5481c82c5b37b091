#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/gen_client.h"
#include "ssh/password_prompt.h"
#include "status/server_status.h"

// One command run on many servers at once, each over a connection of its own
// made by the connection factory, with a bounded number of servers at work at
// a time. Every server ends within its deadlines whatever its network or its
// command does; a server that does not is cut off and its run failed.
namespace corvane {

struct BatchRunResult {
    std::string id;
    std::string name;
    // Set when the command ran to its end and the server told its exit code.
    std::optional<int> exitCode;
    QByteArray out;         // standard output
    QByteArray err;         // standard error
    bool truncated = false; // a stream went past the output limit; the rest was dropped
    // Why the server failed before its command ended, with the kind
    // "connect", "auth", "noPrivateKey", "exec" (the session failed) or
    // "timeout". Output gathered before a failure is kept.
    std::optional<StatusErr> failure;

    // Ran to its end with exit code 0.
    bool succeeded() const { return !failure && exitCode == 0; }
};

class BatchRun : public QObject {
public:
    using ClientFactory = std::function<std::shared_ptr<ssh::SSHClient>(const Spi&, GenClientOptions)>;

    struct Job {
        Spi spi;
        std::string command; // may hold a password (a formatted snippet): never logged
    };

    struct Options {
        int concurrency = 16;
        GenClientOptions client; // its context is the run's own
        // From the start of a server's turn to its login.
        std::chrono::milliseconds loginDeadline{15000};
        // From the login to the command's end.
        std::chrono::milliseconds runDeadline{60000};
        qsizetype outputLimit = 16 * 1024 * 1024; // per stream and server
        // None: a keyboard-interactive login is refused and fails with kind auth.
        std::weak_ptr<ssh::PasswordAsker> passwordAsker;
        ClientFactory genClient; // empty: corvane::genClient
    };

    BatchRun(std::vector<Job> jobs, Options options, QObject* parent = nullptr);
    ~BatchRun() override;

    // Called on this object's thread as each server ends, in the order they
    // end; onFinished once after the last (at once for no jobs, from the
    // event loop).
    std::function<void(const BatchRunResult&)> onResult;
    std::function<void()> onFinished;

    void start();

    // The setting's value as a number of servers at once: below 1 gives the
    // default, 16; more than 256 gives 256.
    static int concurrencyFor(std::int64_t setting);
    // The time a login may take: three socket time-outs, at least 10 s (a
    // jump chain opens one socket per hop, then keys are exchanged).
    static std::chrono::milliseconds loginDeadlineFor(std::chrono::milliseconds socketTimeout);

private:
    struct Slot;

    void launchNext();
    void loggedIn(Slot& slot);
    void fail(Slot& slot, StatusErr failure);
    void end(Slot& slot);

    std::vector<Job> jobs_;
    Options options_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::size_t next_ = 0;
    std::size_t ended_ = 0;
};

} // namespace corvane
