/*
 * Carries a power action from the button's word to the server and back as a PowerOutcome. `run`
 * turns the word into a ShellFunc, `power` asks the user and returns a future, and `execute`
 * builds the command with `commandFor`, sends it and turns its end into a message. One shared
 * promise passes through these steps, and a branch that stops early finishes it with an empty
 * outcome. The dialogs and the command are asynchronous, so the server is looked up again by id
 * after the user has answered.
 */
#include "ui/server_list/server_power_actions.h"

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "ssh/ssh_client_x.h"
#include "status/script/shell_func_manager.h"
#include "ui/dialog/dialog_password_asker.h"
#include "ui/dialog/dialog_service.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

std::optional<ShellFunc> funcOf(const QString& action) {
    if (action == QLatin1String("suspend")) return ShellFunc::suspend;
    if (action == QLatin1String("shutdown")) return ShellFunc::shutdown;
    if (action == QLatin1String("reboot")) return ShellFunc::reboot;
    return std::nullopt;
}

// The returned word serves both as the translation id and as the action in `ran`, so it has to
// match what `funcOf` accepts.
QString actionId(ShellFunc func) {
    switch (func) {
    case ShellFunc::suspend:
        return QStringLiteral("suspend");
    case ShellFunc::shutdown:
        return QStringLiteral("shutdown");
    default:
        return QStringLiteral("reboot");
    }
}

// An already finished future with an empty outcome, so a caller of `power` can wait the same way
// when there is nothing to do.
QFuture<PowerOutcome> none() {
    QPromise<PowerOutcome> p;
    p.start();
    p.addResult(PowerOutcome{});
    p.finish();
    return p.future();
}

// The last thing the command said on standard error, for the message: sudo
// writes its prompt without a line break, so what follows one on the same
// line is the command's own text.
QString lastErrorLine(const QByteArray& errorTail) {
    constexpr qsizetype maxChars = 200;
    const QList<QByteArray> lines = errorTail.split('\n');
    // Searches from the end; blank lines and bare prompts give way to the line before them.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        QByteArray line = *it;
        // "[sudo] password for bob: reboot: denied" becomes "reboot: denied", as the first ": "
        // after the prompt's start ends it. With several prompts on one line the last counts, and
        // a prompt without ": " drops the whole line.
        if (auto at = line.lastIndexOf("[sudo] password for "); at >= 0) {
            auto colon = line.indexOf(": ", at);
            line = colon < 0 ? QByteArray() : line.mid(colon + 2);
        }
        QString text = QString::fromUtf8(line.trimmed());
        if (!text.isEmpty()) return text.left(maxChars);
    }
    return {};
}

// Empty when nothing failed, or when the user called the action off.
QString failureDetail(const ssh::PwdExecResult& r, std::chrono::milliseconds quietLimit) {
    switch (r.end) {
    case ssh::PwdExecEnd::cancelled:
        return {};
    case ssh::PwdExecEnd::refused:
        return qtTrId("sudoPwdWrong");
    case ssh::PwdExecEnd::timedOut:
        // The limit is in milliseconds and the message in seconds: 15000 gives 15.
        return qtTrId("loadingTimeout").arg(static_cast<double>(quietLimit.count()) / 1000.0);
    case ssh::PwdExecEnd::exited:
        break;
    }
    // No exit code at all: the server went away, as it does when it goes down.
    if (r.exitCode.value_or(0) == 0) return {};
    // The exit code is set and non-zero from here on, so it can be dereferenced.
    QString detail = qtTrId("exitCode").arg(*r.exitCode);
    if (QString line = lastErrorLine(r.errorTail); !line.isEmpty()) detail += QStringLiteral(": ") + line;
    return detail;
}

} // namespace

// Without a shell or its servers the dependencies stay null, and `power` then returns a finished,
// empty outcome until `setDeps` is called.
ServerPowerActions::ServerPowerActions(QObject* parent) : QObject(parent) {
    if (Shell* shell = Shell::instance(); shell && shell->servers())
        setDeps({shell->servers(), &Stores::setting(), shell->dialogs(),
                 std::make_shared<DialogPasswordAsker>(shell->dialogs())});
}

// The guard turns null when the provider is destroyed, while the raw pointer keeps its old
// address; that is why both are tested before each use.
void ServerPowerActions::setDeps(Deps deps) {
    deps_ = std::move(deps);
    providerGuard_ = deps_.provider;
}

// An unknown word is dropped without a message, and the future of `power` is not kept.
void ServerPowerActions::run(const QString& id, const QString& action) {
    if (auto func = funcOf(action)) power(id.toStdString(), *func);
}

std::optional<std::string> ServerPowerActions::commandFor(const std::string& id, ShellFunc func) const {
    if (!deps_.provider || !providerGuard_) return std::nullopt;
    auto node = deps_.provider->pick(id);
    if (!node) return std::nullopt;
    const Server& s = node->value();
    // A server without custom settings has no script directory of its own.
    const auto scriptDir = s.spi.custom ? s.spi.custom->scriptDir : std::nullopt;
    const std::string path =
        ShellFuncManager::getScriptPath(deps_.provider->scriptPaths(), id, s.status.system, scriptDir);
    try {
        return ShellFuncX::powerExec(func, path, s.status.system);
    } catch (
        const std::invalid_argument& e) { // a Windows path that cannot be quoted, or not a power function
        log::Logger::app().warning("Power action on " + s.spi.name, e.what());
        return std::nullopt;
    }
}

QFuture<PowerOutcome> ServerPowerActions::power(const std::string& id, ShellFunc func) {
    if (!deps_.provider || !providerGuard_ || !deps_.dialogs) return none();
    auto node = deps_.provider->pick(id);
    if (!node) return none();
    // QPromise cannot be copied, so the nested callbacks and `execute` share one through a
    // shared_ptr.
    auto promise = std::make_shared<QPromise<PowerOutcome>>();
    promise->start();
    QFuture<PowerOutcome> result = promise->future();

    // With untranslated ids and a server named web1 this reads "reboot server(web1)".
    const QString subject = qtTrId(actionId(func).toUtf8().constData()) + QLatin1Char(' ') +
                            qtTrId("server") + QLatin1Char('(') +
                            QString::fromStdString(node->value().spi.name) + QLatin1Char(')');
    whenDone(deps_.dialogs->confirm(qtTrId("attention"), qtTrId("askContinue").arg(subject)), this,
             [this, id, func, promise](QFuture<bool> answer, std::exception_ptr error) {
                 // `error` is tested first because `result()` would throw again on a failed
                 // future.
                 if (error || !answer.result()) {
                     promise->addResult(PowerOutcome{});
                     return promise->finish();
                 }
                 // Only suspend has the advice. Without a settings store it is shown each time, as
                 // nothing can record that it was read.
                 const bool tip = func == ShellFunc::suspend &&
                                  (!deps_.settings || deps_.settings->showSuspendTip.fetch());
                 if (!tip) return execute(id, func, promise);
                 // Any way of closing the advice counts as read.
                 whenDone(deps_.dialogs->confirm(qtTrId("attention"), qtTrId("suspendTip")), this,
                          [this, id, func, promise](QFuture<bool>, std::exception_ptr) {
                              // Recorded before the command runs, so the advice stays off even
                              // when the suspend then fails.
                              if (deps_.settings) deps_.settings->showSuspendTip.put(false);
                              execute(id, func, promise);
                          });
             });
    return result;
}

// Looks up the provider, node and client afresh, since any of them may have changed while a dialog
// was open. A missing or closed client, or no command, ends with an empty outcome and no snack.
void ServerPowerActions::execute(const std::string& id, ShellFunc func,
                                 std::shared_ptr<QPromise<PowerOutcome>> promise) {
    auto node = deps_.provider && providerGuard_ ? deps_.provider->pick(id) : nullptr;
    auto client = node ? node->value().client : nullptr;
    const auto cmd = commandFor(id, func);
    if (!client || client->isClosed() || !cmd) {
        promise->addResult(PowerOutcome{});
        return promise->finish();
    }
    Q_EMIT ran(QString::fromStdString(id), actionId(func));
    ssh::PwdExecOptions options;
    options.context = this;
    options.quietLimit = deps_.quietLimit;
    // Copied so that the timeout message names the limit this command ran with, even if `setDeps`
    // changes it meanwhile.
    const auto limit = deps_.quietLimit;
    whenDone(ssh::SSHClientX::execWithPwd(*client, *cmd, id, deps_.asker, std::move(options)), this,
             [this, promise, id, func, limit](QFuture<ssh::PwdExecResult> done, std::exception_ptr error) {
                 PowerOutcome outcome;
                 QString detail;
                 if (error) {
                     try {
                         // Rethrowing is how the text is taken out of an exception_ptr; the exit
                         // code stays unset on this path.
                         std::rethrow_exception(error);
                     } catch (const std::exception& e) {
                         detail = QString::fromUtf8(e.what());
                     } catch (...) {
                         detail = qtTrId("unknownError");
                     }
                     log::Logger::app().warning("Power action on " + id + " failed", detail.toStdString());
                 } else {
                     const ssh::PwdExecResult r = done.result();
                     outcome.exitCode = r.exitCode;
                     detail = failureDetail(r, limit);
                 }
                 // An empty detail means success, a cancelled dialog or a connection lost without
                 // an exit code; none of these shows a snack.
                 if (!detail.isEmpty()) {
                     outcome.failure =
                         qtTrId("powerFailed").arg(qtTrId(actionId(func).toUtf8().constData()), detail);
                     if (deps_.dialogs) deps_.dialogs->snack(outcome.failure);
                 }
                 promise->addResult(outcome);
                 promise->finish();
             });
}

} // namespace corvane::ui
