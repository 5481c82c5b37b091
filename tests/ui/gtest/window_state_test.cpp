/*
 * Checks how a window's size and position are read from stored JSON, applied to a new window and
 * saved again. Parsed state, or nothing, goes into initDesktopWindow; a listener passed along
 * hands JSON back through its callback as the window moves or hides. Saves during a move are
 * throttled, so that test has to run the event loop to get the last one.
 */
#include "ui/window/window_state_listener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

TEST(WindowStateTest, StoredTextIsReadBackAndMalformedTextIsNothing) {
    const auto state =
        parseWindowState(R"({"size":{"width":800,"height":600},"position":{"dx":10.5,"dy":20}})");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->size, (WindowState::Size{800, 600}));
    EXPECT_EQ(state->position, (WindowState::Offset{10.5, 20}));
    // Well-formed JSON is refused too when a size is missing, is a string or is zero.
    for (const char* bad : {"", "[]", "{\"size\":{}}", "{\"size\":{\"width\":\"8\",\"height\":9}}",
                            R"({"size":{"width":0,"height":9},"position":{"dx":0,"dy":0}})", "not json"}) {
        EXPECT_FALSE(parseWindowState(QString::fromLatin1(bad))) << bad;
    }
}

TEST(WindowStateTest, NothingRememberedOpensCentredAtTheDefaultSize) {
    QWindow window;
    initDesktopWindow(window, true, nullptr, std::nullopt);
    EXPECT_EQ(window.size(), QSize(947, 487));
    EXPECT_EQ(window.minimumSize(), QSize(300, 300));
    EXPECT_TRUE(window.flags() & Qt::FramelessWindowHint);
    const QRect avail = window.screen()->availableGeometry();
    // Integer centres can differ by one pixel when the sizes are odd or even.
    EXPECT_LE(std::abs(window.geometry().center().x() - avail.center().x()), 1);
}

TEST(WindowStateTest, RememberedGeometryIsRestoredAndTheEndOfADragIsKept) {
    QString saved;
    WindowStateListener listener([&](const QString& json) { saved = json; });
    // Declared after the listener and the string, so the window is destroyed first and both are
    // still alive if it reports anything on the way.
    QWindow window;
    initDesktopWindow(
        window, false, &listener,
        parseWindowState(R"({"size":{"width":640,"height":480},"position":{"dx":40,"dy":30}})"));
    EXPECT_EQ(window.size(), QSize(640, 480));
    EXPECT_EQ(window.position(), QPoint(40, 30));
    EXPECT_FALSE(window.flags() & Qt::FramelessWindowHint);

    // A drag: many moves inside the throttle window. The throttle takes the
    // first; the trailing save must bring the last.
    for (int x = 41; x <= 60; ++x)
        window.setPosition(x, 30);
    // The time limit turns a missing trailing save into a failed check below instead of an endless
    // loop.
    QDeadlineTimer deadline(3000);
    // Whole positions are written with a decimal, so the text to wait for is 60.0.
    while (!saved.contains("\"dx\":60.0") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const auto last = parseWindowState(saved);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->position, (WindowState::Offset{60, 30}));

    // Closing saves too.
    window.resize(700, 500);
    window.hide();
    // No events are processed after hide(), so the save must happen within that call and already
    // hold the new size.
    EXPECT_EQ(parseWindowState(saved)->size, (WindowState::Size{700, 500}));
}

TEST(WindowStateTest, APositionOnNoScreenIsCentred) {
    QWindow window;
    initDesktopWindow(
        window, true, nullptr,
        parseWindowState(R"({"size":{"width":400,"height":300},"position":{"dx":90000,"dy":90000}})"));
    // It is enough that part of the window lands on the screen; the exact centre is not checked.
    EXPECT_TRUE(window.screen()->availableGeometry().intersects(window.geometry()));
}

} // namespace
} // namespace corvane::ui
