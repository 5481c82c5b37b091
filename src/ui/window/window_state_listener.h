#pragma once

#include "core/setting/window_state.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class QWindow;

// The remembered desktop window geometry and the listener that keeps it.
namespace corvane::ui {

// The stored text read back; nothing for an empty or malformed text or a
// size that is not positive.
std::optional<WindowState> parseWindowState(const QString& text);

// Stores the window's size and position on every move and resize, at most
// once per 100 ms per kind (ids "WindowStateListener.onWindowMove" and
// "WindowStateListener.onWindowResize"). The throttle drops calls, so the end
// of a drag would be lost: a trailing save runs once the window has been still
// for the throttle time, and the window's hiding saves too.
class WindowStateListener : public QObject {
    Q_OBJECT
public:
    using Save = std::function<void(const QString& json)>;
    static constexpr int throttleMs = 100;

    explicit WindowStateListener(Save save, QObject* parent = nullptr);

    void attach(QWindow* window);
    void onWindowMove();
    void onWindowResize();
    // Stores the current geometry now (closing, tests).
    void saveNow();

private:
    void scheduleTrailing();

    Save save_;
    QWindow* window_ = nullptr;
    QTimer trailing_;
};

// Size, minimum size, title bar and position of the desktop window, then
// shows it and attaches the listener. No position: centred on its screen; a
// position on no screen any more (a monitor unplugged) is centred too.
void initDesktopWindow(QWindow& window, bool hideTitleBar, WindowStateListener* listener,
                       const std::optional<WindowState>& remembered);

inline constexpr QSize defaultWindowSize{947, 487};
inline constexpr QSize minimumWindowSize{300, 300};

} // namespace corvane::ui
