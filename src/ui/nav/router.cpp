/*
 * Opens and closes pages by path and carries each page's result back to whoever opened it. Every
 * push goes through pushForResult(), which checks the route, stacks an entry with its promise and
 * signals the view. Every close goes through popTop(), which removes the entry, signals the view
 * and then fulfils that promise. The stack here is the authority; the view and the observer only
 * follow it.
 */
#include "ui/nav/router.h"

#include "foundation/logger/logger.h"
#include "ui/nav/route_table.h"

namespace corvane::ui {

namespace {

// Pages return plain values (a flag, a text, a number); anything else
// reaches the callback as its text.
QJSValue toJsValue(const QVariant& value, QJSEngine* engine) {
    // A page closed without a value, as popAll() does, gives the callback undefined.
    if (!value.isValid() || value.isNull()) return QJSValue(QJSValue::UndefinedValue);
    // A script object handed to pop() from QML.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) return value.value<QJSValue>();
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
        // A page's structured result ({type, value} of the editor).
        if (engine) return engine->toScriptValue(value);
        return QJSValue(value.toString());
    case QMetaType::Bool:
        return QJSValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        // Script numbers are doubles, so integers beyond 2^53 may lose their last digits.
        return QJSValue(value.toDouble());
    default:
        return QJSValue(value.toString());
    }
}

} // namespace

// The observer is a member that also has this router as parent. Members are destroyed before the
// QObject base, so it has left the child list before the base deletes its children.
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
    // Stacked before any signal, so handlers already see the new depth and top.
    stack_.push_back({path, blocking, promise});
    QVariantMap props{{QStringLiteral("routePath"), path}, {QStringLiteral("routeArg"), arg}};
    // Sent for every route, not just for placeholders.
    props.insert(QStringLiteral("routeName"), route->name);
    observer_.didPush(path);
    Q_EMIT pushed(pageUrl(*route), props);
    Q_EMIT depthChanged();
    return future;
}

bool Router::push(const QString& path, const QVariant& arg) {
    const QFuture<QVariant> f = pushForResult(path, arg);
    // A refused push comes back already finished, while an open page's future stays unfinished
    // until it is closed.
    return !f.isFinished();
}

bool Router::pushThen(const QString& path, const QVariant& arg, const QJSValue& onResult) {
    QFuture<QVariant> f = pushForResult(path, arg);
    if (f.isFinished()) return false;
    if (onResult.isCallable()) {
        // The promise is fulfilled on this thread by popTop(), so the
        // continuation runs here too, with the QML engine still alive.
        f.then(this, [this, onResult](const QVariant& result) {
            QJSValue callback = onResult;
            callback.call({toJsValue(result, engine_)});
        });
    }
    return true;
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
    // Calls popTop() directly, so blocking pages are closed too.
    while (!stack_.empty())
        popTop({});
}

void Router::popTop(const QVariant& result) {
    // The stack must not be empty. The entry is moved out first because the promise has to outlive
    // its removal. The promise is fulfilled last, so a callback that pushes another page starts
    // from a stack and observer that are already up to date.
    Entry entry = std::move(stack_.back());
    stack_.pop_back();
    Q_EMIT popped();
    observer_.didPop(entry.path);
    Q_EMIT depthChanged();
    entry.promise->addResult(result);
    entry.promise->finish();
}

} // namespace corvane::ui
