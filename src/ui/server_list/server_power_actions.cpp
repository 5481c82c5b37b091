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

QFuture<std::optional<int>> none() {
    QPromise<std::optional<int>> p;
    p.start();
    p.addResult(std::nullopt);
    p.finish();
    return p.future();
}

} // namespace

ServerPowerActions::ServerPowerActions(QObject* parent) : QObject(parent) {
    if (Shell* shell = Shell::instance(); shell && shell->servers())
        setDeps({shell->servers(), &Stores::setting(), shell->dialogs(),
                 std::make_shared<DialogPasswordAsker>(shell->dialogs())});
}

void ServerPowerActions::setDeps(Deps deps) {
    deps_ = std::move(deps);
    providerGuard_ = deps_.provider;
}

void ServerPowerActions::run(const QString& id, const QString& action) {
    if (auto func = funcOf(action)) power(id.toStdString(), *func);
}

std::optional<std::string> ServerPowerActions::commandFor(const std::string& id, ShellFunc func) const {
    if (!deps_.provider || !providerGuard_) return std::nullopt;
    auto node = deps_.provider->pick(id);
    if (!node) return std::nullopt;
    const Server& s = node->value();
    const auto scriptDir = s.spi.custom ? s.spi.custom->scriptDir : std::nullopt;
    const std::string path =
        ShellFuncManager::getScriptPath(deps_.provider->scriptPaths(), id, s.status.system, scriptDir);
    try {
        return ShellFuncX::exec(func, path, s.status.system);
    } catch (const std::invalid_argument& e) { // a Windows path that cannot be quoted
        log::Logger::app().warning("Power action on " + s.spi.name, e.what());
        return std::nullopt;
    }
}

QFuture<std::optional<int>> ServerPowerActions::power(const std::string& id, ShellFunc func) {
    if (!deps_.provider || !providerGuard_ || !deps_.dialogs) return none();
    auto node = deps_.provider->pick(id);
    if (!node) return none();
    auto promise = std::make_shared<QPromise<std::optional<int>>>();
    promise->start();
    QFuture<std::optional<int>> result = promise->future();

    const QString subject = qtTrId(actionId(func).toUtf8().constData()) + QLatin1Char(' ') +
                            qtTrId("server") + QLatin1Char('(') +
                            QString::fromStdString(node->value().spi.name) + QLatin1Char(')');
    whenDone(deps_.dialogs->confirm(qtTrId("attention"), qtTrId("askContinue").arg(subject)), this,
             [this, id, func, promise](QFuture<bool> answer, std::exception_ptr error) {
                 if (error || !answer.result()) {
                     promise->addResult(std::nullopt);
                     return promise->finish();
                 }
                 const bool tip = func == ShellFunc::suspend &&
                                  (!deps_.settings || deps_.settings->showSuspendTip.fetch());
                 if (!tip) return execute(id, func, promise);
                 // Any way of closing the advice counts as read.
                 whenDone(deps_.dialogs->confirm(qtTrId("attention"), qtTrId("suspendTip")), this,
                          [this, id, func, promise](QFuture<bool>, std::exception_ptr) {
                              if (deps_.settings) deps_.settings->showSuspendTip.put(false);
                              execute(id, func, promise);
                          });
             });
    return result;
}

void ServerPowerActions::execute(const std::string& id, ShellFunc func,
                                 std::shared_ptr<QPromise<std::optional<int>>> promise) {
    auto finishWith = [promise](std::optional<int> code) {
        promise->addResult(code);
        promise->finish();
    };
    auto node = deps_.provider && providerGuard_ ? deps_.provider->pick(id) : nullptr;
    auto client = node ? node->value().client : nullptr;
    const auto cmd = commandFor(id, func);
    if (!client || client->isClosed() || !cmd) return finishWith(std::nullopt);
    Q_EMIT ran(QString::fromStdString(id), actionId(func));
    whenDone(ssh::SSHClientX::execWithPwd(*client, *cmd, id, deps_.asker, {}, {}, this), this,
             [finishWith, id](QFuture<std::optional<int>> done, std::exception_ptr error) {
                 if (error) {
                     try {
                         std::rethrow_exception(error);
                     } catch (const std::exception& e) {
                         log::Logger::app().warning("Power action on " + id + " failed", e.what());
                     } catch (...) {
                     }
                     return finishWith(std::nullopt);
                 }
                 finishWith(done.result());
             });
}

} // namespace corvane::ui
