#pragma once

#include <QObject>
#include <QString>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace corvane::test {

// Drives a loaded QML window the way a user does: finds items by their
// objectName, scrolls them into view, clicks them and types into them. Every
// wait has a deadline; on failure the caller's description of the screen is
// what the test reports.
class QuickDriver {
public:
    explicit QuickDriver(QQuickWindow& window) : window_(window) {}

    // The first object named `name` under `root` (the window's items when
    // null), visible items first: a popup declared inside an item is a child
    // object of it, its content an item under the window's overlay, so both
    // the object and the item trees are searched.
    QObject* find(const QString& name, QObject* root = nullptr) const;
    QQuickItem* item(const QString& name, QObject* root = nullptr) const;
    // Every object named `name` under `root` (delegates of a repeater).
    std::vector<QObject*> findAll(const QString& name, QObject* root = nullptr) const;

    // Scrolls every flickable around the item until it is inside them, as a
    // user would with the wheel or a swipe.
    void scrollIntoView(QQuickItem& item) const;
    // A left click in the middle of the item, after scrolling it into view;
    // false when it is hidden, outside the window or covered by nothing
    // that takes the click.
    bool click(QQuickItem& item) const;
    // Why the last click() or typeInto() refused.
    std::string why() const { return why_.toStdString(); }
    // Class, objectName and place in the window, for failure messages.
    static QString describe(const QQuickItem* item);
    // Clicks the field, selects what it holds and types `text` over it.
    bool typeInto(QQuickItem& field, const QString& text) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    // Runs the event loop until `done()` holds, at most `limitMs`.
    static bool waitFor(const std::function<bool()>& done, int limitMs = 60000) {
        return QTest::qWaitFor(done, limitMs);
    }

private:
    // Visits the objects under root breadth first until `visit` says stop.
    void walk(QObject* root, const std::function<bool(QObject*)>& visit) const;

    QQuickWindow& window_;
    mutable QString why_;
};

} // namespace corvane::test
