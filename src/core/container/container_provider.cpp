/*
 * Runs container engine commands on a server over SSH and holds what they report: version,
 * containers, images, the last error and the output of a running command. A refresh settles first
 * whether the engine needs sudo, then sends one combined command whose output read() spreads over
 * the members. Actions wait for the same sudo decision, stream their output into the run log and
 * start a refresh when they succeed. A generation number, raised by setType, lets refresh
 * callbacks left from the previous engine notice that they are stale. The changed signal tells
 * listeners to look at the members again.
 */
#include "core/container/container_provider.h"

#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "core/container/container_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "ssh/password_prompt.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_client_x.h"
#include "status/script/shell_quote.h"

namespace corvane {

// The switch has no default, so a compiler can warn when a new enum value has no name here.
std::string_view containerErrTypeName(ContainerErrType type) {
    switch (type) {
    case ContainerErrType::unknown:
        return "unknown";
    case ContainerErrType::notInstalled:
        return "notInstalled";
    case ContainerErrType::invalidVersion:
        return "invalidVersion";
    case ContainerErrType::parsePs:
        return "parsePs";
    case ContainerErrType::parseImages:
        return "parseImages";
    case ContainerErrType::parseStats:
        return "parseStats";
    case ContainerErrType::segmentsNotMatch:
        return "segmentsNotMatch";
    }
    return "unknown";
}

// The base class gets the word "null" for a missing message, while detail_ keeps the difference
// between no message and a text. The base is initialized first and copies the message, so moving
// it afterwards is fine.
ContainerErr::ContainerErr(ContainerErrType type, std::optional<std::string> message)
    : Err("ContainerErr", type, std::string(containerErrTypeName(type)), message.value_or("null")),
      detail_(std::move(message)) {}

namespace {

using OptErr = std::optional<ContainerErr>;

// The predicate takes unsigned char because isspace is undefined for negative char values, which
// bytes of UTF-8 text can be.
std::string trimmed(std::string s) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // base() of the reverse iterator points just past the last non-blank character. For a text of
    // blanks the first erase has already emptied the string, and this one removes nothing.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Standard error without sudo's prompts: sudo writes "[sudo] password for
// <user>: " without a line break, so what follows on that line is the
// engine's own text.
std::string withoutPrompts(const QByteArray& err) {
    std::string out;
    for (const QByteArray& raw : err.split('\n')) {
        QByteArray line = raw;
        // One line can hold several prompts, since each engine start may ask again; every pass
        // removes one. "[sudo] password for bob: Error: no such container" becomes "Error: no such
        // container".
        while (true) {
            const auto at = line.indexOf("[sudo] password for ");
            if (at < 0) break;
            const auto colon = line.indexOf(": ", at);
            // A prompt without its ": " was cut short, so the rest of that line is dropped with
            // it.
            line = line.left(at) + (colon < 0 ? QByteArray() : line.mid(colon + 2));
        }
        if (line.trimmed().isEmpty()) continue;
        if (!out.empty()) out += '\n';
        out += line.toStdString();
    }
    return trimmed(out);
}

// Needs a non-null exception pointer, since rethrowing a null one is undefined; gather tests for
// that before calling.
std::string failureText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// An answer that is already known travels as a finished future, so those waiting for it need no
// second path.
template <class T> QFuture<T> ready(T value) {
    return QtFuture::makeReadyFuture<T>(std::move(value));
}

} // namespace

struct ContainerProvider::Impl {
    Deps deps;
    // The sudo decision for the current engine while it is being made or
    // once made; reset by setType. `generation` tells a decision of an
    // engine switched away from.
    std::optional<QFuture<bool>> sudoDecision;
    int generation = 0;

    // Stores given through deps win over the application-wide ones.
    ContainerStore& store() const { return deps.store ? *deps.store : Stores::container(); }
    SettingStore& settings() const { return deps.settings ? *deps.settings : Stores::setting(); }

    ssh::PwdExecOptions options(QObject* context) const {
        ssh::PwdExecOptions o;
        o.context = context;
        o.quietLimit = deps.quietLimit;
        return o;
    }
};

ContainerProvider::ContainerProvider(std::shared_ptr<ssh::SSHClient> client, std::string serverId, Deps deps,
                                     QObject* parent)
    : QObject(parent), d_(std::make_unique<Impl>(Impl{std::move(deps), std::nullopt, 0})),
      client_(std::move(client)), serverId_(std::move(serverId)) {
    // Must come before the refresh, which builds its commands from type_.
    type_ = d_->store().getType(serverId_);
    if (d_->deps.refreshAtStart) refresh();
}

// Defaulted here, where Impl is a complete type: unique_ptr needs that to delete it.
ContainerProvider::~ContainerProvider() = default;

// No stored host reads as an empty text, and the command builders then add neither DOCKER_HOST nor
// -H.
std::string ContainerProvider::host() const {
    return trimmed(d_->store().fetch(serverId_).value_or(""));
}

void ContainerProvider::setHost(const std::string& host) {
    d_->store().put(serverId_, trimmed(host));
    refresh();
}

namespace {

// What one remote run left.
struct Gathered {
    // Means something only while failure is empty; a failed connection leaves it default-made.
    ssh::PwdExecResult result;
    QByteArray out;
    QByteArray err;
    std::optional<std::string> failure;
};

// Far above what hundreds of containers print; a server that goes on
// printing past it is cut off rather than allowed to fill the memory.
constexpr qsizetype maxOutput = 32 * 1024 * 1024;
// Standard error keeps its last 64 KiB, so the latest messages survive a long output.
constexpr qsizetype maxError = 64 * 1024;
// The live log of a command likewise drops its oldest bytes above 1 MiB.
constexpr std::size_t maxRunLog = 1024 * 1024;

// One password per remote run: the combined run starts the engine four
// times, and where sudo keeps no timestamp each start prompts again. The
// first prompt asks the user; the later ones of the same run get the same
// answer, held only while the run lasts. A wrong password still ends the run
// (sudo's "Sorry, try again." is caught before any second prompt is read).
class OncePerRunAsker : public ssh::PasswordAsker {
public:
    // The weak pointer means a running command does not keep the real asker alive. If the asker is
    // gone by the first prompt, the answer is "no password".
    explicit OncePerRunAsker(std::weak_ptr<ssh::PasswordAsker> inner) : inner_(std::move(inner)) {}

    QFuture<std::optional<std::string>> askPassword(const ssh::PasswordRequest& request) override {
        // Guards first_, so that two prompts cannot both count as the first. The lock is still
        // held while the inner asker is called, so that asker must not call back into this object
        // on the same thread.
        std::lock_guard lock(mutex_);
        if (!first_) {
            auto inner = inner_.lock();
            first_ = inner ? inner->askPassword(request)
                           : QtFuture::makeReadyFuture<std::optional<std::string>>(std::nullopt);
            return *first_;
        }
        // A future keeps one continuation: each prompt gets a future of its own.
        if (first_->isFinished()) {
            std::optional<std::string> answer;
            // A cancelled future, or one without a result, has nothing to read; it counts as no
            // answer.
            if (!first_->isCanceled() && first_->resultCount() > 0) answer = first_->result();
            return QtFuture::makeReadyFuture(answer);
        }
        return *first_;
    }

private:
    std::weak_ptr<ssh::PasswordAsker> inner_;
    std::mutex mutex_;
    // Empty until the first prompt of the run.
    std::optional<QFuture<std::optional<std::string>>> first_;
};

// Runs `cmd` through the shared password-aware execution, gathering standard
// output and error. Never fails: a connection failure comes back as the
// result's failure text.
QFuture<Gathered> gather(ContainerProvider* self, ssh::SSHClient& client, const std::string& cmd,
                         const std::string& id, std::weak_ptr<ssh::PasswordAsker> asker,
                         ssh::PwdExecOptions o, std::function<void(const QByteArray&)> onOut = {}) {
    // Shared by the two output callbacks and the final continuation, which outlive this function.
    auto gathered = std::make_shared<Gathered>();
    o.onStdout = [gathered, onOut](const QByteArray& chunk, ssh::SSHChannel& channel) {
        if (onOut) onOut(chunk);
        gathered->out += chunk;
        // The chunk is appended first and the excess cut off after, so at most 32 MiB stay before
        // the channel is closed.
        if (gathered->out.size() > maxOutput) {
            gathered->out.truncate(maxOutput);
            channel.close();
        }
    };
    o.onStderr = [gathered](const QByteArray& chunk, ssh::SSHChannel&) {
        gathered->err += chunk;
        if (gathered->err.size() > maxError) gathered->err = gathered->err.right(maxError);
    };
    // QPromise can only be moved, while a callback kept in a std::function must be copyable; the
    // shared pointer lets the lambda capture it.
    auto promise = std::make_shared<QPromise<Gathered>>();
    promise->start();
    auto future = promise->future();
    // The continuation below captures it as well, so the remembered answer lives until the run has
    // ended.
    auto once = std::make_shared<OncePerRunAsker>(std::move(asker));
    whenDone(ssh::SSHClientX::execWithPwd(client, cmd, id, once, std::move(o)), self,
             [gathered, promise, once](QFuture<ssh::PwdExecResult> done, std::exception_ptr error) {
                 // The exception ends here as text: callers can read result() without a try block
                 // but must look at failure before result.
                 if (error)
                     gathered->failure = failureText(error);
                 else
                     gathered->result = done.result();
                 // The result goes in before finish(); a future finished without one would break
                 // the callers that read it.
                 promise->addResult(std::move(*gathered));
                 promise->finish();
             });
    return future;
}

} // namespace

QFuture<void> ContainerProvider::refresh(bool isAuto) {
    // The caller gets a finished future at once; it does not wait for the refresh already running.
    if (busy_) return QtFuture::makeReadyFuture();
    // Set before the signal, so a listener that calls refresh from its slot does not start a
    // second one.
    busy_ = true;
    Q_EMIT changed();

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto future = promise->future();
    // A refresh of an engine switched away from leaves the mark to the new one.
    const auto finish = [this, promise, generation = d_->generation] {
        // Even a stale refresh finishes its promise, because whoever waits on the future must be
        // released; only the busy mark is left alone.
        if (generation == d_->generation) busy_ = false;
        Q_EMIT changed();
        promise->finish();
    };

    // The decision, made once per engine with the plain user: an engine that
    // refuses it says "permission denied" (Docker's socket belongs to root
    // and the docker group).
    if (!d_->sudoDecision) {
        // Only Docker is probed, and only when the setting allows it; Podman always runs as the
        // plain user here.
        const bool trySudo = type_ == ContainerType::docker && d_->settings().containerTrySudo.fetch();
        // Without a client the decision is a plain "no", so the continuation below still runs and
        // reports the missing connection.
        if (!trySudo || !client_) {
            d_->sudoDecision = ready(false);
            sudo_ = false;
        } else {
            const int generation = d_->generation;
            const std::string h = host();
            // Listing images has to reach the engine, which brings out a refusal, and it changes
            // nothing. The stats flag has no effect on this part.
            const std::string probe = ContainerX::wrap(
                ContainerX::cmdText(ContainerCmdType::images, type_, ContainerX::engine(type_, false), true),
                h);
            auto decided = std::make_shared<QPromise<bool>>();
            decided->start();
            // Stored before the probe has an answer, so a command or refresh arriving meanwhile
            // waits for this decision instead of probing again.
            d_->sudoDecision = decided->future();
            whenDone(gather(this, *client_, probe, serverId_, d_->deps.asker, d_->options(this)), this,
                     [this, decided, generation](QFuture<Gathered> done, std::exception_ptr) {
                         const Gathered g = done.result();
                         // Both streams are searched, in lower case, because the message may
                         // differ in capitals and in where it is printed.
                         const bool need = lower((g.out + g.err).toStdString()).find("permission denied") !=
                                           std::string::npos;
                         // A run that never got an answer decides nothing: the next refresh asks again.
                         const bool answered = !g.failure && g.result.end == ssh::PwdExecEnd::exited;
                         // After a change of engine this answer is about the old one; storing it
                         // would overwrite the new engine's decision.
                         if (generation == d_->generation) {
                             if (answered)
                                 sudo_ = need;
                             else
                                 d_->sudoDecision.reset();
                         }
                         // Fulfilled even for a run without an answer. The refresh waiting on it
                         // would otherwise never end and busy_ would stay set.
                         decided->addResult(need);
                         decided->finish();
                     });
        }
    }

    whenDone(
        *d_->sudoDecision, this,
        [this, isAuto, finish, generation = d_->generation](QFuture<bool> decided, std::exception_ptr) {
            // setType may have run during the probe. Its own refresh is under way, so this one
            // ends without touching the data.
            if (generation != d_->generation) return finish();
            // result() needs a result to be there; a future without one counts as "no sudo".
            const bool sudo = decided.resultCount() > 0 && decided.result();
            // Automatic refreshes never ask for a password.
            if (sudo && isAuto) return finish();
            if (!client_) {
                error_ = ContainerErr(ContainerErrType::unknown, "No connection");
                return finish();
            }
            // Read after the decision, so a host changed during the probe is already used here.
            const std::string h = host();
            const bool includeStats = d_->settings().containerParseStat.fetch();
            // The host goes to both builders: engine() uses it for Docker under sudo, wrap()
            // exports it for the plain user.
            const std::string cmd = ContainerX::wrap(
                ContainerX::combined(type_, ContainerX::engine(type_, sudo, h), includeStats), h);
            // Type and stats choice are captured with the command, so its output is read the way
            // it was asked for even if a setting changes meanwhile.
            const ContainerType type = type_;
            whenDone(
                gather(this, *client_, cmd, serverId_, d_->deps.asker, d_->options(this)), this,
                [this, finish, generation, type, includeStats](QFuture<Gathered> done, std::exception_ptr) {
                    // Checked again, since the engine can also be switched while the combined
                    // command runs.
                    if (generation != d_->generation) return finish();
                    const Gathered g = done.result();
                    // Failure comes first because the result's end state is not filled in when the
                    // connection failed.
                    if (g.failure) {
                        error_ = ContainerErr(ContainerErrType::unknown, g.failure);
                    } else if (g.result.end == ssh::PwdExecEnd::timedOut) {
                        // Whole seconds: a limit of 30000 ms reads "30 s".
                        error_ = ContainerErr(ContainerErrType::unknown,
                                              "No answer from the server within " +
                                                  std::to_string(d_->deps.quietLimit.count() / 1000) + " s");
                    } else if (g.result.end == ssh::PwdExecEnd::refused) {
                        error_ = ContainerErr(ContainerErrType::unknown, withoutPrompts(g.result.errorTail));
                    } else if (g.result.end == ssh::PwdExecEnd::exited) {
                        // Any exit code is passed on. A command that failed in one part can still
                        // have printed good ones, and read() sorts them out.
                        read(type, includeStats, g.out, g.err, g.result.exitCode);
                    }
                    // A dismissed password dialog leaves everything as it was.
                    finish();
                });
        });
    return future;
}

// Each part is parsed on its own: a bad one keeps the member's previous value and the others are
// still updated. When several fail, error_ holds the last failure.
void ContainerProvider::read(ContainerType type, bool includeStats, const QByteArray& out,
                             const QByteArray& err, std::optional<int> exitCode) {
    auto& logger = log::Logger::app();
    const std::string output = out.toStdString();
    // 127 is the shell's exit code for an unknown command. The text is checked too, because the
    // combined script returns the code of its last line, which need not be the engine's.
    if (exitCode == 127 || ContainerX::isNotInstalled(output) ||
        ContainerX::isNotInstalled(err.toStdString())) {
        error_ = ContainerErr(ContainerErrType::notInstalled);
        return;
    }
    // The parts are views into output, which therefore has to stay alive to the end of this
    // function.
    const auto parts = ContainerX::segments(output);
    // Three separators make four parts. With another count the indexes below could point at the
    // wrong part, so nothing is read.
    if (parts.size() != 4) {
        const std::string msg = "Container segments: " + std::to_string(parts.size());
        error_ = ContainerErr(ContainerErrType::segmentsNotMatch, msg);
        logger.warning(msg + "\n" + output);
        return;
    }
    try {
        version_ = ContainerX::parseVersion(parts[0]);
    } catch (const std::exception& e) {
        error_ = ContainerErr(ContainerErrType::invalidVersion, e.what());
        logger.warning("Container version failed", e.what());
    }
    try {
        // The assignment happens only after parsePs has returned, so a throw leaves the previous
        // list in place.
        items_ = ContainerX::parsePs(type, parts[1]);
    } catch (const std::exception& e) {
        error_ = ContainerErr(ContainerErrType::parsePs, e.what());
        logger.warning("Container ps failed", e.what());
    }
    try {
        images_ = ContainerX::parseImages(type, parts[3]);
    } catch (const std::exception& e) {
        error_ = ContainerErr(ContainerErrType::parseImages, e.what());
        logger.warning("Container images failed", e.what());
    }
    // With stats off, parts[2] is just "PASS", which is not JSON and would throw.
    if (includeStats && items_) {
        try {
            // Fills the containers in place; if the text is bad they stay listed without new
            // figures.
            ContainerX::applyStats(parts[2], *items_, d_->deps.statsLabels);
        } catch (const std::exception& e) {
            error_ = ContainerErr(ContainerErrType::parseStats, e.what());
            logger.warning("Parse docker stats: " + std::string(parts[2]), e.what());
        }
    }
}

// args is everything after the engine's name and is passed to the shell as given, so values inside
// it must already be quoted, as the ...Args helpers do.
QFuture<std::optional<ContainerErr>> ContainerProvider::run(const std::string& args) {
    // An empty log, unlike no log, marks a command under way; end() removes it again.
    runLog_ = std::string();
    Q_EMIT changed();
    auto promise = std::make_shared<QPromise<OptErr>>();
    promise->start();
    auto future = promise->future();
    // The single way out for every outcome. The log is cleared before the signal, and the promise
    // finishes before the refresh begins, so the caller does not wait for that refresh. A failed
    // command starts none.
    const auto end = [this, promise](OptErr result) {
        runLog_.reset();
        Q_EMIT changed();
        const bool ok = !result;
        promise->addResult(std::move(result));
        promise->finish();
        if (ok) refresh();
    };
    if (!client_) {
        end(ContainerErr(ContainerErrType::unknown, "No connection"));
        return future;
    }
    // The decision comes from a refresh; a command before the first one
    // waits for that refresh's decision, or makes it through one.
    if (!d_->sudoDecision) refresh();
    // refresh() returns at once when another one is running, so there may still be no decision.
    if (!d_->sudoDecision) {
        end(ContainerErr(ContainerErrType::unknown, "No connection"));
        return future;
    }
    // An action pressed during the probe simply waits here until the probe is over.
    whenDone(*d_->sudoDecision, this, [this, args, end](QFuture<bool> decided, std::exception_ptr) {
        if (!client_) return end(ContainerErr(ContainerErrType::unknown, "No connection"));
        // Has to precede commandText, which reads sudo_. A decision without a result leaves the
        // earlier value.
        sudo_ = decided.resultCount() > 0 ? std::optional(decided.result()) : sudo_;
        const std::string cmd = commandText(args);
        auto onOut = [this](const QByteArray& chunk) {
            // setType may have removed the log while the command was still printing; it is started
            // anew before appending.
            if (!runLog_) runLog_ = std::string();
            *runLog_ += chunk.toStdString();
            // Removes exactly the excess from the front, so the newest 1 MiB remains.
            if (runLog_->size() > maxRunLog) runLog_->erase(0, runLog_->size() - maxRunLog);
            Q_EMIT changed();
        };
        whenDone(gather(this, *client_, cmd, serverId_, d_->deps.asker, d_->options(this), onOut), this,
                 [this, end](QFuture<Gathered> done, std::exception_ptr) {
                     const Gathered g = done.result();
                     if (g.failure) return end(ContainerErr(ContainerErrType::unknown, g.failure));
                     if (g.result.end == ssh::PwdExecEnd::timedOut)
                         return end(ContainerErr(ContainerErrType::unknown,
                                                 "No answer from the server within " +
                                                     std::to_string(d_->deps.quietLimit.count() / 1000) +
                                                     " s"));
                     // Only a normal end with exit code 0 is a success. Every other end not
                     // handled above reports the engine's standard error without sudo's prompts.
                     if (g.result.end == ssh::PwdExecEnd::exited && g.result.exitCode == 0)
                         return end(std::nullopt);
                     end(ContainerErr(ContainerErrType::unknown, withoutPrompts(g.err)));
                 });
    });
    return future;
}

// This and the actions below supply only arguments; run() adds the engine, sudo and the host.
QFuture<std::optional<ContainerErr>> ContainerProvider::start(const std::string& id) {
    return run(startArgs(id));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::stop(const std::string& id) {
    return run(stopArgs(id));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::restart(const std::string& id) {
    return run(restartArgs(id));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::deleteContainer(const std::string& id, bool force) {
    return run(deleteArgs(id, force));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneSystem() {
    // -f skips the confirmation, which nobody could answer here. -a also removes tagged images no
    // container uses, and --volumes extends the pruning to unused volumes.
    return run("system prune -a -f --volumes");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneVolumes() {
    return run("volume prune -f");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneContainers() {
    return run("container prune -f");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneImages(bool all) {
    // Without -a only dangling images go, that is, those without a tag; with it, every image not
    // used by a container.
    return run(all ? "image prune -a -f" : "image prune -f");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::removeImage(const std::string& imageId) {
    return run(removeImageArgs(imageId));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::runContainer(const std::string& image,
                                                                     const std::string& name,
                                                                     const std::string& extraArgs) {
    return run(runContainerArgs(image, name, extraArgs));
}

// Everything read from the old engine is cleared before the signal, so listeners never see its
// containers under the new type. The choice is stored first and outlasts this object.
void ContainerProvider::setType(ContainerType type) {
    d_->store().setType(type, serverId_);
    type_ = type;
    version_.reset();
    images_.reset();
    items_.reset();
    runLog_.reset();
    error_.reset();
    sudo_.reset();
    // The new engine needs its own sudo decision; the refresh at the end makes it.
    d_->sudoDecision.reset();
    // Must rise before that refresh, which captures the number to recognise itself as current.
    ++d_->generation;
    // A refresh of the old engine still running ends without touching
    // anything (its generation is gone) and must not hold this one off.
    busy_ = false;
    Q_EMIT changed();
    refresh();
}

// shellWord keeps the id a single argument whatever characters it holds; the other builders rely
// on it in the same way.
std::string ContainerProvider::startArgs(const std::string& id) {
    return "start " + ShellQuote::shellWord(id);
}
std::string ContainerProvider::stopArgs(const std::string& id) {
    return "stop " + ShellQuote::shellWord(id);
}
std::string ContainerProvider::restartArgs(const std::string& id) {
    return "restart " + ShellQuote::shellWord(id);
}
std::string ContainerProvider::deleteArgs(const std::string& id, bool force) {
    return (force ? "rm -f " : "rm ") + ShellQuote::shellWord(id);
}
std::string ContainerProvider::removeImageArgs(const std::string& imageId) {
    return "rmi " + ShellQuote::shellWord(imageId) + " -f";
}
std::string ContainerProvider::runContainerArgs(const std::string& image, const std::string& name,
                                                const std::string& extraArgs) {
    // -d detaches, so the command returns once the container has started; -i and -t keep its input
    // open with a terminal.
    std::string args = "run -itd ";
    if (const std::string n = trimmed(name); !n.empty()) args += "--name " + ShellQuote::shellWord(n) + " ";
    // The extra text goes in as typed, so the shell splits "-p 80:80 -e A=1" into separate
    // options. The name and the image are each quoted as one word.
    if (const std::string extra = trimmed(extraArgs); !extra.empty()) args += extra + " ";
    // The image comes last because the engine takes whatever follows it as the command to run
    // inside the container.
    return args + ShellQuote::shellWord(trimmed(image));
}

// Before any decision sudo_ is empty and counts as no sudo, so the text is then that of the plain
// user.
std::string ContainerProvider::commandText(const std::string& args) const {
    const std::string h = host();
    return ContainerX::wrap(ContainerX::engine(type_, sudo_.value_or(false), h) + " " + args, h);
}

// In a terminal sudo asks on the terminal itself; the host goes with the
// command so the log and the shell are those of the engine the screen shows.
static std::string terminalEngine(ContainerType type, bool sudo, const std::string& host) {
    // Differs from ContainerX::engine in leaving out -S, which would make sudo read the password
    // from standard input.
    const std::string name(containerTypeName(type));
    if (sudo) {
        std::string e = "sudo " + name;
        if (type == ContainerType::docker && !host.empty()) e += " -H " + ShellQuote::shellWord(host);
        return e;
    }
    // "&&" puts the export and the engine on one line, so callers can append arguments directly to
    // the returned text.
    if (!host.empty()) return "export DOCKER_HOST=" + ShellQuote::shellWord(host) + " && " + name;
    return name;
}

std::string ContainerProvider::logsCommand(const std::string& id) const {
    // Starts with the last 100 lines and then follows new output until the user stops it.
    return terminalEngine(type_, sudo_.value_or(false), host()) + " logs -f --tail 100 " +
           ShellQuote::shellWord(id);
}
std::string ContainerProvider::shellCommand(const std::string& id) const {
    // Asks for sh because small images often come without bash; -it connects the terminal to it.
    return terminalEngine(type_, sudo_.value_or(false), host()) + " exec -it " + ShellQuote::shellWord(id) +
           " sh";
}

} // namespace corvane
