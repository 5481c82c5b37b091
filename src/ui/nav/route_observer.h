#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

// Keeps the paths of the page routes pushed and not yet popped, in order, and
// tells its listeners about every push and pop.
namespace corvane::ui {

enum class RouteChange { push, pop };

class RouteObserver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the router")
    Q_PROPERTY(QStringList paths READ paths NOTIFY changed)

public:
    using Listener = std::function<void(const QString& path, RouteChange change)>;

    using QObject::QObject;

    QStringList paths() const { return paths_; }
    // True when the topmost route has this path.
    Q_INVOKABLE bool alreadyIn(const QString& path) const {
        return !paths_.isEmpty() && paths_.back() == path;
    }

    void didPush(const QString& path);
    void didPop(const QString& path);

    int listen(Listener listener);
    void unlisten(int id) { listeners_.erase(id); }

Q_SIGNALS:
    void changed(const QString& path, bool pushed);

private:
    void notify(const QString& path, RouteChange change);

    QStringList paths_;
    std::map<int, Listener> listeners_;
    int nextId_ = 0;
};

} // namespace corvane::ui
