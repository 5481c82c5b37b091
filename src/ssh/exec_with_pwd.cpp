#include <QPromise>
#include <QTimer>

#include <mutex>

#include "ssh/ssh_client_x.h"

namespace corvane::ssh::SSHClientX {

namespace {

constexpr char sudoPrompt[] = "[sudo] password for ";
// sudo's words before it asks again, and after the last attempt with
// passwd_tries=1; only English ones are known, others lead to one more dialog.
constexpr char sudoRetry[] = "Sorry, try again.";
constexpr char sudoGaveUp[] = "incorrect password attempt";
constexpr qsizetype errorTailLimit = 4096;

// One run of execWithPwd. With a context every handler runs on its thread;
// without one the stream handlers run on the connection's thread and the
// answer on the asker's, hence the lock.
class PwdRun {
public:
    std::mutex mutex;
    bool answering = false;
    bool answered = false;
    bool finished = false;
    PwdExecEnd end = PwdExecEnd::exited;
    QByteArray tail;        // end of the previous chunk: a prompt may arrive split
    QByteArray errorTail;   // what the result reports
    QByteArray sinceAnswer; // standard error after the last answer
    std::shared_ptr<SSHChannel> channel;
    QPointer<QTimer> timer; // the quiet limit, a child of the context
    QPromise<PwdExecResult> promise;

    // Restarts (or stops) the quiet limit; on the timer's thread.
    void watch(bool running) {
        if (QTimer* t = timer.data()) {
            QMetaObject::invokeMethod(t, [t, running] { running ? t->start() : t->stop(); });
        }
    }

    // Under the lock.
    void finishLocked(PwdExecResult result) {
        finished = true;
        promise.addResult(std::move(result));
        promise.finish();
        if (QTimer* t = timer.data()) QMetaObject::invokeMethod(t, &QObject::deleteLater);
    }

    void exited(std::optional<int> code) {
        std::lock_guard lock(mutex);
        if (finished) return;
        if (end == PwdExecEnd::exited && answered && code.value_or(0) != 0 &&
            sinceAnswer.contains(sudoGaveUp))
            end = PwdExecEnd::refused;
        finishLocked({end, code, errorTail});
    }

    void failed(std::exception_ptr error) {
        std::lock_guard lock(mutex);
        if (finished) return;
        finished = true;
        promise.setException(error);
        promise.finish();
        if (QTimer* t = timer.data()) QMetaObject::invokeMethod(t, &QObject::deleteLater);
    }

    void quietTooLong() {
        std::shared_ptr<SSHChannel> ch;
        {
            std::lock_guard lock(mutex);
            if (finished) return;
            finishLocked({PwdExecEnd::timedOut, std::nullopt, errorTail});
            ch = channel;
        }
        if (ch) ch->close();
    }

    void answer(const std::optional<std::string>& pwd) {
        std::lock_guard lock(mutex);
        answering = false;
        if (finished) return;
        if (pwd && !pwd->empty()) {
            channel->write(QByteArray::fromStdString(*pwd + "\n"));
            answered = true;
            sinceAnswer.clear();
        } else {
            end = PwdExecEnd::cancelled;
            channel->closeStdin();
        }
        watch(true);
    }
};

} // namespace

std::optional<std::string> sudoPromptUser(const QByteArray& text) {
    auto at = text.indexOf(sudoPrompt);
    if (at < 0) return std::nullopt;
    auto start = at + static_cast<qsizetype>(sizeof sudoPrompt - 1);
    auto lineEnd = text.indexOf('\n', start);
    QByteArray line = text.mid(start, lineEnd < 0 ? -1 : lineEnd - start);
    auto colon = line.lastIndexOf(':');
    if (colon <= 0) return std::nullopt;
    return line.left(colon).toStdString();
}

QFuture<PwdExecResult> execWithPwd(SSHClient& client, std::string cmd, std::string id,
                                   std::weak_ptr<PasswordAsker> asker, PwdExecOptions options) {
    auto run = std::make_shared<PwdRun>();
    run->promise.start();
    auto future = run->promise.future();
    QPointer<QObject> context = options.context;

    if (QObject* ctx = context.data(); ctx && options.quietLimit) {
        const auto limit = *options.quietLimit;
        // Created on the context's thread, at once when that is this one.
        QMetaObject::invokeMethod(ctx, [ctx, run, limit] {
            std::lock_guard lock(run->mutex);
            if (run->finished) return;
            auto* t = new QTimer(ctx);
            t->setSingleShot(true);
            t->setInterval(limit);
            QObject::connect(t, &QTimer::timeout, t, [run] { run->quietTooLong(); });
            run->timer = t;
            if (!run->answering) t->start();
        });
    }

    ExecOptions o;
    o.cmd = std::move(cmd);
    o.context = context;
    o.entry = [run](SSHChannel& ch) {
        std::lock_guard lock(run->mutex);
        run->channel = ch.shared_from_this();
    };
    o.onStdout = [run, cb = std::move(options.onStdout)](const QByteArray& chunk, SSHChannel& ch) {
        if (cb) cb(chunk, ch);
        std::lock_guard lock(run->mutex);
        if (!run->answering) run->watch(true);
    };
    o.onStderr = [run, asker, id, cb = std::move(options.onStderr), context](const QByteArray& chunk,
                                                                             SSHChannel& ch) {
        if (cb) cb(chunk, ch);
        std::unique_lock lock(run->mutex);
        run->errorTail.append(chunk);
        if (run->errorTail.size() > errorTailLimit) run->errorTail = run->errorTail.right(errorTailLimit);
        if (run->answered) {
            run->sinceAnswer.append(chunk);
            if (run->sinceAnswer.size() > errorTailLimit)
                run->sinceAnswer = run->sinceAnswer.right(errorTailLimit);
        }
        // sudo waits for the answer: nothing it prints now is a new prompt.
        if (run->answering) return;
        run->watch(true);
        QByteArray text = run->tail + chunk;
        if (!text.contains(sudoPrompt)) {
            run->tail = text.right(static_cast<qsizetype>(sizeof sudoPrompt));
            return;
        }
        run->tail.clear();
        if (run->answered && run->sinceAnswer.contains(sudoRetry)) {
            // Asking again would only loop through sudo's attempts with the
            // same text pre-filled; end of input makes sudo give up at once.
            run->end = PwdExecEnd::refused;
            run->channel->closeStdin();
            return;
        }
        run->answering = true;
        run->watch(false);
        lock.unlock();

        auto user = sudoPromptUser(text);
        auto a = asker.lock();
        QFuture<std::optional<std::string>> answer =
            a ? a->askPassword(PasswordRequest{user.value_or(""), "", id})
              : QtFuture::makeReadyFuture<std::optional<std::string>>(std::nullopt);
        auto apply = [run](QFuture<std::optional<std::string>> f) {
            std::optional<std::string> pwd;
            if (!f.isCanceled() && f.resultCount() > 0) {
                try {
                    pwd = f.result();
                } catch (...) { // a failed dialog counts as no answer
                }
            }
            run->answer(pwd);
        };
        if (QObject* ctx = context.data()) {
            // Gone with its context: no answer, so sudo stops waiting.
            answer.then(ctx, apply).onCanceled([run] { run->answer(std::nullopt); });
        } else {
            answer.then(QtFuture::Launch::Sync, apply);
        }
    };
    SSHClientX::exec(client, std::move(o)).then(QtFuture::Launch::Sync, [run](QFuture<ExecResult> done) {
        try {
            run->exited(done.result().exitCode);
        } catch (...) {
            run->failed(std::current_exception());
        }
    });
    return future;
}

} // namespace corvane::ssh::SSHClientX
