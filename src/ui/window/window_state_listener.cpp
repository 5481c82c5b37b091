/*
 * Reads a stored window geometry, applies it to the window at start-up and writes it back as the
 * user moves or resizes. initDesktopWindow() sets size and position, shows the window and only
 * then attaches the listener. From there each geometry signal leads to a throttled saveNow() and
 * restarts a timer for one last save. saveNow() is the only place that calls the save callback.
 */
#include "ui/window/window_state_listener.h"

#include "foundation/utils/fns.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace corvane::ui {

std::optional<WindowState> parseWindowState(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    try {
        WindowState state = WindowState::fromJsonString(text.toStdString());
        if (state.size.width <= 0 || state.size.height <= 0) return std::nullopt;
        return state;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

WindowStateListener::WindowStateListener(Save save, QObject* parent)
    : QObject(parent), save_(std::move(save)) {
    trailing_.setSingleShot(true);
    // Every event restarts the timer, so it fires once, 110 ms after the last one.
    trailing_.setInterval(throttleMs + 10);
    connect(&trailing_, &QTimer::timeout, this, &WindowStateListener::saveNow);
}

void WindowStateListener::attach(QWindow* window) {
    window_ = window;
    connect(window, &QWindow::xChanged, this, &WindowStateListener::onWindowMove);
    connect(window, &QWindow::yChanged, this, &WindowStateListener::onWindowMove);
    connect(window, &QWindow::widthChanged, this, &WindowStateListener::onWindowResize);
    connect(window, &QWindow::heightChanged, this, &WindowStateListener::onWindowResize);
    // Hiding saves at once instead of waiting for the timer, which saveNow() stops.
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) saveNow();
    });
}

void WindowStateListener::onWindowMove() {
    // Moves and resizes have separate ids, so a save for one does not use up the other's turn. The
    // timer is started afterwards because saveNow() stops it; in the other order a save made here
    // would cancel the trailing one.
    Fns::throttle([this] { saveNow(); }, "WindowStateListener.onWindowMove", throttleMs);
    scheduleTrailing();
}

void WindowStateListener::onWindowResize() {
    Fns::throttle([this] { saveNow(); }, "WindowStateListener.onWindowResize", throttleMs);
    scheduleTrailing();
}

void WindowStateListener::scheduleTrailing() {
    trailing_.start();
}

void WindowStateListener::saveNow() {
    // This save covers whatever a pending trailing save would have written.
    trailing_.stop();
    if (!window_ || !save_) return;
    // Maximised and full-screen geometry is not the size to come back to.
    if (window_->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    // geometry() leaves out the window frame, as do the resize() and setPosition() calls that
    // restore these values.
    const QRect frame = window_->geometry();
    const WindowState state{{static_cast<double>(frame.width()), static_cast<double>(frame.height())},
                            {static_cast<double>(frame.x()), static_cast<double>(frame.y())}};
    save_(QString::fromStdString(state.toJsonString()));
}

void initDesktopWindow(QWindow& window, bool hideTitleBar, WindowStateListener* listener,
                       const std::optional<WindowState>& remembered) {
    window.setWindowStates(Qt::WindowNoState);
    window.setMinimumSize(minimumWindowSize);
    window.setFlag(Qt::FramelessWindowHint, hideTitleBar);
    // expandedTo() raises each side on its own, so a remembered 200x800 becomes 300x800.
    const QSize size = remembered ? QSize(qRound(remembered->size.width), qRound(remembered->size.height))
                                        .expandedTo(minimumWindowSize)
                                  : defaultWindowSize;
    window.resize(size);

    std::optional<QPoint> position;
    if (remembered) {
        const QRect wanted(QPoint(qRound(remembered->position.dx), qRound(remembered->position.dy)), size);
        for (QScreen* screen : QGuiApplication::screens()) {
            // Any overlap is enough, so a window left partly off the screen returns to where it
            // was.
            if (screen->availableGeometry().intersects(wanted)) {
                position = wanted.topLeft();
                break;
            }
        }
    }
    if (!position) {
        QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect avail = screen->availableGeometry();
            // For an available area of 1920x1040 at 0,0 and the default 947x487 size: centre (959,
            // 519) minus (473, 243) gives (486, 276).
            position = avail.center() - QPoint(size.width() / 2, size.height() / 2);
        }
    }
    // Without any screen the position stays unset and is left to the platform.
    if (position) window.setPosition(*position);
    window.show();
    window.requestActivate();
    // Attached last, so the signals sent by the calls above do not trigger saves.
    if (listener) listener->attach(&window);
}

} // namespace corvane::ui
