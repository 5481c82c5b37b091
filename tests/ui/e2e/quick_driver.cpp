/*
 * Looks up objects in a live QML scene and sends mouse and key events to its window through QTest.
 * The lookups rest on walk(), which find() ends at the first visible match and findAll() lets run
 * on. typeInto() starts with click(), which scrolls the item into view before pressing. A refusal
 * by either is kept in `why_`, which success does not clear, so it only means something right
 * after a false. Clicks and scrolls run the event loop, so the scene may change and a pointer
 * found earlier may no longer be valid.
 */
#include "quick_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <deque>
#include <set>

namespace corvane::test {

namespace {

// A QML scene holds a few thousand objects; more means a loop.
constexpr std::size_t searchLimit = 200000;

// The children of an object in both trees, items in stacking order.
std::vector<QObject*> childrenOf(QObject* object) {
    // An item is often both a QObject child and a visual child of the same parent, so it can be
    // listed twice; walk() drops the repeat.
    std::vector<QObject*> out(object->children().begin(), object->children().end());
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            out.push_back(child);
    return out;
}

// Objects that are not items, such as a popup, have no visibility to ask for here and count as
// shown, even while closed.
bool shown(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return !item || item->isVisible();
}

} // namespace

// Visits the root itself first. The queue holds raw pointers, so `visit` must not destroy objects
// or run the event loop.
void QuickDriver::walk(QObject* root, const std::function<bool(QObject*)>& visit) const {
    std::deque<QObject*> queue{root ? root : window_.contentItem()};
    std::set<QObject*> seen;
    while (!queue.empty() && seen.size() < searchLimit) {
        QObject* object = queue.front();
        queue.pop_front();
        // `seen` also keeps the walk finite, since the two trees overlap.
        if (!object || !seen.insert(object).second) continue;
        if (!visit(object)) return;
        for (QObject* child : childrenOf(object))
            queue.push_back(child);
    }
}

// Keeps the first hidden match as a fallback, so a hidden object is returned only after the whole
// search found no visible one. Null when the name does not occur.
QObject* QuickDriver::find(const QString& name, QObject* root) const {
    QObject* visible = nullptr;
    QObject* hidden = nullptr;
    walk(root, [&](QObject* object) {
        if (object->objectName() != name) return true;
        if (shown(object))
            visible = object;
        else if (!hidden)
            hidden = object;
        return visible == nullptr;
    });
    return visible ? visible : hidden;
}

std::vector<QObject*> QuickDriver::findAll(const QString& name, QObject* root) const {
    std::vector<QObject*> out;
    walk(root, [&](QObject* object) {
        if (object->objectName() == name) out.push_back(object);
        return true;
    });
    return out;
}

// Null also when the match is not an item, for example a popup object; the search does not go on
// to an item of the same name.
QQuickItem* QuickDriver::item(const QString& name, QObject* root) const {
    return qobject_cast<QQuickItem*>(find(name, root));
}

void QuickDriver::scrollIntoView(QQuickItem& item) const {
    // Works from the innermost flickable outwards, because scrolling an inner one moves the item
    // within the outer ones.
    for (QQuickItem* p = item.parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        auto* content = qvariant_cast<QQuickItem*>(p->property("contentItem"));
        if (!content) continue;
        // Vertical only. With a view 400 high at contentY 0 over content 1000 high, an item from
        // 700 to 740 ends below the view, so the target is 740 - 400 = 340, within the limit of
        // 600.
        const QRectF box = item.mapRectToItem(content, QRectF(0, 0, item.width(), item.height()));
        const qreal contentY = p->property("contentY").toReal();
        const qreal maxY = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
        qreal target = contentY;
        if (box.top() < contentY)
            target = box.top();
        else if (box.bottom() > contentY + p->height())
            target = box.bottom() - p->height();
        target = std::clamp<qreal>(target, 0, maxY);
        if (target != contentY) p->setProperty("contentY", target);
    }
    QTest::qWait(50);
}

bool QuickDriver::click(QQuickItem& item) const {
    const auto miss = [&](const QString& why) {
        why_ = QStringLiteral("cannot click %1: %2").arg(describe(&item), why);
        return false;
    };
    if (!item.isVisible() || !item.isEnabled() || item.width() <= 0 || item.height() <= 0)
        return miss(QStringLiteral("hidden, disabled or empty"));
    scrollIntoView(item);
    // Taken after scrolling, which may have moved the item.
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    if (!QRectF(0, 0, window_.width(), window_.height()).contains(centre))
        return miss(QStringLiteral("outside the window"));
    // A clipping ancestor (a list, a scroll view, a dialog's content area)
    // shows nothing outside itself, so nothing there can be clicked.
    for (QQuickItem* p = item.parentItem(); p; p = p->parentItem())
        if (p->clip() && !p->contains(p->mapFromScene(centre)))
            return miss(QStringLiteral("outside the visible part of ") + describe(p));
    // A button that does not report the click was covered by something else.
    const bool button = item.metaObject()->indexOfSignal("clicked()") >= 0;
    // Only a signal with the exact signature clicked() is watched. For other items, such as a text
    // field, the spy sits on destroyed() as a filler and its count is not consulted, so true then
    // means only that the press was sent.
    QSignalSpy clicked(&item, button ? SIGNAL(clicked()) : SIGNAL(destroyed()));
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    if (button && clicked.isEmpty()) return miss(QStringLiteral("the press went to something above it"));
    QTest::qWait(20);
    return true;
}

// Gives, for example, QQuickRectangle "row" at 10,20 80x40, in scene coordinates.
QString QuickDriver::describe(const QQuickItem* item) {
    if (!item) return QStringLiteral("nothing");
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

bool QuickDriver::typeInto(QQuickItem& field, const QString& text) const {
    if (!click(field)) return false;
    // Key events go to whichever item has the focus, so typing before the field has it would land
    // elsewhere.
    if (!QTest::qWaitFor([&] { return field.hasActiveFocus(); }, 5000)) {
        why_ = describe(&field) + QStringLiteral(" took no keyboard focus");
        return false;
    }
    // Selects and deletes the old content, so an empty `text` leaves the field empty.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    // Characters go through toLatin1(), so `text` has to stay within Latin-1.
    for (const QChar c : text)
        QTest::keyClick(&window_, c.toLatin1());
    return true;
}

// Sent to the window, not to an item: the current focus decides who receives it.
void QuickDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    QTest::keyClick(&window_, key, modifiers);
}

} // namespace corvane::test
