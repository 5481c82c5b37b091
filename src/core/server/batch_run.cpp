#include "core/server/batch_run.h"

#include <algorithm>
#include <utility>

#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "ssh/ssh_err.h"

namespace corvane {

namespace {

log::Logger& logger() {
    return log::Logger::get("BatchRun");
}

constexpr int defaultConcurrency = 16;
constexpr int maxConcurrency = 256;

// The failure an exception stands for. Kinds of the connection layer keep
// their names; anything else is `fallbackKind`.
StatusErr failureOf(const std::exception_ptr& error, const std::string& fallbackKind) {
    try {
        std::rethrow_exception(error);
    } catch (const SSHErr& e) {
        const bool ownKind = e.type() == SSHErrType::connect || e.type() == SSHErrType::auth ||
                             e.type() == SSHErrType::noPrivateKey;
        return {ownKind ? e.kindName() : fallbackKind, e.message()};
    } catch (const std::exception& e) {
        return {fallbackKind, e.what()};
    } catch (...) {
        return {fallbackKind, "unknown error"};
    }
}

std::string secondsText(std::chrono::milliseconds d) {
    const auto ms = d.count();
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) text += "." + std::to_string(ms % 1000 / 100);
    return text + " s";
}

// Appends what still fits under `limit`.
void appendCapped(QByteArray& to, const QByteArray& chunk, qsizetype limit, bool& truncated) {
    const qsizetype room = std::max<qsizetype>(0, limit - to.size());
    if (chunk.size() > room) truncated = true;
    to.append(chunk.constData(), std::min(room, chunk.size()));
}

} // namespace

struct BatchRun::Slot {
    std::size_t job = 0;
    BatchRunResult result;
    std::shared_ptr<ssh::SSHClient> client;
    std::shared_ptr<ssh::SSHChannel> session;
    QTimer* deadline = nullptr;
    bool ended = false;
};

BatchRun::BatchRun(std::vector<Job> jobs, Options options, QObject* parent)
    : QObject(parent), jobs_(std::move(jobs)), options_(std::move(options)) {
    options_.concurrency = std::max(1, options_.concurrency);
    if (!options_.genClient)
        options_.genClient = [](const Spi& spi, GenClientOptions o) { return genClient(spi, std::move(o)); };
}

BatchRun::~BatchRun() {
    for (auto& slot : slots_)
        if (slot->client) slot->client->close();
}

int BatchRun::concurrencyFor(std::int64_t setting) {
    if (setting < 1) return defaultConcurrency;
    return static_cast<int>(std::min<std::int64_t>(setting, maxConcurrency));
}

std::chrono::milliseconds BatchRun::loginDeadlineFor(std::chrono::milliseconds socketTimeout) {
    return std::max(std::chrono::milliseconds(10000), 3 * socketTimeout);
}

void BatchRun::start() {
    if (jobs_.empty()) {
        QTimer::singleShot(0, this, [this] {
            if (onFinished) onFinished();
        });
        return;
    }
    const std::size_t first =
        std::min<std::size_t>(jobs_.size(), static_cast<std::size_t>(options_.concurrency));
    while (next_ < first)
        launchNext();
}

void BatchRun::launchNext() {
    const std::size_t index = next_++;
    const Job& job = jobs_[index];
    slots_.push_back(std::make_unique<Slot>());
    Slot& slot = *slots_.back();
    slot.job = index;
    slot.result.id = job.spi.id;
    slot.result.name = job.spi.name;

    // A server that answers nothing (packets dropped, a command that never
    // ends) would otherwise hold its turn for ever.
    slot.deadline = new QTimer(this);
    slot.deadline->setSingleShot(true);
    // A coarse timer may fire 5 % early; the message says "within N s".
    slot.deadline->setTimerType(Qt::PreciseTimer);
    connect(slot.deadline, &QTimer::timeout, this, [this, &slot] {
        const bool loggedIn = slot.session != nullptr;
        fail(slot, {"timeout",
                    loggedIn ? "Timed out: the command ran longer than " + secondsText(options_.runDeadline)
                             : "Timed out: no login within " + secondsText(options_.loginDeadline)});
    });
    slot.deadline->start(options_.loginDeadline);

    GenClientOptions o = options_.client;
    o.context = this;
    o.onKeyboardInteractive = ssh::KeybordInteractive::defaultHandle(job.spi.id, options_.passwordAsker);
    try {
        slot.client = options_.genClient(job.spi, std::move(o));
    } catch (...) {
        // A missing key or a jump chain in a loop: nothing was opened.
        return fail(slot, failureOf(std::current_exception(), "connect"));
    }
    whenDone(slot.client->ready(), this, [this, &slot](QFuture<void>, std::exception_ptr error) {
        if (slot.ended) return;
        if (error) return fail(slot, failureOf(error, "connect"));
        loggedIn(slot);
    });
}

void BatchRun::loggedIn(Slot& slot) {
    slot.deadline->start(options_.runDeadline);
    // The streams are kept apart and each is capped, so the sinks are the
    // channel's own rather than the combined buffer of SSHClientX::exec.
    ssh::ChannelSinks sinks;
    sinks.context = this;
    const qsizetype limit = options_.outputLimit;
    sinks.onStdout = [&slot, limit](const QByteArray& chunk, ssh::SSHChannel&) {
        appendCapped(slot.result.out, chunk, limit, slot.result.truncated);
    };
    sinks.onStderr = [&slot, limit](const QByteArray& chunk, ssh::SSHChannel&) {
        appendCapped(slot.result.err, chunk, limit, slot.result.truncated);
    };
    sinks.onClosed = [this, &slot](ssh::SSHChannel&, std::optional<int> exitCode, std::exception_ptr error) {
        if (slot.ended) return;
        if (error) return fail(slot, failureOf(error, "exec"));
        slot.result.exitCode = exitCode;
        end(slot);
    };
    slot.session = slot.client->openExec(jobs_[slot.job].command, std::move(sinks));
    // Nothing is typed into the command: it reads end of file at once.
    slot.session->closeStdin();
}

void BatchRun::fail(Slot& slot, StatusErr failure) {
    if (slot.ended) return;
    // The reason, never the command: a formatted snippet may hold a password.
    logger().warning("Run on " + slot.result.name + " failed", failure.kind + ": " + failure.message);
    slot.result.failure = std::move(failure);
    end(slot);
}

void BatchRun::end(Slot& slot) {
    if (slot.ended) return;
    slot.ended = true;
    // Called from the timer's own slot at times: deleted from the event loop.
    slot.deadline->stop();
    slot.deadline->deleteLater();
    slot.deadline = nullptr;
    if (slot.session) slot.session->close();
    if (slot.client) slot.client->close();
    ++ended_;
    if (onResult) onResult(slot.result);
    // The result is out; its output need not stay in memory.
    slot.result.out.clear();
    slot.result.err.clear();
    // From the event loop: a row of servers that fail at once (a missing key)
    // would otherwise nest one call per server.
    if (next_ < jobs_.size())
        QTimer::singleShot(0, this, [this] {
            if (next_ < jobs_.size()) launchNext();
        });
    if (ended_ == jobs_.size() && onFinished) onFinished();
}

} // namespace corvane
