#include "ui/nav/router.h"

#include "foundation/logger/logger.h"
#include "ui/nav/route_table.h"

namespace corvane::ui {

Router::Router(QObject* parent) : QObject(parent), observer_(this) {}

QFuture<QVariant> Router::pushForResult(const QString& path, const QVariant& arg, bool blocking) {
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    QFuture<QVariant> future = promise->future();
    const RouteDef* route = findRoute(path);
    QString problem;
    if (!route) {
        problem = "no such route";
    } else if (route->arg == RouteArg::required && !arg.isValid()) {
        problem = "argument required";
    }
    if (!problem.isEmpty()) {
        log::Logger::app().warning("Router.push(\"" + path.toStdString() + "\") " + problem.toStdString());
        promise->addResult(QVariant());
        promise->finish();
        return future;
    }
    stack_.push_back({path, blocking, promise});
    QVariantMap props{{QStringLiteral("routePath"), path}, {QStringLiteral("routeArg"), arg}};
    props.insert(QStringLiteral("routeName"), route->name);
    observer_.didPush(path);
    Q_EMIT pushed(pageUrl(*route), props);
    Q_EMIT depthChanged();
    return future;
}

bool Router::push(const QString& path, const QVariant& arg) {
    const QFuture<QVariant> f = pushForResult(path, arg);
    return !f.isFinished();
}

bool Router::pop(const QVariant& result) {
    if (stack_.empty() || stack_.back().blocking) return false;
    popTop(result);
    return true;
}

bool Router::popBlocking(const QVariant& result) {
    if (stack_.empty()) return false;
    popTop(result);
    return true;
}

void Router::popAll() {
    while (!stack_.empty())
        popTop({});
}

void Router::popTop(const QVariant& result) {
    Entry entry = std::move(stack_.back());
    stack_.pop_back();
    Q_EMIT popped();
    observer_.didPop(entry.path);
    Q_EMIT depthChanged();
    entry.promise->addResult(result);
    entry.promise->finish();
}

} // namespace corvane::ui
