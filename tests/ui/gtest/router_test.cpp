/*
 * Covers the route table, the page stack built on it and the observer that reports its changes. A
 * push is checked against the table's entry for the path and its argument rule, then adds a page
 * whose result is delivered later through a future or a script callback. A pop removes the top
 * page and delivers that result. The observer keeps its own list of paths and passes pushes and
 * pops on to its listeners.
 */
#include "ui/nav/route_table.h"
#include "ui/nav/router.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

TEST(RouteTableTest, EveryScreenHasItsPath) {
    const char* paths[] = {"/settings",
                           "/settings/android",
                           "/settings/ios",
                           "/settings/order/server",
                           "/settings/order/server_detail",
                           "/setting/seq/srv_func",
                           "/settings/ssh_virt_key",
                           "/servers/edit",
                           "/servers/detail",
                           "/ssh/page",
                           "/sftp",
                           "/sftp/mission",
                           "/files/local",
                           "/editor",
                           "/container",
                           "/process",
                           "/systemd",
                           "/iperf",
                           "/pve",
                           "/snippets/edit",
                           "/private_key",
                           "/private_key/edit",
                           "/kv_editor",
                           "/barcode_scan",
                           "/local_auth",
                           "/debug",
                           "/backup"};
    // Together with the lookups below, the equal size means that a route added to or taken from
    // the table fails here until the list follows.
    EXPECT_EQ(routeTable().size(), std::size(paths));
    for (const char* path : paths)
        EXPECT_NE(findRoute(QString::fromLatin1(path)), nullptr) << path;
    EXPECT_EQ(findRoute("/servers/detail")->arg, RouteArg::required);
    EXPECT_EQ(findRoute("/servers/edit")->arg, RouteArg::optional);
    EXPECT_EQ(findRoute("/debug")->arg, RouteArg::none);
}

TEST(RouterTest, PushAndPopKeepTheStackAndTellTheObserver) {
    Router router;
    std::vector<std::pair<QString, RouteChange>> seen;
    router.observer()->listen(
        [&](const QString& path, RouteChange change) { seen.emplace_back(path, change); });
    QSignalSpy pushed(&router, &Router::pushed);

    QFuture<QVariant> settings = router.pushForResult("/settings");
    QFuture<QVariant> debug = router.pushForResult("/debug");
    EXPECT_EQ(router.depth(), 2);
    EXPECT_EQ(router.observer()->paths(), (QStringList{"/settings", "/debug"}));
    EXPECT_TRUE(router.observer()->alreadyIn("/debug"));
    // alreadyIn looks at the top page alone: /settings is on the stack but lies under /debug.
    EXPECT_FALSE(router.observer()->alreadyIn("/settings"));
    ASSERT_EQ(pushed.count(), 2);
    // The second signal belongs to /debug, and its first argument is the address of the page to
    // load.
    EXPECT_TRUE(pushed.at(1).at(0).toUrl().toString().endsWith("debug/DebugPage.qml"));

    // The value goes to the future of the top page, while the page below stays pending.
    EXPECT_TRUE(router.pop(42));
    ASSERT_TRUE(debug.isFinished());
    EXPECT_EQ(debug.result(), QVariant(42));
    EXPECT_FALSE(settings.isFinished());
    // Closing everything also finishes the remaining futures, so nobody is left waiting for a page
    // that is gone.
    router.popAll();
    EXPECT_TRUE(settings.isFinished());
    EXPECT_EQ(router.depth(), 0);
    EXPECT_FALSE(router.pop());

    // popAll reports its pops as well, and the page pushed first is the last to leave.
    const std::vector<std::pair<QString, RouteChange>> want = {{"/settings", RouteChange::push},
                                                               {"/debug", RouteChange::push},
                                                               {"/debug", RouteChange::pop},
                                                               {"/settings", RouteChange::pop}};
    EXPECT_EQ(seen, want);
}

TEST(RouterTest, UnknownPathsAndMissingArgumentsAreRefused) {
    Router router;
    // Refused because the path has no route; the next push is refused because its route requires
    // an argument. Neither adds a page, so the depth ends at 2.
    EXPECT_FALSE(router.push("/nowhere"));
    EXPECT_FALSE(router.push("/servers/detail"));
    EXPECT_TRUE(router.push("/servers/detail", QVariantMap{{"id", "a"}}));
    EXPECT_TRUE(router.push("/servers/edit"));
    EXPECT_EQ(router.depth(), 2);
}

TEST(RouterTest, ABlockingPageOnlyClosesThroughItsOwner) {
    Router router;
    QFuture<QVariant> lock = router.pushForResult("/local_auth", QVariantMap{{"blocking", true}}, true);
    // An ordinary pop() is turned down and leaves the page where it is; popBlocking() closes it
    // and passes the result on.
    EXPECT_FALSE(router.pop());
    EXPECT_EQ(router.depth(), 1);
    EXPECT_TRUE(router.popBlocking(true));
    EXPECT_EQ(lock.result(), QVariant(true));
}

TEST(RouteObserverTest, AFailingListenerDoesNotStopTheOthers) {
    RouteObserver observer;
    int calls = 0;
    // Registered ahead of the counter, so the counter is reached only if the exception is caught
    // for this listener alone.
    observer.listen([](const QString&, RouteChange) { throw std::runtime_error("boom"); });
    observer.listen([&](const QString&, RouteChange) { ++calls; });
    observer.didPush("/debug");
    observer.didPop("/debug");
    observer.didPop("/debug"); // popped twice: ignored
    // One push and one pop are counted; by the second pop the path is off the observer's list.
    EXPECT_EQ(calls, 2);
}

TEST(RouterTest, PushThenHandsThePageResultToTheCallback) {
    Router router;
    QJSEngine engine;
    // The starting text tells "not called yet" apart from a delivered result.
    engine.globalObject().setProperty("seen", QJSValue(QStringLiteral("none")));
    const QJSValue callback = engine.evaluate("(function (r) { seen = r })");
    ASSERT_TRUE(router.pushThen("/servers/edit", QStringLiteral("id1"), callback));
    EXPECT_EQ(engine.globalObject().property("seen").toString(), "none");
    router.pop(true);
    // The callback may be waiting in the event queue, so the queue is run before the result is
    // read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(engine.globalObject().property("seen").toBool());
    // The starting text would also convert to true in JavaScript, so the type has to be checked
    // too.
    EXPECT_TRUE(engine.globalObject().property("seen").isBool());
    // A refused push never calls back.
    EXPECT_FALSE(router.pushThen("/servers/detail", QVariant(), callback));
}

} // namespace
} // namespace corvane::ui
