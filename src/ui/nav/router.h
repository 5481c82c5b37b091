#pragma once

#include "ui/nav/route_observer.h"

#include <QFuture>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

// The stack of named routes above the home page. The view (a StackView)
// follows the pushed/popped signals; every push completes with the value the
// page returns when it is closed.
namespace corvane::ui {

class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString top READ top NOTIFY depthChanged)
    Q_PROPERTY(RouteObserver* observer READ observer CONSTANT)

public:
    explicit Router(QObject* parent = nullptr);

    // Refuses unknown paths and a missing required argument (logged), giving
    // a finished future with an invalid value.
    QFuture<QVariant> pushForResult(const QString& path, const QVariant& arg = {}, bool blocking = false);
    Q_INVOKABLE bool push(const QString& path, const QVariant& arg = {});
    // push() for QML callers that need the page's result: onResult is called
    // with it once the page is closed (not at all when the push is refused).
    Q_INVOKABLE bool pushThen(const QString& path, const QVariant& arg, const QJSValue& onResult);
    // Closes the top page with a result. A blocking page (the lock) is only
    // closed by its owner through popBlocking.
    Q_INVOKABLE bool pop(const QVariant& result = {});
    bool popBlocking(const QVariant& result = {});
    // Back to the home page (pages closed with no value).
    void popAll();

    int depth() const { return static_cast<int>(stack_.size()); }
    QString top() const { return stack_.empty() ? QString() : stack_.back().path; }
    Q_INVOKABLE bool topIsBlocking() const { return !stack_.empty() && stack_.back().blocking; }
    RouteObserver* observer() { return &observer_; }
    // Lets pushThen hand a page's map or list result to its callback as a
    // script object (without it such results arrive as text).
    void setEngine(QJSEngine* engine) { engine_ = engine; }

Q_SIGNALS:
    // page: the QML file; props: "routePath", "routeArg" and, for a
    // placeholder, "routeName".
    void pushed(const QUrl& page, const QVariantMap& props);
    void popped();
    void depthChanged();

private:
    struct Entry {
        QString path;
        bool blocking = false;
        std::shared_ptr<QPromise<QVariant>> promise;
    };
    void popTop(const QVariant& result);

    RouteObserver observer_;
    std::vector<Entry> stack_;
    QPointer<QJSEngine> engine_;
};

} // namespace corvane::ui
